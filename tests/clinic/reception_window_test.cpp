// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/openers.h"
#include "clinic/clinic_staff.h"
#include "dispensing/reception_texts.h"
#include "clinic/windows/reception_staff_part.h"
#include "clinic/windows/reception_window.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "platform/keyboard_layout.h"
#include "reception_fixture.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/colours.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_window_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::clinic_windows;

const QString DoctorCode = QStringLiteral("4711");
const QString BadTariffCode = QStringLiteral("5150");
const QString ManagementCode = QStringLiteral("k9-code");
const QDateTime Now(QDate(2024, 3, 5), QTime(10, 20, 30)); // 1402/12/15

#define ON_RECEPTION_SCREEN() ON_CLINIC_SCREEN("ReceptionWindowTest")

// Clicks the box and types into whatever took the focus.
void typeInto(QWidget *box, const QString &text)
{
    QVERIFY(clickReaches(box));
    QVERIFY(typeText(text));
}

class ReceptionWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<NoGuessWaits> m_noWaits;
    TForm97 *w = nullptr;
    QStringList m_told;

    void signIn(const QString &jobCode)
    {
        static int signIns = 0;
        const QString userName = QStringLiteral("ali%1").arg(++signIns);
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), userName, jobCode);
    }

    void open()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    // The strip filled as the look-up and a doctor's code fill it, by keys.
    void fillStrip(const QString &doctorCode = DoctorCode)
    {
        typeInto(ctl(w, "Edit19"), QStringLiteral("0012"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit5"));
        QVERIFY(typeText(QStringLiteral("778899")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral(u"سارا")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral(u"محمدي")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral(u"ه")));
        QCOMPARE(ctl<QLineEdit>(w, "Edit8")->text(), QStringLiteral(u"همسر"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit29"));
        QVERIFY(typeText(QStringLiteral("7")));
        QCOMPARE(ctl<QLineEdit>(w, "Edit28")->text(), PlanName);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(typeText(QStringLiteral("3a4"))); // the letter is dropped
        QCOMPARE(ctl<QLineEdit>(w, "Edit31")->text(), QStringLiteral("34"));
        typeInto(ctl(w, "Edit34"), doctorCode);
        QVERIFY(pressKey(Qt::Key_Return));
        settle();
    }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_noWaits = std::make_unique<NoGuessWaits>();
        test::recordMessages(m_told);
        m_told.clear();
        test::fixNow(Now);
        signIn(QStringLiteral("1"));
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 7), (?, 9)"),
                 {PlanName, reception_texts::OrgansPlan});
        saveStaffRow({0, DoctorA.first, DoctorA.last, DoctorA.specialty, DoctorA.tariff, DoctorA.group, QStringLiteral("12"),
                      QStringLiteral("M-1")},
                     DoctorCode);
        saveStaffRow({0, DoctorB.first, DoctorB.last, DoctorB.specialty, QStringLiteral("12a"), DoctorB.group, {}, {}},
                     BadTariffCode);
        saveWorkGroup({0, QStringLiteral(u"آزمايشگاه")});
        saveWorkGroup({0, reception_texts::EmergencyGroup});
        setManagementAccessCode(ManagementCode);
        KeyboardLayout::instance().clearHistory();
        w = new TForm97;
        w->resize(1340, 720);
    }

    void cleanup()
    {
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        Session::instance().resetLogin();
        test::releaseNow();
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_noWaits.reset();
        m_db.reset();
    }

    void showStepDateFocusAndClock()
    {
        ON_RECEPTION_SCREEN();
        open();
        QCOMPARE(ctl<QLineEdit>(w, "Edit2")->text(), QStringLiteral("1402/12/15"));
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit3")->text(), QStringLiteral("1402/12/15"));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit1"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit12")->text(), QStringLiteral(u"احمدي علي"));
        Session::instance().setNowFunction([] { return Now.addSecs(5); });
        QTRY_COMPARE_WITH_TIMEOUT(ctl<QLineEdit>(w, "Edit3")->text(), QStringLiteral("10:20:35"), 3000);

        // A date changed by hand is replaced when the program's date moves on.
        QVERIFY(clickReaches(ctl(w, "MaskEdit3")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("14021201")));
        QCOMPARE(ctl<QLineEdit>(w, "Edit2")->text(), QStringLiteral("1402/12/01"));
        Session::instance().setNowFunction([] { return Now.addDays(1); });
        Session::instance().refreshDate();
        QCOMPARE(ctl<QLineEdit>(w, "Edit2")->text(), QStringLiteral("1402/12/16"));
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit3")->text(), QStringLiteral("1402/12/16"));
        saveScreenshot(QStringLiteral("clinic-reception"));
        QVERIFY(!w->grab().isNull());
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
    }

    void registrationByKeys()
    {
        ON_RECEPTION_SCREEN();
        open();
        fillStrip();
        QCOMPARE(ctl<QLineEdit>(w, "Edit13")->text(), DoctorA.first);
        QCOMPARE(ctl<QLineEdit>(w, "Edit23")->text(), DoctorA.last);
        QCOMPARE(ctl<QLineEdit>(w, "Edit15")->text(), QStringLiteral("0"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit32")->text(), DoctorCode);
        QVERIFY(ctl(w, "Panel5")->isHidden());
        typeInto(ctl(w, "Edit15"), QStringLiteral("5x000")); // digits only
        QCOMPARE(ctl<QLineEdit>(w, "Edit15")->text(), QStringLiteral("05000"));
        QVERIFY(pressKey(Qt::Key_F1));
        settle();
        // The admission is confirmed with the patient, the doctor and the queue number.
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(QStringLiteral(u"شماره نوبت 1 ثبت شد")) && m_told.first().contains(DoctorA.last),
                 qPrintable(m_told.first()));
        m_told.clear();
        auto *list = ctl<QTableView>(w, "DBGrid4");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(cell(list, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(list, 0, 2), QStringLiteral("5000"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit26")->text(), QStringLiteral("1"));
        QVERIFY(ctl<QLineEdit>(w, "Edit13")->text().isEmpty());
        QCOMPARE(ctl<QLineEdit>(w, "Edit29")->text(), QStringLiteral("7")); // the plan code stays
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit1"));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("WHERE \"pasword\" = ? AND \"CN\" = 34"), {DoctorCode}), 1);

        // The fee panel: an amount for another group, then its received mark, by keys.
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(!ctl(w, "Panel8")->isHidden());
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('|'))));
        auto *fees = ctl<QTableView>(w, "DBGrid7");
        QCOMPARE(fees->model()->rowCount(), 1);
        QVERIFY(pressKey(Qt::Key_F6));
        QVERIFY(!ctl(w, "DBGrid6")->isHidden());
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit15"));
        QVERIFY(typeText(QStringLiteral("2000")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "DBGrid6"));
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(ctl<QLineEdit>(w, "Edit18")->text(), reception_texts::EmergencyGroup);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(fees->model()->rowCount(), 2);
        QCOMPARE(cell(list, 0, 2), QStringLiteral("7000"));
        QVERIFY(clickRow(fees, 1));
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(cell(fees, 1, 2), reception_texts::Paid);
        QVERIFY(pressKey(Qt::Key_F4));
        QCOMPARE(cell(fees, 1, 2), reception_texts::NotPaid);
        QVERIFY(clickReaches(ctl(w, "Button26")));
        QCOMPARE(ctl<QLineEdit>(w, "DBEdit36")->text(), QStringLiteral("7000"));
        QVERIFY(clickReaches(ctl(w, "Button20"))); // the emergency row, removed by management
        QCOMPARE(fees->model()->rowCount(), 1);
        QCOMPARE(cell(list, 0, 2), QStringLiteral("5000"));
    }

    void refusedRegistrations()
    {
        ON_RECEPTION_SCREEN();
        open();
        fillStrip(BadTariffCode);
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(m_told, QStringList{registration_texts::TariffNotWhole});
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 0);
        QCOMPARE(countOf(QStringLiteral("PDARMANGAH")), 0);
        QCOMPARE(ctl<QLineEdit>(w, "Edit7")->text(), QStringLiteral(u"محمدي")); // the strip stays

        // Without a plan nothing is saved and the typed notes go.
        QVERIFY(clickReaches(ctl(w, "Button22")));
        QVERIFY(ctl<QLineEdit>(w, "Edit7")->text().isEmpty());
        QVERIFY(pressKey(Qt::Key_F3));
        QVERIFY(!ctl(w, "Memo1")->isHidden());
        QVERIFY(typeText(QStringLiteral(u"يادداشت")));
        QVERIFY(pressKey(Qt::Key_F1));
        QVERIFY(ctl<QPlainTextEdit>(w, "Memo1")->toPlainText().isEmpty());
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 0);
    }

    void functionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("feePanel");
        QTest::addColumn<QString>("shows");
        QTest::newRow("F2 staff list") << int(Qt::Key_F2) << false << "Panel5";
        QTest::newRow("F10 staff list") << int(Qt::Key_F10) << false << "Panel5";
        QTest::newRow("F12 staff list") << int(Qt::Key_F12) << true << "Panel5";
        QTest::newRow("F3 notes") << int(Qt::Key_F3) << false << "Memo1";
        QTest::newRow("F5 receptionist code") << int(Qt::Key_F5) << false << "Edit25";
        QTest::newRow("F6 work groups") << int(Qt::Key_F6) << false << "DBGrid6";
        QTest::newRow("F7 fee panel") << int(Qt::Key_F7) << false << "Panel8";
        QTest::newRow("F11 plans") << int(Qt::Key_F11) << false << "DBGrid8";
    }
    void functionKeys()
    {
        ON_RECEPTION_SCREEN();
        QFETCH(int, key);
        QFETCH(bool, feePanel);
        QFETCH(QString, shows);
        open();
        if (feePanel)
            QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(pressKey(Qt::Key(key)));
        QVERIFY(!ctl(w, shows.toLatin1().constData())->isHidden());
    }

    void f9ClosesWhatIsOpenThenTheWindow()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F2));
        QVERIFY(pressKey(Qt::Key_F9));
        QVERIFY(ctl(w, "Panel5")->isHidden());
        QVERIFY(w->isVisible());
        QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(pressKey(Qt::Key_F9)); // only the fee panel open: the window closes
        QVERIFY(!w->isVisible());
    }

    void doctorCodeNotFoundLeavesTheListOpen()
    {
        ON_RECEPTION_SCREEN();
        open();
        ctl<QLineEdit>(w, "Edit13")->setText(QStringLiteral("x"));
        typeInto(ctl(w, "Edit34"), QStringLiteral("0000"));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl<QLineEdit>(w, "Edit13")->text().isEmpty());
        QVERIFY(!ctl(w, "Panel5")->isHidden());
        QCOMPARE(ctl<QTableView>(w, "DBGrid3")->model()->rowCount(), 0);
        QVERIFY(pressKey(Qt::Key_F9));
    }

    void receptionistByStaffCode()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F5));
        QVERIFY(typeText(DoctorCode));
        QCOMPARE(ctl<QLineEdit>(w, "Edit12")->text(), DoctorA.last + QLatin1Char(' ') + DoctorA.first);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl(w, "Edit25")->isHidden());
    }

    void rights_data()
    {
        QTest::addColumn<QString>("jobCode");
        QTest::newRow("management") << QStringLiteral("1");
        QTest::newRow("clinic cash desk") << QStringLiteral("24");
    }
    void rights()
    {
        ON_RECEPTION_SCREEN();
        QFETCH(QString, jobCode);
        Session::instance().resetLogin();
        signIn(jobCode);
        open();
        const bool allowed = jobCode == QLatin1String("1");
        for (const char *name : {"Button13", "Edit17", "Edit27", "Edit29", "Button21", "Button35"})
            QCOMPARE(ctl(w, name)->isEnabled(), allowed);
        QCOMPARE(ctl(w, "Button20")->isEnabled(), allowed);
        if (allowed)
            typeInto(ctl(w, "Edit27"), QStringLiteral("1402/12/15"));
        else
            QVERIFY(!clickReaches(ctl(w, "Edit27"))); // greyed out: the unlock code cannot be typed
        QCOMPARE(ctl(w, "Button9")->isEnabled(), allowed);
        QVERIFY(pressKey(Qt::Key_F6));
        QVERIFY(pressKey(Qt::Key_F11));
        QCOMPARE(!ctl(w, "DBGrid6")->isHidden(), allowed);
        QCOMPARE(!ctl(w, "DBGrid8")->isHidden(), allowed);
    }

    void unlockDeleteAndBookletEdit()
    {
        ON_RECEPTION_SCREEN();
        open();
        for (const Doctor &d : {DoctorA, DoctorA})
            registered(entryFor(d, Day1, Operator1));
        QVERIFY(pressKey(Qt::Key_F1)); // a refused F1 loads the day's list
        auto *list = ctl<QTableView>(w, "DBGrid4");
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(!ctl(w, "Button9")->isEnabled());
        typeInto(ctl(w, "Edit27"), QStringLiteral("1402/12/15"));
        QVERIFY(ctl(w, "Button9")->isEnabled());
        QVERIFY(ctl(w, "DBNavigator3")->isEnabled());
        QVERIFY(ctl(w, "Button12")->isEnabled());

        QVERIFY(clickReaches(ctl(w, "DBNavigator3First")));
        QVERIFY(clickReaches(ctl(w, "Button12")));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "DBEdit23"));
        ctl<QLineEdit>(w, "DBEdit23")->selectAll();
        QVERIFY(typeText(QStringLiteral("5566")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(cell(list, 0, 3), QStringLiteral("5566"));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("WHERE \"NUMBARDAFTAR\" = '5566'")), 1);

        // A visited admission goes only after Enter with the code.
        db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ?"), {reception_texts::Visited});
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(list->model()->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), fromBgr(16622722));
        QVERIFY(clickReaches(ctl(w, "Button9")));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 2);
        typeInto(ctl(w, "Edit17"), ManagementCode);
        QCOMPARE(ctl(w, "Edit17")->palette().color(QPalette::Base), fromBgr(16404541));
        QVERIFY(clickReaches(ctl(w, "Button9")));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 2);
        QVERIFY(clickReaches(ctl(w, "Edit17")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl(w, "Edit17")->palette().color(QPalette::Base), fromBgr(8421376));
        QVERIFY(clickReaches(ctl(w, "Button9")));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 1);
        QCOMPARE(list->model()->rowCount(), 1);
    }

    void queueNumberSearch()
    {
        ON_RECEPTION_SCREEN();
        open();
        registered(entryFor(DoctorA));
        registered(entryFor(DoctorB));
        typeInto(ctl(w, "Edit11"), QStringLiteral("1"));
        QVERIFY(pressKey(Qt::Key_Return));
        auto *list = ctl<QTableView>(w, "DBGrid4");
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(ctl<QLineEdit>(w, "Edit11")->text().isEmpty());
        typeInto(ctl(w, "Edit11"), QStringLiteral("1.5"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(m_told, QStringList{lookup_texts::QueueNumberNotWhole});
        QCOMPARE(list->model()->rowCount(), 2);
    }

    void keyboardLayouts()
    {
        ON_RECEPTION_SCREEN();
        open();
        KeyboardLayout::instance().clearHistory();
        QVERIFY(clickReaches(ctl(w, "Edit6")));
        QVERIFY(clickReaches(ctl(w, "Edit19")));
        QCOMPARE(KeyboardLayout::instance().requestedHistory(),
                 QStringList({KeyboardLayout::Persian, KeyboardLayout::English}));
        KeyboardLayout::instance().clearHistory();
        ctl<QLineEdit>(w, "Edit12")->setText(QStringLiteral("x"));
        QCOMPARE(KeyboardLayout::instance().requestedHistory(), QStringList{KeyboardLayout::Persian});
    }

    void starPrefixSexBoxAndBookletRecall()
    {
        ON_RECEPTION_SCREEN();
        open();
        registered(entryFor(DoctorA));
        typeInto(ctl(w, "Edit6"), QStringLiteral(u"رضا"));
        typeInto(ctl(w, "Edit33"), QStringLiteral("*"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral(u"*رضا"));
        QVERIFY(ctl<QLineEdit>(w, "Edit33")->text().isEmpty());
        auto *sex = ctl<QComboBox>(w, "ComboBox1");
        typeInto(sex, QStringLiteral("abc"));
        settle();
        QVERIFY(sex->currentText().isEmpty());
        typeInto(ctl(w, "Edit5"), QStringLiteral("778899"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral(u"سارا"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit19")->text(), QStringLiteral("0012345678"));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit6"));
    }

    void staffListEditedWhileUnlocked()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F2));
        auto *staff = ctl<QTableView>(w, "DBGrid3");
        QCOMPARE(staff->model()->rowCount(), 2);
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
        typeInto(ctl(w, "Edit21"), ManagementCode);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(!ctl(w, "DBGrid5")->isHidden());

        // Insert a row and type its last name, then give it a code.
        QVERIFY(clickReaches(ctl(w, "DBNavigator2Insert")));
        QVERIFY(typeText(QStringLiteral(u"نوري")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(countOf(QStringLiteral("ppezeshk"), QStringLiteral("WHERE \"NAMEPZB\" = ?"), {QStringLiteral(u"نوري")}), 1);
        const int row = staff->model()->rowCount() - 1;
        QVERIFY(clickRow(staff, row));
        staff->setCurrentIndex(staff->model()->index(row, 5));
        QVERIFY(typeText(QStringLiteral("8080")));
        QVERIFY(pressKey(Qt::Key_Return));
        // The code is never shown; the column says that one is set, then and when listed again.
        QCOMPARE(cell(staff, row, 5), StaffCodeSet);
        QCOMPARE(staffByCode(QStringLiteral("8080"))->lastName, QStringLiteral(u"نوري"));
        QVERIFY(staffByCode(QStringLiteral("8080"))->hasCode);
        for (const StaffRow &listed : staffList())
            if (listed.lastName == QStringLiteral(u"نوري"))
                QVERIFY(listed.hasCode);

        // File it under the second work group with a double click.
        QVERIFY(clickRow(ctl<QTableView>(w, "DBGrid5"), 1));
        QVERIFY(clickRow(ctl<QTableView>(w, "DBGrid5"), 1, true));
        QCOMPARE(staff->currentIndex().row(), row);
        QCOMPARE(staffByCode(QStringLiteral("8080"))->workGroup, reception_texts::EmergencyGroup);

        QVERIFY(clickReaches(ctl(w, "DBNavigator2Delete")));
        QVERIFY(!staffByCode(QStringLiteral("8080")));
        QVERIFY(clickReaches(ctl(w, "Button3")));
        QVERIFY(ctl(w, "Panel5")->isHidden());
        QVERIFY(!w->staffPart()->isUnlocked());
    }
};

TARVAN_TEST(ReceptionWindowTest)

#undef ON_RECEPTION_SCREEN

} // namespace reception_window_test
} // namespace

#include "reception_window_test.moc"
