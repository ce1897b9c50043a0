// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/equipment_register.h"
#include "clinic/masked_texts.h"
#include "db/database.h"
#include "db_fixture.h"
#include "equipment_fixture.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace equipment_register_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::equipment;
using tarvan::clinic::equipment::PickList; // another of its name is in sight as well

QStringList codesOf(const QList<QSqlRecord> &rows)
{
    QStringList codes;
    for (const QSqlRecord &r : rows)
        codes << r.value(QStringLiteral("CODSHENASAE")).toString();
    return codes;
}

// A row of the health-insurance product lists, the table of the same original name.
qint64 insuranceProductRow()
{
    return db::insertReturningKey(QStringLiteral("INSERT INTO \"TJ1\" (\"NAMDASTGAH\", \"TAJHEZATJANBI3\", \"CODMARKAZ\") "
                                                 "VALUES (?, ?, ?)"),
                                  QStringLiteral("PRIMAR"), {QStringLiteral("ASPIRIN 100"), QStringLiteral(u"احمدي علي"), CentreCode});
}

class MaskedTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void dateDigits_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("digits");
        QTest::newRow("full date") << u"1402/03/15"_s << u"14020315"_s;
        QTest::newRow("day unfilled") << u"1402/03/  "_s << u"140203"_s;
        QTest::newRow("year alone") << u"1402/  /  "_s << u"1402"_s;
        QTest::newRow("half a day") << u"1402/03/1 "_s << u"1402031"_s;
        QTest::newRow("untouched") << masked::BlankDate << QString();
        QTest::newRow("gap keeps its place") << u"1402/  /15"_s << u"1402  15"_s;
        QTest::newRow("Persian digits") << QStringLiteral(u"۱۴۰۲/۰۳/۱۵") << u"14020315"_s;
        QTest::newRow("digits already") << u"14020315"_s << u"14020315"_s;
    }
    void dateDigits()
    {
        QFETCH(QString, shown);
        QFETCH(QString, digits);
        QCOMPARE(masked::dateDigits(shown), digits);
    }

    void dateShownAgain_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full date") << u"14020315"_s << u"1402/03/15"_s;
        QTest::newRow("year and month") << u"140203"_s << u"1402/03"_s;
        QTest::newRow("year") << u"1402"_s << u"1402"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void dateShownAgain()
    {
        QFETCH(QString, digits);
        QFETCH(QString, shown);
        QCOMPARE(masked::dateShown(digits), shown);
        // What is shown again is stored again as it was.
        QCOMPARE(masked::dateDigits(masked::dateShown(digits).leftJustified(10, u' ')), digits);
    }

    void blankTexts()
    {
        for (const QString &blank : {masked::BlankDate, masked::BlankShortTime, masked::BlankTime, QString()})
            QVERIFY2(masked::isBlank(blank), qPrintable(blank));
        QCOMPARE(masked::BlankDate.size(), 10);
        QCOMPARE(masked::BlankTime.size(), 8);
        QVERIFY(!masked::isBlank(u"    /  /1 "_s));
        QVERIFY(!masked::isBlank(u"  :5 "_s));
    }
};

