// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"
#include "catalogue/item_search_model.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "dispensing/item_strip_search.h"
#include "test_registry.h"

#include <QTest>

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;

namespace {

QList<qint64> codes(const Search &search)
{
    QList<qint64> out;
    for (const QVariantMap &row : rows(search))
        out << row.value(QStringLiteral("COD1")).toLongLong();
    return out;
}

// Items with chosen codes. With `repeatNames` names and groups repeat, so that the orders
// need their tie-breaks; otherwise each name carries its code.
void insertItems(const QList<qint64> &itemCodes, bool repeatNames = true)
{
    db::Transaction tx;
    int i = 0;
    for (qint64 code : itemCodes) {
        const QString initial = i % 2 ? QStringLiteral("I") : QStringLiteral("i");
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"NAME2\", \"GROHKA\", \"BARCOD1\", \"BARCOD3\") "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {code, initial + QStringLiteral("tem %1").arg(repeatNames ? i % 7 : code),
                  QStringLiteral("gen%1").arg(repeatNames ? i % 5 : code), i % 3 ? QStringLiteral("B") : QStringLiteral("a"),
                  QStringLiteral("B%1").arg(code).left(16), QStringLiteral("C%1").arg(code).left(16)});
        ++i;
    }
    tx.commit();
}

// The statement with its values written in, for EXPLAIN (PostgreSQL cannot prepare it);
// the values here are the test's own.
QString withValues(QString sql, const QVariantList &params)
{
    qsizetype from = 0;
    for (const QVariant &v : params) {
        const qsizetype at = sql.indexOf(QLatin1Char('?'), from);
        QString literal = v.typeId() == QMetaType::QString
                              ? QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'')
                              : v.toString();
        sql.replace(at, 1, literal);
        from = at + literal.size();
    }
    return sql;
}

