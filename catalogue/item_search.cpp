// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/number_prefix.h"
#include "db/prefix_range.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tarvan::catalogue {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM \"D\" WHERE ");

// Lists are ordered by name without regard to case, in the order of the name's prefix index,
// so that a name prefix reads its first page straight from the index; the code breaks ties.
QString orderByName()
{
    return QStringLiteral(" ORDER BY %1, \"COD1\"").arg(db::prefixOrderKey(QStringLiteral("NAME1")));
}

bool isWholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

Search combinedSearch(const SearchBoxes &boxes, const QString *cod5Prefix)
{
    // An empty box would test "column LIKE '%'", which every value passes once NULL counts
    // as empty text, so it is left out; a non-empty prefix never matches NULL or empty
    // text, so the bare column can be compared and its index used.
    QStringList tests;
    QVariantList params;
    // Tests whose matches depend on what is typed, besides the name's.
    int otherRanges = 0;
    auto prefix = [&](const char *column, const QString &typed) {
        const QString text = foldInput(searchText(typed));
        if (text.isEmpty())
            return;
        const db::PrefixRange range = db::prefixTest(QStringLiteral("D"), QLatin1String(column), text);
        tests << range.sql;
        params << range.params;
        otherRanges += qstrcmp(column, "NAME1") == 0 ? 0 : 1;
    };
    prefix("FORM", boxes.form);
    prefix("NAME1", boxes.name1);
    prefix("DOZ", boxes.doz);
    prefix("NAME2", boxes.name2);
    prefix("NAME3", boxes.name3);
    const QString code = foldDigits(searchText(boxes.cod1.trimmed()));
    bool byCodeRanges = false;
    if (!code.isEmpty() && boxes.cod1Exact) {
        if (!isWholeNumber(code))
            return Search::noRows();
        tests << QStringLiteral("\"COD1\" = ?");
        params << code.toLongLong();
    } else if (!code.isEmpty()) {
        byCodeRanges = true;
        ++otherRanges;
        const db::NumberPrefixTest test = db::numberPrefixTest(QStringLiteral("COD1"), code);
        tests << test.sql;
        params << test.params;
    }
    if (const QString cod2 = foldInput(foldDigits(searchText(boxes.cod2))); boxes.cod2Exact && !cod2.isEmpty()) {
        tests << db::equalsIgnoringCase(QStringLiteral("COD2"));
        params << cod2;
    } else {
        prefix("COD2", boxes.cod2);
    }
    prefix("ARTICL", boxes.articl);
    prefix("PRODUC", boxes.produc);
    prefix("USABLE", boxes.usable);
    prefix("GROHKA", boxes.grohka);
    if (cod5Prefix)
        prefix("COD5", foldDigits(searchText(*cod5Prefix)));
    // The name's prefix is a range of the index the rows are ordered by, whatever is typed,
    // and an exact code is one row: their plan may be kept. Another box's prefix makes the
    // plan depend on what each matches: kept for any letters, a plan read the name index of
    // every item for one letter of the form and one of the name, where one planned for those
    // letters read a page.
    const bool planForValues = otherRanges > 0;
    if (tests.isEmpty())
        tests << QStringLiteral("1 = 1");
    return {Search::Kind::Query,
            kSelect + tests.join(QStringLiteral(" AND ")) + (byCodeRanges ? db::sortedAfterReading(orderByName()) : orderByName()),
            params,
            {},
            planForValues};
}

Search codeSearch(const QString &cod1)
{
    const QString code = foldDigits(searchText(cod1.trimmed()));
    if (!isWholeNumber(code))
        return Search::noRows();
    return {Search::Kind::Query, kSelect + QStringLiteral("\"COD1\" = ?"), {code.toLongLong()}, {}};
}

Search optionalCodeSearch(const QString &cod2)
{
    const QString text = foldInput(foldDigits(searchText(cod2)));
    if (text.isEmpty())
        return Search::keep();
    // One range of the code's index, whatever is typed: its plan may be kept.
    const db::PrefixRange range = db::prefixRange(QStringLiteral("COD2"), text);
    return {Search::Kind::Query, kSelect + range.sql, range.params, {}};
}

