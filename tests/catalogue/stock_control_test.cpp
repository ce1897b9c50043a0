// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/order_planning.h"
#include "catalogue/stock_control.h"
#include "catalogue/stock_reports.h"
#include "catalogue/stock_taking.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "stock_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_control_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;
using tarvan::test::documentRow;
using tarvan::test::insertRow;
using tarvan::test::prescription;

void line(qint64 number, qint64 code, const QString &day, const QString &quantity, qint64 sale)
{
    insertRow(u"C22"_s, {{u"NUMFA"_s, number}, {u"COD1"_s, code}, {u"TARIKH"_s, day}, {u"SAAT"_s, u"11:00:00"_s},
                      {u"NAMBER"_s, quantity}, {u"SALE"_s, sale}, {u"SALE1"_s, sale}, {u"AKHTEL"_s, 0},
                      {u"MOSHAB"_s, u"-"_s}, {u"NUMEBK"_s, u"12"_s}, {u"NUMEBB"_s, u"34"_s}});
}

QString counter(qint64 code, const QString &column)
{
    return Quantity::fromVariant(db::scalar(u"SELECT %1 FROM \"D\" WHERE \"COD1\" = ?"_s.arg(db::quoted(column)),
                                            {code}))
        .value_or(Quantity())
        .toDisplayString();
}