QString plan(const Search &search)
{
    const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
    QSqlQuery q = db::exec((postgres ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN "))
                           + withValues(search.sql, search.params));
    QStringList lines;
    while (q.next())
        lines << q.value(postgres ? 0 : 3).toString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class ItemSearchPagingTest : public QObject
{
    Q_OBJECT
private slots:
    // Page by page, the rows and their order are those of the whole search.
    void pagesMatchWholeSearch_data() { test::addEngineRows(); }
    void pagesMatchWholeSearch()
    {
        DbFixture fixture(test::engineFromData());
        QList<qint64> itemCodes;
        for (qint64 c = 1; c <= 230; ++c)
            itemCodes << c;
        insertItems(itemCodes);

        SearchBoxes boxes;
        boxes.name1 = QStringLiteral("i");
        dispensing::StripBoxes strip;
        strip.name1 = QStringLiteral("I");
        const QList<Search> searches{combinedSearch(boxes), dispensing::fullStripSearch(strip), allItems()};
        for (const Search &search : searches) {
            SearchPageModel model(nullptr, 100);
            model.setSearch(search);
            QCOMPARE(model.rowCount(), 100);
            QVERIFY(model.canFetchMore());
            QCOMPARE(model.record().indexOf(QStringLiteral("NAME1")) >= 0, true);
            while (model.canFetchMore())
                model.fetchMore();
            QList<qint64> paged;
            for (int row = 0; row < model.rowCount(); ++row)
                paged << model.record(row).value(QStringLiteral("COD1")).toLongLong();
            QCOMPARE(paged, codes(search));
            QCOMPARE(paged.size(), 230);
        }

        // A search without an order is read whole; no match leaves the columns known.
        SearchPageModel model(nullptr, 10);
        model.setSearch(optionalCodeSearch(QStringLiteral("-")));
        QCOMPARE(model.rowCount(), 230);
        QVERIFY(!model.canFetchMore());
        boxes.name1 = QStringLiteral("zz");
        model.setSearch(combinedSearch(boxes));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore());
        QVERIFY(model.record().indexOf(QStringLiteral("COD1")) >= 0);
        model.setSearch(Search::noRows());
        QCOMPARE(model.rowCount(), 0);
    }

    // The item-code prefix finds exactly the codes whose digits start with it.
    void codePrefixAsRanges_data() { test::addEngineRows(); }
    void codePrefixAsRanges()
    {
        DbFixture fixture(test::engineFromData());
        const QList<qint64> itemCodes{1, 4, 45, 49, 450, 4567, 45670, 45679, 456799, 4568, 45680, 5, 10, 100, 104,
                                      922337203685477580LL, 9223372036854775807LL};
        insertItems(itemCodes);
        const struct {
            const char *typed;
            QList<qint64> expected;
        } cases[] = {
            {"4567", {4567, 45670, 45679, 456799}},
            {"45", {45, 450, 4567, 45670, 45679, 456799, 4568, 45680}},
            {"1", {1, 10, 100, 104}},
            {"10", {10, 100, 104}},
            {"0", {}},
            {"04", {}},
            {"9223372036854775807", {9223372036854775807LL}},
            {"92233720368547758", {922337203685477580LL, 9223372036854775807LL}},
            {"99999999999999999999", {}},
            {"4x", {}},
        };
        for (const auto &c : cases) {
            SearchBoxes boxes;
            boxes.cod1 = QString::fromLatin1(c.typed);
            QList<qint64> found = codes(combinedSearch(boxes));
            std::sort(found.begin(), found.end());
            QList<qint64> expected = c.expected;
            std::sort(expected.begin(), expected.end());
            QVERIFY2(found == expected, c.typed);
        }
    }

    // Prefix searches on names and codes, the item-code prefix and the barcode look-up
    // read through an index on both engines, on an item master big enough for the plan
    // to matter.
    void searchesUseIndexes_data() { test::addEngineRows(); }
    void searchesUseIndexes()
    {
        DbFixture fixture(test::engineFromData());
        QList<qint64> itemCodes;
        for (qint64 c = 1; c <= 3000; ++c)
            itemCodes << c;
        insertItems(itemCodes, false);
        db::exec(db::Database::dialect() == db::Dialect::PostgreSQL ? QStringLiteral("ANALYZE \"D\"")
                                                                    : QStringLiteral("ANALYZE"));
        const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;

        SearchBoxes name;
        name.name1 = QStringLiteral("Item 299");
        SearchBoxes generic;
        generic.name2 = QStringLiteral("GEN299");
        SearchBoxes code;
        code.cod1 = QStringLiteral("2999");
        dispensing::StripBoxes strip;
        strip.name1 = QStringLiteral("iTEM 61");
        const QList<std::pair<const char *, Search>> searches{
            {"name", combinedSearch(name)},
            {"generic name", combinedSearch(generic)},
            {"item code", combinedSearch(code)},
            {"strip name", dispensing::fullStripSearch(strip)},
        };
        for (const auto &[what, search] : searches) {
            const QString p = plan(search);
            if (postgres)
                QVERIFY2(!p.contains(QLatin1String("Seq Scan")) && p.contains(QLatin1String("Index")),
                         qPrintable(QStringLiteral("%1:\n%2").arg(QLatin1String(what), p)));
            else
                QVERIFY2(p.contains(QLatin1String("SEARCH")) && !p.contains(QLatin1String("SCAN D")),
                         qPrintable(QStringLiteral("%1:\n%2").arg(QLatin1String(what), p)));
        }

        // The barcode look-up: every column through its own index, hit or miss.
        const QString inUse = QStringLiteral("-");
        for (const Search &lookUp : {barcodeSearch(QStringLiteral("C2999")), barcodeSearch(QStringLiteral("none"), &inUse)}) {
            const QString p = plan(lookUp);
            if (postgres)
                QVERIFY2(!p.contains(QLatin1String("Seq Scan")), qPrintable(p));
            else
                QVERIFY2(!p.contains(QLatin1String("SCAN D")), qPrintable(p));
        }
    }
};

TARVAN_TEST(ItemSearchPagingTest)
#include "item_search_paging_test.moc"
