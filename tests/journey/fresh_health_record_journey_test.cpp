// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first prescription from the national health record, from a fresh
// database through the windows alone. The installation names the record's data folder in
// its settings file and loads the national drug list outside the program, as the README
// says; the rest a person does: the prescription's two drugs in the catalogue (F10) under
// their generic codes, a counter sale in the dispensing window, the health-record window
// ("سلامت"), the prescription fetched by its health identifier, the head closed with
// "بازگشت", the ingredient lines read and closed with Esc and the window left with F9, each
// drug handed to the dispensing window and sold, and the dispensed prescription saved to
// the record.
#include "db/database.h"
#include "health_record_journey_steps.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_health_record_journey_test {

using namespace tarvan;
using namespace tarvan::test;

void runFreshHealthRecord(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-health-record") : QStringLiteral("fresh-health-record-pg"),
                                             {{QStringLiteral("healthRecord/dataFolder"), sourceFile(QStringLiteral("resources/health-record-sample"))}});
    if (!started)
        return;
    ProgramRun &run = *started;
    loadSampleNationalDrugList();

    if (!enterDrugsWithGenericCodes(run, {{SampleAmoxicillin, QStringLiteral("10010")},
                                          {SampleAcetaminophen, QStringLiteral("20020")}}))
        return;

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
    // The head and the received prescription show the values in Persian; the code lists'
    // names and the council numbers' kinds that travel with them stay out of sight.
    const auto internalNamesShown = [record] {
        QStringList internal;
        for (const QLineEdit *shown : record->findChildren<QLineEdit *>())
            if (shown->isVisible()
                && (shown->text().contains(QStringLiteral("thritaEHR")) || shown->text().startsWith(QStringLiteral("Med_"))
                    || shown->text().startsWith(QStringLiteral("ISO_"))))
                internal << shown->objectName() + QLatin1Char('=') + shown->text();
        return internal;
    };
    run.check(internalNamesShown().isEmpty(), QStringLiteral("the head shows internal names: ") + internalNamesShown().join(u' '));

    // "بازگشت" closes the head; the ingredient lines of the compound item stay, in Persian.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    auto *ingredients = qobject_cast<QPlainTextEdit *>(control(record, QStringLiteral("Memo5")));
    QVERIFY(run.check(reachable(ingredients), QStringLiteral("the ingredient lines are not shown")));
    const QString lines = ingredients->toPlainText();
    run.check(lines.contains(QStringLiteral(u"ماده: Menthol")) && !lines.contains(QStringLiteral("CodeVal")),
              QStringLiteral("the ingredient lines are not in Persian: ") + lines);
    run.step(QStringLiteral("head-closed"));
    // Esc closes the open panels and gives the lists back; F9 then leaves for the
    // dispensing window.
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(run.check(reachable(list) && !ingredients->isVisible(), QStringLiteral("Esc does not close the ingredient lines")));
    run.step(QStringLiteral("panels-closed"));
    // The button beside the fetch shows the head and the received prescription as it came.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button38"))));
    QVERIFY(run.check(control(record, QStringLiteral("Panel8"))->isVisible(), QStringLiteral("the received prescription is not shown")));
    run.check(internalNamesShown().isEmpty(),
              QStringLiteral("the received prescription shows internal names: ") + internalNamesShown().join(u' '));
    run.step(QStringLiteral("received"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(run.check(reachable(list), QStringLiteral("Esc does not close the received prescription")));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!record->isVisible());
    QVERIFY(run.check(waitActive(dispensing), QStringLiteral("F9 does not lead back to the dispensing window")));

    // A counter sale, and back to the fetched items.
    QVERIFY(run.check(chooseCounterSale(dispensing), QStringLiteral("the counter sale cannot be chosen")));
    const QString operatorKey = box(dispensing, "Edit8")->text();
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button120"))));
    QVERIFY(run.activate(record, QStringLiteral("\"سلامت\" does not bring the health-record window back")));
    QVERIFY(reachable(list));

    // The first item by its generic code, the third by its brand name.
    if (!handOverAndStore(run, record, dispensing, 0, true, QStringLiteral("10010"), QStringLiteral("2"), 1, operatorKey))
        return;
    run.step(QStringLiteral("first-line"));
    if (!handOverAndStore(run, record, dispensing, 2, false, SampleAcetaminophen, QStringLiteral("1"), 2, operatorKey))
        return;
    run.step(QStringLiteral("second-line"));
    told(run);

    // The head's dispensing time, then "ثبت": the record answers with the new record's
    // identifiers, which the head keeps.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button34"))));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button54"))));
    QVERIFY(!box(record, "Edit227")->text().isEmpty());
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button11"))));
    // The answer is said in Persian, the record's identifiers set apart as the values they are.
    const QStringList texts = told(run);
    run.check(texts.size() == 1 && texts.first().startsWith(QStringLiteral(u"نسخه در پرونده سلامت ثبت شد."))
                  && texts.first().contains(QStringLiteral("sample-composition-1001")),
              QStringLiteral("the save does not show the record's answer: ") + texts.join(u'|'));
    QCOMPARE(box(record, "Edit58")->text(), QStringLiteral("sample-composition-1001"));
    run.step(QStringLiteral("saved"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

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

} // namespace fresh_health_record_journey_test
} // namespace

#include "fresh_health_record_journey_test.moc"
