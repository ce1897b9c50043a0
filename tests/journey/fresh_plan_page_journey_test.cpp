// SPDX-License-Identifier: GPL-3.0-or-later
// From a fresh database, through the windows only: the plan page of the dispensing window
// typed by Enter alone. Each Enter lands in the box a person types next (the insured share
// is worked out as the organisation's is typed, and Enter passes it by), and a plan saved
// with a wrong pharmacy code is put right once the management code opens "ويرايش".
#include "db/database.h"
#include "journey_support.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
namespace fresh_plan_page_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Code = QStringLiteral("4321");
const QString PlanName = QStringLiteral(u"آتيه");

QString stored(const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"CNOEFR\" WHERE \"NOF\" = ?").arg(QLatin1String(column)),
                      {PlanName})
        .toString();
}

void runFreshPlanPage(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-plan-page")
                                                                              : QStringLiteral("fresh-plan-page-pg"));
    if (!started)
        return;
    ProgramRun &run = *started;

    // Management (F7): the code that opens the plan page's locked buttons.
    QVERIFY(pressKey(Qt::Key_F7));
    QWidget *management = topWindow("TForm54");
    QVERIFY(run.activate(management, QStringLiteral("the management window did not come to the front")));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button10"))));
    QVERIFY(clickAndType(control(management, QStringLiteral("Edit6")), Code));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button7"))));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button9"))));
    QVERIFY(clickReaches(control(management, QStringLiteral("Button1"))));
    QVERIFY(activateAfterClose(topWindow("TForm1")));

    told(run);
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    told(run);
    const auto at = [dispensing](const char *name) { return control(dispensing, QLatin1String(name)); };
    const auto text = [&](const char *name) { return box(dispensing, name)->text(); };
    // After every key: the dispensing window is X's active window and the cursor is in `next`.
    const auto landsIn = [&](const char *next, const QString &step) {
        QString fault;
        if (!run.check(waitInFrontOnX(dispensing, 3000, &fault), step + QStringLiteral(": ") + fault))
            return false;
        if (!run.check(waitFocus(at(next)), QStringLiteral("%1: the cursor is not in %2 but in %3")
                                                  .arg(step, QLatin1String(next),
                                                       QApplication::focusWidget()
                                                           ? QApplication::focusWidget()->objectName()
                                                           : QStringLiteral("nothing"))))
            return false;
        run.step(step);
        return true;
    };

    // "#" beside the sale type opens the page on its name box; the note under the buttons
    // says what opens "ويرايش", which is closed.
    QVERIFY(clickReaches(at("Button26")));
    QVERIFY(landsIn("Edit50", QStringLiteral("plan-page")));
    auto *lockNote = qobject_cast<QLabel *>(at("LockNote"));
    QVERIFY(run.check(lockNote && reachable(lockNote) && lockNote->text().contains(QStringLiteral(u"کدحذف")),
                      QStringLiteral("the page does not say what opens its closed buttons")));
    QVERIFY(!at("Button51")->isEnabled());

    QVERIFY(typeText(PlanName));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(landsIn("MaskEdit4", QStringLiteral("share")));
    // The insured share shows as the organisation's is typed, before Enter.
    QVERIFY(typeText(QStringLiteral("70")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return text("Edit49") == QStringLiteral("30"); }, 2000),
                      QStringLiteral("typing 70 does not show the insured share 30: ") + text("Edit49")));
    run.step(QStringLiteral("share-typed"));
    QVERIFY(pressKey(Qt::Key_Return));
    // The pharmacy's code comes next: the worked-out boxes take no Enter.
    QVERIFY(landsIn("Edit239", QStringLiteral("pharmacy-code")));
    QCOMPARE(text("Edit49"), QStringLiteral("30"));
    // The person's slip: 30 typed as the pharmacy's code.
    QVERIFY(typeText(QStringLiteral("30")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(landsIn("Edit52", QStringLiteral("claim-file")));
    QVERIFY(typeText(QStringLiteral("ATIYEH")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(landsIn("Edit184", QStringLiteral("contract-code")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(landsIn("ComboBox1", QStringLiteral("fee-payer")));
    auto *payer = qobject_cast<QComboBox *>(at("ComboBox1"));
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(run.check(QTest::qWaitFor([payer] { return !payer->currentText().isEmpty(); }, 2000),
                      QStringLiteral("the arrow key chooses no fee payer")));
    run.step(QStringLiteral("fee-payer-chosen"));
    QVERIFY(pressKey(Qt::Key_Return));
    for (const char *cap : {"MaskEdit14", "MaskEdit15", "MaskEdit16", "MaskEdit17"}) {
        QVERIFY(landsIn(cap, QStringLiteral("cap-") + QLatin1String(cap)));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(landsIn("Button24", QStringLiteral("register-button")));
    told(run);
    QVERIFY(pressKey(Qt::Key_Return));
    QStringList texts = told(run);
    QVERIFY(run.check(texts.size() == 1 && texts.first().contains(PlanName) && texts.first().endsWith(QStringLiteral(u"ثبت شد.")),
                      QStringLiteral("the registration does not say what it saved: ") + texts.join(u'|')));
    QVERIFY(landsIn("Edit50", QStringLiteral("registered")));
    QCOMPARE(stored("CODB"), QStringLiteral("30"));
    QCOMPARE(stored("S1"), QStringLiteral("30"));

    // The wrong code is put right: a wrong management code says so, the right one opens
    // "ويرايش", and the note says what is open.
    auto *grid = qobject_cast<QAbstractItemView *>(at("DBGrid5"));
    int row = -1;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == PlanName)
            row = r;
    QVERIFY(run.check(row >= 0, QStringLiteral("the new plan is not in the list")));
    QVERIFY(clickAndType(at("Edit53"), QStringLiteral("9999")));
    QVERIFY(pressKey(Qt::Key_Return));
    texts = told(run);
    QVERIFY(run.check(texts.size() == 1 && texts.first().contains(QStringLiteral(u"پذيرفته نشد")),
                      QStringLiteral("a wrong management code says nothing: ") + texts.join(u'|')));
    QVERIFY(!at("Button51")->isEnabled());
    run.step(QStringLiteral("wrong-code"));
    // A wrong code makes the next try wait a moment.
    settle(2500);
    QVERIFY(clickAndType(at("Edit53"), Code));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(run.check(QTest::qWaitFor([&] { return at("Button51")->isEnabled(); }, 2000),
                      QStringLiteral("the management code does not open \"ويرايش\"")));
    QVERIFY(run.check(lockNote->text().contains(QStringLiteral(u"ويرايش")) && !lockNote->text().contains(QStringLiteral(u"کدحذف")),
                      QStringLiteral("the note does not say \"ويرايش\" is open: ") + lockNote->text()));
    QVERIFY(landsIn("Button28", QStringLiteral("unlocked")));
    QVERIFY(clickRow(grid, row));
    QVERIFY(clickReaches(at("Button51")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return at("EditBoxes")->isVisible(); }, 2000),
                      QStringLiteral("\"ويرايش\" shows no edit boxes")));
    QCOMPARE(text("DBEdit267"), QStringLiteral("30"));
    run.step(QStringLiteral("editing"));
    QVERIFY(clickReaches(at("DBEdit267")));
    QVERIFY(typeOver(QStringLiteral("12345")));
    QVERIFY(clickReaches(at("Button52")));
    texts = told(run);
    QVERIFY(run.check(texts.size() == 1 && texts.first().contains(PlanName),
                      QStringLiteral("the edit does not say what it saved: ") + texts.join(u'|')));
    QString fault;
    QVERIFY(run.check(waitInFrontOnX(dispensing, 3000, &fault), QStringLiteral("after the edit: ") + fault));
    run.step(QStringLiteral("corrected"));
    QCOMPARE(stored("CODB"), QStringLiteral("12345"));
    bool shown = false;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        shown = shown || (grid->model()->index(r, 0).data().toString() == PlanName
                          && grid->model()->index(r, 4).data().toString() == QStringLiteral("12345"));
    QVERIFY(run.check(shown, QStringLiteral("the list does not show the corrected code")));

    QVERIFY(clickReaches(at("Button27")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return !at("Edit50")->isVisible(); }, 2000),
                      QStringLiteral("\"بازگشت\" does not leave the plan page")));
    QVERIFY(run.check(waitInFrontOnX(dispensing, 3000, &fault), QStringLiteral("after \"بازگشت\": ") + fault));
    run.step(QStringLiteral("back"));
    told(run);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshPlanPageJourney : public QObject
{
    Q_OBJECT
private slots:
    void planTypedByEnterAndCorrected() { runFreshPlanPage(Engine::SQLite); }
};

class FreshPlanPageJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void planTypedByEnterAndCorrected()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshPlanPage(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshPlanPageJourney)
TARVAN_TEST(FreshPlanPageJourneyPostgres)

} // namespace fresh_plan_page_journey_test
} // namespace

#include "fresh_plan_page_journey_test.moc"