Search exactSearch(ExactColumn column, const QString &value)
{
    const QString text = foldDigits(searchText(value.trimmed()));
    if (text.isEmpty())
        return Search::noRows();
    switch (column) {
    case ExactColumn::COD5:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"COD5\" = ?"), {text}, {}};
    case ExactColumn::COD6:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"COD6\" = ?"), {text}, {}};
    case ExactColumn::SALE:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"SALE\" = ?") + orderByName(), {text}, {}};
    case ExactColumn::BUY:
    case ExactColumn::SALE1:
        if (!isWholeNumber(text))
            return Search::noRows();
        return {Search::Kind::Query,
                kSelect + QStringLiteral("%1 = ?")
                              .arg(column == ExactColumn::BUY ? QStringLiteral("\"BUY\"")
                                                              : QStringLiteral("\"SALE1\"")) + orderByName(),
                {text.toLongLong()},
                {}};
    }
    return Search::noRows();
}

QString cutBarcode(const QString &code)
{
    return code.left(kBarcodeLength);
}

BarcodeResult barcodeLookup(const QString &typed, const QString *usable, BarcodeOptions options)
{
    BarcodeResult result;
    result.code = cutBarcode(foldDigits(searchText(typed.trimmed())));
    const qsizetype length = result.code.size();
    if (length == 0 || (length < 12 && length != 4))
        return result;
    result.search = barcodeSearch(result.code, usable, std::nullopt, db::Database::dialect(), options);
    return result;
}

QString barcodeNotFoundMessage(const QString &code)
{
    return QStringLiteral(u"کالايي با بارکد «%1» پيدا نشد.").arg(code);
}

QString barcodeNotLookedUpMessage(const QString &code)
{
    return QStringLiteral(u"بارکد «%1» %2 نويسه دارد و جستجو نشد: بارکد برچسب داروخانه 4 نويسه و بارکد بسته 12 نويسه يا بيشتر دارد.")
        .arg(code)
        .arg(code.size());
}

namespace {

// The look-up's text for one engine, with or without the in-use test: one branch per column,
// each read through that column's own index (an OR over the seven columns lets SQLite's
// planner fall back to a full scan).
// Branch n keeps its rows only when no earlier column holds the code, a test made of index
// probes of the earlier columns (no window or grouping over the found rows, which cost more
// than the probes on a scan). An item holding the code in two columns comes only from the
// first of them.
struct BarcodeStatement {
    QString sql;
    QList<bool> usableAt; // per placeholder: the in-use text (true) or the code (false)
};

// `columns` are the item's columns each row carries: every column then BARCODE_N and
// BARCODE_FIRST when empty, those columns alone otherwise.
BarcodeStatement barcodeStatement(db::Dialect dialect, std::optional<UsableTest> usableTest, int barcodeColumns,
                                  const QStringList &columns)
{
    const bool withUsable = usableTest.has_value();
    const bool usablePrefix = usableTest == UsableTest::StartsWith;
    QString selected = QStringLiteral("\"D\".*");
    QString outer = QStringLiteral("*");
    if (!columns.isEmpty()) {
        QStringList qualified;
        QStringList plain;
        for (const QString &c : columns) {
            qualified << QStringLiteral("\"D\".") + db::quoted(c);
            plain << db::quoted(c);
        }
        selected = qualified.join(QStringLiteral(", "));
        outer = plain.join(QStringLiteral(", "));
    }
    BarcodeStatement out;
    if (dialect == db::Dialect::PostgreSQL) {
        // PostgreSQL plans the existence tests of every branch anew at each look-up, which
        // costs more than the look-up: there the branches find the keys alone, and a window
        // over the few rows found keeps those of the first column.
        QStringList branches;
        for (int n = 1; n <= barcodeColumns; ++n) {
            branches << QStringLiteral("SELECT \"COD1\" AS \"K\", %1 AS \"N\" FROM \"D\" WHERE \"BARCOD%1\" = ?").arg(n);
            out.usableAt << false;
        }
        QString where;
        if (withUsable) {
            where = QStringLiteral(" WHERE ") + (usablePrefix ? db::startsWithIgnoringCase(QStringLiteral("USABLE"), dialect)
                                                              : db::equalsIgnoringCase(QStringLiteral("USABLE"), dialect));
            out.usableAt << true;
        }
        out.sql = QStringLiteral("SELECT %4 FROM (SELECT %3, \"U\".\"N\" AS \"BARCODE_N\", MIN(\"U\".\"N\") OVER () AS \"BARCODE_FIRST\" "
                                 "FROM (%1) AS \"U\" JOIN \"D\" ON \"D\".\"COD1\" = \"U\".\"K\"%2) AS \"W\" "
                                 "WHERE \"BARCODE_N\" = \"BARCODE_FIRST\" ORDER BY \"COD1\"")
                      .arg(branches.join(QStringLiteral(" UNION ALL ")), where, selected, outer);
        return out;
    }
    // The code (and the in-use text) is bound once and read by every test: binding it to
    // each of the 28 tests cost more than the look-up itself.
    out.usableAt << false;
    if (withUsable)
        out.usableAt << true;
    const QString usable = !withUsable   ? QString()
                           : usablePrefix ? QStringLiteral(" AND \"USABLE\" LIKE (SELECT \"U\" FROM \"P\") ESCAPE '\\'")
                                          : QStringLiteral(" AND \"USABLE\" = (SELECT \"U\" FROM \"P\")");
    const auto holds = [&](int n) {
        return QStringLiteral("\"BARCOD%1\" = (SELECT \"C\" FROM \"P\")%2").arg(n).arg(usable);
    };
    // SQLite is told the index: once statistics show a column mostly empty, its planner
    // would rather scan, above all for an existence test, whose first match it expects soon.
    const auto from = [](int n) { return QStringLiteral("\"D\" INDEXED BY \"ix_D_BARCOD%1\"").arg(n); };
    QStringList branches;
    for (int n = 1; n <= barcodeColumns; ++n) {
        const QString found = columns.isEmpty() ? QStringLiteral(", %1 AS \"BARCODE_N\", %1 AS \"BARCODE_FIRST\"").arg(n)
                                                : QString();
        QString branch = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4").arg(selected, found, from(n), holds(n));
        for (int earlier = 1; earlier < n; ++earlier)
            branch += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(from(earlier), holds(earlier));
        branches << branch;
    }
    out.sql = QStringLiteral("WITH \"P\"(\"C\"%1) AS (SELECT CAST(? AS TEXT)%2) ")
                  .arg(withUsable ? QStringLiteral(", \"U\"") : QString(),
                       withUsable ? QStringLiteral(", CAST(? AS TEXT)") : QString())
              + branches.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY \"COD1\"");
    return out;
}

} // namespace

