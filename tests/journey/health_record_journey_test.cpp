// SPDX-License-Identifier: GPL-3.0-or-later
// From the program's start: F1, the dispensing window's health-record button, then the
// identity look-up (first with a birth year that is no number), the active prescriptions by
// national code, a drug of the national list, the coverage, and the fetch of a prescription
// by health identifier into the received panel and the head. Then the fetched prescription
// goes to the dispensing window on a counter sale: one item by its generic code and one by
// its brand name, each line stored there by keys and registered here as a work row, and
// "ثبت" sends the dispensed prescription. The library's stand-in answers
// from the repository's sample data folder, as an installation that names it would.
#include "data_fixture.h"
#include "db/database.h"
#include "insurers/health_record_texts.h"
#include "insurers/health_record_work_rows.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "platform/health_record_stand_in.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// Clicks the box, empties it with Ctrl+A and types the text, as a person would.
bool retype(QWidget *box, const QString &text)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && typeText(text);
}

// The pharmacy's own rows for the sample prescription: the national drug list's two drugs
// of the prescription (filled outside the program) and the items they are sold as, in stock.
void addPharmacyRows()
{
    loadSampleNationalDrugList();
    for (const auto &[brand, generic] : {std::pair{SampleAmoxicillin, QStringLiteral("10010")},
                                         std::pair{SampleAcetaminophen, QStringLiteral("20020")}}) {
        const qint64 item = insertItem(brand, QStringLiteral("TAB"), QStringLiteral("500MG"), 20000);
        setItem(item,
                QStringLiteral("\"COD5\" = ?, \"SALE\" = '20000', \"ARTICL\" = '-', \"SUPDRU\" = 50, "
                               "\"STODRU\" = 50, \"SUPPLY\" = 50"),
                {generic});
    }
    // A database the program created holds the counter sale; one made beforehand (the
    // PostgreSQL schema of the run) gets it here.
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"NOF\" = 'OTC'")).toInt() == 0)
        addPlan({.name = QStringLiteral("OTC"), .organisationShare = 0, .insuredShare = 100});
}

