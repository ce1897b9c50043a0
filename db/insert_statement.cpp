// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/insert_statement.h"

#include "db/schema.h"

namespace tarvan::db {

QString insertStatement(const QString &table, const QStringList &columns)
{
    return insertStatement(table, columns, QStringList(columns.size(), QStringLiteral("?")));
}

QString insertStatement(const QString &table, const QStringList &columns, const QStringList &values)
{
    Q_ASSERT(columns.size() == values.size());
    QStringList names;
    names.reserve(columns.size());
    for (const QString &column : columns)
        names << quoted(column);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

} // namespace tarvan::db