Search barcodeSearch(const QString &code, const QString *usable, std::optional<ItemView> view, db::Dialect dialect,
                     BarcodeOptions options)
{
    // Built once: a scan is the busiest look-up of the day. Per engine, without an in-use
    // test or with either kind, for seven or ten columns, for every column and for each view.
    constexpr int Selections = ItemViewCount + 1;
    using PerSelection = std::array<BarcodeStatement, Selections>;
    using Statements = std::array<std::array<std::array<PerSelection, 2>, 3>, 2>;
    static const Statements statements = [] {
        Statements out;
        const std::optional<UsableTest> tests[] = {std::nullopt, UsableTest::Equals, UsableTest::StartsWith};
        for (const db::Dialect dialect : {db::Dialect::SQLite, db::Dialect::PostgreSQL})
            for (int test = 0; test < 3; ++test)
                for (int wide = 0; wide < 2; ++wide)
                    for (int selection = 0; selection < Selections; ++selection) {
                        QStringList columns;
                        if (selection > 0)
                            for (const ItemColumn c : columnsOf(ItemView(selection - 1)))
                                columns << columnName(c);
                        out[dialect == db::Dialect::PostgreSQL][test][wide][selection] = barcodeStatement(
                            dialect, tests[test], wide ? kAllBarcodeColumns : kShopBarcodeColumns, columns);
                    }
        return out;
    }();
    const int test = usable == nullptr ? 0 : options.usableTest == UsableTest::Equals ? 1 : 2;
    const bool wide = options.columns == kAllBarcodeColumns;
    const BarcodeStatement &statement =
        statements[dialect == db::Dialect::PostgreSQL][test][wide][view ? int(*view) + 1 : 0];
    const QString usableValue = test == 2 ? db::prefixPattern(*usable) : usable ? *usable : QString();
    QVariantList params;
    params.reserve(statement.usableAt.size());
    for (const bool isUsable : statement.usableAt)
        params << (isUsable ? usableValue : code);
    return {Search::Kind::Query, statement.sql, params, {}};
}

QSqlQuery run(const Search &search)
{
    QSqlQuery query(db::Database::connection());
    if (search.kind != Search::Kind::Query)
        return query;
    // A list model walks the result both ways, so the query may not be forward-only.
    query.setForwardOnly(false);
    if (!query.prepare(search.sql))
        throw db::DbError(query.lastError().text());
    for (const QVariant &value : search.params)
        query.addBindValue(value);
    if (!query.exec())
        throw db::DbError(query.lastError().text());
    return query;
}

