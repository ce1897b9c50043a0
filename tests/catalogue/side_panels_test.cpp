// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "catalogue/dose_texts.h"
#include "catalogue/item_search.h"
#include "catalogue/panel_texts.h"
#include "catalogue/price_lists.h"
#include "catalogue/side_panels.h"
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace side_panels_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;
namespace T = tarvan::catalogue::paneltexts;

qint64 item(const QString &name, const QString &cod5, const QVariant &articl, qint64 sale1 = 100)
{
    const qint64 code = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("1"), sale1);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = ?, \"ARTICL\" = ? WHERE \"COD1\" = ?"), {cod5, articl, code});
    return code;
}

QVariant column(qint64 code, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QLatin1String(name)), {code});
}

QString fixture(const char *name)
{
    return tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/") + QLatin1String(name));
}

QList<QVariantMap> priceList()
{
    QList<QVariantMap> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"AA\" ORDER BY \"NAME3\", \"NAME1\""));
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toUpper(), q.value(i));
        out << row;
    }
    return out;
}

class SidePanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void priceTransferFollowsTheRules_data() { test::addEngineRows(); }
    void priceTransferFollowsTheRules()
    {
        DbFixture fx(test::engineFromData());
        const qint64 numeric = item(u"A"_qs, u"01234"_qs, u"x"_qs);
        const qint64 nonInsured = item(u"B"_qs, u"22222"_qs, T::nonInsured3());
        const qint64 zero = item(u"C"_qs, u"33333"_qs, u"x"_qs);
        const qint64 empty = item(u"D"_qs, u"44444"_qs, u"x"_qs);
        const qint64 fifthSpelling = item(u"E"_qs, u"55555"_qs, T::nonInsured5());
        const qint64 textPrice = item(u"F"_qs, u"66666"_qs, u"x"_qs);
        const qint64 absent = item(u"G"_qs, u"99999"_qs, u"x"_qs);

        const LoadResult r = transferWorkbookPrices(fixture("prices.xls"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.rows, 2);
        QCOMPARE(column(numeric, "SALE1").toLongLong(), 5000); // first row of the code, zeros ignored
        QCOMPARE(column(textPrice, "SALE1").toLongLong(), 8000);
        for (qint64 kept : {nonInsured, zero, empty, fifthSpelling, absent})
            QCOMPARE(column(kept, "SALE1").toLongLong(), 100);
    }

    void badWorkbooksChangeNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("healthList");
        QTest::newRow("fraction in a price") << fixture("prices_bad.xls") << false;
        QTest::newRow("not a workbook") << fixture("garbage.xls") << false;
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/tarvan.xls") << false;
        QTest::newRow("no price sheet") << fixture("health.xls") << false;
        QTest::newRow("fraction in the list") << fixture("health_bad.xls") << true;
        QTest::newRow("no KH sheet") << fixture("health_wrong_sheet.xls") << true;
        QTest::newRow("list not a workbook") << fixture("garbage.xls") << true;
    }
    void badWorkbooksChangeNothing()
    {
        QFETCH(QString, file);
        QFETCH(bool, healthList);
        DbFixture fx;
        const qint64 code = item(u"A"_qs, u"01234"_qs, u"x"_qs);
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES ('11111', 'old', 5, 5)"));
        const LoadResult r = healthList ? loadHealthServicesWorkbook(file) : transferWorkbookPrices(file);
        QVERIFY(!r.ok());
        QVERIFY(r.error.size() > 10);
        QCOMPARE(column(code, "SALE1").toLongLong(), 100);
        const auto list = priceList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().value(u"NAME1"_qs).toString(), u"old"_qs);
    }

    // A negative price in a sheet is refused with its row named, and nothing is written.
    void negativeSheetPricesAreRefused_data()
    {
        QTest::addColumn<bool>("healthList");
        QTest::addColumn<int>("at"); // the column of the bad cell
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row"); // as the message names it
        QTest::newRow("drug price") << false << 9 << u"-5000"_qs << 2;
        QTest::newRow("list price") << true << 5 << u"-1"_qs << 3;
        QTest::newRow("list changed price") << true << 6 << u"-2500"_qs << 3;
    }
    void negativeSheetPricesAreRefused()
    {
        QFETCH(bool, healthList);
        QFETCH(int, at);
        QFETCH(QString, value);
        QFETCH(int, row);
        DbFixture fx;
        const qint64 code = item(u"A"_qs, u"01234"_qs, u"x"_qs);
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES ('11111', 'old', 5, 5)"));
        Sheet sheet;
        if (healthList) {
            sheet.rows << QStringList{T::hCode(), T::hName(), T::hForm(), T::hDose(), T::hCondition(),
                                      T::hPrice(), T::hChanged(), T::hRow(), T::hProducer()};
            sheet.rows << QStringList{u"1"_qs, u"N"_qs, u"F"_qs, u"D"_qs, QString(), u"10"_qs, QString(), u"1"_qs, u"P"_qs};
            QStringList bad = sheet.rows.last();
            bad[at] = value;
            sheet.rows << bad;
        } else {
            QStringList good(26);
            good[9] = u"700"_qs;
            good[25] = u"99999"_qs;
            QStringList bad(26);
            bad[9] = value;
            bad[25] = u"1234"_qs;
            sheet.rows << good << bad;
        }
        const LoadResult r = healthList ? loadHealthServices(sheet) : transferSheetPrices(sheet);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(value) && r.error.contains(QStringLiteral("سطر %1 ").arg(row)), qPrintable(r.error));
        QCOMPARE(column(code, "SALE1").toLongLong(), 100);
        QCOMPARE(priceList().size(), 1);
    }

    // The price list's grid edits a row by its key; another workstation's change of the row
    // (which moves it physically on PostgreSQL) does not lose the edit, and a row that is
    // gone is reported instead of silently changing nothing.
    void priceEditAfterAnotherWorkstationChangedTheRow_data() { test::addEngineRows(); }
    void priceEditAfterAnotherWorkstationChangedTheRow()
    {
        DbFixture fx(test::engineFromData());
        const QString insert = QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES (?, ?, 5, 5)");
        db::exec(insert, {u"00001"_qs, u"Alpha"_qs});
        db::exec(insert, {u"00002"_qs, u"Beta"_qs});
        QVariantList params;
        QSqlQuery list = db::exec(healthServicesSql({}, {}, &params), params);
        QVERIFY(list.next());
        const QVariant alpha = list.value(u"K"_qs);
        QCOMPARE(list.value(u"NAME1"_qs).toString(), u"Alpha"_qs);
        list.finish();

        db::Database::open(fx.settings(), u"other"_qs);
        const auto onOther = [](const QString &sql, const QVariantList &values = {}) {
            db::exec(sql, values, db::Database::connection(u"other"_qs));
        };
        onOther(QStringLiteral("UPDATE \"AA\" SET \"NAME1\" = 'Alpha 2' WHERE \"NAME3\" = '00001'"));
        QCOMPARE(setPriceInForce(alpha, u"2600"_qs), QString());
        auto saltot = [](const char *code) {
            return db::scalar(QStringLiteral("SELECT \"SALTOT\" FROM \"AA\" WHERE \"NAME3\" = ?"), {QString::fromLatin1(code)})
                .toLongLong();
        };
        QCOMPARE(saltot("00001"), qint64(2600));
        QCOMPARE(saltot("00002"), qint64(5));

        // The other workstation loads the list again: the shown row no longer exists.
        onOther(QStringLiteral("DELETE FROM \"AA\""));
        onOther(insert, {u"00001"_qs, u"Alpha"_qs});
        const QString refusal = setPriceInForce(alpha, u"3000"_qs);
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(saltot("00001"), qint64(5));
        db::Database::close(u"other"_qs);
    }

    void healthServicesLoadMapsTheSheet_data() { test::addEngineRows(); }
    void healthServicesLoadMapsTheSheet()
    {
        DbFixture fx(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\") VALUES ('00001', 'old')"));
        const LoadResult r = loadHealthServicesWorkbook(fixture("health.xls"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.reloaded);
        const auto list = priceList();
        QCOMPARE(list.size(), 4);
        // Sorted by code then name: 00777, 01111, 12345 Cap, 12345 Syr.
        QCOMPARE(list[0].value(u"NAME3"_qs).toString(), u"00777"_qs);
        QCOMPARE(list[0].value(u"FORM"_qs).toString(), QString::fromUtf16(u"آزاد"));
        QCOMPARE(list[0].value(u"SALTOT"_qs).toLongLong(), 300); // no changed price: the price
        QCOMPARE(list[1].value(u"NAME3"_qs).toString(), u"01111"_qs);
        QCOMPARE(list[1].value(u"NAME1"_qs).toString(), u"Cefixime Tab 400"_qs);
        QCOMPARE(list[1].value(u"FORM"_qs).toString(), u"-"_qs); // two-space domestic spelling
        QCOMPARE(list[1].value(u"SALE"_qs).toLongLong(), 2000);
        QCOMPARE(list[1].value(u"SALTOT"_qs).toLongLong(), 2500);
        QCOMPARE(list[1].value(u"DOZ"_qs).toString(), u"2"_qs);
        QCOMPARE(list[1].value(u"ARTICL"_qs).toString(), u"Maker B"_qs);
        QCOMPARE(list[2].value(u"NAME1"_qs).toString(), u"Amoxicillin Cap 500"_qs);
        QCOMPARE(list[2].value(u"FORM"_qs).toString(), T::specialistStored());
        // The first row of a listed-twice code takes the later row's changed price and price.
        QCOMPARE(list[2].value(u"SALE"_qs).toLongLong(), 1100);
        QCOMPARE(list[2].value(u"SALTOT"_qs).toLongLong(), 1200);
        QCOMPARE(list[3].value(u"FORM"_qs).toString(), u"-"_qs); // empty condition
    }

    void probeCodeTwiceKeepsTheList()
    {
        DbFixture fx;
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\") VALUES ('00001', 'p1', 1), ('00001', 'p2', 2), ('12345', 'a', 9), ('12345', 'b', 8)"));
        const LoadResult r = loadHealthServicesWorkbook(fixture("health.xls"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(!r.reloaded);
        const auto list = priceList();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[0].value(u"SALTOT"_qs).toLongLong(), 1); // filled from SALE
        QCOMPARE(list[2].value(u"NAME1"_qs).toString(), u"a"_qs);
        QCOMPARE(list[2].value(u"SALTOT"_qs).toLongLong(), 1200);
        QCOMPARE(list[2].value(u"SALE"_qs).toLongLong(), 1100);
        QCOMPARE(list[3].value(u"SALTOT"_qs).toLongLong(), 8);
    }

    void coverageConditionMapping_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("specialist") << T::specialist() << T::specialistStored();
        QTest::newRow("domestic") << T::domestic1() << u"-"_qs;
        QTest::newRow("domestic two spaces") << T::domestic2() << u"-"_qs;
        QTest::newRow("empty") << QString() << u"-"_qs;
        QTest::newRow("other") << T::nonInsured1() << T::nonInsured1();
    }
    void coverageConditionMapping()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(mapCoverageCondition(in), out);
    }

    void freeSaleOfCodedItems()
    {
        DbFixture fx;
        const qint64 coded = item(u"A"_qs, u"12345"_qs, u"x"_qs);
        const qint64 none = item(u"B"_qs, u"0"_qs, u"x"_qs);
        QCOMPARE(setFreeSaleOfCodedItems(u"700"_qs), 1);
        QCOMPARE(column(coded, "SALE").toString(), u"700"_qs);
        QCOMPARE(column(none, "SALE").toString(), u"0"_qs);
    }

    void nationalCodeTransfer_data() { test::addEngineRows(); }
    void nationalCodeTransfer()
    {
        DbFixture fx(test::engineFromData());
        const qint64 a = item(u"A"_qs, u"111"_qs, u"x"_qs);
        const qint64 b = item(u"B"_qs, u"111"_qs, u"x"_qs);
        const qint64 noGeneric = item(u"C"_qs, u"0"_qs, u"x"_qs);
        const qint64 exhausted = item(u"D"_qs, u"222"_qs, u"x"_qs);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD10\" = 'OLD' WHERE \"COD1\" = ?"), {exhausted});
        db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"GenericCode\", \"RxCode\", \"IRC\", \"a1\") VALUES "
                                "('111', 'RX1', 'IRC1', '0'), ('111', 'RX2', 'IRC2', '0'), ('111', 'RX3', 'IRC3', '0'), "
                                "('222', 'RX9', 'IRC9', '1'), ('0', 'RX0', 'IRC0', '0')"));
        QCOMPARE(transferNationalCodes(), 2);
        QCOMPARE(column(a, "BARCOD10").toString(), u"RX1"_qs);
        QCOMPARE(column(a, "BARCOD9").toString(), u"IRC1"_qs);
        QCOMPARE(column(b, "BARCOD10").toString(), u"RX2"_qs);
        QCOMPARE(column(noGeneric, "BARCOD10").toString(), u"-"_qs);
        QCOMPARE(column(exhausted, "BARCOD10").toString(), u"OLD"_qs);
        QCOMPARE(countRows(nationalListByMark(u"1"_qs)), 3);
        QCOMPARE(rows(nationalListByMark(u"0"_qs)).size(), 2);
        QCOMPARE(countRows(itemsWithNationalCode()), 3);
        QCOMPARE(countRows(itemsWithoutNationalCode()), 0);

        QCOMPARE(resetNationalCodes(u"-"_qs), 4);
        QCOMPARE(countRows(itemsWithoutNationalCode()), 3);
        QCOMPARE(column(a, "BARCOD8").toString(), u"-"_qs);
        QCOMPARE(countRows(exactSearch(ExactColumn::COD5, u"111"_qs)), 2);
        QCOMPARE(countRows(nationalListByGenericCode(u"111"_qs)), 3);
        QCOMPARE(countRows(itemsByNamePrefix(u"a"_qs)), 1);
    }

    void stockPanelRecomputesTotals_data() { test::addEngineRows(); }
    void stockPanelRecomputesTotals()
    {
        DbFixture fx(test::engineFromData());
        const qint64 code = item(u"A"_qs, u"1"_qs, u"x"_qs);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO1\" = 5, \"SUPDRU\" = 2, \"DR3\" = 1, \"SUPSTO\" = 99, "
                                "\"STODRU\" = 99, \"DRTOTA\" = 99, \"SUPPLY\" = 99 WHERE \"COD1\" = ?"),
                 {code});
        saveStockCounters(code, {{u"STO1"_qs, Quantity::fromUnits(8)}, {u"DR7"_qs, Quantity::fromHundredths(150)}});
        QCOMPARE(column(code, "STO1").toDouble(), 8.0);
        QCOMPARE(column(code, "SUPSTO").toDouble(), 8.0);
        QCOMPARE(column(code, "STODRU").toDouble(), 10.0);
        QCOMPARE(column(code, "DRTOTA").toDouble(), 2.5);
        QCOMPARE(column(code, "SUPPLY").toDouble(), 12.5);
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveStockCounters(code, {{u"SUPPLY"_qs, Quantity::fromUnits(1)}}));
        QCOMPARE(column(code, "SUPPLY").toDouble(), 12.5);
    }

    void producerList()
    {
        DbFixture fx;
        db::exec(QStringLiteral("INSERT INTO \"CPRODUD\" (\"NUME\") VALUES ('Zahravi'), ('Daru Pakhsh'), ('darou 100%')"));
        QCOMPARE(rows(allProducers()).first().value(u"NUME"_qs).toString(), u"darou 100%"_qs); // without case
        QCOMPARE(countRows(producersByPrefix(u"DAR"_qs)), 2);
        QCOMPARE(countRows(producersByPrefix(u"darou 100%"_qs)), 1);
        QCOMPARE(countRows(producersByPrefix(u"dar%"_qs)), 0);
        QCOMPARE(producersByPrefix(QString()).kind, Search::Kind::Keep);
    }

    void doseTextWording()
    {
        QCOMPARE(doseText(u"8"_qs, u"1"_qs, DoseUnit::Count),
                 T::every() + u" 8 "_qs + T::hours() + u" 1 "_qs + T::unitCount());
        QVERIFY(doseText(u"8"_qs, u"1"_qs, DoseUnit::Times).contains(u"1  "_qs + T::unitTimes().trimmed()));
        QCOMPARE(doseText({}, {}, DoseUnit::Drop), T::every() + u"  "_qs + T::hours() + u"  "_qs + T::unitDrop());
    }

    void doseTextsByCodeAndByMark_data() { test::addEngineRows(); }
    void doseTextsByCodeAndByMark()
    {
        DbFixture fx(test::engineFromData());
        const qint64 a = item(u"A"_qs, u"123"_qs, u"x"_qs);
        const qint64 b = item(u"B"_qs, u"12345"_qs, u"x"_qs);
        const qint64 other = item(u"C"_qs, u"99"_qs, u"x"_qs);
        const qint64 zero = item(u"D"_qs, u"0"_qs, u"x"_qs);
        const qint64 zeroPrefixed = item(u"E"_qs, u"0456"_qs, u"x"_qs);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 1"));

        QCOMPARE(writeDoseTextByCode(u"123"_qs, u"t1"_qs), 2);
        QCOMPARE(column(a, "STAGE").toString(), u"t1"_qs);
        QCOMPARE(column(b, "STAGE").toString(), u"t1"_qs);
        QCOMPARE(column(other, "STAGE").toString(), u"-"_qs);
        QCOMPARE(writeDoseTextByCode(u"0"_qs, u"t0"_qs), 1); // exact: not every code starting with 0
        QCOMPARE(column(zero, "STAGE").toString(), u"t0"_qs);
        QCOMPARE(column(zeroPrefixed, "STAGE").toString(), u"-"_qs);
        QCOMPARE(writeDoseTextByCode(QString(), u"t"_qs), 0);

        setDoseMark(other, true);
        setDoseMark(zeroPrefixed, true);
        setDoseMark(zeroPrefixed, false);
        QCOMPARE(countRows(markedItems()), 1);
        QCOMPARE(writeDoseTextToMarked(u"t2"_qs), 1);
        QCOMPARE(column(other, "STAGE").toString(), u"t2"_qs);
        QCOMPARE(column(other, "SUPDRU").toDouble(), 1.0); // the mark is not a stock counter
        QCOMPARE(countRows(markedItems()), 0);
        const auto left = rows(itemsWithoutDoseText());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().value(u"COD1"_qs).toLongLong(), zeroPrefixed);

        db::exec(QStringLiteral("UPDATE \"D\" SET \"GROHKA\" = ?"), {T::drugGroup()});
        const auto next = rows(itemsAfter(b, T::drugGroup()));
        QCOMPARE(next.size(), 3);
        QCOMPARE(next.first().value(u"COD1"_qs).toLongLong(), other);

        QCOMPARE(clearControlCodesAndDoseTexts(), 5);
        QCOMPARE(countRows(itemsWithoutDoseText()), 5);
    }

    void insuranceLists()
    {
        DbFixture fx;
        item(u"A"_qs, u"1"_qs, T::nonInsured1());
        item(u"B"_qs, u"2"_qs, u"Tamin"_qs);
        item(u"C"_qs, u"3"_qs, u"-"_qs);
        QCOMPARE(insuranceList({}, {}, {}, QString(), true).kind, Search::Kind::Keep);
        QCOMPARE(countRows(insuranceList({}, {}, {}, T::nonInsured1(), true)), 2);
        QCOMPARE(countRows(insuranceList({}, {}, {}, T::nonInsured1(), false)), 1);
        QCOMPARE(countRows(insuredItems()), 2);
        QCOMPARE(countRows(nonInsuredNonCosmeticItems()), 1);
    }
};

TARVAN_TEST(SidePanelsTest)

} // namespace side_panels_test
} // namespace

#include "side_panels_test.moc"
