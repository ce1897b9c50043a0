// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the stock lists print, read from the catalogue list's own search.
#include "catalogue/item_search.h"
#include "catalogue/stock_reports.h"
#include "catalogue/value_lists.h"
#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_list_rows_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using namespace Qt::StringLiterals;

// `count` items named "ITEM 1" .. "ITEM n", written in one statement.
void items(int count)
{
    db::exec(u"INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"GROHKA\", \"SUPDRU\", \"STO1\", \"SUPPLY\", \"BARCOD1\") "
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "SELECT 'ITEM ' || CAST(i AS TEXT), 'TAB', ?, i, 2, i + 2, '626' || CAST(i AS TEXT) FROM n"_s,
             {count, groups().at(0)});
}

QStringList names(const QList<QVariantMap> &rows)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << r.value(u"NAME1"_s).toString();
    return out;
}

QStringList names(const reporting::ReportTable &table)
{
    QStringList out;
    for (qsizetype i = 0; i < table.size(); ++i)
        out << table.row(i).value(u"NAME1"_s).toString();
    return out;
}

class StockListRowsTest : public QObject
{
    Q_OBJECT
private slots:
    // The printed columns only, in the list's order (here not the key's), with the very
    // values the list itself shows; the progress hears every step of rows read.
    void printedColumnsInTheListsOrder_data() { test::addEngineRows(); }
    void printedColumnsInTheListsOrder()
    {
        test::DbFixture fixture(test::engineFromData());
        const int count = 2 * StockListProgressStep + 5;
        items(count);
        const Search listed{Search::Kind::Query, u"SELECT * FROM \"D\" WHERE \"SUPDRU\" > ? ORDER BY \"NAME1\" DESC"_s, {2}};
        QList<int> heard;
        const reporting::ReportTable rows =
            stockListRows(listed, u"RadioButton4"_s, stockListColumns(), [&](int read) { heard << read; });

        const QList<QVariantMap> shown = catalogue::rows(listed);
        QCOMPARE(rows.size(), count - 2);
        QCOMPARE(names(rows), names(shown));
        const QStringList columns = stockListColumns();
        QCOMPARE(rows.columns, columns);
        for (int i : {0, 1, int(rows.size()) - 1}) {
            QCOMPARE(rows.rows.at(i).size(), columns.size());
            const QVariantMap row = rows.row(i);
            for (const QString &c : columns) {
                QVERIFY2(row.contains(c), qPrintable(c));
                QCOMPARE(row.value(c), shown.at(i).value(c));
            }
        }
        QCOMPARE(heard, (QList<int>{StockListProgressStep, 2 * StockListProgressStep}));
    }

    // A group radio keeps the items of its group (a stored group with spaces around it
    // included); "all" keeps every listed item; a list that shows nothing prints nothing.
    void groupChoice_data() { test::addEngineRows(); }
    void groupChoice()
    {
        test::DbFixture fixture(test::engineFromData());
        const QStringList &g = groups(); // drug, cosmetic, equipment
        const auto item = [](const QString &name, const QString &group) {
            db::exec(u"INSERT INTO \"D\" (\"NAME1\", \"GROHKA\") VALUES (?, ?)"_s, {name, group});
        };
        item(u"A DRUG"_s, g.at(0));
        item(u"B DRUG"_s, u" "_s + g.at(0) + u" "_s);
        item(u"C LOTION"_s, g.at(1));
        item(u"D GAUZE"_s, g.at(2));
        item(u"E NONE"_s, u""_s);
        const Search listed{Search::Kind::Query, u"SELECT * FROM \"D\" ORDER BY \"NAME1\""_s, {}};
        QCOMPARE(names(stockListRows(listed, u"RadioButton1"_s, {u"NAME1"_s})), (QStringList{u"A DRUG"_s, u"B DRUG"_s}));
        QCOMPARE(names(stockListRows(listed, u"RadioButton2"_s, {u"NAME1"_s})), QStringList{u"D GAUZE"_s});
        QCOMPARE(names(stockListRows(listed, u"RadioButton3"_s, {u"NAME1"_s})), QStringList{u"C LOTION"_s});
        QCOMPARE(stockListRows(listed, u"RadioButton4"_s, {u"NAME1"_s}).size(), 5);
        QVERIFY(stockListRows(Search::noRows(), u"RadioButton4"_s, stockListColumns()).isEmpty());
    }

    // Each list reads the columns its template prints, and no others.
    void columnsOfTheTemplate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("barcodeVariant");
        QTest::addColumn<QStringList>("columns");
        const QStringList stores{u"STO1"_s, u"STO2"_s, u"STO3"_s};
        const QStringList subPharmacies{u"DR1"_s, u"DR2"_s, u"DR3"_s, u"DR4"_s, u"DR5"_s, u"DR6"_s, u"DR7"_s};
        const QStringList item{u"COD1"_s, u"NAME1"_s, u"FORM"_s, u"DOZ"_s, u"GROHKA"_s};
        QTest::newRow("T") << u"T"_s << false
                           << item + QStringList{u"SUPDRU"_s, u"SUPPLY"_s, u"SUPSTO"_s, u"DRTOTA"_s};
        QTest::newRow("T with barcodes") << u"T"_s << true
                                         << item + QStringList{u"BARCOD1"_s, u"SUPDRU"_s, u"SUPPLY"_s, u"SUPSTO"_s,
                                                               u"DRTOTA"_s};
        QTest::newRow("Y") << u"Y"_s << false << item + QStringList{u"SUPDRU"_s, u"SUPPLY"_s} + stores + subPharmacies;
        QTest::newRow("K") << u"K"_s << false << item + QStringList{u"SUPDRU"_s, u"DRTOTA"_s} + subPharmacies;
        QTest::newRow("Z") << u"Z"_s << false
                           << item + QStringList{u"SUPDRU"_s, u"SUPSTO"_s, u"STODRU"_s} + stores;
    }
    void columnsOfTheTemplate()
    {
        QFETCH(QString, code);
        QFETCH(bool, barcodeVariant);
        QFETCH(QStringList, columns);
        const QStringList read = stockListColumnsFor(stockReportRequest(code, {}, barcodeVariant, barcodeVariant));
        QCOMPARE(QSet<QString>(read.begin(), read.end()), QSet<QString>(columns.begin(), columns.end()));
        // A request without a template reads every printed column.
        QCOMPARE(stockListColumnsFor({reporting::Viewer::Main, u"TForm2"_s, u"Edit8"_s, u"Q"_s, {}}), stockListColumns());
    }
};

TARVAN_TEST(StockListRowsTest)

} // namespace stock_list_rows_test
} // namespace

#include "stock_list_rows_test.moc"
