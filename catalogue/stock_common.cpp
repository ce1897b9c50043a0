// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/stock_common.h"

#include "db/schema.h"

namespace tarvan::catalogue::stock {

QString dateRange(const QString &qualifiedColumn)
{
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        return QStringLiteral("(%1 COLLATE \"C\" >= ? AND %1 COLLATE \"C\" <= ?)").arg(qualifiedColumn);
    return QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(qualifiedColumn);
}

QString dateText(const QString &date)
{
    const QString t = date.trimmed();
    return t.isNull() ? QStringLiteral("") : t;
}

QVariantList dateParams(const QString &from, const QString &to)
{
    return {dateText(from), dateText(to)};
}

QString col(const QString &alias, const QString &column)
{
    return alias.isEmpty() ? db::quoted(column) : alias + QLatin1Char('.') + db::quoted(column);
}

QString table(const QString &name)
{
    return db::quoted(name);
}

Quantity quantityOf(const QVariant &value)
{
    return Quantity::fromVariant(value).value_or(Quantity());
}

qint64 wholeOf(Quantity quantity)
{
    return divideRounded(quantity.hundredths(), 100, Rounding::HalfUp).value_or(0);
}

qint64 wholeOf(const QVariant &value)
{
    return wholeOf(quantityOf(value));
}

} // namespace tarvan::catalogue::stock