class EquipmentRegisterTest : public QObject
{
    Q_OBJECT

private slots:
    void fullSaveStoresEveryColumn_data() { addEngineRows(); }
    void fullSaveStoresEveryColumn()
    {
        DbFixture fixture(engineFromData());
        const qint64 product = insuranceProductRow();
        BoxTexts boxes = fullDevice();
        boxes.texts[QStringLiteral("NAMDASTGAH")] = QStringLiteral(u"\u0645\u0627\u0646\u06CC\u062A\u0648\u0631"); // Persian yeh
        boxes.texts[QStringLiteral("SHOMARHAMVAL")] = QStringLiteral(u"۷۷۱۰۰");
        const Saved saved = saveDevice(boxes);
        QVERIFY(!saved.missing);
        const QSqlRecord row = storedRow(DeviceTable, saved.key);
        QCOMPARE(row.value("SALRAHANDAZI").toString(), u"14020315"_s);
        QCOMPARE(row.value("GARANTI_AS").toString(), u"140203"_s);
        QVERIFY(!row.value("GARANTI_TA").isNull());
        QCOMPARE(row.value("GARANTI_TA").toString(), QString());
        QCOMPARE(row.value("NAMDASTGAH").toString(), QStringLiteral(u"\u0645\u0627\u0646\u064A\u062A\u0648\u0631"));
        QCOMPARE(row.value("SHOMARHAMVAL").toString(), u"77100"_s);
        QCOMPARE(row.value("CODMARKAZ").toString(), CentreCode);
        QCOMPARE(row.value("MAHALNASB_D").toString(), PlaceName);
        QCOMPARE(row.value("VAZEATFELIDASTGAH").toString(), stateActive());
        for (const char *column : {"MODELDASTGAH", "TAJHEZATJANBI6", "MADAREKFANI", "ELATFAAL", "DORHSERVISDEHI"})
            QCOMPARE(row.value(column).toString(), QString::fromLatin1(column).toLower() + u"-x"_s);
        const QHash<QString, QString> flags{{u"SERVISDEHIMONAZAM"_s, Ticked}, {u"BEHYAR"_s, NotTicked},
                                            {u"KARDAN"_s, NotTicked},        {u"KARSHENAS"_s, NotTicked},
                                            {u"PARASTAR"_s, Ticked},         {u"DOKTOR"_s, Ticked}};
        for (auto it = flags.cbegin(); it != flags.cend(); ++it)
            QCOMPARE(row.value(it.key()).toString(), it.value());
        for (const char *column : {"AA", "AA1", "AA2"})
            QVERIFY(row.value(column).isNull());

        // An empty box is stored as an empty text, which an empty search box still finds.
        boxes.texts[QStringLiteral("MODELDASTGAH")] = QString();
        const qint64 second = saveDevice(boxes).key;
        QVERIFY(!storedRow(DeviceTable, second).value("MODELDASTGAH").isNull());
        QCOMPARE(searchDevices({{u"CODMARKAZ"_s, CentreCode}})->size(), 2);

        // The health-insurance product list of the same original name is another table.
        QCOMPARE(rowCount(u"TJ1"_s), 1);
        QCOMPARE(storedRow(u"TJ1"_s, product).value("NAMDASTGAH").toString(), u"ASPIRIN 100"_s);
        deleteDevice(saved.key);
        QCOMPARE(rowCount(u"TJ1"_s), 1);
    }

