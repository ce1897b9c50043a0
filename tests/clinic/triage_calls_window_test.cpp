// SPDX-License-Identifier: GPL-3.0-or-later
// Saved triage calls by keys and clicks: the finish that saves, the search panel with its
// lists, the telephone box, the reports through the report window, and the follow-up window.
#include "app/windows/openers.h"
#include "clinic/triage_calls.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/triage_followup_window.h"
#include "clinic/windows/triage_report_window.h"
#include "clinic/windows/triage_search_panel.h"
#include "clinic/windows/triage_search_part.h"
#include "clinic/windows/triage_window.h"
#include "clinic_window_support.h"
#include "db/database.h"
#include "db_fixture.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_triage_followup_window.h"
#include "ui_triage_search_panel.h"
#include "ui_triage_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace triage_calls_window_test {

using namespace tarvan;
using namespace tarvan::clinic::triage;
using namespace tarvan::test;
using namespace tarvan::test::clinic_windows;
using namespace Qt::StringLiterals;

#define ON_TRIAGE_SCREEN() ON_CLINIC_SCREEN("TriageCallsWindowTest")

void fillSymptoms(int count)
{
    for (int k = 1; k <= count; ++k)
        db::exec(u"INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES (?, ?, ?)"_s,
                 {u"C%1"_s.arg(k), u"symptom %1"_s.arg(k), k});
}

const TriageCaller Caller{u"1402/12/15"_s, u"778899"_s, u"Sara"_s, u"Mohammadi"_s, u"R"_s, u"34"_s, u"Op"_s};

// Three stored calls of the same month, each with a YES and an N0 answer.
void storeCalls()
{
    const char *names[] = {"Ali", "Bahar", "Cyrus"};
    for (int i = 0; i < 3; ++i) {
        CallToSave call;
        call.boxes.firstName = QLatin1String(names[i]);
        call.boxes.lastName = u"Family%1"_s.arg(i);
        call.boxes.sex = u"مرد"_s;
        call.boxes.phone = u"0912%1"_s.arg(i);
        call.boxes.callDate = u"1402/12/0%1"_s.arg(i + 1);
        call.boxes.callTime = u"10:00:00"_s;
        call.triageCode = u"B"_s;
        call.rows = {{u"yes of %1"_s.arg(QLatin1String(names[i])), u"Y%1"_s.arg(i), u"YES"_s},
                     {u"no of %1"_s.arg(QLatin1String(names[i])), u"N%1"_s.arg(i), u"N0"_s}};
        saveCall(call);
    }
}

qint64 countOf(const QString &table)
{
    return db::scalar(u"SELECT COUNT(*) FROM \"%1\""_s.arg(table)).toLongLong();
}

QString phoneOf(const QString &firstName)
{
    return db::scalar(u"SELECT \"SHOMARHTAMAS\" FROM \"ANFOLANZA4\" WHERE \"NAMEBEMAR\" = ?"_s, {firstName}).toString();
}

class TriageCallsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    TForm117 *w = nullptr;
    QStringList m_told;

    Ui::TriageSearchPanel *panel() const { return w->ui()->Panel3->ui(); }
    QWidget *focused() const { return QApplication::focusWidget(); }

    void open(const TriageCaller &caller = Caller)
    {
        w = Form117();
        w->openFromReception(caller, false);
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    void key(Qt::Key k)
    {
        QVERIFY(pressKey(k));
        settle(5);
    }

    void type(QWidget *box, const QString &text)
    {
        QVERIFY(clickReaches(box));
        key(Qt::Key_Home);
        QVERIFY(typeText(text));
        settle(5);
    }

    // A call answered to result C of group 1, with the sex picked.
    void answerToResult()
    {
        QVERIFY(clickReaches(w->labelBox(9)));
        key(Qt::Key_Return); // picker row 9 opens group 1
        QVERIFY(clickReaches(w->ui()->RadioButton7));
        key(Qt::Key_Return); // the single row of question 7: result C
        QVERIFY(w->ui()->Panel17->isVisible());
        // F1 without the sex says so and takes the keyboard to the sex box.
        key(Qt::Key_F1);
        QCOMPARE(focused(), w->ui()->ComboBox1);
        QCOMPARE(m_told.last(), missingPatientMessage(CallRefusal::Sex));
        m_told.clear();
        key(Qt::Key_Down);
    }

    // Clicks a check box on its box, which stands at its right in a right-to-left window.
    void tick(QCheckBox *box)
    {
        QVERIFY(clickAt(box, QPoint(box->width() - 8, box->height() / 2)) == box);
        settle(5);
    }

    // The report window closed; the triage window has the keyboard again.
    void closeReport()
    {
        QVERIFY(QTest::qWaitFor([] { return Form118()->isVisible(); }));
        Form118()->close();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void openSearch()
    {
        QVERIFY(clickReaches(w->ui()->Button29));
        settle();
        QVERIFY(w->ui()->Panel3->isVisible());
        QCOMPARE(focused(), panel()->MaskEdit3);
        QVERIFY(typeText(u"14020101"_s));
        key(Qt::Key_Return);
        QCOMPARE(focused(), panel()->MaskEdit4);
        QVERIFY(typeText(u"14021229"_s));
        settle();
    }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_told.clear();
        test::recordMessages(m_told);
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); });
        Session::instance().refreshDate();
        Session::instance().signIn(u"1"_s, u"F"_s, u"N"_s, u"u"_s, u"24"_s);
        fillSymptoms(200);
    }

    void cleanup()
    {
        delete Form119();
        delete Form118();
        delete Form117();
        delete Form97();
        w = nullptr;
        m_db.reset();
    }

    void finishSavesTheCall()
    {
        ON_TRIAGE_SCREEN();
        open();
        answerToResult();
        key(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{callSavedMessage(1)});
        QCOMPARE(countOf(CallTable), 1);
        QCOMPARE(w->ui()->Edit797->text(), u"1"_s);
        QCOMPARE(w->ui()->Edit989->text(), u"1"_s);
        QSqlQuery q = db::exec(u"SELECT \"TRYAJ\", \"NAMEBEMAR\", \"CN\", \"TAREKHTAMAS\" FROM \"ANFOLANZA4\""_s);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), u"C"_s);
        QCOMPARE(q.value(1).toString(), Caller.firstName);
        QCOMPARE(q.value(2).toInt(), 34);
        QCOMPARE(q.value(3).toString(), Caller.callDate);
        // The picker's row 9 and the answered row of group 1, under the call's number.
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"ANFOLANZA5\" WHERE \"SHOMARH\" = 1 AND \"javab\" = 'YES'"_s).toInt(), 2);
        // The finish then starts the next call: the result and the group are gone.
        QVERIFY(!w->ui()->Panel17->isVisible());
        QCOMPARE(w->ui()->Edit2->text(), QString());
        QCOMPARE(focused(), w->ui()->Edit1);
    }

    void fractionalAgeKeepsTheCall()
    {
        ON_TRIAGE_SCREEN();
        TriageCaller caller = Caller;
        caller.age = u"3.5"_s;
        open(caller);
        answerToResult();
        key(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{ageRefusalMessage()});
        QCOMPARE(countOf(CallTable), 0);
        QCOMPARE(db::scalar(u"SELECT \"SHOMARH\" FROM \"ANFOLANZA6\""_s).toInt(), 0);
        // Nothing was lost: the call is still on screen, the age box has the keyboard.
        QVERIFY(w->ui()->Panel17->isVisible());
        QCOMPARE(w->ui()->Edit2->text(), caller.firstName);
        QCOMPARE(focused(), w->ui()->Edit5);
        QCOMPARE(w->ui()->Edit797->text(), QString());
    }

    void searchPanelListsAndEdits()
    {
        ON_TRIAGE_SCREEN();
        storeCalls();
        open();
        // Before any choice "print" shows the report window without a report.
        QVERIFY(clickReaches(w->ui()->Button29));
        QVERIFY(clickReaches(panel()->Button49));
        settle();
        QVERIFY(Form118()->isVisible());
        QVERIFY(!Form118()->currentReport());
        Form118()->close();
        // The keyboard is back in the triage window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(clickReaches(panel()->Button44));
        QVERIFY(!w->ui()->Panel3->isVisible());

        openSearch();
        QCOMPARE(panel()->Edit1016->text(), u"3"_s);
        QCOMPARE(panel()->DBGrid3->model()->rowCount(), 3);
        QVERIFY(w->frameGeometry().height() <= 768);
        saveScreenshot(u"triage-search"_s);
        // Enter walks the filter boxes round.
        for (QLineEdit *next : {panel()->Edit793, panel()->Edit796, panel()->Edit794, panel()->Edit795, panel()->Edit999,
                                panel()->MaskEdit3}) {
            key(Qt::Key_Return);
            QCOMPARE(focused(), next);
            // The triage code is typed in Latin letters; the names after it in Persian.
            if (next == panel()->Edit796)
                QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
            if (next == panel()->Edit794)
                QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        }
        QVERIFY(!panel()->Button47->isEnabled());

        // The second call: its telephone, its YES answer only.
        QVERIFY(clickRow(panel()->DBGrid3, 1));
        settle();
        QCOMPARE(panel()->DBEdit7->text(), u"09121"_s);
        QCOMPARE(panel()->DBGrid4->model()->rowCount(), 1);
        QCOMPARE(w->searchPart()->answers().first().value(u"javab"_s).toString(), u"YES"_s);
        // A telephone changed is written when the list leaves the call.
        QVERIFY(clickReaches(panel()->DBEdit7));
        key(Qt::Key_End);
        QVERIFY(typeText(u"9"_s));
        QCOMPARE(phoneOf(u"Bahar"_s), u"09121"_s);
        QVERIFY(clickRow(panel()->DBGrid3, 0));
        settle();
        QCOMPARE(phoneOf(u"Bahar"_s), u"091219"_s);

        // The triage report lists every call of the range; the count keeps the search's number.
        QVERIFY(clickReaches(panel()->RadioButton56));
        QVERIFY(clickReaches(panel()->Button49));
        settle();
        QCOMPARE(Form118()->currentReport()->templateName, u"ANFOLANZA\\A2"_s);
        QCOMPARE(panel()->Edit1016->text(), u"3"_s);
        QCOMPARE(w->searchPart()->calls().size(), 3);
        closeReport();

        // The last call current; the symptoms report over every answer of the range, as a PDF
        // holding the answers; closing keeps the last call current with its YES answer.
        QVERIFY(clickRow(panel()->DBGrid3, 2));
        QVERIFY(clickReaches(panel()->RadioButton55));
        QVERIFY(clickReaches(panel()->Button49));
        settle();
        QVERIFY(Form118()->isVisible());
        QVERIFY(Form118()->currentReport());
        QCOMPARE(Form118()->currentReport()->templateName, u"ANFOLANZA\\A3"_s);
        QCOMPARE(panel()->DBGrid4->model()->rowCount(), 6);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"a3.pdf"_s);
        QVERIFY(reporting::writeReportPdf(*Form118()->currentReport(), pdf));
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString text = programOutput(u"pdftotext"_s, {pdf, u"-"_s});
        for (const char *expected : {"yes of Ali", "no of Bahar", "yes of Cyrus"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        closeReport();
        QVERIFY(!Form118()->isVisible());
        QCOMPARE(w->searchPart()->currentCall()->value(u"NAMEBEMAR"_s).toString(), u"Cyrus"_s);
        QCOMPARE(panel()->DBGrid3->currentIndex().row(), 2);
        QCOMPARE(w->searchPart()->answers().size(), 1);
        QCOMPARE(w->searchPart()->answers().first().value(u"COD"_s).toString(), u"Y2"_s);

        // The doctor's report: every answer of the current call.
        QVERIFY(clickReaches(panel()->RadioButton57));
        QVERIFY(clickReaches(panel()->Button49));
        settle();
        QCOMPARE(Form118()->currentReport()->templateName, u"ANFOLANZA\\A1"_s);
        QVERIFY(Form118()->currentReport()->html.contains(u"no of Cyrus"_s));
        QVERIFY(!Form118()->currentReport()->html.contains(u"Bahar"_s));
        closeReport();
    }

    void followUpFromTheSearchPanel()
    {
        ON_TRIAGE_SCREEN();
        storeCalls();
        open();
        // Without a current call the follow-up does not open.
        QVERIFY(clickReaches(w->ui()->Button29));
        QVERIFY(clickReaches(panel()->Button33));
        QVERIFY(!Form119()->isVisible());
        QVERIFY(clickReaches(panel()->Button44));
        openSearch();
        QVERIFY(clickRow(panel()->DBGrid3, 0));
        QVERIFY(clickReaches(panel()->Button33));
        settle();
        TForm119 *f = Form119();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->frameGeometry().width() <= 1366 && f->frameGeometry().height() <= 768);
        QVERIFY(reachable(f->ui()->Button1) && reachable(f->ui()->Edit13) && reachable(f->ui()->Button5));
        QCOMPARE(f->ui()->Edit19->text(), u"Family0 Ali"_s);
        QVERIFY(f->ui()->Button2->isEnabled());
        QVERIFY(!f->ui()->Button3->isEnabled());
        // The visit time is refused while blank.
        type(f->ui()->MaskEdit1, u"14021205"_s);
        QVERIFY(clickReaches(f->ui()->Button2));
        QCOMPARE(focused(), f->ui()->MaskEdit2);
        type(f->ui()->MaskEdit2, u"1030"_s);
        tick(f->ui()->CheckBox8);
        QVERIFY(f->ui()->CheckBox8->isChecked());
        type(f->ui()->ComboBox16, u"high"_s);
        saveScreenshot(u"triage-followup"_s);
        QVERIFY(clickReaches(f->ui()->Button2));
        settle();
        QVERIFY(!f->isVisible());
        QCOMPARE(countOf(FollowUpTable), 1);
        QCOMPARE(db::scalar(u"SELECT \"HOSHYAR2\" FROM \"clinic_ANFOLANZA9\""_s).toString(), u"TRUE"_s);
        QCOMPARE(cell(panel()->DBGrid3, 0, 11), u"1"_s); // under "اقدام"

        // Opened again: the stored follow-up, to be changed.
        QVERIFY(clickReaches(panel()->Button33));
        settle();
        QVERIFY(!f->ui()->Button2->isEnabled());
        QVERIFY(f->ui()->Button3->isEnabled());
        QVERIFY(f->ui()->CheckBox8->isChecked());
        QCOMPARE(f->ui()->ComboBox16->currentText(), u"high"_s);
        QCOMPARE(f->ui()->MaskEdit1->text(), u"1402/12/05"_s);
        // The print shows the stored follow-up, without what is typed and not saved.
        tick(f->ui()->CheckBox8);
        QVERIFY(!f->ui()->CheckBox8->isChecked());
        QVERIFY(clickReaches(f->ui()->Button5));
        settle();
        QVERIFY(Form118()->currentReport());
        QCOMPARE(Form118()->currentReport()->templateName, u"ANFOLANZA\\A5"_s);
        QVERIFY(Form118()->currentReport()->html.contains(u"high"_s));
        Form118()->close();
        settle();
        QVERIFY(clickReaches(f->ui()->Button3));
        settle();
        QVERIFY(!f->isVisible());
        QVERIFY(db::scalar(u"SELECT \"HOSHYAR2\" FROM \"clinic_ANFOLANZA9\""_s).isNull());

        // The search panel's print with no choice still shows no report after a follow-up print.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(clickReaches(panel()->Button49));
        QVERIFY(QTest::qWaitFor([] { return Form118()->isVisible(); }));
        QVERIFY(!Form118()->currentReport());
        closeReport();
    }

    void followUpClosedToSomeJobs_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("8") << u"8"_s;
        QTest::newRow("3") << u"3"_s;
    }
    void followUpClosedToSomeJobs()
    {
        ON_TRIAGE_SCREEN();
        QFETCH(QString, job);
        storeCalls();
        const QSqlRecord call = searchCalls({u"1402/12/01"_s, u"1402/12/01"_s}).first();
        FollowUpBoxes b;
        b.patient = u"p"_s;
        b.visitDate = u"1402/12/05"_s;
        b.visitTime = u"10:30"_s;
        saveNewFollowUp(call.value(u"PRIMAR"_s).toLongLong(), call.value(u"SHOMARH"_s).toLongLong(), u"1"_s, b, u"1"_s,
                        u"1402/12/05"_s);
        Session::instance().signIn(u"1"_s, u"F"_s, u"N"_s, u"u"_s, job);
        open();
        openSearch();
        QVERIFY(clickRow(panel()->DBGrid3, 0));
        QVERIFY(clickReaches(panel()->Button33));
        settle();
        // The stored follow-up shows, and neither save is open to this user.
        QCOMPARE(Form119()->ui()->MaskEdit2->text(), u"10:30"_s);
        QVERIFY(!Form119()->ui()->Button2->isEnabled());
        QVERIFY(!Form119()->ui()->Button3->isEnabled());
    }
};

TARVAN_TEST(TriageCallsWindowTest)

#undef ON_TRIAGE_SCREEN

} // namespace triage_calls_window_test
} // namespace

#include "triage_calls_window_test.moc"
