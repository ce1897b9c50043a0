// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/phone_book.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/text_fold.h"

namespace tarvan {

using db::quoted;

QStringList phoneBookColumns()
{
    return {QStringLiteral("N"),      QStringLiteral("NKH"),    QStringLiteral("NSH"),
            QStringLiteral("TLOFN1"), QStringLiteral("TLOFN2"), QStringLiteral("TLOFN3"),
            QStringLiteral("TLOFNH"), QStringLiteral("ELOCTR")};
}

QSqlQuery phoneBookRows(const QStringList &filters)
{
    const QStringList columns = phoneBookColumns();
    const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
    QStringList selected = {quoted(QStringLiteral("PRIMAR"))};
    QStringList conditions;
    QVariantList params;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString column = quoted(columns.at(i));
        selected << column;
        const QString filter = i < filters.size() ? foldInput(filters.at(i)) : QString();
        if (filter.isEmpty())
            continue;
        conditions << (postgres ? QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(column)
                                : QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column));
        params << escapeLike(filter) + QLatin1Char('%');
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), quoted(QStringLiteral("T")));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY %1").arg(quoted(QStringLiteral("PRIMAR")));
    return db::exec(sql, params);
}

namespace {

QVariantList phoneValues(const QStringList &values)
{
    QVariantList params;
    for (qsizetype i = 0; i < phoneBookColumns().size(); ++i)
        params << (i < values.size() ? values.at(i) : QString());
    return params;
}

} // namespace

qint64 addPhoneBookRow(const QStringList &values)
{
    QStringList columns;
    QStringList marks;
    for (const QString &column : phoneBookColumns()) {
        columns << quoted(column);
        marks << QStringLiteral("?");
    }
    return db::insertReturningKey(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoted(QStringLiteral("T")), columns.join(QStringLiteral(", ")),
                                           marks.join(QStringLiteral(", "))),
                                  QStringLiteral("PRIMAR"), phoneValues(values));
}

void updatePhoneBookRow(qint64 key, const QStringList &values)
{
    QStringList sets;
    for (const QString &column : phoneBookColumns())
        sets << QStringLiteral("%1 = ?").arg(quoted(column));
    QVariantList params = phoneValues(values);
    params << key;
    db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                 .arg(quoted(QStringLiteral("T")), sets.join(QStringLiteral(", ")), quoted(QStringLiteral("PRIMAR"))),
             params);
}

void deletePhoneBookRow(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(QStringLiteral("T")), quoted(QStringLiteral("PRIMAR"))),
             {key});
}

} // namespace tarvan
