// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's reports and the goods-in-prescriptions sums against a database: what each
// report writes, stamps and hands to the viewer.
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/prescription_reports.h"
#include "data_fixture.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_reports_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::purchase;
using tarvan::test::DbFixture;

const QString Me = QStringLiteral("AHMADI ALI ali");
const QString Other = QStringLiteral("KARIMI SARA sara");
const ReportStamp Stamp{Me, QStringLiteral(u"داروخانه شفا"), QStringLiteral("1402/05/01")};

void prescription(qint64 number, const QString &saleType = QStringLiteral("OTC"), const QString &paid = QStringLiteral("-"))
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"DRYFT\", \"OPRATO\", \"NUMEBK\", "
                            "\"NUMEBB\", \"NUMBEM\", \"NUMEPZ\") VALUES (?, ?, ?, ?, 'x', 'ALI', 'REZAEI', '123', 'DR')"),
             {number, number, saleType, paid});
}

void line(qint64 number, qint64 code, const QString &date, const QString &quantity, qint64 total,
          const QString &saleType = QStringLiteral("OTC"), const QString &similar = QStringLiteral("-"),
          const QString &name = QStringLiteral("ITEM"))
{
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALTOT\", "
                            "\"SAHMSA\", \"NOEFRO\", \"MOSHAB\", \"TARIKH\", \"TARIK1\", \"OPRATO\") "
                            "VALUES (?, 1, ?, ?, ?, ?, 0, ?, ?, ?, ?, 'x')"),
             {number, code, name, quantity, total, saleType, similar, date,
              QString(date).remove(QLatin1Char('/')).toLongLong()});
}

void item(qint64 code, const QString &inUse, const QString &supply, const QString &minimum,
          const QVariant &producer = QStringLiteral("-"))
{
    db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"USABLE\", \"SUPPLY\", \"MINTOT\", \"PRODUC\") "
                            "VALUES (?, 'ITEM', ?, ?, ?, ?)"),
             {code, inUse, supply, minimum, producer});
}

