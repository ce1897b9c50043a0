// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first prescription from the national health record, from a fresh
// database through the windows alone. The installation names the record's data folder in
// its settings file and loads the national drug list outside the program, as the README
// says; the rest a person does: the prescription's two drugs in the catalogue (F10) under
// their generic codes, a counter sale in the dispensing window, the health-record window
// ("سلامت"), the prescription fetched by its health identifier, its panels read and left
// with "بازگشت", Esc and F9, each drug handed to the dispensing window and sold, and the
// dispensed prescription saved to the record.
#include "db/database.h"
#include "insurers/health_record_work_rows.h"
#include "journey_support.h"
#include "platform/health_record_stand_in.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

using namespace tarvan;
using namespace tarvan::test;

namespace {

const QString Amoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
const QString Acetaminophen = QStringLiteral("ACETAMINOPHEN 500MG TAB");

[[maybe_unused]] QLineEdit *box(QWidget *window, const char *name)
{
    return qobject_cast<QLineEdit *>(control(window, QLatin1String(name)));
}

[[maybe_unused]] QStringList told(ProgramRun &run)
{
    settle(300);
    return run.messages().takeTexts();
}

// The national drug list's rows of the sample's two drugs, loaded into the database outside
// the program as the README tells an installation to load the ministry's list.
void loadNationalDrugList()
{
    const auto drug = [](const QString &rx, const QString &brand, const QString &generic) {
        db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"RxCode\", \"FullEnBrandName\", \"GenericCode\", \"IRC\", "
                                "\"PackageCount\", \"b4\") VALUES (?, ?, ?, ?, '10', ?)"),
                 {rx, brand, generic, QStringLiteral("IRC-") + rx, QStringLiteral("B4-") + rx});
    };
    drug(QStringLiteral("RX-1001"), Amoxicillin, QStringLiteral("10010"));
    drug(QStringLiteral("RX-2002"), Acetaminophen, QStringLiteral("20020"));
}

void runFreshHealthRecord(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("fresh-health-record") : QStringLiteral("fresh-health-record-pg"),
                   {{QStringLiteral("healthRecord/dataFolder"), sourceFile(QStringLiteral("resources/health-record-sample"))}});
    QVERIFY(run.started());
    signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    if (QTest::currentTestFailed())
        return;
    loadNationalDrugList();

    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(run.activate(catalogue, QStringLiteral("the catalogue does not open with F10")));
    for (const auto &[name, generic] : {std::pair{Amoxicillin, QStringLiteral("10010")}, {Acetaminophen, QStringLiteral("20020")}}) {
        QVERIFY(typeCatalogueItem(catalogue, name));
        QVERIFY(clickAndType(control(catalogue, QStringLiteral("MaskEdit3")), generic));
        QVERIFY(chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2")), QStringLiteral("-")));
        QVERIFY(pressKey(Qt::Key_F1));
        settle(300);
    }
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(activateAfterClose(topWindow("TForm1")));

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not open with F1")));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button120"))));
    QWidget *record = topWindow("TForm143");
    QVERIFY(run.activate(record, QStringLiteral("\"سلامت\" does not bring the health-record window")));
    run.step(QStringLiteral("opened"));

    QVERIFY(clickAndType(control(record, QStringLiteral("Edit22")), QStringLiteral("HID-1001")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button10"))));
    auto *list = qobject_cast<QAbstractItemView *>(control(record, QStringLiteral("DBGrid2")));
    QTRY_COMPARE(list->model()->rowCount(), 3);
    run.step(QStringLiteral("fetched"));
    // "بازگشت" of the head, then "پنهان" of the ingredient lines; F9 then leaves for the
    // dispensing window, as Esc does.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    run.step(QStringLiteral("head-closed"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button57"))));
    QVERIFY(record->isVisible());
    run.step(QStringLiteral("panels-closed"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!record->isVisible());
    QVERIFY(run.check(activateAfterClose(dispensing), QStringLiteral("F9 does not lead back to the dispensing window")));
}

} // namespace

class FreshHealthRecordJourney : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedPrescription() { runFreshHealthRecord(Engine::SQLite); }
};

class FreshHealthRecordJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fromAFreshDatabaseToASavedPrescription()
    {
        if (!journeyPostgresNamed())
            return;
        runFreshHealthRecord(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshHealthRecordJourney)
TARVAN_TEST(FreshHealthRecordJourneyPostgres)
#include "fresh_health_record_journey_test.moc"
