// SPDX-License-Identifier: GPL-3.0-or-later
// The influenza triage of a new clinic from a fresh database, on a triage workstation in
// site mode, through the windows only: the reception's "آنفلوانزا" opens the triage window,
// which says its symptom and action texts are still to be written and where; the manager
// writes three symptoms in the reference table, puts them on the answer rows the call will
// ask, and writes the action text of result A; back at the questionnaire the rows show them;
// the call runs by clicks and Enter to result A, whose F1 first asks for the patient's sex
// and then saves the call, saying its number; a second call three minutes later keeps its own
// time; the search lists both calls with their times and the first one's answers in words;
// the call's follow-up visit, three findings ticked, is stored and says so, and its print
// lists those findings and none of the others.
#include "clinic/triage_calls.h"
#include "clinic/triage_followup.h"
#include "fresh_clinic_steps.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "tests/hospital/printed_lines.h"
#include "told_path.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_triage_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

// The symptoms the call asks, each with the answer row it is put on: the picker's row 9,
// group 1's first row and group 2's first row of its question 2.
struct Symptom {
    QString code;
    QString text;
    int place;
    const char *labelBox;
};
const Symptom Symptoms[] = {
    {u"S9"_s, QStringLiteral(u"بيمار بزرگسال بدون بيماري زمينه اي"), 9, "Edit534"},
    {u"S12"_s, QStringLiteral(u"تب بالاتر از 38 درجه"), 12, "Edit10"},
    {u"S54"_s, QStringLiteral(u"تنگي نفس"), 54, "Edit146"},
};
const QString ActionText = QStringLiteral(u"بيمار فورا به اورژانس بيمارستان ارجاع شود");

bool focusIs(QWidget *window, const char *name)
{
    return waitFocus(control(window, QString::fromLatin1(name)));
}

