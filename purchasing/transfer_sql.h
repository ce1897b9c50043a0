// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statement pieces the transfer sheet's saves, edits, deletes and prints share.
#include "db/schema.h"
#include "db/tables.h"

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

} // namespace tarvan::purchasing::transfersql
