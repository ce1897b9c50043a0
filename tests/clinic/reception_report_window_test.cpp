// SPDX-License-Identifier: GPL-3.0-or-later
// The reception's report panel, its lists and reports, the direct prints and the person
// details with the booklet-notes panel, by keys and clicks on a shown reception window.
#include "app/windows/openers.h"
#include "clinic/clinic_staff.h"
#include "dispensing/insured_register.h"
#include "clinic/person_details.h"
#include "clinic/reception_reports.h"
#include "clinic/windows/reception_window.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "insured_fixture.h"
#include "reception_fixture.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_report_window_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::clinic_windows;

const QDateTime Now(QDate(2024, 3, 5), QTime(10, 20, 30)); // 1402/12/15
const QString Before = QStringLiteral("1402/12/10");

#define ON_RECEPTION_SCREEN() ON_CLINIC_SCREEN("ReceptionReportWindowTest")

class ReceptionReportWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<NoGuessWaits> m_noWaits;
    TForm97 *w = nullptr;
    QStringList m_told;
    qint64 m_today = 0;
    qint64 m_earlier = 0;

    void open()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    QTableView *dayList() const { return ctl<QTableView>(w, "DBGrid4"); }
    QString text(const char *name) const { return ctl<QLineEdit>(w, name)->text(); }

    void typeDate(const char *box, const QString &digits)
    {
        QVERIFY(clickReaches(ctl(w, box)));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(digits));
    }

    // The PDF a print without a printer wrote, as the message that names it ends.
    QString printedPdf() const
    {
        for (const QString &told : m_told)
            if (const QString path = pathToldIn(told); path.endsWith(QStringLiteral(".pdf")))
                return path;
        return {};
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
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), QStringLiteral("qzx"), QStringLiteral("1"));
        m_earlier = registered(entryFor(DoctorA, Before)).admission;
        m_today = registered(entryFor(DoctorB, Day1)).admission;
        registered(entryFor(DoctorA, Day2));
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"TARIKS\", \"SHOMAR\") VALUES (?, 901), (?, 902)"), {Before, Day2});
        w = new TForm97;
        w->resize(1340, 720);
    }

    void cleanup()
    {
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        Form70()->close();
        Session::instance().resetLogin();
        test::releaseNow();
        Messages::setHandler([](const Messages::Request &) { return true; });
        m_noWaits.reset();
        m_db.reset();
    }

    void panelOpensWithTheWorkingDateAndCloses()
    {
        ON_RECEPTION_SCREEN();
        open();
        QWidget *panel = ctl(w, "Panel6");
        QVERIFY(panel->isHidden());
        QVERIFY(pressKey(Qt::Key_F8));
        QVERIFY(!panel->isHidden());
        QCOMPARE(text("MaskEdit2"), Day1);
        QCOMPARE(text("MaskEdit1"), Day1);
        QVERIFY(ctl(w, "DBGrid6")->isHidden());
        QVERIFY(ctl(w, "DBGrid7")->isHidden());
        QVERIFY(ctl(w, "Button20")->isHidden());
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));
        // Enter in the first date copies it to the last.
        typeDate("MaskEdit2", QStringLiteral("14021201"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "MaskEdit1"));
        QCOMPARE(text("MaskEdit1"), QStringLiteral("1402/12/01"));
        // F9 closes the panel and leaves the window open; the button and leaving close it too.
        QVERIFY(pressKey(Qt::Key_F9));
        QVERIFY(panel->isHidden());
        QVERIFY(w->isVisible());
        QVERIFY(clickReaches(ctl(w, "Button7")));
        QVERIFY(!panel->isHidden());
        QVERIFY(clickReaches(ctl(w, "Button8")));
        QVERIFY(panel->isHidden());
        QVERIFY(clickReaches(ctl(w, "Button7")));
        QVERIFY(clickReaches(ctl(w, "Edit1")));
        QVERIFY(panel->isHidden());
        // With the fee panel shown F8 prints instead.
        QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(pressKey(Qt::Key_F8));
        QVERIFY(panel->isHidden());
    }

    void listsFillTheDayListAndCount()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F8));
        typeDate("MaskEdit2", QStringLiteral("14021201"));
        QVERIFY(pressKey(Qt::Key_Return));
        typeDate("MaskEdit1", QStringLiteral("14021215"));
        QVERIFY(clickReaches(ctl(w, "Button5")));
        QCOMPARE(dayList()->model()->rowCount(), 2);
        QCOMPARE(text("Edit26"), QStringLiteral("2"));
        QCOMPARE(dayList()->currentIndex().row(), 1);
        QCOMPARE(*w->currentAdmissionKey(), m_today);
        // The two cost lists leave the count as it was.
        typeDate("MaskEdit1", QStringLiteral("14021216"));
        QVERIFY(clickReaches(ctl(w, "Button38")));
        QCOMPARE(dayList()->model()->rowCount(), 3);
        QCOMPARE(text("Edit26"), QStringLiteral("2"));
        QVERIFY(clickReaches(ctl(w, "Button39")));
        QCOMPARE(dayList()->model()->rowCount(), 3);
        QCOMPARE(text("Edit26"), QStringLiteral("2"));
        // By doctor without a doctor chosen lists nobody.
        QVERIFY(clickReaches(ctl(w, "Button2")));
        QCOMPARE(dayList()->model()->rowCount(), 0);
        QCOMPARE(text("Edit26"), QStringLiteral("0"));
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('|'))));
    }

    void reportOfTheCheckedChoice()
    {
        ON_RECEPTION_SCREEN();
        open();
        QVERIFY(pressKey(Qt::Key_F8));
        typeDate("MaskEdit2", QStringLiteral("14021201"));
        QVERIFY(pressKey(Qt::Key_Return));
        typeDate("MaskEdit1", QStringLiteral("14021215"));
        // No choice: nothing reloaded, nothing written, no viewer.
        const int shown = dayList()->model()->rowCount();
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QCOMPARE(dayList()->model()->rowCount(), shown);
        QCOMPARE(countOf(QStringLiteral("PPRIN1")), 0);
        QVERIFY(!Form70()->isVisible());

        // Every choice runs its list and shows its template over that list's rows (the
        // pharmacy's for the last), and is unchecked afterwards.
        ListBoxes range;
        range.from = QStringLiteral("1402/12/01");
        range.to = QStringLiteral("1402/12/15");
        for (const ReportChoice &choice : reportChoices()) {
            const QByteArray radio = choice.viewerValue.toLatin1();
            QVERIFY(clickReaches(ctl(w, radio.constData())));
            QVERIFY(clickReaches(ctl(w, "Button10")));
            QVERIFY2(QTest::qWaitFor([] { return Form70()->isVisible(); }), radio.constData());
            const auto &report = Form70()->currentReport();
            QVERIFY(report);
            QCOMPARE(report->templateName, choice.templateName);
            QCOMPARE(report->html.count(QStringLiteral("<tr>")) - 1, receptionList(choice.list, range).size());
            QVERIFY(report->html.contains(QStringLiteral("1402/12/01")));
            QVERIFY(!ctl<QRadioButton>(w, radio.constData())->isChecked());
            Form70()->close();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QCOMPARE(receptionList(ReceptionList::PharmacyCosts, range).size(), 1);
        QCOMPARE(receptionList(ReceptionList::Visits, range).size(), 2);
        QCOMPARE(countOf(QStringLiteral("PPRIN1")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPERATOR\" FROM \"PPRIN1\"")).toString(), text("Edit12"));
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('|'))));
    }

    void directPrints()
    {
        ON_RECEPTION_SCREEN();
        open();
        w->reloadDayList();
        QCOMPARE(*w->currentAdmissionKey(), m_today);
        // F4 without the fee panel: the queue-number sheet, to a PDF without a printer.
        QVERIFY(pressKey(Qt::Key_F4));
        QString pdf = printedPdf();
        QVERIFY2(QFile::exists(pdf), qPrintable(m_told.join(QLatin1Char('|'))));
        QFile::remove(pdf);
        QVERIFY(!Form70()->isVisible());
        QCOMPARE(countOf(QStringLiteral("PPRIN2")), 1);
        // F5 and F8 print only with the fee panel; there F4 marks the fee row instead.
        m_told.clear();
        QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(pressKey(Qt::Key_F4));
        QVERIFY(m_told.isEmpty());
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F8}) {
            QVERIFY(pressKey(key));
            pdf = printedPdf();
            QVERIFY2(QFile::exists(pdf), qPrintable(m_told.join(QLatin1Char('|'))));
            QFile::remove(pdf);
            m_told.clear();
        }
        QVERIFY(clickReaches(ctl(w, "Button36")));
        QVERIFY(QFile::remove(printedPdf()));
        QVERIFY(!Form70()->isVisible());
        // A report after the prints opens its own template.
        QVERIFY(pressKey(Qt::Key_F7));
        QVERIFY(pressKey(Qt::Key_F8));
        QVERIFY(clickReaches(ctl(w, "RadioButton15")));
        QVERIFY(clickReaches(ctl(w, "Button10")));
        QVERIFY(QTest::qWaitFor([] { return Form70()->isVisible(); }));
        QCOMPARE(Form70()->currentReport()->templateName, QStringLiteral("P\\DARNANGH34"));
    }

    void personDetailsAndBookletNotes()
    {
        ON_RECEPTION_SCREEN();
        using namespace tarvan::test::insured_register;
        addInsuredRegister();
        addPerson(QStringLiteral("{P-0041}"), QStringLiteral("9901"), 1, QStringLiteral(u"ناصر"), 0, 999);
        addEmployment(QStringLiteral("{P-0041}"), 20, 1, 5, 7, 1);
        open();
        QVERIFY(clickReaches(ctl(w, "Edit1")));
        QVERIFY(typeText(RetiredFamily));
        QVERIFY(pressKey(Qt::Key_Return));
        settle();
        QCOMPARE(QApplication::focusWidget(), ctl(w, "DBGrid1"));
        QCOMPARE(text("Edit35"), insured::texts::Retired);
        QCOMPARE(text("DBEdit22"), RetirementReason);
        QCOMPARE(text("Edit45"), QStringLiteral(u"مرد"));
        QCOMPARE(text("Edit4"), QStringLiteral("62"));
        QVERIFY(pressKey(Qt::Key_Down)); // the spouse
        QCOMPARE(text("Edit45"), QStringLiteral(u"زن"));
        QCOMPARE(text("Edit4"), QStringLiteral("57"));
        QCOMPARE(text("Edit42"), RetiredFamily);
        QCOMPARE(text("Edit41").trimmed(), Spouse);
        QCOMPARE(text("Edit40").trimmed(), FamilyName);

        // The notes panel of the setting's user: register once, overwrite, close.
        QVERIFY(clickReaches(ctl(w, "Button28")));
        QWidget *notes = ctl(w, "Panel10");
        QVERIFY(!notes->isHidden());
        QVERIFY(clickReaches(ctl(w, "MaskEdit4")));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(QStringLiteral("14030631")));
        QVERIFY(clickReaches(ctl(w, "Memo2")));
        QVERIFY(typeText(QStringLiteral(u"تمديد")));
        QVERIFY(clickReaches(ctl(w, "Button30")));
        QCOMPARE(countOf(QStringLiteral("PMHALI")), 1);
        QCOMPARE(text("DBEdit31"), QStringLiteral("1403/06/31"));
        QCOMPARE(ctl<QPlainTextEdit>(w, "DBMemo2")->toPlainText(), QStringLiteral(u"تمديد"));
        QVERIFY(clickReaches(ctl(w, "Memo2")));
        QVERIFY(typeText(QStringLiteral(u" شد")));
        QVERIFY(clickReaches(ctl(w, "Button30"))); // notes kept already: nothing written
        QCOMPARE(ctl<QPlainTextEdit>(w, "DBMemo2")->toPlainText(), QStringLiteral(u"تمديد"));
        QVERIFY(clickReaches(ctl(w, "Button31")));
        QCOMPARE(countOf(QStringLiteral("PMHALI")), 1);
        QCOMPARE(ctl<QPlainTextEdit>(w, "DBMemo2")->toPlainText(), QStringLiteral(u"تمديد شد"));
        QVERIFY(clickReaches(ctl(w, "Button29")));
        QVERIFY(notes->isHidden());

        // Entering the grid goes to its first row and empties the status.
        QVERIFY(clickReaches(ctl(w, "Edit1")));
        QVERIFY(clickRow(ctl<QTableView>(w, "DBGrid1"), 0));
        QCOMPARE(QApplication::focusWidget(), ctl(w, "DBGrid1"));
        QCOMPARE(ctl<QTableView>(w, "DBGrid1")->currentIndex().row(), 0);
        QVERIFY(text("Edit35").isEmpty());
        QVERIFY(text("Edit36").isEmpty());

        // A birth date without four leading digits: a message and no age.
        QVERIFY(m_told.isEmpty());
        QVERIFY(clickReaches(ctl(w, "Edit1")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("9901")));
        QVERIFY(pressKey(Qt::Key_Return));
        settle();
        QCOMPARE(m_told, QStringList{person_texts::AgeNotReadable});
        QVERIFY(text("Edit4").isEmpty());
        QCOMPARE(text("Edit35"), insured::texts::Employed);
    }
};

TARVAN_TEST(ReceptionReportWindowTest)

#undef ON_RECEPTION_SCREEN

} // namespace reception_report_window_test
} // namespace

#include "reception_report_window_test.moc"
