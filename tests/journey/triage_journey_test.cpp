// SPDX-License-Identifier: GPL-3.0-or-later
// The influenza triage from the program's start on a triage workstation: the clinic cash desk
// opens the reception, the patient typed into the entry strip goes to the triage window with
// the button "آنفلوانزا", and the call runs by keys only: the header's Enter chain into the
// group picker, a group opened from it, rows answered with Enter, Backspace and the arrow
// keys up to a result panel, and F9 back. A second pass reaches a result again and finishes
// it with F1, which saves the call (refused first for an age that is no whole number); the
// search panel lists the call, a report is printed through the report window, and the
// call's follow-up visit is filled and stored.
#include "clinic/triage_calls.h"
#include "clinic/triage_rows.h"
#include "db/database.h"
#include "journey_support.h"
#include "shell/colours.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace triage_journey_test {

using namespace tarvan;
using namespace tarvan::test;

bool focusIs(QWidget *window, const char *name)
{
    return waitFocus(control(window, QString::fromLatin1(name)));
}

bool answered(QWidget *triage, const char *answerBox, const char *text, int colour)
{
    QLineEdit *b = box(triage, answerBox);
    return b && b->text() == QLatin1String(text) && b->palette().color(QPalette::Base) == fromBgr(colour);
}

void triageCall(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, QStringLiteral("triage"),
                   {{QStringLiteral("site/siteMode"), true}, {QStringLiteral("clinic/influenzaTriage"), true}});
    QVERIFY(run.started());
    for (int k = 1; k <= clinic::triage::RowCount; ++k)
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES (?, ?, ?)"),
                 {QString::number(1000 + k), QStringLiteral(u"علامت %1").arg(k), k});
    QVERIFY(waitActive(topWindow("TForm8")));
    QVERIFY(registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done);
    QVERIFY(registerUser({{}, QStringLiteral(u"صادقي"), QStringLiteral(u"مينا"), QStringLiteral("sandogh"),
                          QStringLiteral("24")},
                         QStringLiteral("ramz24"))
                .done);
    QVERIFY(typeText(QStringLiteral("sandogh")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("ramz24")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *main = topWindow("TForm1");
    QVERIFY(waitActive(main));

    QWidget *clinicButton = control(main, QStringLiteral("Button12"));
    JOURNEY_REACH(run, clinicButton, QStringLiteral("the clinic button cannot be reached"));
    QVERIFY(clickReaches(clinicButton));
    QWidget *reception = topWindow("TForm97");
    QVERIFY(reception && run.activate(reception, QStringLiteral("the reception is not activated")));
    run.step(QStringLiteral("reception"));
    QVERIFY(clickAndType(control(reception, QStringLiteral("Edit6")), QStringLiteral(u"سارا")));
    QVERIFY(clickAndType(control(reception, QStringLiteral("Edit7")), QStringLiteral(u"محمدي")));
    QWidget *opener = control(reception, QStringLiteral("Button34"));
    JOURNEY_REACH(run, opener, QStringLiteral("the triage button cannot be reached"));
    QVERIFY(clickReaches(opener));
    QWidget *triage = topWindow("TForm117");
    QVERIFY(triage && run.activate(triage, QStringLiteral("the triage window is not activated")));
    QVERIFY(run.fitsOnScreen(triage, QStringLiteral("the triage window is larger than the screen")));
    QCOMPARE(box(triage, "Edit2")->text(), QStringLiteral(u"سارا"));
    QCOMPARE(box(triage, "Edit3")->text(), QStringLiteral(u"محمدي"));
    QCOMPARE(box(triage, "Edit510")->text(), QStringLiteral("-"));
    QCOMPARE(box(triage, "Edit509")->text(), QStringLiteral(u"علامت 1"));
    QVERIFY(focusIs(triage, "Edit7"));
    run.step(QStringLiteral("triage-opened"));

    // The header's Enter chain reaches the picker's first row.
    for (const char *next : {"Edit547", "Edit988", "Edit509"}) {
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY2(focusIs(triage, next), next);
    }
    // Picker: N0 on row 1 leads to row 5, N0 on row 5 to row 9, YES there opens group 1.
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(focusIs(triage, "Edit522"));
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(focusIs(triage, "Edit534"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(focusIs(triage, "Edit10"));
    QCOMPARE(box(triage, "Edit52")->text(), QStringLiteral("1"));
    run.step(QStringLiteral("group-1"));
    // Question 1: N0 on the first row, a letter and an arrow key move on and change nothing.
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(answered(triage, "Edit11", "N0", 15770354));
    QVERIFY(focusIs(triage, "Edit13"));
    QVERIFY(clickReaches(control(triage, QStringLiteral("Edit10"))));
    QVERIFY(typeText(QStringLiteral("a")));
    QVERIFY(answered(triage, "Edit11", "N0", 15770354));
    QVERIFY(focusIs(triage, "Edit13"));
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(focusIs(triage, "Edit16"));
    for (const char *next : {"Edit19", "Edit22", "Edit25", "Edit28"}) {
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY2(focusIs(triage, next), next);
    }
    // N0 on the last row goes to question 2; YES there shows result A.
    QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(focusIs(triage, "Edit31"));
    run.step(QStringLiteral("question-2"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(focusIs(triage, "Button9"));
    QVERIFY(control(triage, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("result-A"));
    // F9 back: the group closed and its answers reset; the result stays until its back button.
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!control(triage, QStringLiteral("Panel4"))->isVisible());
    QVERIFY(answered(triage, "Edit11", "-", 15263976));
    QVERIFY(answered(triage, "Edit535", "YES", 11522401));
    QVERIFY(control(triage, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("back"));
    QVERIFY(clickReaches(control(triage, QStringLiteral("Button10"))));
    QVERIFY(!control(triage, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("result-left"));

    // Group 1 again, to result A, finished by F1: the sex is asked for first.
    QVERIFY(clickReaches(control(triage, QStringLiteral("Button1"))));
    QVERIFY(focusIs(triage, "Edit10"));
    for (int k = 0; k < 7; ++k)
        QVERIFY(pressKey(Qt::Key_Backspace));
    QVERIFY(focusIs(triage, "Edit31"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(focusIs(triage, "Button9"));
    QVERIFY(clickReaches(control(triage, QStringLiteral("Edit5"))));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("3.5")));
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(focusIs(triage, "ComboBox1"));
    QVERIFY(pressKey(Qt::Key_Down));
    // An age of 3.5: told, nothing stored, no number used, the call still on screen.
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(run.messages().texts().contains(clinic::triage::ageRefusalMessage()));
    QVERIFY(focusIs(triage, "Edit5"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA4\"")).toInt(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"SHOMARH\" FROM \"ANFOLANZA6\"")).toInt(), 0);
    QVERIFY(control(triage, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("age-refused"));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("34")));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(box(triage, "Edit797")->text(), QStringLiteral("1"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"TRYAJ\" FROM \"ANFOLANZA4\" WHERE \"SHOMARH\" = 1")).toString(),
             QStringLiteral("A"));
    QVERIFY(!control(triage, QStringLiteral("Panel13"))->isVisible());
    QCOMPARE(box(triage, "Edit2")->text(), QString());
    run.step(QStringLiteral("call-saved"));

    // The search panel lists the call.
    QWidget *search = control(triage, QStringLiteral("Button29"));
    JOURNEY_REACH(run, search, QStringLiteral("the search button cannot be reached"));
    QVERIFY(clickReaches(search));
    QVERIFY(focusIs(triage, "MaskEdit3"));
    QVERIFY(typeText(QStringLiteral("13000101")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(focusIs(triage, "MaskEdit4"));
    QVERIFY(typeText(QStringLiteral("15001229")));
    QTRY_COMPARE(box(triage, "Edit1016")->text(), QStringLiteral("1"));
    run.step(QStringLiteral("search"));

    // The triage report through the report window, closed with Esc.
    QVERIFY(clickReaches(control(triage, QStringLiteral("RadioButton56"))));
    QVERIFY(clickReaches(control(triage, QStringLiteral("Button49"))));
    QWidget *report = topWindow("TForm118");
    QVERIFY(report && run.activate(report, QStringLiteral("the report window is not activated")));
    QVERIFY(run.fitsOnScreen(report, QStringLiteral("the report window is larger than the screen")));
    run.step(QStringLiteral("report"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!report->isVisible());
    QVERIFY(activateAfterClose(triage));

    // The follow-up visit of the listed call.
    QWidget *results = control(triage, QStringLiteral("Button33"));
    JOURNEY_REACH(run, results, QStringLiteral("the follow-up button cannot be reached"));
    QVERIFY(clickReaches(results));
    QWidget *followUp = topWindow("TForm119");
    QVERIFY(followUp && run.activate(followUp, QStringLiteral("the follow-up window is not activated")));
    QVERIFY(run.fitsOnScreen(followUp, QStringLiteral("the follow-up window is larger than the screen")));
    QVERIFY(clickReaches(control(followUp, QStringLiteral("MaskEdit1"))));
    QVERIFY(pressKey(Qt::Key_Home));
    QVERIFY(typeText(QStringLiteral("14050925")));
    QVERIFY(clickReaches(control(followUp, QStringLiteral("MaskEdit2"))));
    QVERIFY(pressKey(Qt::Key_Home));
    QVERIFY(typeText(QStringLiteral("1030")));
    auto *alert = qobject_cast<QCheckBox *>(control(followUp, QStringLiteral("CheckBox8")));
    QVERIFY(alert && clickAt(alert, QPoint(alert->width() - 8, alert->height() / 2)) == alert);
    QTRY_VERIFY(alert->isChecked());
    run.step(QStringLiteral("follow-up"));
    QVERIFY(clickReaches(control(followUp, QStringLiteral("Button2"))));
    QTRY_VERIFY(!followUp->isVisible());
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"HOSHYAR2\" FROM \"clinic_ANFOLANZA9\" WHERE \"SHOMARH\" = 1")).toString(),
             QStringLiteral("TRUE"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"AGHDAM\" FROM \"ANFOLANZA4\" WHERE \"SHOMARH\" = 1")).toString(),
             QStringLiteral("1"));
    QVERIFY(activateAfterClose(triage));
    run.step(QStringLiteral("follow-up-saved"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class TriageJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void triageCall() { triage_journey_test::triageCall(Engine::SQLite); }
};

class TriagePostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void triageCall()
    {
        if (!journeyPostgresNamed())
            return;
        triage_journey_test::triageCall(Engine::PostgreSQL);
    }
};

TARVAN_TEST(TriageJourneyTest)
TARVAN_TEST(TriagePostgresJourneyTest)

} // namespace triage_journey_test
} // namespace

#include "triage_journey_test.moc"
