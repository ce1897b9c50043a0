// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/number_prefix.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"

#include <QSqlError>
#include <QSqlRecord>

namespace tarvan::catalogue {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM \"D\" WHERE ");

// Lists are ordered by name without regard to case, as the stored collation does.
QString orderByName()
{
    return db::orderIgnoringCase(QStringLiteral("NAME1"), {QStringLiteral("COD1")});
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
    auto prefix = [&](const char *column, const QString &typed) {
        const QString text = foldInput(searchText(typed));
        if (text.isEmpty())
            return;
        tests << db::startsWithIgnoringCase(QLatin1String(column));
        params << db::prefixPattern(text);
    };
    prefix("FORM", boxes.form);
    prefix("NAME1", boxes.name1);
    prefix("DOZ", boxes.doz);
    prefix("NAME2", boxes.name2);
    prefix("NAME3", boxes.name3);
    const QString code = foldDigits(searchText(boxes.cod1.trimmed()));
    bool byCodeRanges = false;
    if (!code.isEmpty()) {
        byCodeRanges = true;
        const db::NumberPrefixTest test = db::numberPrefixTest(QStringLiteral("COD1"), code);
        tests << test.sql;
        params << test.params;
    }
    prefix("COD2", boxes.cod2);
    prefix("ARTICL", boxes.articl);
    prefix("PRODUC", boxes.produc);
    prefix("USABLE", boxes.usable);
    prefix("GROHKA", boxes.grohka);
    if (cod5Prefix)
        prefix("COD5", foldDigits(searchText(*cod5Prefix)));
    if (tests.isEmpty())
        tests << QStringLiteral("1 = 1");
    return {Search::Kind::Query,
            kSelect + tests.join(QStringLiteral(" AND ")) + (byCodeRanges ? db::sortedAfterReading(orderByName()) : orderByName()),
            params};
}

Search codeSearch(const QString &cod1)
{
    const QString code = foldDigits(searchText(cod1.trimmed()));
    if (!isWholeNumber(code))
        return Search::noRows();
    return {Search::Kind::Query, kSelect + QStringLiteral("\"COD1\" = ?"), {code.toLongLong()}};
}

Search optionalCodeSearch(const QString &cod2)
{
    const QString text = foldInput(foldDigits(searchText(cod2)));
    if (text.isEmpty())
        return Search::keep();
    return {Search::Kind::Query,
            kSelect + db::startsWithIgnoringCase(QStringLiteral("COD2")),
            {db::prefixPattern(text)}};
}

Search exactSearch(ExactColumn column, const QString &value)
{
    const QString text = foldDigits(searchText(value.trimmed()));
    if (text.isEmpty())
        return Search::noRows();
    switch (column) {
    case ExactColumn::COD5:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"COD5\" = ?"), {text}};
    case ExactColumn::COD6:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"COD6\" = ?"), {text}};
    case ExactColumn::SALE:
        return {Search::Kind::Query, kSelect + QStringLiteral("\"SALE\" = ?") + orderByName(), {text}};
    case ExactColumn::BUY:
    case ExactColumn::SALE1:
        if (!isWholeNumber(text))
            return Search::noRows();
        return {Search::Kind::Query,
                kSelect + QStringLiteral("%1 = ?")
                              .arg(column == ExactColumn::BUY ? QStringLiteral("\"BUY\"")
                                                              : QStringLiteral("\"SALE1\"")) + orderByName(),
                {text.toLongLong()}};
    }
    return Search::noRows();
}

QString cutBarcode(const QString &code)
{
    return code.left(kBarcodeLength);
}

BarcodeResult barcodeLookup(const QString &typed)
{
    BarcodeResult result;
    result.code = cutBarcode(foldDigits(searchText(typed.trimmed())));
    const qsizetype length = result.code.size();
    if (length == 0 || (length < 12 && length != 4))
        return result;
    result.search = barcodeSearch(result.code);
    return result;
}

namespace {

// The look-up's text for one engine, with or without the in-use test: the items that hold
// the code in any column, each column looked up through its own index (one branch per
// column: an OR over the seven columns lets SQLite's planner fall back to a full scan once
// statistics show the later columns mostly empty), each item with the first of its columns
// that holds it ("BARCODE_N") and the first such column over all of them ("BARCODE_FIRST");
// only the items of that column remain.
QString barcodeStatement(db::Dialect dialect, bool withUsable)
{
    QStringList branches;
    for (int n = 1; n <= 7; ++n)
        branches << QStringLiteral("SELECT \"COD1\", %1 AS \"N\" FROM \"D\" WHERE \"BARCOD%1\" = ?").arg(n);
    QString where;
    if (withUsable)
        where = QStringLiteral(" WHERE ") + db::equalsIgnoringCase(QStringLiteral("USABLE"), dialect);
    return QStringLiteral("SELECT * FROM (SELECT \"D\".*, \"H\".\"BARCODE_N\", MIN(\"H\".\"BARCODE_N\") OVER () AS \"BARCODE_FIRST\" "
                          "FROM (SELECT \"COD1\" AS \"K\", MIN(\"N\") AS \"BARCODE_N\" FROM (%1) AS \"U\" GROUP BY \"COD1\") AS \"H\" "
                          "JOIN \"D\" ON \"D\".\"COD1\" = \"H\".\"K\"%2) AS \"W\" WHERE \"BARCODE_N\" = \"BARCODE_FIRST\" ORDER BY \"COD1\"")
        .arg(branches.join(QStringLiteral(" UNION ALL ")), where);
}

} // namespace

Search barcodeSearch(const QString &code, const QString *usable)
{
    // Built once: a scan is the busiest look-up of the day.
    static const QString statements[2][2] = {
        {barcodeStatement(db::Dialect::SQLite, false), barcodeStatement(db::Dialect::SQLite, true)},
        {barcodeStatement(db::Dialect::PostgreSQL, false), barcodeStatement(db::Dialect::PostgreSQL, true)},
    };
    const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
    QVariantList params(7, code); // one per column
    if (usable)
        params << *usable;
    return {Search::Kind::Query, statements[postgres ? 1 : 0][usable ? 1 : 0], params};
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

QList<QVariantMap> rows(const Search &search)
{
    QList<QVariantMap> out;
    if (search.kind != Search::Kind::Query)
        return out;
    // Read once from start to end: a cached forward-only statement will do.
    db::CachedQuery query = db::execCached(search.sql, search.params);
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        out << row;
    }
    return out;
}

Search allItems()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" ORDER BY \"COD1\""), {}};
}

Search inUseItems()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" WHERE \"USABLE\" = ? ORDER BY \"COD1\""),
            {QStringLiteral("دارد")}};
}

Search itemsWithFiveDigitCode()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"D\" WHERE \"COD5\" <> '0' ORDER BY \"COD1\""), {}};
}

} // namespace tarvan::catalogue
