// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/number_prefix.h"

#include "db/dialect.h"
#include "db/schema.h"

#include <limits>

namespace tarvan::db {

NumberPrefixTest numberPrefixTest(const QString &column, const QString &digits)
{
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    bool allDigits = !digits.isEmpty() && digits.size() <= 19;
    for (QChar c : digits)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool fits = false;
    const qint64 prefix = allDigits ? digits.toLongLong(&fits) : 0;
    if (!allDigits || !fits)
        return {QStringLiteral("(%1)").arg(numberStartsWith(column)), {prefixPattern(digits)}};
    const QString name = quoted(column);
    if (digits.startsWith(QLatin1Char('0'))) {
        // No number's text starts with 0 except 0's own.
        if (digits.size() == 1)
            return {QStringLiteral("(%1 = ?)").arg(name), {0}};
        return {QStringLiteral("(1 = 0)"), {}};
    }
    QStringList ranges;
    QVariantList params;
    qint64 low = prefix;
    qint64 width = 1; // 10^k
    while (true) {
        // high = (prefix + 1) * width - 1, kept within 64 bits.
        qint64 high = 0;
        if (__builtin_mul_overflow(prefix + 1, width, &high))
            high = Largest;
        else
            high -= 1;
        ranges << QStringLiteral("%1 BETWEEN ? AND ?").arg(name);
        params << low << high;
        if (__builtin_mul_overflow(width, qint64(10), &width) || __builtin_mul_overflow(prefix, width, &low))
            break;
    }
    return {QLatin1Char('(') + ranges.join(QStringLiteral(" OR ")) + QLatin1Char(')'), params};
}

QString sortedAfterReading(const QString &order)
{
    if (Database::dialect() != Dialect::SQLite)
        return order;
    QString out = order;
    for (const char *column : {"\"NAME1\"", "\"GROHKA\""})
        out.replace(QLatin1String(column), QLatin1Char('+') + QLatin1String(column));
    return out;
}

} // namespace tarvan::db