void runHealthRecordJourney(Engine engine)
{
    const auto library = std::make_shared<health::LocalHealthRecordLibrary>(
        sourceFile(QStringLiteral("resources/health-record-sample")));
    health::setHealthRecordLibrary(library);
    const auto restore = qScopeGuard([] { health::setHealthRecordLibrary(nullptr); });

    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("health-sqlite") : QStringLiteral("health-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;
    addPharmacyRows();

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(dispensing);
    QVERIFY(waitActive(dispensing));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button120"))));
    QWidget *record = topWindow("TForm143");
    QVERIFY(record);
    QTRY_VERIFY(record->isVisible());
    QVERIFY(waitActive(record));
    // The answers come from the stand-in: the window says so where a person reads it.
    QVERIFY(reachable(control(record, QStringLiteral("StandInNotice"))));
    settle(200); // the window manager places the new window
    run.step(QStringLiteral("opened"));

    // Identity: a birth year with a letter is refused before the library is asked.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button3"))));
    QVERIFY(control(record, QStringLiteral("Panel1"))->isVisible());
    QVERIFY(retype(control(record, QStringLiteral("Edit1")), QStringLiteral("0012345678")));
    QVERIFY(retype(control(record, QStringLiteral("Edit2")), QStringLiteral("13a0")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button1"))));
    QCOMPARE(lastMessage(run), health::texts::birthYearNotNumber());
    QVERIFY(library->calls().isEmpty());
    QVERIFY(retype(control(record, QStringLiteral("Edit2")), QStringLiteral("1360")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button1"))));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit7")))->text(), QStringLiteral("0012345678"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit6")))->text(), QStringLiteral("1360/02/03"));
    QVERIFY(!qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit3")))->text().isEmpty());
    run.step(QStringLiteral("identity"));

    // The active prescriptions by national code: a message, then the list's panel.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button5"))));
    QCOMPARE(lastMessage(run), QStringLiteral("Count: 1\nHID-1001\n"));
    // The library's answers are shown in their fixed Latin formats; nothing else may be.
    run.messages().takeFaults();
    QTRY_VERIFY(control(record, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("active-prescriptions"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button58"))));

    // A drug of the national list.
    QVERIFY(retype(control(record, QStringLiteral("Edit235")), QStringLiteral("6260012345678901")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button7"))));
    QVERIFY(lastMessage(run).startsWith(QStringLiteral("ConsumerPrice: 125000 Rial\r\n DistributerPrice: 98000.5 Rial")));
    run.messages().takeFaults();

    // The coverage.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button4"))));
    QVERIFY(retype(control(record, QStringLiteral("Edit20")), QStringLiteral("0012345678")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button12"))));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit12")))->text(), QStringLiteral("7788990011"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit28")))->text(), QStringLiteral("true"));
    run.step(QStringLiteral("coverage"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button4"))));

    // The prescription of a health identifier: three items, the head pre-filled.
    QVERIFY(retype(control(record, QStringLiteral("Edit22")), QStringLiteral("HID-1001")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button10"))));
    auto *list = qobject_cast<QAbstractItemView *>(control(record, QStringLiteral("DBGrid2")));
    QTRY_COMPARE(list->model()->rowCount(), 3);
    QVERIFY(control(record, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(control(record, QStringLiteral("Panel12"))->isVisible());
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit59")))->text(), QStringLiteral("0012345678"));
    run.step(QStringLiteral("fetched"));
    // The open panels cover the list; closed, they give it back.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button57"))));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    QVERIFY(reachable(list));
    run.step(QStringLiteral("list"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button38"))));
    QVERIFY(control(record, QStringLiteral("Panel8"))->isVisible());
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit100")))->text(), QStringLiteral("0012345678"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit97")))->text(), QStringLiteral("123456"));
    run.step(QStringLiteral("received"));
    QVERIFY(run.messages().texts().isEmpty());

    // Esc closes the open panels, a second Esc goes back to the dispensing window, which
    // takes a counter sale, chosen from its list of sale types.
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(reachable(list));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(waitActive(dispensing));
    QVERIFY(chooseCounterSale(dispensing));
    run.step(QStringLiteral("sale-type"));
    const QString operatorKey = box(dispensing, "Edit8")->text();

    // Back to the health-record window, its fetched items under the head.
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button120"))));
    QVERIFY(waitActive(record));
    QVERIFY(reachable(list));

    // The first item by its generic code, the third by its brand name.
    if (!handOverAndStore(run, record, dispensing, 0, true, QStringLiteral("10010"), QStringLiteral("2"), 1, operatorKey))
        return;
    run.step(QStringLiteral("first-line"));
    if (!handOverAndStore(run, record, dispensing, 2, false, SampleAcetaminophen, QStringLiteral("1"), 2, operatorKey))
        return;
    run.step(QStringLiteral("second-line"));

    // "ثبت": the dispensed prescription with its two lines, answered by the stand-in.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button34"))));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button54"))));
    QVERIFY(!box(record, "Edit227")->text().isEmpty());
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    library->clearCalls();
    QVERIFY(clickReaches(control(record, QStringLiteral("Button11"))));
    QVERIFY(lastMessage(run).contains(QStringLiteral("sample-composition-1001")));
    run.messages().takeFaults();
    QCOMPARE(library->calls(QStringLiteral("SaveDispensedPrescription")).size(), 1);
    run.step(QStringLiteral("saved"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class HealthRecordJourney : public QObject
{
    Q_OBJECT
private slots:
    void lookUpsAndFetch() { runHealthRecordJourney(Engine::SQLite); }
};

class HealthRecordJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void lookUpsAndFetch()
    {
        if (!journeyPostgresNamed())
            return;
        runHealthRecordJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthRecordJourney)
TARVAN_TEST(HealthRecordJourneyPostgres)

} // namespace health_record_journey_test
} // namespace

#include "health_record_journey_test.moc"
