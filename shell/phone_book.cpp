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

} // namespace tarvan