namespace {

// The statements are written with upper-case keywords. A case-blind search folded every
// character of a look-up's text of some thousands at every scan; the order of a paged
// statement closes it, so it is looked for from the end (a scan's text is some thousands of
// characters, searched from its start at every look-up).
bool isPaged(const Search &search)
{
    return search.kind == Search::Kind::Query && search.sql.lastIndexOf(QStringView(u" ORDER BY ")) >= 0;
}

// The text of a statement with its page bounds. The same search is paged again and again (a
// scan, the next page of a list): its paged text is kept, so that the statement cache finds
// one shared text instead of a fresh copy of some thousands of characters each time.
QString pagedText(const QString &sql)
{
    thread_local QString base;
    thread_local QString paged;
    if (!base.isSharedWith(sql) && base != sql) {
        base = sql;
        paged = sql + QStringLiteral(" LIMIT ? OFFSET ?");
    }
    return paged;
}

Search pageOf(const Search &search, bool paged, qsizetype offset, qsizetype count)
{
    if (!paged)
        return search;
    Search page = search;
    page.sql = pagedText(search.sql);
    page.pageEnds.clear();
    if (count < 0) {
        page.params << std::numeric_limits<qint64>::max() << qint64(offset);
        return page;
    }
    // One row past those asked for tells whether more follow. The text stays the same for a
    // page and for the rest, so a prepared statement serves both.
    const qint64 end = qint64(offset) + qint64(count) + 1;
    for (const int at : search.pageEnds)
        page.params[at] = end;
    page.params << qint64(count) + 1 << qint64(offset);
    return page;
}

template <typename Query>
void readInto(Query &query, Page &page, bool paged, qsizetype count)
{
    page.columns = query.record();
    const int columns = page.columns.count();
    while (query.next()) {
        if (paged && count >= 0 && page.rows.size() == count) {
            page.more = true;
            return;
        }
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = query.value(c);
        page.rows << row;
    }
}

} // namespace

Search pageOf(const Search &search, qsizetype offset, qsizetype count)
{
    return pageOf(search, isPaged(search), offset, count);
}

Page readPage(const Search &search, qsizetype offset, qsizetype count)
{
    Page page;
    if (search.kind != Search::Kind::Query)
        return page;
    // Pages are only well defined in a fixed order; a search without one (an exact code, a
    // handful of rows) is read whole, in the order the engine gives it today.
    const bool paged = isPaged(search);
    const Search statement = pageOf(search, paged, offset, count);
    db::RowReader query = search.planForValues ? db::readPlannedForValues(statement.sql, statement.params)
                                               : db::readCached(statement.sql, statement.params);
    readInto(query, page, paged, count);
    return page;
}

bool hasRows(const Search &search)
{
    if (search.kind != Search::Kind::Query)
        return false;
    const bool paged = isPaged(search);
    Search first = pageOf(search, paged, 0, 0);
    if (!paged)
        first.sql += QStringLiteral(" LIMIT 1");
    if (search.planForValues)
        return db::readPlannedForValues(first.sql, first.params).next();
    return db::readCached(first.sql, first.params).next();
}

QList<QVariantMap> rows(const Search &search)
{
    QList<QVariantMap> out;
    if (search.kind != Search::Kind::Query)
        return out;
    // Read once from start to end: a cached forward-only statement will do.
    db::CachedQuery query = db::execCached(search.sql, search.params);
    // An item row has about 60 columns: the names are taken once, in key order, so each
    // row's map is built by appending at its end instead of searching for every column.
    QStringList names;
    std::vector<int> byName;
    while (query.next()) {
        if (byName.empty()) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) {
                names << record.fieldName(i);
                byName.push_back(i);
            }
            // Stable, so that of two columns of one name the later still wins.
            std::stable_sort(byName.begin(), byName.end(), [&](int a, int b) { return names[a] < names[b]; });
        }
        QVariantMap row;
        for (const int i : byName)
            row.insert(row.cend(), names[i], query.value(i));
        out << row;
    }
    return out;
}

Search allItems()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" ORDER BY \"COD1\""), {}, {}};
}

Search inUseItems()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" WHERE \"USABLE\" = ? ORDER BY \"COD1\""),
            {QStringLiteral("دارد")}, {}};
}

Search itemsWithFiveDigitCode()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" WHERE \"COD5\" <> '0' ORDER BY \"COD1\""), {}, {}};
}

} // namespace tarvan::catalogue