void freshTriage(Engine engine)
{
    const auto started = startAsFirstManager(engine, u"fresh-triage-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{u"site/siteMode"_s, true}, {u"clinic/influenzaTriage"_s, true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    // A clock the journey moves: the first call is taken at ten, the second three minutes on.
    QDateTime clock(QDate::currentDate(), QTime(10, 0, 0));
    Session::instance().setNowFunction([&clock] { return clock; });
    const auto realClock = qScopeGuard([] { Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); }); });

    // The reception hands the patient to the triage window, which says what it lacks.
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    QVERIFY(clickAndType(control(r, u"Edit6"_s), PatientName));
    QVERIFY(clickAndType(control(r, u"Edit7"_s), PatientLastName));
    QWidget *opener = control(r, u"Button34"_s);
    JOURNEY_REACH(run, opener, u"the reception's \"آنفلوانزا\" cannot be reached"_s);
    QVERIFY(clickReaches(opener));
    QWidget *t = topWindow("TForm117");
    QVERIFY(t && run.activate(t, u"the triage window is not activated"_s));
    QVERIFY(run.fitsOnScreen(t, u"the triage window is larger than the screen"_s));
    QTRY_VERIFY(!toldContaining(run, QStringLiteral(u"ثبت وويرايش نام علائم")).isEmpty());
    QVERIFY(box(t, "Edit534")->text().isEmpty());
    QVERIFY(!box(t, "MaskEdit1")->displayText().trimmed().remove(u':').isEmpty()); // the call is timed
    run.step(u"triage-opened"_s);

    // The symptom tables: every answer row has its slot; three symptoms are written in the
    // reference table and copied onto their rows.
    QVERIFY(activateAfterClose(t));
    QVERIFY(clickReaches(control(t, u"Button21"_s)));
    auto *reference = qobject_cast<QTableView *>(control(t, u"DBGrid1"_s));
    auto *order = qobject_cast<QTableView *>(control(t, u"DBGrid2"_s));
    JOURNEY_REACH(run, order, u"the symptom tables do not show"_s);
    QCOMPARE(order->model()->rowCount(), 272);
    for (const Symptom &s : Symptoms) {
        QVERIFY(clickReaches(control(t, u"DBNavigator1Insert"_s)));
        const int row = reference->model()->rowCount() - 1;
        // A cell is opened by a double click, typed and closed by Enter.
        QVERIFY(clickCell(reference, row, 0, true) && typeText(s.code) && pressKey(Qt::Key_Return));
        QVERIFY(clickCell(reference, row, 1, true) && typeText(s.text) && pressKey(Qt::Key_Return));
        QVERIFY(clickReaches(control(t, u"DBNavigator1Post"_s)));
        QTRY_COMPARE(reference->model()->index(row, 1).data().toString(), s.text);
        QCOMPARE(reference->model()->index(row, 0).data().toString(), s.code);
        // The columns stand at the right of the grids: the rows are picked by their cells.
        QVERIFY(clickCell(order, s.place - 1, 0) && order->currentIndex().row() == s.place - 1);
        QVERIFY(clickCell(reference, row, 0) && reference->currentIndex().row() == row);
        QVERIFY(clickReaches(control(t, u"Button40"_s)));
        QCOMPARE(order->model()->index(s.place - 1, 1).data().toString(), s.text);
    }
    run.step(u"symptoms-written"_s);

    // The action text of result A, written in the outcome editor.
    QVERIFY(clickReaches(control(t, u"Button20"_s)));
    QVERIFY(clickReaches(control(t, u"RadioButton59"_s)));
    auto *memo = qobject_cast<QPlainTextEdit *>(control(t, u"DBMemo2"_s));
    JOURNEY_REACH(run, memo, u"choosing \"A\" does not show its action text"_s);
    QVERIFY(clickReaches(memo));
    QVERIFY(typeText(ActionText));
    run.step(u"action-text-written"_s);
    QVERIFY(clickReaches(control(t, u"Button32"_s)));
    QTRY_VERIFY(memo->isReadOnly());
    QVERIFY(clickReaches(control(t, u"Button10"_s)));
    QVERIFY(clickReaches(control(t, u"Button39"_s)));
    for (const Symptom &s : Symptoms)
        QCOMPARE(box(t, s.labelBox)->text(), s.text);
    run.step(u"questionnaire-filled"_s);

    // The call: row 9 of the picker answered yes opens group 1; yes on its first row goes to
    // group 2's question 2; yes there shows result A with its action text.
    QWidget *resultA = control(t, u"Panel13"_s);
    const auto answerToResultA = [&] {
        QVERIFY(clickReaches(control(t, u"Edit534"_s)));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(focusIs(t, "Edit10"));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(focusIs(t, "Edit146"));
        QVERIFY(pressKey(Qt::Key_Return));
        JOURNEY_REACH(run, resultA, u"the call does not reach result A"_s);
        QCOMPARE(memo->toPlainText(), ActionText);
    };
    answerToResultA();
    if (QTest::currentTestFailed())
        return;
    run.step(u"result-a"_s);

    // F1 asks for the sex first; with it picked, F1 saves the call and says its number.
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(run.messages().texts().contains(clinic::triage::missingPatientMessage(clinic::triage::CallRefusal::Sex)));
    QVERIFY(focusIs(t, "ComboBox1"));
    QVERIFY(chooseInComboBox(qobject_cast<QComboBox *>(control(t, u"ComboBox1"_s)), QStringLiteral(u"زن")));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(run.messages().texts().contains(clinic::triage::callSavedMessage(1)));
    QTRY_VERIFY(!reachable(resultA));
    QVERIFY(box(t, "Edit2")->text().isEmpty());
    run.step(u"call-saved"_s);

    // A second caller three minutes later: the call is timed anew, not with the first one's time.
    clock = clock.addSecs(180);
    QVERIFY(clickAndType(control(t, u"Edit2"_s), QStringLiteral(u"مريم")));
    QVERIFY(clickAndType(control(t, u"Edit3"_s), QStringLiteral(u"کريمي")));
    QVERIFY(chooseInComboBox(qobject_cast<QComboBox *>(control(t, u"ComboBox1"_s)), QStringLiteral(u"زن")));
    answerToResultA();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(run.messages().texts().contains(clinic::triage::callSavedMessage(2)));
    QTRY_VERIFY(!reachable(resultA));
    run.step(u"second-call-saved"_s);

    // The search: the call with its time, its answers in words.
    QVERIFY(activateAfterClose(t));
    QVERIFY(clickReaches(control(t, u"Button29"_s)));
    const QString today = Session::instance().persianDate().remove(u'/');
    QVERIFY(focusIs(t, "MaskEdit3"));
    QVERIFY(typeText(today));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(today));
    auto *calls = qobject_cast<QTableView *>(control(t, u"DBGrid3"_s));
    QTRY_COMPARE(calls->model()->rowCount(), 2);
    const auto callColumn = [&](const char *column, int row = 0) {
        const QList<GridColumn> &columns = clinic::triage::callListColumns();
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c).column == QLatin1String(column))
                return calls->model()->index(row, c).data().toString();
        return QString();
    };
    QCOMPARE(callColumn("TRYAJ"), u"A"_s);
    // Each call listed with the time it was taken.
    QVERIFY(run.check(callColumn("SAATTAMAS", 0) == u"10:00:00"_s && callColumn("SAATTAMAS", 1) == u"10:03:00"_s,
                      u"the calls are listed at %1 and %2, not at their own times"_s.arg(callColumn("SAATTAMAS", 0),
                                                                                         callColumn("SAATTAMAS", 1))));
    auto *answers = qobject_cast<QTableView *>(control(t, u"DBGrid4"_s));
    // The call keeps the picker's answers and those of the group on show when it was saved:
    // group 1 was left for group 2, so its row is not among them.
    QTRY_COMPARE(answers->model()->rowCount(), 2);
    for (const int row : {0, 1}) {
        QCOMPARE(answers->model()->index(row, 1).data().toString(), QStringLiteral(u"بله"));
        QCOMPARE(answers->model()->index(row, 2).data().toString(), Symptoms[row * 2].text);
    }
    run.step(u"call-found"_s);

    // The call's follow-up visit, stored by "ثبت", which says so.
    QVERIFY(clickRow(calls, 0));
    QVERIFY(clickReaches(control(t, u"Button33"_s)));
    QWidget *f = topWindow("TForm119");
    QVERIFY(f && run.activate(f, u"the follow-up window is not activated"_s));
    QVERIFY(run.fitsOnScreen(f, u"the follow-up window is larger than the screen"_s));
    QVERIFY(focusIs(f, "MaskEdit1"));
    QVERIFY(typeText(today));
    QVERIFY(clickReaches(control(f, u"MaskEdit2"_s)) && pressKey(Qt::Key_Home) && typeText(u"1030"_s));
    // Three findings: pneumonia, paralysis and the referral to the emergency ward.
    for (const char *finding : {"CheckBox11", "CheckBox14", "CheckBox38"}) {
        auto *box = qobject_cast<QCheckBox *>(control(f, QLatin1String(finding)));
        JOURNEY_REACH(run, box, u"a finding's box cannot be reached"_s);
        // Clicked on its mark and caption, where a person clicks, not on the empty row beside.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, mark.center());
        QVERIFY2(box->isChecked(), finding);
    }
    run.step(u"follow-up-typed"_s);
    QVERIFY(clickReaches(control(f, u"Button2"_s)));
    QTRY_VERIFY(run.messages().texts().contains(clinic::triage::followUpSavedMessage(1, u"1"_s)));
    QTRY_VERIFY(!f->isVisible());
    QVERIFY(activateAfterClose(t));
    QTRY_COMPARE(callColumn("AGHDAM"), u"1"_s);
    run.step(u"follow-up-saved"_s);

    // The follow-up opened again and printed: the findings ticked, and none of the others.
    QVERIFY(clickRow(calls, 0));
    QVERIFY(clickReaches(control(t, u"Button33"_s)));
    QVERIFY(f->isVisible() && run.activate(f, u"the follow-up window is not activated again"_s));
    QTRY_VERIFY(qobject_cast<QCheckBox *>(control(f, u"CheckBox11"_s))->isChecked());
    QVERIFY(clickReaches(control(f, u"Button5"_s)));
    QWidget *report = topWindow("TForm118");
    QVERIFY(report && run.activate(report, u"the follow-up print does not come to the front"_s));
    run.step(u"follow-up-print"_s);
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(report, u"PrintButton"_s)));
    // Without a printer the report becomes a PDF whose path is told.
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    const QString pdf = pathToldIn(run.messages().texts().last());
    QVERIFY2(QFile::exists(pdf), qPrintable(run.messages().texts().last()));
    const QString printed = programOutput(u"pdftotext"_s, {pdf, u"-"_s});
    const QStringList lines = printedLines(printed);
    const QStringList missing = brokenWords(lines, {QStringLiteral(u"پنوموني"), QStringLiteral(u"فلج"),
                                                    QStringLiteral(u"ارجاعاورژانسبهبيمارستان"), u"10:30"_s});
    QVERIFY(run.check(missing.isEmpty(), u"the follow-up print lacks: "_s + missing.join(u", "_s) + u'\n' + printed));
    const QStringList unticked{QStringLiteral(u"پاسخبهصدا"), QStringLiteral(u"شوک"), QStringLiteral(u"مراقبتدرمنزل"),
                               QStringLiteral(u"تجويزدارو")};
    QVERIFY(run.check(brokenWords(lines, unticked).size() == unticked.size(),
                      u"the follow-up print lists findings that were not ticked:\n"_s + printed));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(f));
    QVERIFY(clickReaches(control(f, u"Button1"_s)));
    QVERIFY(activateAfterClose(t));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshTriageJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicTakesATriageCall() { fresh_triage_journey_test::freshTriage(Engine::SQLite); }
};

class FreshTriagePostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicTakesATriageCall()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_triage_journey_test::freshTriage(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshTriageJourney)
TARVAN_TEST(FreshTriagePostgresJourney)

} // namespace fresh_triage_journey_test
} // namespace

#include "fresh_triage_journey_test.moc"
