// SPDX-License-Identifier: GPL-3.0-or-later
// The reception's look-up panel by keys and clicks: a family found by personnel number, its
// member taken into the admission boxes, a doctor searched and picked, the staff lists
// unlocked by the management code, and the notes button of the setting's user.
#include "app/windows/openers.h"
#include "clinic/clinic_staff.h"
#include "dispensing/insured_register.h"
#include "dispensing/reception_texts.h"
#include "clinic/windows/reception_staff_part.h"
#include "clinic/windows/reception_window.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "insured_fixture.h"
#include "platform/settings.h"
#include "reception_fixture.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/colours.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_lookup_window_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::insured_register;
using namespace tarvan::test::clinic_windows;

const QString ManagementCode = QStringLiteral("k9-code");
const QString PlanOf24 = QStringLiteral(u"بيمه نفت");
const QDateTime Now(QDate(2024, 3, 5), QTime(10, 20, 30)); // 1402/12/15

#define ON_RECEPTION_SCREEN() ON_CLINIC_SCREEN("ReceptionLookupWindowTest")

QString boxText(QWidget *w, const char *name)
{
    if (auto *box = qobject_cast<QLineEdit *>(ctl(w, name)))
        return box->text();
    return ctl<QLabel>(w, name)->text();
}

class ReceptionLookupWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<NoGuessWaits> m_noWaits;
    std::unique_ptr<ScriptedMessages> m_messages;
    TForm97 *w = nullptr;

    void signIn(const QString &userName)
    {
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), userName, QStringLiteral("1"));
    }

    void open()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    void lookUp(const QString &number)
    {
        QVERIFY(clickReaches(ctl(w, "Edit1")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(typeText(number));
        QVERIFY(pressKey(Qt::Key_Return));
        settle();
    }

    QTableView *family() const { return ctl<QTableView>(w, "DBGrid1"); }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_noWaits = std::make_unique<NoGuessWaits>();
        m_messages = std::make_unique<ScriptedMessages>();
        test::fixNow(Now);
        signIn(QStringLiteral("ali"));
        addInsuredRegister();
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 7), (?, 24)"),
                 {PlanName, PlanOf24});
        saveStaffRow({0, DoctorA.first, DoctorA.last, DoctorA.specialty, DoctorA.tariff, DoctorA.group,
                      QStringLiteral("12"), QStringLiteral("M-1")},
                     QStringLiteral("4711"));
        saveStaffRow({0, DoctorB.first, DoctorB.last, DoctorB.specialty, DoctorB.tariff, DoctorB.group, {}, {}},
                     QStringLiteral("5150"));
        saveStaffRow({0, QStringLiteral(u"نادر"), QStringLiteral(u"رضوي"), {}, {}, {}, {}, {}});
        saveWorkGroup({0, QStringLiteral(u"آزمايشگاه")});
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
        m_messages.reset();
        m_noWaits.reset();
        m_db.reset();
    }

    void familyLookUp()
    {
        ON_RECEPTION_SCREEN();
        open();
        // Enter in the empty box does nothing.
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit1"));
        QCOMPARE(family()->model()->rowCount(), 0);

        lookUp(RetiredFamily);
        QCOMPARE(family()->model()->rowCount(), 4);
        QCOMPARE(QApplication::focusWidget(), family());
        QStringList colours;
        for (int row = 0; row < 4; ++row) {
            const QColor c = family()->model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
            colours << QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
        }
        QCOMPARE(colours, QStringList({"184,168,56", "215,138,152", "12,182,211", "12,182,211"}));
        QCOMPARE(family()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"نام"));
        QCOMPARE(boxText(w, "Edit35"), insured::texts::Retired);
        QCOMPARE(boxText(w, "DBEdit22"), RetirementReason);
        QCOMPARE(boxText(w, "DBText4"), Management);
        QCOMPARE(boxText(w, "DBText2"), Company);
        QCOMPARE(boxText(w, "DBText3"), City);
        QCOMPARE(boxText(w, "DBText7"), Centre);
        QCOMPARE(boxText(w, "DBText6"), Contract);
        QCOMPARE(boxText(w, "DBText1"), SelfName);
        QCOMPARE(boxText(w, "DBText5"), QStringLiteral("14051229"));
        QCOMPARE(boxText(w, "Edit45"), QStringLiteral(u"مرد"));
        // The second child has no employment row: its employment columns are empty.
        const int statusColumn = 63;
        QCOMPARE(family()->model()->headerData(statusColumn, Qt::Horizontal).toString(), QStringLiteral(u"کد وضعيت"));
        QCOMPARE(cell(family(), 0, statusColumn), QStringLiteral("2"));
        QVERIFY(cell(family(), 3, statusColumn).isEmpty());

        // The relation name follows the current member; the family's details stay the first row's.
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(boxText(w, "DBText1"), SpouseName);
        QVERIFY(pressKey(Qt::Key_Down));
        QCOMPARE(boxText(w, "DBText1"), ChildName);
        QCOMPARE(boxText(w, "DBText2"), Company);
        QCOMPARE(boxText(w, "DBText6"), Contract);
        saveScreenshot(QStringLiteral("clinic-reception-family"));

        // An employed family: "شاغل", and the exit reason of the family before stays.
        lookUp(EmployedFamily);
        QCOMPARE(boxText(w, "Edit35"), insured::texts::Employed);
        QCOMPARE(boxText(w, "DBEdit22"), RetirementReason);
        QCOMPARE(boxText(w, "DBText6"), Permanent);
        // A status outside 1 to 3: an empty status, and the exit reason looked up.
        lookUp(OddStatusFamily);
        QVERIFY(boxText(w, "Edit35").isEmpty());
        QCOMPARE(boxText(w, "DBEdit22"), OddReason);

        // Nobody found: the grid empties, the details of the family before stay, the focus too,
        // and the person is told why.
        const qsizetype toldBefore = m_messages->shown.size();
        for (const QString &typed : {QStringLiteral("9999"), QStringLiteral("55a1"), QStringLiteral("5501'--")}) {
            lookUp(RetiredFamily);
            lookUp(typed);
            QCOMPARE(m_messages->shown.size(), toldBefore + 1);
            QVERIFY2(m_messages->shown.takeLast().contains(ctl<QLineEdit>(w, "Edit1")->text()), "the message names the typed number");
            QCOMPARE(family()->model()->rowCount(), 0);
            QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit1"));
            QCOMPARE(boxText(w, "DBText4"), Management);
            QCOMPARE(boxText(w, "DBText2"), Company);
            QCOMPARE(boxText(w, "DBText6"), Contract);
            QCOMPARE(boxText(w, "DBText3"), City);
            QCOMPARE(boxText(w, "DBText7"), Centre);
        }
        QVERIFY(m_messages->shown.isEmpty());
    }

    void memberIntoTheAdmission()
    {
        ON_RECEPTION_SCREEN();
        open();
        // Plan 24 chosen before: the copy still names it again.
        ctl<QLineEdit>(w, "Edit29")->setText(QStringLiteral("24"));
        ctl<QLineEdit>(w, "Edit28")->setText(QStringLiteral("x"));
        ctl<QLineEdit>(w, "Edit13")->setText(DoctorA.first); // the doctor's boxes stay
        lookUp(RetiredFamily);
        QVERIFY(pressKey(Qt::Key_A)); // other keys copy nothing
        QVERIFY(ctl<QLineEdit>(w, "Edit6")->text().isEmpty());
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral("**") + Employee);
        QCOMPARE(ctl<QLineEdit>(w, "Edit7")->text(), FamilyName);
        QCOMPARE(ctl<QLineEdit>(w, "Edit5")->text(), RetiredFamily);
        QCOMPARE(ctl<QLineEdit>(w, "Edit19")->text(), QStringLiteral("-"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit8")->text(), SelfName);
        QCOMPARE(ctl<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral(u"مرد"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit29")->text(), QStringLiteral("24"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit28")->text(), PlanOf24);
        QCOMPARE(ctl<QLineEdit>(w, "Edit13")->text(), DoctorA.first);
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit34"));

        // A double click on another member gives what Enter gives.
        QVERIFY(clickRow(family(), 1, true));
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral("**") + Spouse);
        QCOMPARE(ctl<QLineEdit>(w, "Edit8")->text(), SpouseName);
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit34"));

        // An employed family of a permanent employee: no mark.
        lookUp(EmployedFamily);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral(u"احمد"));

        // An empty grid copies nothing.
        lookUp(QStringLiteral("9999"));
        ctl<QLineEdit>(w, "Edit6")->clear();
        QVERIFY(clickReaches(family()));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl<QLineEdit>(w, "Edit6")->text().isEmpty());
    }

    void doctorSearchAndPick()
    {
        ON_RECEPTION_SCREEN();
        open();
        ctl<QLineEdit>(w, "Edit15")->setText(QStringLiteral("5000"));
        QVERIFY(pressKey(Qt::Key_F2));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "DBGrid3"));
        QVERIFY(clickReaches(ctl(w, "Edit22")));
        QVERIFY(typeText(QStringLiteral(u"رض")));
        auto *doctors = ctl<QTableView>(w, "DBGrid3");
        QCOMPARE(doctors->model()->rowCount(), 2);
        QVERIFY(typeText(QStringLiteral(u"ا")));
        QCOMPARE(doctors->model()->rowCount(), 1);
        QVERIFY(typeText(QStringLiteral("%")));
        QCOMPARE(doctors->model()->rowCount(), 0);
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), doctors);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(ctl<QLineEdit>(w, "Edit13")->text(), DoctorA.first);
        QCOMPARE(ctl<QLineEdit>(w, "Edit23")->text(), DoctorA.last);
        QCOMPARE(ctl<QLineEdit>(w, "Edit14")->text(), DoctorA.specialty);
        QCOMPARE(ctl<QLineEdit>(w, "Edit37")->text(), DoctorA.tariff);
        QCOMPARE(ctl<QLineEdit>(w, "Edit18")->text(), DoctorA.group);
        QCOMPARE(ctl<QLineEdit>(w, "Edit38")->text(), QStringLiteral("12"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit43")->text(), QStringLiteral("M-1"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit32")->text(), reception_texts::NoDoctorCode);
        QCOMPARE(ctl<QLineEdit>(w, "Edit15")->text(), QStringLiteral("0"));
        QVERIFY(ctl(w, "Panel5")->isHidden());
        QVERIFY(!w->staffPart()->isUnlocked());

        // A double click picks as Enter does, even with the lists unlocked.
        QVERIFY(pressKey(Qt::Key_F2));
        QVERIFY(clickReaches(ctl(w, "Edit21")));
        QVERIFY(typeText(ManagementCode));
        setManagementAccessCode(ManagementCode);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(w->staffPart()->isUnlocked());
        QVERIFY(clickRow(doctors, 1, true));
        QCOMPARE(ctl<QLineEdit>(w, "Edit23")->text(), DoctorB.last);
        QVERIFY(ctl(w, "Panel5")->isHidden());
        QVERIFY(!w->staffPart()->isUnlocked());
        QVERIFY(ctl<QLineEdit>(w, "Edit21")->text().isEmpty());
    }

    void unlockWithTheManagementCode()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F2));
        auto *code = ctl<QLineEdit>(w, "Edit21");
        QCOMPARE(code->echoMode(), QLineEdit::Password);
        // No code stored: even an empty box, or any text, opens nothing.
        QVERIFY(clickReaches(code));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
        setManagementAccessCode(ManagementCode);
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl(w, "DBGrid5")->isHidden());

        QVERIFY(typeText(QStringLiteral("wrong")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(ManagementCode));
        QVERIFY(ctl(w, "DBGrid5")->isHidden()); // typing alone opens nothing
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(!ctl(w, "DBGrid5")->isHidden());
        QVERIFY(!ctl(w, "DBNavigator2")->isHidden());
        QVERIFY(!ctl(w, "DBNavigator4")->isHidden());
        QCOMPARE(ctl<QTableView>(w, "DBGrid5")->model()->rowCount(), 1);
        QVERIFY(typeText(QStringLiteral("x"))); // a later keystroke locks again
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
        QVERIFY(ctl(w, "DBNavigator2")->isHidden());
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(!ctl(w, "DBGrid5")->isHidden());
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(pressKey(Qt::Key_Backspace)); // emptied: locked
        QVERIFY(ctl(w, "DBGrid5")->isHidden());
    }

    void notesButtonForTheSettingsUser()
    {
        ON_RECEPTION_SCREEN();
        Session::instance().resetLogin();
        signIn(QStringLiteral("qzx"));
        open();
        QVERIFY(!ctl(w, "Button28")->isHidden());
        w->close();
        Session::instance().resetLogin();
        signIn(QStringLiteral("zahra"));
        open();
        QVERIFY(ctl(w, "Button28")->isHidden());
        w->close();
        Settings::setValue(QStringLiteral("clinic/notesEditorUser"), QStringLiteral("zahra"));
        open();
        QVERIFY(!ctl(w, "Button28")->isHidden());
    }

    void triageHandsANumberBack()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(clickReaches(ctl(w, "Edit6")));
        // Reached by the triage window's Enter, which calls it; the look-up waits for Enter.
        w->takePersonnelNumber(RetiredFamily);
        QCOMPARE(ctl<QLineEdit>(w, "Edit1")->text(), RetiredFamily);
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit1"));
        QCOMPARE(family()->model()->rowCount(), 0);
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(family()->model()->rowCount(), 4);
    }
};

TARVAN_TEST(ReceptionLookupWindowTest)

#undef ON_RECEPTION_SCREEN

} // namespace reception_lookup_window_test
} // namespace

#include "reception_lookup_window_test.moc"