QStringList column(const QString &sql, const QVariantList &params = {})
{
    QStringList values;
    QSqlQuery q = db::exec(sql, params);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

QStringList rowsAsText(const QList<QVariantMap> &rows, const QStringList &columns)
{
    QStringList out;
    for (const QVariantMap &row : rows) {
        QStringList cells;
        for (const QString &c : columns)
            cells << row.value(c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

class PrescriptionReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void editStateTitle_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString() << QStringLiteral(u"همه نسخه ها");
        QTest::newRow("edited") << QStringLiteral(u"ويرايش") << QStringLiteral(u"نسخه هاي ويرايش شده");
        QTest::newRow("not edited, two blanks") << QStringLiteral(u"عدم ويرايش") << QStringLiteral(u"نسخه هاي ويرايش  نشده");
        QTest::newRow("other text keeps the last") << QStringLiteral("xyz") << QStringLiteral("LAST");
    }
    void editStateTitle()
    {
        QFETCH(QString, choice);
        QFETCH(QString, title);
        QCOMPARE(dispensing::editStateTitle(choice, QStringLiteral("LAST")), title);
    }

    void reportDates()
    {
        QCOMPARE(slashedReportDate(QStringLiteral("14020131")), QStringLiteral("1402/01/31"));
        QCOMPARE(slashedReportDate(QStringLiteral("1402013")), QString());
        QCOMPARE(slashedReportDate(QString()), QString());
    }

    // The listed prescriptions, and only they, carry the operator; the operator's old header
    // goes, another operator's stays; the data follows the browser's order.
    void prescriptionsReportStampsTheListedRows_data() { test::addEngineRows(); }
    void prescriptionsReportStampsTheListedRows()
    {
        DbFixture fixture(test::engineFromData());
        for (qint64 n : {1, 2, 3})
            prescription(n);
        db::exec(QStringLiteral("INSERT INTO \"CPRIN2\" (\"OPRATO\", \"NOESAN\") VALUES (?, 'old'), (?, 'theirs')"), {Me, Other});

        const reporting::ReportData data = prescriptionsReport({3, 1}, QStringLiteral("T"), QStringLiteral("-"), Stamp);

        QCOMPARE(column(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\" WHERE \"OPRATO\" = ? ORDER BY \"NUMFA\""), {Me}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        QCOMPARE(column(QStringLiteral("SELECT \"OPRATO\" FROM \"C2\" WHERE \"NUMFA\" = 2")), QStringList{QStringLiteral("x")});
        QCOMPARE(rowsAsText(data.rows, {QStringLiteral("NUMFA")}), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
        const auto header = data.headers.value(QStringLiteral("CPRIN2"));
        QCOMPARE(rowsAsText(header, {QStringLiteral("NBE"), QStringLiteral("OPRATO"), QStringLiteral("NOESAN"),
                                     QStringLiteral("NOEFRO"), QStringLiteral("TARIKG")}),
                 QStringList{Stamp.pharmacyName + QStringLiteral(u"|") + Me + QStringLiteral(u"|T|-|1402/05/01")});
        QCOMPARE(column(QStringLiteral("SELECT \"NOESAN\" FROM \"CPRIN2\" ORDER BY \"PRIMAR\"")),
                 (QStringList{QStringLiteral("theirs"), QStringLiteral("T")}));
        QCOMPARE(rowsAsText(summaryReport({2, 3, 1}).rows, {QStringLiteral("NUMFA")}),
                 (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    }

    // Both days of the range count; lines outside keep their stamp; the header's dates come
    // from the boxes, empty for a partly typed one.
    void salesReportOverAnInclusiveRange_data() { test::addEngineRows(); }
    void salesReportOverAnInclusiveRange()
    {
        DbFixture fixture(test::engineFromData());
        prescription(1);
        const QStringList days{QStringLiteral("1401/12/29"), QStringLiteral("1402/01/01"), QStringLiteral("1402/01/15"),
                               QStringLiteral("1402/01/31"), QStringLiteral("1402/02/01")};
        for (const QString &d : days)
            line(1, 7, d, QStringLiteral("1"), 100);

        reporting::ReportData data = salesReport(QStringLiteral("14020101"), QStringLiteral("14020131"), Stamp);
        QCOMPARE(rowsAsText(data.rows, {QStringLiteral("TARIKH")}), days.mid(1, 3));
        QCOMPARE(column(QStringLiteral("SELECT \"TARIKH\" FROM \"C22\" WHERE \"OPRATO\" = ? ORDER BY \"TARIKH\""), {Me}),
                 days.mid(1, 3));
        QCOMPARE(rowsAsText(data.headers.value(QStringLiteral("CPRIN3")),
                            {QStringLiteral("TARKH1"), QStringLiteral("TARKH2"), QStringLiteral("TARIKG"), QStringLiteral("OPRATO")}),
                 QStringList{QStringLiteral(u"1402/01/01|1402/01/31|1402/05/01|") + Me});

        data = salesReport(QString(), QString(), Stamp);
        QVERIFY(data.rows.isEmpty());
        data = salesReport(QStringLiteral("1402"), QStringLiteral("14020131"), Stamp);
        QCOMPARE(data.rows.size(), 3);
        QCOMPARE(rowsAsText(data.headers.value(QStringLiteral("CPRIN3")), {QStringLiteral("TARKH1"), QStringLiteral("TARKH2")}),
                 QStringList{QStringLiteral("|1402/01/31")});
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM \"CPRIN3\"")), QStringList{QStringLiteral("1")});
    }

    // One group of rows per item in use below its minimum: bought and dispensed (the purchase
    // day counts), a later purchase, never bought, neither, two purchases on one date.
    void shortageRowsPerItem_data() { test::addEngineRows(); }
    void shortageRowsPerItem()
    {
        DbFixture fixture(test::engineFromData());
        const QString inUse = QStringLiteral(u"دارد");
        item(1, inUse, QStringLiteral("1"), QStringLiteral("5"));
        item(2, inUse, QStringLiteral("0"), QStringLiteral("5"));
        item(3, inUse, QStringLiteral("0"), QStringLiteral("5"));
        item(4, inUse, QStringLiteral("0"), QStringLiteral("5"));
        item(5, inUse, QStringLiteral("0"), QStringLiteral("5"));
        item(6, QStringLiteral(u"ندارد"), QStringLiteral("0"), QStringLiteral("5"));
        item(7, inUse, QStringLiteral("5"), QStringLiteral("5"));

        purchase(10, 1, QStringLiteral("1402/03/10"), QStringLiteral("20"), 50, QStringLiteral("S1"));
        prescription(1);
        line(1, 1, QStringLiteral("1402/03/09"), QStringLiteral("9"), 0);
        line(1, 1, QStringLiteral("1402/03/10"), QStringLiteral("2"), 0);
        line(1, 1, QStringLiteral("1402/03/10"), QStringLiteral("1.5"), 0);
        line(1, 1, QStringLiteral("1402/03/12"), QStringLiteral("3"), 0);
        line(1, 1, QStringLiteral("1402/04/01"), QStringLiteral("1"), 0);

        purchase(11, 2, QStringLiteral("1402/01/05"), QStringLiteral("10"), 40, QStringLiteral("OLD"));
        purchase(12, 2, QStringLiteral("1402/02/05"), QStringLiteral("30"), 45, QStringLiteral("NEW"));
        line(1, 2, QStringLiteral("1402/01/20"), QStringLiteral("4"), 0);
        line(1, 2, QStringLiteral("1402/02/06"), QStringLiteral("6"), 0);

        line(1, 3, QStringLiteral("1401/11/01"), QStringLiteral("2"), 0);
        line(1, 3, QStringLiteral("1402/01/01"), QStringLiteral("5"), 0);

        purchase(14, 5, QStringLiteral("1402/02/02"), QStringLiteral("8"), 10, QStringLiteral("LOW"));
        purchase(15, 5, QStringLiteral("1402/02/02"), QStringLiteral("9"), 11, QStringLiteral("HIGH"));
        purchase(13, 5, QStringLiteral("1402/02/02"), QStringLiteral("7"), 12, QStringLiteral("LOWER"));

        // The zero-stock log and another operator's rows share the tables and stay.
        db::exec(QStringLiteral("INSERT INTO \"APRIN12\" (\"OPRATO\", \"TARIKG\", \"NBE\") VALUES ('LOG', '1402/01/01', '10:00')"));
        db::exec(QStringLiteral("INSERT INTO \"APRIN12\" (\"OPRATO\", \"TARIKG\") VALUES (?, 'old')"), {Me});
        db::exec(QStringLiteral("INSERT INTO \"APRIN13\" (\"COD1\", \"OPRATO\") VALUES ('99', ?), ('98', ?)"), {Me, Other});

        QList<int> bar;
        const ShortageReport report = shortageReport(Stamp, [&bar](int at) { bar << at; });
        QCOMPARE(report.items, 5);
        QCOMPARE(bar.first(), 100);
        QCOMPARE(bar.last(), 120);
        const QStringList columns{QStringLiteral("COD1"), QStringLiteral("NAMBER"), QStringLiteral("TARIKH"),
                                  QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"), QStringLiteral("NUMEFR"),
                                  QStringLiteral("NAMBE1"), QStringLiteral("OPRATO")};
        QCOMPARE(rowsAsText(report.data.rows, columns),
                 (QStringList{
                     QStringLiteral(u"1|20|1402/03/10|50|1000|S1|3.50|") + Me,
                     QStringLiteral(u"1|20|1402/03/10|50|1000|S1|3|") + Me,
                     QStringLiteral(u"1|20|1402/03/10|50|1000|S1|1|") + Me,
                     QStringLiteral(u"2|30|1402/02/05|45|1350|NEW|6|") + Me,
                     QStringLiteral(u"3|0|0000/00/00|0|0|-|2|") + Me,
                     QStringLiteral(u"3|0|0000/00/00|0|0|-|5|") + Me,
                     QStringLiteral(u"4|0|0000/00/00|0|0|-|0|") + Me,
                     QStringLiteral(u"5|9|1402/02/02|11|99|HIGH|0|") + Me,
                 }));
        QCOMPARE(column(QStringLiteral("SELECT \"OPRATO\" FROM \"APRIN12\" ORDER BY \"PRIMAR\"")),
                 (QStringList{QStringLiteral("LOG"), Me}));
        QCOMPARE(column(QStringLiteral("SELECT \"TARIKG\" FROM \"APRIN12\" WHERE \"OPRATO\" = ?"), {Me}),
                 QStringList{QStringLiteral("1402/05/01")});
        QCOMPARE(column(QStringLiteral("SELECT \"COD1\" FROM \"APRIN13\" WHERE \"OPRATO\" = ?"), {Other}),
                 QStringList{QStringLiteral("98")});

        // Nothing short: the header is written, the operator's rows go, no viewer.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = 100"));
        const ShortageReport none = shortageReport(Stamp);
        QCOMPARE(none.items, 0);
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM \"APRIN13\" WHERE \"OPRATO\" = ?"), {Me}),
                 QStringList{QStringLiteral("0")});
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM \"APRIN12\"")), QStringList{QStringLiteral("2")});
        QCOMPARE(rowsAsText(stockRequestReport(Stamp).rows, {QStringLiteral("NBE"), QStringLiteral("TARIKG")}),
                 QStringList{Stamp.pharmacyName + QStringLiteral(u"|1402/05/01")});
    }

    // The item's lines of the range, a similar drug left out; a fractional sum; returns by
    // the beginning of the sale type; the amount with the returns.
    void goodsSearchAndSums_data() { test::addEngineRows(); }
    void goodsSearchAndSums()
    {
        DbFixture fixture(test::engineFromData());
        prescription(1);
        prescription(2, QStringLiteral(u"مرجوعي30"));
        line(1, 12, QStringLiteral("1402/01/01"), QStringLiteral("2.5"), 1000);
        line(1, 12, QStringLiteral("1402/01/02"), QStringLiteral("1"), 400, QStringLiteral("OTC"), QStringLiteral(u"مشابه دارد"));
        line(2, 12, QStringLiteral("1402/01/03"), QStringLiteral("1"), -400, QStringLiteral(u"مرجوعي30"));
        line(2, 12, QStringLiteral("1402/01/04"), QStringLiteral("0.25"), -100, QStringLiteral(u"مرجوعي20 ويژه"));
        line(1, 12, QStringLiteral("1402/02/01"), QStringLiteral("7"), 7000);
        line(1, 123, QStringLiteral("1402/01/01"), QStringLiteral("7"), 7000);

        const GoodsQuery range{QStringLiteral("12"), QStringLiteral("1402/01/01"), QStringLiteral("1402/01/31")};
        QCOMPARE(rowsAsText(goodsLines(range), {QStringLiteral("TARIKH"), QStringLiteral("NUMBEM")}),
                 (QStringList{QStringLiteral("1402/01/01|123"), QStringLiteral("1402/01/03|123"),
                              QStringLiteral("1402/01/04|123")}));
        QCOMPARE(goodsLines({QStringLiteral("1"), range.from, range.to}).size(), 0);
        QCOMPARE(goodsLines({QStringLiteral("12a"), range.from, range.to}).size(), 0);
        QCOMPARE(goodsLines({QStringLiteral("12"), QStringLiteral("    /  /  "), QStringLiteral("    /  /  ")}).size(), 0);

        const GoodsSums sums = goodsSums(range);
        QCOMPARE(sums.total.toString(), QStringLiteral("3.75"));
        QCOMPARE(sums.returned.toString(), QStringLiteral("1.25"));
        QCOMPARE(sums.net.toString(), QStringLiteral("2.50"));
        QCOMPARE(sums.amount, std::optional<Rials>(500));
        QVERIFY(drawnAsReturn(QStringLiteral(u"مرجوعي30")));
        QVERIFY(!drawnAsReturn(QStringLiteral(u"مرجوعي20 ويژه")));

        const GoodsSums empty = goodsSums({QStringLiteral("12"), QString(), QString()});
        QVERIFY(empty.total.isZero() && empty.returned.isZero() && empty.net.isZero());
        QVERIFY(!empty.amount);
    }

    // One row per line of an unpaid prescription; each operator keeps a list of his own.
    void unpaidListPerOperator_data() { test::addEngineRows(); }
    void unpaidListPerOperator()
    {
        DbFixture fixture(test::engineFromData());
        prescription(1);
        prescription(2, QStringLiteral("OTC"), QStringLiteral("N"));
        prescription(3);
        line(1, 12, QStringLiteral("1402/01/01"), QStringLiteral("1"), 10);
        line(1, 12, QStringLiteral("1402/01/02"), QStringLiteral("1"), 10);
        line(2, 12, QStringLiteral("1402/01/02"), QStringLiteral("1"), 10);
        line(3, 12, QStringLiteral("1402/01/05"), QStringLiteral("1"), 10);
        line(3, 13, QStringLiteral("1402/01/05"), QStringLiteral("1"), 10);

        const QString from = QStringLiteral("1402/01/01"), to = QStringLiteral("1402/01/31");
        QCOMPARE(refillUnpaidList({QStringLiteral("13"), from, to}, Other), QList<qint64>{3});
        QCOMPARE(refillUnpaidList({QStringLiteral("12"), from, to}, Me), (QList<qint64>{1, 1, 3}));
        QCOMPARE(refillUnpaidList({QStringLiteral("12"), from, to}, Me), (QList<qint64>{1, 1, 3}));
        QCOMPARE(column(QStringLiteral("SELECT \"JAMTOT\" FROM \"CDRYFT\" WHERE \"OPRKEY\" = ?"), {Other}),
                 QStringList{QStringLiteral("3")});
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT \"OPRATO\" FROM \"CDRYFT\"")), QStringList{QStringLiteral("-")});
        QCOMPARE(refillUnpaidList({QStringLiteral("12"), QString(), QString()}, Me), QList<qint64>{});
    }

    // Totals per code and name for the producer, whatever blanks surround the stored or the
    // typed name; an empty producer finds blank names only (not the "-" of an item without
    // one); blank dates find nothing.
    void producerTotals_data() { test::addEngineRows(); }
    void producerTotals()
    {
        DbFixture fixture(test::engineFromData());
        const QString inUse = QStringLiteral(u"دارد");
        item(1, inUse, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral(u"  سينا دارو "));
        item(2, inUse, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral(u"سينا دارو"));
        item(3, inUse, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("   "));
        item(4, inUse, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-"));
        item(5, inUse, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("OTHER"));
        prescription(1);
        line(1, 1, QStringLiteral("1402/01/01"), QStringLiteral("1.5"), 1500, QStringLiteral("OTC"), QStringLiteral("-"), QStringLiteral("A"));
        line(1, 1, QStringLiteral("1402/01/31"), QStringLiteral("1"), 1000, QStringLiteral(u"مرجوعي30"),
             QStringLiteral(u"مشابه دارد"), QStringLiteral("A"));
        line(1, 1, QStringLiteral("1402/01/10"), QStringLiteral("2"), 2000, QStringLiteral("OTC"), QStringLiteral("-"), QStringLiteral("A2"));
        line(1, 2, QStringLiteral("1402/01/10"), QStringLiteral("3"), 3000000000LL);
        line(1, 2, QStringLiteral("1402/02/01"), QStringLiteral("9"), 9);
        line(1, 3, QStringLiteral("1402/01/10"), QStringLiteral("4"), 40);
        line(1, 4, QStringLiteral("1402/01/10"), QStringLiteral("5"), 50);
        line(1, 5, QStringLiteral("1402/01/10"), QStringLiteral("6"), 60);

        const auto text = [](const QList<ProducerRow> &rows) {
            QStringList out;
            for (const ProducerRow &r : rows)
                out << QStringLiteral("%1|%2|%3|%4").arg(r.code).arg(r.name, r.quantity.toString()).arg(r.amount.toString());
            return out;
        };
        QCOMPARE(text(producerSales(QStringLiteral(u" سينا دارو  "), QStringLiteral(" 1402/01/01"), QStringLiteral("1402/01/31 "))),
                 (QStringList{QStringLiteral("1|A|2.50|2500"), QStringLiteral("1|A2|2.00|2000"),
                              QStringLiteral("2|ITEM|3.00|3000000000")}));
        QCOMPARE(text(producerSales(QString(), QStringLiteral("1402/01/01"), QStringLiteral("1402/01/31"))),
                 QStringList{QStringLiteral("3|ITEM|4.00|40")});
        QVERIFY(producerSales(QStringLiteral(u"سينا دارو"), QStringLiteral("    /  /  "), QStringLiteral("    /  /  ")).isEmpty());
    }
};

TARVAN_TEST(PrescriptionReportsTest)

} // namespace prescription_reports_test
} // namespace

#include "prescription_reports_test.moc"
