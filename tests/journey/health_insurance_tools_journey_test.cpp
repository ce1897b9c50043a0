// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance window's product tools and prints from the program's start: F1, the
// quick code "77", the sample prescription fetched by its print code, the brand choice of
// the first line taken by Enter, the F8 transfer of a found product (after a count with
// letters is refused in Persian), an ancillary item by "ثبت کالا", the text log and the two
// prints by their buttons; back at the dispensing window, a counter line of the item entered
// in the catalogue at the start, and the log read back in its viewer.
#include "db/database.h"
#include "health_insurance_journey_steps.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_tools_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString CounterItem = QStringLiteral("VITAMIN C");

int lineCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\"")).toInt();
}

int logCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA8\"")).toInt();
}

void runToolsJourney(Engine engine)
{
    const QString name = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    const auto started = startAsFirstManager(engine, QStringLiteral("health-tools-") + name);
    if (!started)
        return;
    ProgramRun &run = *started;
    run.messages().takeTexts(); // the sign-in's own question
    enterCatalogueItems({CounterItem});
    if (QTest::currentTestFailed())
        return;
    setPharmacyStock(CounterItem, 20);
    useHealthInsuranceSample();

    QWidget *health = nullptr;
    QAbstractItemView *grid = nullptr;
    openWithSamplePrescription(run, health, grid);
    if (!grid)
        return;
    run.step(QStringLiteral("fetched"));

    // The brand choice of the first line: Enter takes the product, the line is re-checked
    // and the panel closes.
    QVERIFY(clickRow(grid, 0));
    QWidget *brandButton = control(health, QStringLiteral("Button104"));
    JOURNEY_REACH(run, brandButton, QStringLiteral("the brand choice button cannot be reached"));
    QVERIFY(clickReaches(brandButton));
    QWidget *brands = control(health, QStringLiteral("Panel21"));
    QTRY_VERIFY(brands->isVisible());
    QVERIFY(run.check(onScreen(brands), QStringLiteral("the brand panel falls off the screen")));
    QVERIFY(waitActive(health));
    QVERIFY(waitFocus(control(health, QStringLiteral("DBGrid6"))));
    run.step(QStringLiteral("brands"));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(brands->isHidden());
    QVERIFY(waitActive(health));
    run.messages().takeTexts();

    // "F3 جستجو", Enter in the product grid empties the count; letters are refused, "2"
    // and F8 transfer the product.
    const int before = lineCount();
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F3));
    QWidget *search = control(health, QStringLiteral("Panel11"));
    QTRY_VERIFY(search->isVisible());
    QVERIFY(waitActive(health));
    auto *products = qobject_cast<QAbstractItemView *>(control(health, QStringLiteral("DBGrid2")));
    QTRY_COMPARE(products->model()->rowCount(), 1);
    // The low grid shows the top of its first row: a click there.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {}, QPoint(products->viewport()->width() / 2, 3));
    QVERIFY(waitFocus(products));
    QCOMPARE(products->currentIndex().row(), 0);
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit65"))));
    QVERIFY(typeText(QStringLiteral("2x")));
    QVERIFY(pressKey(Qt::Key_F8));
    QStringList told;
    QTRY_VERIFY(!(told += run.messages().takeTexts()).isEmpty());
    QVERIFY(told.first().contains(QStringLiteral(u"عدد نيست")));
    QCOMPARE(lineCount(), before);
    QVERIFY(waitActive(health));
    QVERIFY(run.check(onScreen(search), QStringLiteral("the search panel falls off the screen")));
    run.step(QStringLiteral("count-refused"));
    auto *count = qobject_cast<QLineEdit *>(control(health, QStringLiteral("Edit65")));
    QVERIFY(clickAndType(count, QString()));
    count->selectAll();
    QVERIFY(typeText(QStringLiteral("2")));
    QVERIFY(pressKey(Qt::Key_F8));
    QTRY_COMPARE(lineCount(), before + 1);
    QTRY_VERIFY(search->isHidden());
    run.step(QStringLiteral("transferred"));

    // An ancillary item: "SET OF SERUM", a count, "ثبت کالا"; the check loop follows.
    QVERIFY(clickReaches(control(health, QStringLiteral("Button60"))));
    QWidget *ancillary = control(health, QStringLiteral("Panel16"));
    QTRY_VERIFY(ancillary->isVisible());
    QVERIFY(run.check(onScreen(ancillary), QStringLiteral("the ancillary panel falls off the screen")));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button70"))));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit55"))));
    QVERIFY(typeText(QStringLiteral("1")));
    run.step(QStringLiteral("ancillary"));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button62"))));
    QTRY_VERIFY_WITH_TIMEOUT(lineCount() == before + 2, 10000);
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"COD5\" FROM \"CINTERNET\" ORDER BY \"PRIMAR\" DESC LIMIT 1")).toString(),
             QStringLiteral("66661"));
    QVERIFY(waitActive(health, 15000));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button61"))));
    QTRY_VERIFY(ancillary->isHidden());
    run.messages().takeTexts();

    // The text log (started) and the two prints by their buttons.
    db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES ('started')"));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button92"))));
    QTRY_COMPARE(logCount(), 2);
    for (const char *print : {"Button96", "Button97"}) {
        QVERIFY(clickReaches(control(health, QLatin1String(print))));
        QTRY_COMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BPRIN1\"")).toInt(), 1);
        run.messages().takeTexts(); // without a printer: the PDF's path
        QVERIFY(waitActive(health));
    }
    run.step(QStringLiteral("printed"));

    // Back at the dispensing window, its log button opens the viewer on the newest row: the
    // prescription's text.
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(activateAfterClose(dispensing));
    QVERIFY(waitActive(dispensing));
    // The totals strip, where the log button sits, opens once a line is registered: a counter
    // sale of the item entered at the start.
    const int workingLines = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt();
    QVERIFY2(sellLine(dispensing, CounterItem, QStringLiteral("1"), workingLines + 1), "a counter line");
    QWidget *logButton = control(dispensing, QStringLiteral("Button161"));
    JOURNEY_REACH(run, logButton, QStringLiteral("the log button cannot be reached"));
    QVERIFY(clickReaches(logButton));
    QWidget *viewer = topWindow("TForm153");
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->isVisible());
    QVERIFY(run.check(onScreen(viewer), QStringLiteral("the log viewer falls off the screen")));
    auto *memo = qobject_cast<QPlainTextEdit *>(control(viewer, QStringLiteral("DBMemo1")));
    QVERIFY(memo);
    QTRY_VERIFY(memo->toPlainText().contains(QStringLiteral("ACETAMINOPHEN")));
    run.step(QStringLiteral("log-viewer"));
    QVERIFY(clickReaches(control(viewer, QStringLiteral("Button2"))));
    QTRY_VERIFY(!viewer->isVisible());

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsuranceToolsJourney : public QObject
{
    Q_OBJECT
private slots:
    void chooseTransferAddPrintAndLog() { runToolsJourney(Engine::SQLite); }
};

class HealthInsuranceToolsJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void chooseTransferAddPrintAndLog()
    {
        if (!journeyPostgresNamed())
            return;
        runToolsJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsuranceToolsJourney)
TARVAN_TEST(HealthInsuranceToolsJourneyPostgres)

} // namespace health_insurance_tools_journey_test
} // namespace

#include "health_insurance_tools_journey_test.moc"