class StockControlTest : public QObject
{
    Q_OBJECT

private slots:
    void reconciliation_data() { test::addEngineRows(); }
    void reconciliation()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"AMOXICILLIN"_s);
        const qint64 idle = test::insertItem(u"IDLE"_s);
        db::exec(u"UPDATE \"D\" SET \"STO2\" = 4, \"STO3\" = 6, \"DR1\" = 3 WHERE \"COD1\" = ?"_s, {a});
        db::exec(u"UPDATE \"D\" SET \"SUPDRU\" = 7, \"SUPPLY\" = 7 WHERE \"COD1\" = ?"_s, {idle});
        documentRow(u"FA2-2"_s, a, u"1402/02/01"_s, u"10"_s, 1000, u"داروخانه"_s);
        documentRow(u"FA2-2"_s, a, u"1402/02/01"_s, u"20"_s, 1200, u"انبار1"_s);
        prescription(1, u"آزاد"_s, u"1402/02/05"_s);
        line(1, a, u"1402/02/05"_s, u"3"_s, 2000);
        prescription(2, u"مرجوعي100"_s, u"1402/02/06"_s);
        line(2, a, u"1402/02/06"_s, u"1"_s, 2000);
        // Returned to the supplier out of the store, not the pharmacy.
        documentRow(u"BA2-2"_s, a, u"1402/02/07"_s, u"5"_s, 1200, u"انبار1"_s);
        insertRow(u"M2"_s, {{u"NUMFA"_s, 1}, {u"TARIKH"_s, u"1402/03/01"_s}});
        insertRow(u"M22"_s, {{u"NUMFA"_s, 1}, {u"COD1"_s, a}, {u"NAMBER"_s, u"2"_s}, {u"ANTGAL"_s, u"انبار1"_s},
                          {u"1ANTGA"_s, u"داروخانه"_s}});
        // Outside the period.
        documentRow(u"FA2-2"_s, a, u"1403/01/01"_s, u"50"_s, 900, u"داروخانه"_s);

        StockControlParams p;
        p.toDate = u"1402/12/29"_s; // an empty start reaches the first document
        p.usable = u"دارد"_s;
        StockControlResult r = computeStockControl(p);
        QCOMPARE(r.rows.size(), 1);
        const StockControlRow &s = r.rows.first();
        QCOMPARE(s.code, a);
        QCOMPARE(s.kharid1, 10);
        QCOMPARE(s.kharid2, 20);
        QCOMPARE(s.forush, 3);
        QCOMPARE(s.marjuee, 1);
        QCOMPARE(s.bKharid, 5);
        QCOMPARE(s.mojudi1, 10); // 10 - 3 + 1, plus 2 moved in
        QCOMPARE(s.mojudi2, 13); // 20 - 5, less 2 moved out
        QCOMPARE(s.lastKfi, Rials(900)); // the latest purchase of all, even after the period
        QCOMPARE(s.lastFfi, Rials(2000));
        QCOMPARE(s.fSud, Rials(3 * 2000 - 3 * 1200));
        QCOMPARE(r.sumBuyWorth, Rials(900 * 23));
        QCOMPARE(r.sumFactorWorth, Rials(2000 * 23));
        QCOMPARE(r.sumSudPerMojudi, Rials(1100 * 23));
        QCOMPARE(r.sumFSud, Rials(2400));

        p.withDetail = true;
        StockControlResult detailed = computeStockControl(p);
        QCOMPARE(detailed.rows.size(), 6);
        QCOMPARE(detailed.rows.last().ord, 1);
        QCOMPARE(detailed.sumBuyWorth, r.sumBuyWorth);
        QCOMPARE(detailed.sumSudPerMojudi, r.sumSudPerMojudi);

        // Out of the stock bounds: gone from the result and not corrected.
        StockControlParams bounded = p;
        bounded.toVal = 12;
        QCOMPARE(computeStockControl(bounded).rows.size(), 0);

        QCOMPARE(applyStockCorrection(p), 1);
        QCOMPARE(counter(a, u"SUPDRU"_s), u"10"_s);
        QCOMPARE(counter(a, u"STO1"_s), u"13"_s);
        QCOMPARE(counter(a, u"STO2"_s), u"4"_s);
        QCOMPARE(counter(a, u"STO3"_s), u"6"_s);
        QCOMPARE(counter(a, u"SUPSTO"_s), u"23"_s);
        QCOMPARE(counter(a, u"STODRU"_s), u"33"_s);
        QCOMPARE(counter(a, u"DRTOTA"_s), u"3"_s);
        QCOMPARE(counter(a, u"SUPPLY"_s), u"36"_s);
        QCOMPARE(counter(idle, u"SUPDRU"_s), u"7"_s);
        QCOMPARE(counter(idle, u"SUPPLY"_s), u"7"_s);
    }

    void runningPrices_data() { test::addEngineRows(); }
    void runningPrices()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"SOLD FIRST"_s);
        // Sold before any purchase: the whole sale value is profit; never bought at all
        // afterwards in range, but a later purchase sets the running price.
        prescription(1, u"آزاد"_s, u"1402/01/10"_s);
        line(1, a, u"1402/01/10"_s, u"2"_s, 500);
        prescription(2, u"مرجوعي50"_s, u"1402/01/11"_s); // not a return kind: counts as a sale
        line(2, a, u"1402/01/11"_s, u"1.5"_s, 600);
        StockControlParams p;
        p.toDate = u"1402/12/29"_s;
        StockControlResult r = computeStockControl(p);
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows.first().forush, 4); // 2 + 1.5 rounded to 2
        QCOMPARE(r.rows.first().fSud, Rials(2 * 500 + 2 * 600));
        QCOMPARE(r.rows.first().lastKfi, Rials(0));
        QCOMPARE(r.rows.first().buyWorth, Rials(0));
        QCOMPARE(r.rows.first().sudPerMojudi, r.rows.first().factorWorth);
    }

    void planningRule_data()
    {
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("orderCoef");
        QTest::addColumn<QString>("orderMethod");
        QTest::addColumn<QString>("minCoef");
        QTest::addColumn<QString>("minMethod");
        QTest::addColumn<QString>("mintot");
        QTest::addColumn<QString>("sefaresh");
        const QString mul = u"ضرب"_s;
        const QString div = u"تقسيم"_s;
        QTest::newRow("7 times 2") << "7" << "2" << mul << "2" << mul << "14" << "14";
        QTest::newRow("5 keeps order") << "5" << "2" << mul << "2" << mul << "10" << "5";
        QTest::newRow("below coefficient") << "1" << "2" << mul << "2" << mul << "5" << "5";
        QTest::newRow("7 div 2") << "7" << "2" << div << "2" << div << "3" << "3";
        QTest::newRow("no sales") << "" << "2" << mul << "2" << mul << "5" << "5";
        QTest::newRow("5.75 is 5") << "5.75" << "3" << mul << "1" << mul << "5" << "5";
        QTest::newRow("order 1.9 is 1") << "7" << "1.9" << mul << "1" << mul << "7" << "7";
        QTest::newRow("empty reads 1") << "7" << "" << mul << "" << mul << "7" << "7";
        QTest::newRow("fraction not reached") << "1" << "1" << mul << "1.5" << mul << "5" << "1";
        QTest::newRow("min not a number") << "7" << "1" << mul << "x" << mul << "!" << "";
        QTest::newRow("min fraction reached") << "7" << "1" << mul << "1.5" << mul << "!" << "";
        QTest::newRow("order div zero") << "7" << "0" << div << "1" << mul << "!" << "";
        QTest::newRow("min div zero") << "7" << "1" << mul << "0" << div << "!" << "";
    }
    void planningRule()
    {
        QFETCH(QString, sales);
        QFETCH(QString, orderCoef);
        QFETCH(QString, orderMethod);
        QFETCH(QString, minCoef);
        QFETCH(QString, minMethod);
        QFETCH(QString, mintot);
        QFETCH(QString, sefaresh);
        const PlanningInput in{{}, {}, orderCoef, orderMethod, minCoef, minMethod};
        const PlanStep step = planItem(sales.isEmpty() ? std::nullopt : Quantity::parse(sales), in);
        if (mintot == u"!"_s) {
            QVERIFY(!step.values);
            QVERIFY(!step.error.isEmpty());
            return;
        }
        QVERIFY(step.values);
        QCOMPARE(step.values->mintot, mintot);
        QCOMPARE(step.values->sefaresh, sefaresh);
    }

    void planningRun_data() { test::addEngineRows(); }
    void planningRun()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 used = test::insertItem(u"USED"_s);
        const qint64 unused = test::insertItem(u"UNUSED"_s);
        const qint64 quiet = test::insertItem(u"QUIET"_s);
        db::exec(u"UPDATE \"D\" SET \"USABLE\" = ? WHERE \"COD1\" = ?"_s, {u"ندارد"_s, unused});
        prescription(1, u"آزاد"_s, u"1402/05/01"_s);
        line(1, used, u"1402/05/01"_s, u"4"_s, 100);
        line(1, used, u"1402/05/02"_s, u"3.5"_s, 100);
        line(1, unused, u"1402/05/02"_s, u"30"_s, 100);
        line(1, used, u"1402/07/01"_s, u"100"_s, 100); // after the period

        PlanningInput in{u"1402/05/01"_s, u"1402/05/31"_s, u"2"_s, u"ضرب"_s, u"0"_s, u"تقسيم"_s};
        PlanningOutcome failed = runOrderPlanning(in);
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(counter(used, u"MINDUR"_s), u"1"_s); // nothing written, not even the reset

        in.minimumCoefficient = u"2"_s;
        in.minimumMethod = u"ضرب"_s;
        PlanningOutcome ok = runOrderPlanning(in);
        QVERIFY(ok.ok);
        QCOMPARE(ok.planned, 2);
        QCOMPARE(counter(used, u"MINTOT"_s), u"14"_s); // 7.5 cut to 7
        QCOMPARE(counter(used, u"SEFARESH"_s), u"14"_s);
        QCOMPARE(counter(unused, u"MINTOT"_s), u"5"_s);
        QCOMPARE(counter(unused, u"SEFARESH"_s), u"5"_s);
        QCOMPARE(counter(quiet, u"MINTOT"_s), u"5"_s);
        for (qint64 code : {used, unused, quiet})
            QCOMPARE(counter(code, u"MINDUR"_s), u"5"_s);
    }

    void stockTaking_data() { test::addEngineRows(); }
    void stockTaking()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"A"_s);
        const qint64 b = test::insertItem(u"B"_s);
        const qint64 off = test::insertItem(u"OFF"_s);
        db::exec(u"UPDATE \"D\" SET \"USABLE\" = ? WHERE \"COD1\" = ?"_s, {u"ندارد"_s, off});
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 12.5 WHERE \"COD1\" = ?"_s, {a});
        QCOMPARE(resetStockTaking(), 0);
        QVERIFY(saveStockBeforeCount());
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"D1\""_s).toInt(), 2);
        QVERIFY(!saveStockBeforeCount()); // a second copy is refused until reset
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"D1\""_s).toInt(), 2);

        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 10 WHERE \"COD1\" = ?"_s, {a});
        db::exec(u"DELETE FROM \"D\" WHERE \"COD1\" = ?"_s, {b});
        QCOMPARE(saveStockAfterCount(), 1);
        const auto copied = [](qint64 code, const char *column) {
            return db::scalar(u"SELECT %1 FROM \"D1\" WHERE \"COD1\" = ?"_s.arg(db::quoted(QString::fromLatin1(column))),
                              {QString::number(code)})
                .toString();
        };
        QCOMPARE(copied(a, "SUPPLY"), u"12.50"_s);
        QCOMPARE(copied(a, "SUPPLY1"), u"10"_s);
        QVERIFY(copied(b, "SUPPLY1").isEmpty());
        QCOMPARE(copied(a, "NAME1"), u"A"_s);

        writeStockReportHeader(u"Pharmacy"_s, u"1402/01/01"_s, u"همه"_s, u"op one"_s);
        const reporting::ReportData data = stockTakingReportData(u"op one"_s);
        QCOMPARE(data.rows.size(), 2);
        QCOMPARE(data.headers.value(u"DPRIN1"_s).size(), 1);

        QCOMPARE(resetStockTaking(), 2);
        QVERIFY(saveStockBeforeCount());
    }

    void turnover_data() { test::addEngineRows(); }
    void turnover()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 even = test::insertItem(u"EVEN"_s);
        const qint64 odd = test::insertItem(u"ODD"_s);
        const qint64 zero = test::insertItem(u"ZERO"_s);
        const qint64 unsold = test::insertItem(u"UNSOLD"_s);
        documentRow(u"FA2-2"_s, even, u"1402/01/05"_s, u"2"_s, 1000, u"داروخانه"_s);
        documentRow(u"FA2-2"_s, even, u"1402/01/06"_s, u"2"_s, 2001, u"داروخانه"_s); // 1500.5
        documentRow(u"FA2-2"_s, odd, u"1402/01/05"_s, u"1"_s, 2001, u"داروخانه"_s);
        documentRow(u"FA2-2"_s, odd, u"1402/01/05"_s, u"1"_s, 3002, u"داروخانه"_s); // 2501.5
        documentRow(u"FA2-2"_s, zero, u"1402/01/05"_s, u"2"_s, 1000, u"داروخانه"_s);
        documentRow(u"FA2-2"_s, zero, u"1402/01/05"_s, u"-2"_s, 1000, u"داروخانه"_s);
        prescription(1, u"آزاد"_s, u"1402/01/07"_s);
        line(1, even, u"1402/01/07"_s, u"3"_s, 700);
        line(1, zero, u"1402/01/07"_s, u"1"_s, 700);
        line(1, zero, u"1402/01/07"_s, u"-1"_s, 700);
        // Another operator's rows stay.
        db::exec(u"INSERT INTO \"DPRIN5\" (\"OPRATO\", \"COD1\") VALUES ('other', '1')"_s);

        QCOMPARE(buildTurnover({u"1402/01/01"_s, u"1402/01/31"_s, u"1402/02/01"_s, u"P"_s, u"op"_s}), 3);
        const auto value = [](const char *table, qint64 code, const char *column) {
            return db::scalar(u"SELECT %1 FROM %2 WHERE \"COD1\" = ? AND \"OPRATO\" = 'op'"_s.arg(
                                  db::quoted(QString::fromLatin1(column)), db::quoted(QString::fromLatin1(table))),
                              {QString::number(code)})
                .toString();
        };
        QCOMPARE(value("DPRIN5", even, "BUYTOT"), u"1500"_s);
        QCOMPARE(value("DPRIN5", even, "NUMBER"), u"4"_s);
        QCOMPARE(value("DPRIN5", odd, "BUYTOT"), u"2502"_s);
        QCOMPARE(value("DPRIN5", zero, "BUYTOT"), u"0"_s);
        QCOMPARE(value("DPRIN6", even, "SALTOT"), u"700"_s);
        QCOMPARE(value("DPRIN6", zero, "SALTOT"), u"0"_s);
        QCOMPARE(value("DPRIN6", unsold, "NUMBER"), u"0"_s);
        QCOMPARE(db::scalar(u"SELECT \"HAGHFA\" FROM \"DPRIN4\" WHERE \"OPRATO\" = 'op'"_s).toString(), u"500"_s);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"DPRIN5\" WHERE \"OPRATO\" = 'other'"_s).toInt(), 1);
    }

    void movementCard_data() { test::addEngineRows(); }
    void movementCard()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"CARD"_s);
        documentRow(u"FA2-2"_s, a, u"1402/01/05"_s, u"2"_s, 1000, u"داروخانه"_s);
        documentRow(u"BA2-2"_s, a, u"1402/01/06"_s, u"1"_s, 1000, u"داروخانه"_s);
        prescription(77, u"آزاد"_s, u"1402/01/07"_s);
        line(77, a, u"1402/01/07"_s, u"1"_s, 700);
        insertRow(u"AA22"_s, {{u"NUMFA"_s, 5}, {u"COD1"_s, a}, {u"TARIKH"_s, u"1402/01/08"_s}, {u"NAMBER"_s, u"1"_s},
                           {u"SALE"_s, 900}, {u"N"_s, u"Ali"_s}, {u"NK"_s, u"Rezaei"_s}});
        QCOMPARE(buildMovementCard({QString::number(a), u""_s, u"1402/01/31"_s, u"t"_s, u"P"_s, u"op"_s}), 4);
        const reporting::ReportData data = movementCardData(u"op"_s);
        QCOMPARE(data.rows.size(), 4);
        QCOMPARE(data.rows.at(1).value(u"SALUNI"_s).toString(), u"1000"_s); // return price in the sale columns
        QCOMPARE(data.rows.at(2).value(u"NAME3"_s).toString(), u"77"_s);
        QCOMPARE(data.rows.at(2).value(u"NUMEFR"_s).toString(), u"12 34"_s);
        QCOMPARE(data.rows.at(3).value(u"NUMEFR"_s).toString(), u"Ali Rezaei"_s);
        const QList<QVariantMap> item = data.headers.value(u"item"_s);
        QCOMPARE(item.size(), 1);
        QCOMPARE(item.first().value(u"COD1"_s).toLongLong(), a);
        QCOMPARE(item.first().value(u"NAME1"_s).toString(), u"CARD"_s);
        QCOMPARE(buildMovementCard({QString::number(a), u"1403/01/01"_s, u"1403/01/31"_s, u"t"_s, u"P"_s, u"op"_s}), 0);
        QCOMPARE(movementCardData(u"op"_s).headers.value(u"DPRIN3"_s).size(), 1);
    }
};

TARVAN_TEST(StockControlTest)

} // namespace stock_control_test
} // namespace

#include "stock_control_test.moc"
