// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statement pieces the transfer sheet's saves, edits, deletes and prints share.
#include "db/schema.h"
#include "db/database.h"
#include "db/statement_cache.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "purchasing/document_tables.h"
#include "purchasing/null_values.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <optional>

#include <QStringList>
#include <QVariant>

namespace tarvan::purchasing::transfersql {

// The snapshot columns of a row: the item's counters before its step, then after.
inline void appendSnapshotColumns(QStringList &columns)
{
    const QStringList counters = db::stockCounterColumns();
    columns << counters;
    for (const QString &c : counters)
        columns << QStringLiteral("1") + c;
}

// The 42 columns a saved row shares with a working row, written once per thread: every
// registration and edit reads them.
inline const QStringList &rowColumns()
{
    thread_local const QStringList all = [] {
        QStringList columns{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                            QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                            QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("NAMBER"),
                            QStringLiteral("ANTGAL"), QStringLiteral("GROHKA"), QStringLiteral("1ANTGA")};
        appendSnapshotColumns(columns);
        return columns;
    }();
    return all;
}

// Rows of a transfer table (`from` names the table and its condition), by rowColumns(), in
// row order.
inline QList<QVariantMap> transferRows(const QString &from, const QVariantList &params)
{
    const QStringList columns = rowColumns();
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    QList<QVariantMap> rows;
    db::CachedQuery q = db::execCached(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"RADEF\", \"PRIMAR\"")
                                           .arg(quotedColumns.join(QStringLiteral(", ")), from),
                                       params);
    while (q.next()) {
        QVariantMap m;
        for (int i = 0; i < columns.size(); ++i)
            m.insert(columns.at(i), q.value(i));
        rows << m;
    }
    return rows;
}

// The saved rows of sheet `number`.
inline QList<QVariantMap> savedSheetRows(qint64 number)
{
    return transferRows(QStringLiteral("\"M22\" WHERE \"NUMFA\" = ?"), {number});
}

// Writes the rows into `table` (the working rows or the edit copy) under the operator's key.
inline void copyRowsTo(const QString &table, const QList<QVariantMap> &rows, const QString &operatorKey)
{
    QStringList columns = rowColumns();
    QList<QVariantList> copies;
    for (const QVariantMap &r : rows) {
        QVariantList values;
        for (const QString &c : columns)
            values << r.value(c);
        values << operatorKey;
        copies << values;
    }
    columns << QStringLiteral("OPRATO");
    db::insertRowsCached(table, columns, copies);
}

// The columns of a saved row: the sheet's number, the row's own columns and the snapshot
// of its last stock step.
inline const QStringList &savedRowColumns()
{
    thread_local const QStringList all = [] {
        QStringList columns{QStringLiteral("NUMFA"),  QStringLiteral("RADEF"), QStringLiteral("COD1"),
                            QStringLiteral("NAME1"),  QStringLiteral("NAME3"), QStringLiteral("FORM"),
                            QStringLiteral("DOZ"),    QStringLiteral("FORM1"), QStringLiteral("DOZ1"),
                            QStringLiteral("GROHKA"), QStringLiteral("NAMBER"), QStringLiteral("ANTGAL"),
                            QStringLiteral("1ANTGA")};
        appendSnapshotColumns(columns);
        return columns;
    }();
    return all;
}

// A saved row's values in savedRowColumns() order, from the working row's columns (by name)
// and the snapshot of its last step.
inline QVariantList savedRowValues(qint64 number, const QVariantMap &row, const db::StockMove &last)
{
    const QStringList &columns = savedRowColumns();
    QVariantList values;
    values.reserve(columns.size());
    values << number;
    for (qsizetype i = 1; i <= 12; ++i)
        values << row.value(columns.at(i));
    thread_local const QStringList counters = db::stockCounterColumns();
    for (const QString &c : counters)
        values << last.before.value(c).toSqlValue();
    for (const QString &c : counters)
        values << last.after.value(c).toSqlValue();
    return values;
}

// A sheet row as the item check sees it.
struct ItemToCheck {
    qint64 code = 0;
    bool hasQuantity = false;
};

// An item's counters as stored (stockCounterColumns() order), or nothing when it is not in D.
using CountersOf = std::function<std::optional<QVariantList>(qint64 code)>;

// Every row's quantity present and every item in D with its eleven counters, before any stock
// moves; `countersOf` gives the counters (a posting's as its lock read them). A fault is
// thrown as `rowError` builds it for the caller's own message.
inline void checkTransferItems(const QList<ItemToCheck> &rows, const CountersOf &countersOf,
                               const std::function<db::DbError(qint64 code, const QString &why)> &rowError)
{
    QList<qint64> codes;
    for (const ItemToCheck &r : rows) {
        if (!r.hasQuantity)
            throw rowError(r.code, QStringLiteral(u"تعداد ندارد"));
        codes << r.code;
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (qint64 code : codes) {
        const std::optional<QVariantList> counters = countersOf(code);
        if (!counters)
            throw rowError(code, QStringLiteral(u"در فهرست کالاها نيست"));
        for (int i = 0; i < 11; ++i)
            if (counters->value(i).isNull())
                throw rowError(code, QStringLiteral(u"موجودي آن خالي است"));
    }
}

// The counters of a locked item, for checkTransferItems.
inline CountersOf lockedCounters(const db::StockDocumentPosting &posting)
{
    return [&posting](qint64 code) { return posting.storedCounters(code); };
}

} // namespace tarvan::purchasing::transfersql