    // Each required box left empty in turn: nothing is written and the save names that box.
    void requiredColumns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        for (const QString &column : deviceRequiredColumns())
            QTest::newRow(qPrintable(column)) << column << QString();
        QTest::newRow("blanks only") << u"NAMDASTGAH"_s << u"   "_s;
        QTest::newRow("untouched year") << u"SALRAHANDAZI"_s << masked::BlankDate;
    }
    void requiredColumns()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        DbFixture fixture;
        BoxTexts boxes = fullDevice();
        boxes.texts[column] = text;
        // Every later required box empty too: the first missing one is named.
        const QStringList required = deviceRequiredColumns();
        for (qsizetype i = required.indexOf(column) + 1; i < required.size(); ++i)
            boxes.texts[required.at(i)] = QString();
        QCOMPARE(saveDevice(boxes).missing, std::optional<QString>(column));
        QCOMPARE(rowCount(DeviceTable), 0);
    }

    void tooLongTextWritesNothing()
    {
        DbFixture fixture;
        BoxTexts boxes = fullDevice();
        boxes.texts[QStringLiteral("CODSHENASAE")] = QString(51, u'7');
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveDevice(boxes));
        QCOMPARE(rowCount(DeviceTable), 0);
    }

    void search_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        for (const int engine : {int(Engine::SQLite), int(Engine::PostgreSQL)}) {
            if (engine == int(Engine::PostgreSQL) && !DbFixture::postgresAvailable())
                continue;
            const char *e = engine == int(Engine::SQLite) ? "sqlite" : "postgresql";
            const QStringList centre{u"EQ-100"_s, u"EQ-101"_s, u"EQ-2%"_s, u"O'12"_s, u"EQ_3"_s};
            QTest::addRow("%s: every box empty: the centre's devices", e) << engine << QString() << QString() << centre;
            QTest::addRow("%s: year typed alone", e) << engine << u"SALRAHANDAZI"_s << u"1402/  /  "_s
                                                     << QStringList{u"EQ-100"_s, u"EQ-101"_s, u"EQ-2%"_s};
            QTest::addRow("%s: year and month", e) << engine << u"SALRAHANDAZI"_s << u"1402/11/  "_s
                                                   << QStringList{u"EQ-101"_s};
            QTest::addRow("%s: code prefix", e) << engine << u"CODSHENASAE"_s << u"EQ-10"_s
                                                << QStringList{u"EQ-100"_s, u"EQ-101"_s};
            QTest::addRow("%s: code prefix, other case", e) << engine << u"CODSHENASAE"_s << u"eq-10"_s
                                                            << QStringList{u"EQ-100"_s, u"EQ-101"_s};
            QTest::addRow("%s: percent taken literally", e) << engine << u"CODSHENASAE"_s << u"EQ-2%"_s
                                                            << QStringList{u"EQ-2%"_s};
            QTest::addRow("%s: percent alone matches no code", e) << engine << u"CODSHENASAE"_s << u"%"_s << QStringList{};
            QTest::addRow("%s: underscore taken literally", e) << engine << u"CODSHENASAE"_s << u"EQ_"_s
                                                               << QStringList{u"EQ_3"_s};
            QTest::addRow("%s: quote taken literally", e) << engine << u"CODSHENASAE"_s << u"O'"_s
                                                          << QStringList{u"O'12"_s};
            QTest::addRow("%s: name prefix typed with Persian yeh", e)
                << engine << u"NAMDASTGAH"_s << QStringLiteral(u"\u0645\u0627\u0646\u06CC") << QStringList{u"EQ-2%"_s};
            QTest::addRow("%s: model", e) << engine << u"MODELDASTGAH"_s << u"M2"_s << QStringList{u"EQ-2%"_s};
            QTest::addRow("%s: serial in Persian digits", e) << engine << u"SHOMARHSERIAL"_s << QStringLiteral(u"۵۵")
                                                             << QStringList{u"O'12"_s};
            QTest::addRow("%s: asset number", e) << engine << u"SHOMARHAMVAL"_s << u"77101"_s << QStringList{u"EQ-101"_s};
            QTest::addRow("%s: place code", e) << engine << u"CODMAHAL"_s << u"9"_s << QStringList{u"EQ_3"_s};
            QTest::addRow("%s: state", e) << engine << u"VAZEATFELIDASTGAH"_s << stateHalf() << QStringList{u"EQ-2%"_s};
        }
    }
    void search()
    {
        QFETCH(int, engine);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        DbFixture fixture(static_cast<Engine>(engine));
        QVERIFY(!saveDevice(fullDevice(u"EQ-100"_s, QStringLiteral(u"الکتروشوک"), u"1402/03/15"_s)).missing);
        QVERIFY(!saveDevice(fullDevice(u"EQ-101"_s, QStringLiteral(u"ساکشن پرتابل"), u"1402/11/02"_s)).missing);
        BoxTexts other = fullDevice(u"EQ-2%"_s, QStringLiteral(u"\u0645\u0627\u0646\u064A\u062A\u0648\u0631"), u"1402/  /  "_s);
        other.texts[u"MODELDASTGAH"_s] = u"M20"_s;
        other.texts[u"VAZEATFELIDASTGAH"_s] = stateHalf();
        QVERIFY(!saveDevice(other).missing);
        BoxTexts quoted = fullDevice(u"O'12"_s, QStringLiteral(u"ونتيلاتور"), u"1401/12/29"_s);
        quoted.texts[u"SHOMARHSERIAL"_s] = u"55-1"_s;
        QVERIFY(!saveDevice(quoted).missing);
        BoxTexts place = fullDevice(u"EQ_3"_s, QStringLiteral(u"ترالي"), u"1400/01/01"_s);
        place.texts[u"CODMAHAL"_s] = u"9"_s;
        QVERIFY(!saveDevice(place).missing);
        // Another centre's devices are never listed, whatever else they match.
        QVERIFY(!saveDevice(fullDevice(u"EQ-100"_s, QStringLiteral(u"الکتروشوک"), u"1402/03/15"_s, OtherCentreCode)).missing);

        QHash<QString, QString> boxes{{u"CODMARKAZ"_s, CentreCode}};
        if (!column.isEmpty())
            boxes.insert(column, typed);
        const std::optional<QList<QSqlRecord>> rows = searchDevices(boxes);
        QVERIFY(rows);
        QCOMPARE(codesOf(*rows), found);

        // Without a centre the search does not run, whatever the other boxes hold.
        boxes.remove(u"CODMARKAZ"_s);
        QVERIFY(!searchDevices(boxes));
        boxes.insert(u"CODMARKAZ"_s, QString());
        QVERIFY(!searchDevices(boxes));
    }

    void listsAndCopyBack()
    {
        DbFixture fixture;
        const qint64 first = saveDevice(fullDevice(u"EQ-1"_s)).key;
        saveDevice(fullDevice(u"EQ-9"_s, QStringLiteral(u"ترالي"), u"1400/01/01"_s, OtherCentreCode));
        const qint64 second = saveDevice(fullDevice(u"EQ-2"_s)).key;
        QCOMPARE(codesOf(devicesOfCentre(CentreCode)), (QStringList{u"EQ-1"_s, u"EQ-2"_s}));

        // Flags as stored: only exactly "FALSE" is not ticked; an empty one is.
        db::exec(u"UPDATE \"clinic_TJ1\" SET \"BEHYAR\" = '', \"KARDAN\" = 'false', \"KARSHENAS\" = NULL WHERE \"PRIMAR\" = ?"_s,
                 {first});
        const BoxTexts shown = deviceBoxes(storedRow(DeviceTable, first));
        QCOMPARE(shown.ticked, (QSet<QString>{u"SERVISDEHIMONAZAM"_s, u"BEHYAR"_s, u"KARDAN"_s, u"KARSHENAS"_s,
                                              u"PARASTAR"_s, u"DOKTOR"_s}));
        QCOMPARE(shown.texts.value(u"SALRAHANDAZI"_s), u"1402/03/15"_s);
        QCOMPARE(shown.texts.value(u"GARANTI_AS"_s), u"1402/03"_s);
        QCOMPARE(shown.texts.value(u"GARANTI_TA"_s), QString());
        QCOMPARE(shown.texts.value(u"CODMARKAZ"_s), CentreCode);
        QCOMPARE(deviceBoxes(storedRow(DeviceTable, second)).ticked,
                 (QSet<QString>{u"SERVISDEHIMONAZAM"_s, u"PARASTAR"_s, u"DOKTOR"_s}));
        // Saved again from the boxes shown, the copy is the same device.
        const qint64 copy = saveDevice(deviceBoxes(storedRow(DeviceTable, second))).key;
        const QSqlRecord a = storedRow(DeviceTable, second), b = storedRow(DeviceTable, copy);
        for (const QString &column : deviceTextColumns() + deviceFlagColumns())
            QCOMPARE(b.value(column).toString(), a.value(column).toString());
    }

    void repairs_data() { addEngineRows(); }
    void repairs()
    {
        DbFixture fixture(engineFromData());
        const qint64 device = saveDevice(fullDevice(u"EQ-1"_s)).key;
        const qint64 other = saveDevice(fullDevice(u"EQ-2"_s)).key;
        QHash<QString, QString> boxes{{u"CODSHENASAE"_s, u"EQ-1"_s},        {u"TAREKHKHARABI"_s, u"1402/05/01"_s},
                                      {u"SHARHKHARABI"_s, QStringLiteral(u"قطع برق")}, {u"TAREKHSERVIS"_s, u"1402/05/03"_s},
                                      {u"TAREKHMABADSERVIS"_s, u"1402/11/  "_s}, {u"GHATAAT"_s, QStringLiteral(u"۱۲۰۰۰")},
                                      {u"DASTMOZD"_s, u"5000"_s}};

        // No device chosen: refused at the device's code, whatever the boxes hold.
        QCOMPARE(saveRepair(std::nullopt, boxes).missing, std::optional<QString>(u"CODSHENASAE"_s));
        for (const QString &column : repairRequiredColumns()) {
            QHash<QString, QString> missing = boxes;
            missing[column] = repairDateColumns().contains(column) ? masked::BlankDate : QString();
            QCOMPARE(saveRepair(device, missing).missing, std::optional<QString>(column));
        }
        QCOMPARE(rowCount(RepairTable), 0);

        const Saved saved = saveRepair(device, boxes);
        QVERIFY(!saved.missing);
        const QSqlRecord row = storedRow(RepairTable, saved.key);
        QCOMPARE(row.value("PRIMAR1").toLongLong(), device);
        QCOMPARE(row.value("TAREKHKHARABI").toString(), u"14020501"_s);
        QCOMPARE(row.value("TAREKHMABADSERVIS").toString(), u"140211"_s);
        QCOMPARE(row.value("GHATAAT").toString(), u"12000"_s);
        QCOMPARE(row.value("MOJRISERVIS").toString(), QString());
        QVERIFY(!row.value("MOJRISERVIS").isNull());
        saveRepair(other, boxes);
        QCOMPARE(repairsOf(device).size(), 1);
        QCOMPARE(repairsOf(other).size(), 1);

        // A deleted device keeps its repairs; a deleted repair goes alone.
        deleteDevice(device);
        QCOMPARE(repairsOf(device).size(), 1);
        deleteRepair(repairsOf(other).first().value(u"PRIMAR"_s).toLongLong());
        QCOMPARE(repairsOf(other).size(), 0);
        QCOMPARE(rowCount(RepairTable), 1);
    }

    void pickLists_data() { addEngineRows(); }
    void pickLists()
    {
        DbFixture fixture(engineFromData());
        const qint64 place = savePickRow(PickList::Places, {0, QStringLiteral(u"۴"), PlaceName});
        const qint64 second = savePickRow(PickList::Places, {0, u"5"_s, QStringLiteral(u"آزمايشگاه")});
        savePickRow(PickList::Centres, {0, CentreCode, CentreName});
        QCOMPARE(pickRows(PickList::Places).size(), 2);
        QCOMPARE(pickRows(PickList::Places).first().code, PlaceCode);
        QCOMPARE(pickRows(PickList::Centres).size(), 1);
        QCOMPARE(pickRows(PickList::Centres).first().name, CentreName);

        QCOMPARE(savePickRow(PickList::Places, {place, u"40"_s, QStringLiteral(u"اتاق عمل 2")}), place);
        QCOMPARE(pickRows(PickList::Places).first().code, u"40"_s);
        deletePickRow(PickList::Places, second);
        QCOMPARE(pickRows(PickList::Places).size(), 1);
        QCOMPARE(pickRows(PickList::Centres).size(), 1);
    }

    // The register's print: the viewer's code "D" picks the template TJ over the listed rows.
    void reportHoldsTheListedDevices()
    {
        DbFixture fixture;
        saveDevice(fullDevice(u"EQ-100"_s, u"DEFIB"_s));
        saveDevice(fullDevice(u"EQ-555"_s, u"SUCTION"_s));
        saveDevice(fullDevice(u"EQ-900"_s, u"TROLLEY"_s, u"1400/01/01"_s, OtherCentreCode));
        const std::optional<reporting::DispatchRow> row =
            reporting::dispatch({reporting::Viewer::Main, u"TForm114"_s, u"Edit30"_s, u"D"_s, {}});
        QVERIFY(row);
        QCOMPARE(row->templateName, u"TJ\\TJ"_s);
        QCOMPARE(row->dataset, DeviceTable);
        reporting::ReportData data;
        data.headers.insert(u"PHARMACY"_s, {QVariantMap{{u"NBE"_s, u"Pharmacy Shafa"_s}}});
        for (const QSqlRecord &r : devicesOfCentre(CentreCode))
            data.rows << deviceReportRow(r);
        const auto rendered = reporting::renderReport(row->templateName, data);
        QVERIFY(rendered);
        QVERIFY(rendered->landscape);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"tj.pdf"_s);
        QVERIFY(reporting::writeReportPdf(*rendered, pdf));
        // pdftotext comes with the project's test dependencies: without it the report is unread.
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString text = programOutput(u"pdftotext"_s, {pdf, u"-"_s});
        // Dates with their separators, the pharmacy's name over the table.
        for (const char *expected : {"EQ-100", "DEFIB", "EQ-555", "SUCTION", "1402/03/15", "Pharmacy Shafa"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        QVERIFY(!text.contains(u"TROLLEY"_s));
        QVERIFY(!text.contains(u"14020315"_s));

        // Before any list is loaded the report has no rows to show.
        const auto empty = reporting::renderReport(row->templateName, {});
        QVERIFY(empty);
        QVERIFY(!empty->html.contains(u"EQ-"_s));
    }
};

TARVAN_TEST(MaskedTextsTest)
TARVAN_TEST(EquipmentRegisterTest)

} // namespace equipment_register_test
} // namespace

#include "equipment_register_test.moc"
