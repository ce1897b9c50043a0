// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"
#include "catalogue/item_search_model.h"
#include "db/database.h"
#include "db/planner_statistics.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "dispensing/item_strip_search.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_search_paging_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;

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

// How many rows of D the statement reads on PostgreSQL: every scan of the table, each row
// it returned or passed over, times its loops.
qint64 rowsReadOnPostgres(const Search &search)
{
    QSqlQuery q = db::exec(QStringLiteral("EXPLAIN (ANALYZE, FORMAT JSON) ") + withValues(search.sql, search.params));
    q.next();
    const QJsonArray top = QJsonDocument::fromJson(q.value(0).toString().toUtf8()).array();
    qint64 read = 0;
    const std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
        if (node.value(QLatin1String("Relation Name")).toString() == QLatin1String("D")) {
            const qint64 rows = node.value(QLatin1String("Actual Rows")).toInteger()
                                + node.value(QLatin1String("Rows Removed by Filter")).toInteger()
                                + node.value(QLatin1String("Rows Removed by Index Recheck")).toInteger();
            read += rows * node.value(QLatin1String("Actual Loops")).toInteger(1);
        }
        for (const QJsonValue &child : node.value(QLatin1String("Plans")).toArray())
            walk(child.toObject());
    };
    walk(top.first().toObject().value(QLatin1String("Plan")).toObject());
    return read;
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

    // On an item master big enough for the plan to matter, with the statistics the program
    // gathers itself: every prefix search reads through an index, and where the order is the
    // typed column's (a name in the catalogue, group and name in the strip) the first page
    // comes straight out of the index in order. On PostgreSQL the rows the first page reads
    // are counted: no more than it shows and the one that tells whether more follow, plus,
    // in the strip, one probe per group and the first row of the next group.
    void firstPagesReadWhatTheyShow_data() { test::addEngineRows(); }
    void firstPagesReadWhatTheyShow()
    {
        DbFixture fixture(test::engineFromData());
        QList<qint64> itemCodes;
        for (qint64 c = 1; c <= 3000; ++c)
            itemCodes << c;
        insertItems(itemCodes, false);
        const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
        if (postgres)
            db::exec(QStringLiteral("ANALYZE \"D\"")); // the server's own autovacuum does this
        else {
            QVERIFY(db::refreshPlannerStatistics());
            // Gathered once; again only when the items have grown.
            QVERIFY(!db::refreshPlannerStatistics());
        }
        constexpr int Groups = 2;

        const auto name = [](const char *typed) {
            SearchBoxes b;
            b.name1 = QString::fromLatin1(typed);
            return combinedSearch(b);
        };
        const auto strip = [](const char *typed) {
            dispensing::StripBoxes b;
            b.name1 = QString::fromLatin1(typed);
            b.usable = QStringLiteral("-");
            return dispensing::fullStripSearch(b);
        };
        SearchBoxes generic;
        generic.name2 = QStringLiteral("GEN299");
        SearchBoxes code;
        code.cod1 = QStringLiteral("2999");
        struct Case {
            const char *what;
            Search search;
            int groups; // -1: the order is not the typed column's
        };
        const QList<Case> cases{
            {"one letter", name("i"), 0},
            {"name in the middle of the alphabet", name("Item 2"), 0},
            {"name with few matches", name("Item 299"), 0},
            {"strip one letter", strip("I"), Groups},
            {"strip name in the middle", strip("iTEM 2"), Groups},
            {"strip name with few matches", strip("iTEM 61"), Groups},
            {"generic name", combinedSearch(generic), -1},
            {"item code", combinedSearch(code), -1},
        };
        for (const Case &c : cases) {
            const Search page = pageOf(c.search, 0, 100);
            const QString p = plan(page);
            const QString where = QStringLiteral("%1:\n%2").arg(QLatin1String(c.what), p);
            if (postgres)
                QVERIFY2(!p.contains(QLatin1String("Seq Scan")) && p.contains(QLatin1String("Index")), qPrintable(where));
            else
                QVERIFY2(p.contains(QLatin1String("SEARCH")) && !p.contains(QLatin1String("SCAN D")), qPrintable(where));
            if (c.groups < 0)
                continue;
            const int shown = int(readPage(c.search, 0, 100).rows.size());
            QVERIFY2(shown > 0, c.what);
            if (postgres) {
                const qint64 read = rowsReadOnPostgres(page);
                QVERIFY2(read <= shown + 1 + 2 * c.groups + 1,
                         qPrintable(QStringLiteral("%1 reads %2 rows to show %3\n%4").arg(QLatin1String(c.what)).arg(read).arg(shown).arg(p)));
            } else {
                QVERIFY2(!p.contains(QLatin1String("TEMP B-TREE")), qPrintable(where));
            }
        }

        // The barcode look-up: every column through its own index, hit or miss.
        const QString inUse = QStringLiteral("-");
        for (const Search &lookUp : {barcodeSearch(QStringLiteral("C2999")), barcodeSearch(QStringLiteral("none"), &inUse),
                                     barcodeSearch(QStringLiteral("C2999"), &inUse, ItemView::Line)}) {
            const QString p = plan(lookUp);
            if (postgres)
                QVERIFY2(!p.contains(QLatin1String("Seq Scan")), qPrintable(p));
            else
                QVERIFY2(!p.contains(QLatin1String("SCAN D")), qPrintable(p));
        }
    }

    // A typed prefix matches the names that start with it, literally ("_" and "%" are no
    // wildcards) and without case, and the lists come in one order on both engines: by the
    // characters' code points, case aside.
    void prefixesAndOrder_data() { test::addEngineRows(); }
    void prefixesAndOrder()
    {
        DbFixture fixture(test::engineFromData());
        const QStringList names{QStringLiteral("b"),   QStringLiteral("A_B2"), QStringLiteral("a_b"), QStringLiteral("axb"),
                                QStringLiteral("a%c"), QStringLiteral("آبي"),  QStringLiteral("آب"),  QStringLiteral("پ"),
                                QStringLiteral("ب"),   QStringLiteral("Ab"),   QStringLiteral("-x")};
        {
            db::Transaction tx;
            for (const QString &n : names)
                db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\") VALUES (?)"), {n});
            tx.commit();
        }
        const auto found = [](const Search &search) {
            QStringList out;
            for (const QVariantMap &row : rows(search))
                out << row.value(QStringLiteral("NAME1")).toString();
            return out;
        };
        const struct {
            const char16_t *typed;
            QStringList expected;
        } cases[] = {
            {u"", {}},
            {u"a_", {QStringLiteral("a_b"), QStringLiteral("A_B2")}},
            {u"A_b", {QStringLiteral("a_b"), QStringLiteral("A_B2")}},
            {u"a%", {QStringLiteral("a%c")}},
            {u"ab", {QStringLiteral("Ab")}},
            {u"آب", {QStringLiteral("آب"), QStringLiteral("آبي")}},
            {u"ی", {}},
        };
        for (const auto &c : cases) {
            if (QString::fromUtf16(c.typed).isEmpty())
                continue;
            SearchBoxes b;
            b.name1 = QString::fromUtf16(c.typed);
            QCOMPARE(found(combinedSearch(b)), c.expected);
            dispensing::StripBoxes s;
            s.name1 = b.name1;
            QCOMPARE(found(dispensing::fullStripSearch(s)), c.expected);
        }
        // Case aside, then code point by code point: "-" before letters, Latin before Persian,
        // and پ (U+067E) after ب (U+0628), as SQLite's own comparison orders them.
        SearchBoxes everything;
        everything.usable = QStringLiteral("-");
        QCOMPARE(found(combinedSearch(everything)),
                 (QStringList{QStringLiteral("-x"), QStringLiteral("a%c"), QStringLiteral("a_b"), QStringLiteral("A_B2"),
                              QStringLiteral("Ab"), QStringLiteral("axb"), QStringLiteral("b"), QStringLiteral("آب"),
                              QStringLiteral("آبي"), QStringLiteral("ب"), QStringLiteral("پ")}));
    }
};

TARVAN_TEST(ItemSearchPagingTest)

} // namespace item_search_paging_test
} // namespace

#include "item_search_paging_test.moc"
