// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/insert_statement.h"

#include "db/schema.h"

#include <QHash>

namespace tarvan::db {

QString insertStatement(const QString &table, const QStringList &columns)
{
    return insertStatement(table, columns, QStringList(columns.size(), QStringLiteral("?")));
}

QString insertStatement(const QString &table, const QStringList &columns, const QStringList &values)
{
    Q_ASSERT(columns.size() == values.size());
    // A posting writes the same few shapes of row over and over (a line of each kind): each
    // text is written once per thread, and the same text then finds its prepared statement.
    thread_local QHash<QStringList, QString> texts;
    const QStringList key = QStringList{table} + columns + values;
    if (const auto found = texts.constFind(key); found != texts.cend())
        return *found;
    QStringList names;
    names.reserve(columns.size());
    for (const QString &column : columns)
        names << quoted(column);
    return *texts.insert(key, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoted(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

QString insertStatement(const QString &table, const QStringList &columns, const FixedValues &fixed)
{
    QStringList names = columns;
    QStringList values(columns.size(), QStringLiteral("?"));
    for (const auto &[column, constant] : fixed) {
        names << column;
        values << constant;
    }
    return insertStatement(table, names, values);
}

} // namespace tarvan::db
