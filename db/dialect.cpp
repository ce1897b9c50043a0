// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/dialect.h"

#include "db/schema.h"
#include "db/text_fold.h"

namespace tarvan::db {

QString equalsIgnoringCase(const QString &column, Dialect dialect)
{
    return dialect == Dialect::PostgreSQL ? QStringLiteral("lower(%1) = lower(?)").arg(quoted(column))
                                          : QStringLiteral("%1 = ?").arg(quoted(column));
}

QString startsWithIgnoringCase(const QString &column, Dialect dialect)
{
    // PostgreSQL's ILIKE lowers both sides itself; written out, the test can use the
    // lower(column) prefix index, which ILIKE never does.
    if (dialect == Dialect::PostgreSQL)
        return QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(quoted(column));
    return likePrefix(quoted(column));
}

QString likePrefix(const QString &expression)
{
    return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(expression);
}

QString numberStartsWith(const QString &column)
{
    return likePrefix(QStringLiteral("CAST(%1 AS TEXT)").arg(quoted(column)));
}

QString prefixPattern(const QString &text)
{
    return escapeLike(text) + QLatin1Char('%');
}

QString orderIgnoringCase(const QString &column, const QStringList &then, Dialect dialect)
{
    QStringList keys{dialect == Dialect::PostgreSQL ? QStringLiteral("lower(%1)").arg(quoted(column)) : quoted(column)};
    for (const QString &c : then)
        keys << quoted(c);
    return QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
}

QString limitClause(int count)
{
    return QStringLiteral(" LIMIT %1").arg(qMax(0, count));
}

} // namespace tarvan::db
