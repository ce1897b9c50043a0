// SPDX-License-Identifier: GPL-3.0-or-later
// From a fresh database, through the windows only: F9 in the dispensing window with lines
// not yet saved asks first, and the question's default (Enter) keeps the lines; only a
// chosen "yes" leaves the window and drops them.
#include "db/database.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "test_registry.h"
#include "unsaved_lines_question.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
namespace fresh_unsaved_lines_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Aspirin = QStringLiteral("Aspirin");

int workingLines()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt();
}

void runFreshUnsavedLines(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-unsaved-lines")
                                                                              : QStringLiteral("fresh-unsaved-lines-pg"));
    if (!started)
        return;
    ProgramRun &run = *started;
    enterCatalogueItems({Aspirin});
    if (QTest::currentTestFailed())
        return;

    // A counter sale of five at 10000 rials: a line of 50000, not saved.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    told(run);
    QVERIFY(run.check(chooseCounterSale(dispensing), QStringLiteral("the counter sale cannot be chosen")));
    QVERIFY(run.check(sellLine(dispensing, Aspirin, QStringLiteral("5"), 1), QStringLiteral("the drug is not sold")));
    QTRY_COMPARE(rows(dispensing, "DBGrid2"), 1);
    run.step(QStringLiteral("line-typed"));

    // A barcode the catalogue lacks says so, and the cursor waits in the barcode box for the
    // next scan.
    QVERIFY(pressKey(Qt::Key_F12));
    QVERIFY(run.check(waitFocus(control(dispensing, QStringLiteral("Edit194"))), QStringLiteral("F12 does not open the barcode box")));
    told(run);
    QVERIFY(typeText(QStringLiteral("6260000000001")));
    QVERIFY(pressKey(Qt::Key_Return));
    const QStringList unknown = told(run);
    QVERIFY(run.check(unknown.size() == 1, QStringLiteral("an unknown barcode says nothing")));
    QString fault;
    QVERIFY(run.check(waitInFrontOnX(dispensing, 3000, &fault), QStringLiteral("after the unknown barcode: ") + fault));
    QVERIFY(run.check(waitFocus(control(dispensing, QStringLiteral("Edit194"))),
                      QStringLiteral("after an unknown barcode the cursor is in ")
                          + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
    run.step(QStringLiteral("unknown-barcode"));
    QCOMPARE(rows(dispensing, "DBGrid2"), 1);

    // F9: the question comes in front with the keyboard on "keep"; Enter keeps the line and
    // the window.
    QVERIFY(answerUnsavedLinesQuestion(run, dispensing, Qt::Key_F9, false, QStringLiteral("dispensing-f9-kept")));
    QVERIFY(run.check(dispensing->isVisible() && rows(dispensing, "DBGrid2") == 1 && workingLines() == 1,
                      QStringLiteral("Enter on F9's question drops the unsaved line")));
    QVERIFY(run.check(box(dispensing, "MaskEdit13") && !box(dispensing, "MaskEdit13")->text().isEmpty(),
                      QStringLiteral("the kept sale shows no payable")));

    // F9 again, "yes" chosen: the window goes back to the main window and the line is gone.
    QVERIFY(answerUnsavedLinesQuestion(run, nullptr, Qt::Key_F9, true, QStringLiteral("dispensing-f9-dropped")));
    QVERIFY(run.check(waitFor([&] { return !dispensing->isVisible(); }), QStringLiteral("\"yes\" does not leave the window")));
    QVERIFY(activateAfterClose(topWindow("TForm1")));
    QVERIFY(run.check(workingLines() == 0, QStringLiteral("\"yes\" keeps the dropped line")));
    run.step(QStringLiteral("main-window"));
    told(run);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshUnsavedLinesJourney : public QObject
{
    Q_OBJECT
private slots:
    void f9AsksAndItsDefaultKeepsTheLines() { runFreshUnsavedLines(Engine::SQLite); }
};

class FreshUnsavedLinesJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void f9AsksAndItsDefaultKeepsTheLines()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshUnsavedLines(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshUnsavedLinesJourney)
TARVAN_TEST(FreshUnsavedLinesJourneyPostgres)

} // namespace fresh_unsaved_lines_journey_test
} // namespace

#include "fresh_unsaved_lines_journey_test.moc"
