// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance electronic road from the program's start: F1, the quick code "77",
// the national code and a print code with letters (refused, no line), then the sample's
// print code and "فراخواني نسخه الکترونيک" (two lines), "انتقال به تاروان", and in the
// dispensing window the hand-over panel, one of whose rows becomes a line by a click and
// two Enters. The service's stand-in answers from the repository's sample file, as an
// installation that names it would.
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/health_insurance_settings.h"
#include "journey_support.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_fetch_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");

// The sample's answers of one operation.
QJsonArray sampleAnswers(const char *operation)
{
    QFile file(sourceFile(QStringLiteral("platform/health_insurance_sample.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(operation)).toArray();
}

// What a pharmacy sets up before its first electronic prescription: the service's data
// file and account, the health plan of code 11, and the sample prescription's drugs.
void installSample()
{
    useHealthInsuranceSample();
    addPlan({.name = HealthPlan, .quickCode = 11, .organisationShare = 70, .insuredShare = 30,
             .feePayer = organisationPays()});
    const QJsonArray items = sampleAnswers("FetchPrescriptionInfoByPrintCode")
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("result"))
                                 .toObject()
                                 .value(QStringLiteral("subscriptionInfos"))
                                 .toArray();
    // The prescriber is one of the pharmacy's doctors, and the insurer's price list covers
    // the drugs.
    db::exec(QStringLiteral("INSERT INTO \"CNEZAM\" (\"CODNEZ\", \"CODAKH\", \"NAMEPE\", \"NAMEFA\", \"TakCode\") "
                            "VALUES ('1234', '1', ?, 'G', '10')"),
             {QStringLiteral(u"رضا کريمي")});
    for (const QJsonValue &v : items) {
        const QJsonObject item = v.toObject();
        const qint64 price = item.value(QStringLiteral("ihioBasePrice")).toInteger();
        const qint64 key = insertItem(item.value(QStringLiteral("serviceFullName")).toString(), QStringLiteral("TAB"),
                                      QStringLiteral("1"), price);
        const QString generic = item.value(QStringLiteral("serviceGenericCode")).toString();
        setItem(key,
                QStringLiteral("\"COD5\" = ?, \"SALE\" = ?, \"ARTICL\" = '-', \"SUPDRU\" = 50, \"STODRU\" = 50, "
                               "\"SUPPLY\" = 50"),
                {generic, price});
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"FORM\", \"SALTOT\", \"ARTICL\", \"DR1\", "
                                "\"DR2\") VALUES (?, ?, '-', ?, '-', '70', '0')"),
                 {generic, item.value(QStringLiteral("serviceFullName")).toString(), price});
    }
}

// The fetch wait window has come and gone.
bool fetchDone()
{
    QWidget *wait = topWindow("TForm151");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (wait && wait->isHidden())
            return true;
        settle(100);
        wait = topWindow("TForm151");
    }
    return false;
}

void runFetchJourney(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("health-fetch-sqlite")
                                                                              : QStringLiteral("health-fetch-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;
    installSample();

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *health = topWindow("TForm131");
    QVERIFY(health);
    // The start-up ends with the fetch button shown and the national code box waiting.
    QVERIFY(waitActive(health));
    QTRY_VERIFY_WITH_TIMEOUT(control(health, QStringLiteral("Button57"))->isVisible()
                                 && control(health, QStringLiteral("Panel17"))->isHidden(),
                             10000);
    QVERIFY(run.check(waitFocus(control(health, QStringLiteral("Edit27"))),
                      QStringLiteral("the start-up does not end in the national code")));

    // A print code with letters: the service refuses it, in Persian, and no line comes.
    QVERIFY(typeText(QStringLiteral("0012345678")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit70"))));
    QVERIFY(typeText(QStringLiteral("12ab56")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(fetchDone());
    const QString refusal = sampleAnswers("FetchPrescriptionInfoByPrintCode").last().toObject().value(QStringLiteral("error")).toString();
    QCOMPARE(qobject_cast<QLabel *>(control(health, QStringLiteral("Label35")))->text(), refusal);
    QCOMPARE(rows(health, "DBGrid1"), 0);
    run.step(QStringLiteral("refused"));

    // The sample's print code and "فراخواني نسخه الکترونيک": two lines.
    QVERIFY(clickReaches(control(health, QStringLiteral("Edit70"))));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(clickReaches(control(health, QStringLiteral("Button57"))));
    QVERIFY(fetchDone());
    QTRY_COMPARE(rows(health, "DBGrid1"), 2);
    QCOMPARE(qobject_cast<QLineEdit *>(control(health, QStringLiteral("Edit68")))->text(), QStringLiteral("SMD-9001"));
    run.step(QStringLiteral("fetched"));

    // "انتقال به تاروان": back in the dispensing window with the hand-over panel and the plan.
    QVERIFY(clickReaches(control(health, QStringLiteral("Button77"))));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not come back after the hand-off")));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit47")))->text(), HealthPlan);
    QWidget *panel = control(dispensing, QStringLiteral("Panel73"));
    QVERIFY(panel->isVisible());
    QCOMPARE(rows(dispensing, "DBGrid27"), 2);
    QCOMPARE(qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit381")))->text(), QStringLiteral("K"));
    settle(300);
    JOURNEY_REACH(run, control(dispensing, QStringLiteral("DBGrid27")), QStringLiteral("the handed rows are out of reach"));
    run.step(QStringLiteral("handed-off"));

    // The header went on by itself to the council number; Enter takes the doctor.
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("MaskEdit20"))));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(300);

    // A handed row becomes a line: a click takes it, Enter goes to the quantity, Enter
    // registers it.
    auto *list = qobject_cast<QAbstractItemView *>(control(dispensing, QStringLiteral("DBGrid27")));
    QVERIFY(clickRow(list, 0));
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit7"))));
    settle(500); // the search's own delay
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("MaskEdit3"))));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows(dispensing, "DBGrid2"), 1);
    run.step(QStringLiteral("line"));

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsuranceFetchJourney : public QObject
{
    Q_OBJECT
private slots:
    void fetchHandOffAndTakeALine() { runFetchJourney(Engine::SQLite); }
};

class HealthInsuranceFetchJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fetchHandOffAndTakeALine()
    {
        if (!journeyPostgresNamed())
            return;
        runFetchJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsuranceFetchJourney)
TARVAN_TEST(HealthInsuranceFetchJourneyPostgres)

} // namespace health_insurance_fetch_journey_test
} // namespace

#include "health_insurance_fetch_journey_test.moc"
