// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statement pieces the transfer sheet's saves, edits, deletes and prints share.
#include "db/schema.h"
#include "db/database.h"
#include "db/tables.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>

#include <QStringList>
#include <QVariant>

namespace tarvan::purchasing::transfersql {

// An INSERT of the named columns with one bound value each.
inline QString insertSql(const QString &table, const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::quoted(table), quotedColumns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// Empty texts are stored as NULL, as the sheet's columns have always held them.
inline QVariant orNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }
inline QVariant orNull(const QVariant &v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : v; }

// The 42 columns a saved row shares with a working row.
inline QStringList rowColumns()
{
    QStringList columns{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                        QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                        QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("NAMBER"),
                        QStringLiteral("ANTGAL"), QStringLiteral("GROHKA"), QStringLiteral("1ANTGA")};
    for (const QString &c : db::stockCounterColumns())
        columns << c;
    for (const QString &c : db::stockCounterColumns())
        columns << QStringLiteral("1") + c;
    return columns;
}

// A sheet row as the item check sees it.
struct ItemToCheck {
    qint64 code = 0;
    bool hasQuantity = false;
};

// Every row's quantity present and every item in D with its eleven counters, before any stock
// moves. On PostgreSQL the items' rows are locked here, in code order, so that two postings on
// the same items wait for each other instead of deadlocking. A fault is thrown as `rowError`
// builds it for the caller's own message.
inline void checkTransferItems(const QList<ItemToCheck> &rows,
                               const std::function<db::DbError(qint64 code, const QString &why)> &rowError)
{
    QStringList counters;
    for (const QString &c : db::stockCounterColumns().mid(0, 11))
        counters << db::quoted(c);
    QString sql = QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD1\" = ?").arg(counters.join(QStringLiteral(", ")));
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    QList<qint64> codes;
    for (const ItemToCheck &r : rows) {
        if (!r.hasQuantity)
            throw rowError(r.code, QStringLiteral(u"تعداد ندارد"));
        codes << r.code;
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (qint64 code : codes) {
        QSqlQuery q = db::exec(sql, {code});
        if (!q.next())
            throw rowError(code, QStringLiteral(u"در فهرست کالاها نيست"));
        for (int i = 0; i < counters.size(); ++i)
            if (q.value(i).isNull())
                throw rowError(code, QStringLiteral(u"موجودي آن خالي است"));
    }
}

} // namespace tarvan::purchasing::transfersql
