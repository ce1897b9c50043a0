// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/strip_tools.h"

#include "db/database.h"
#include "db/text_fold.h"

namespace tarvan::dispensing {

namespace {

// Whole rials held as text; a stored "12000.00" counts as 12000.
std::optional<qint64> rials(const QString &text)
{
    QString t = foldDigits(text.trimmed());
    if (t.isEmpty())
        return 0;
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        for (qsizetype i = dot + 1; i < t.size(); ++i) {
            if (!t.at(i).isDigit())
                return std::nullopt;
        }
        t.truncate(dot);
        if (t.isEmpty())
            return 0;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint64> exchangeQuantity(const QString &lineTotal, const QString &secondPrice,
                                       const QString &firstPrice)
{
    const std::optional<qint64> total = rials(lineTotal);
    const std::optional<qint64> sale = rials(secondPrice);
    const std::optional<qint64> sale1 = rials(firstPrice);
    if (!total || !sale || !sale1)
        return std::nullopt;
    if (*sale > 0)
        return *total / *sale;
    if (*sale1 > 0)
        return *total / *sale1;
    return std::nullopt;
}

QString workingLineTotal(qint64 lineKey)
{
    const QVariant total = db::scalar(QStringLiteral("SELECT \"SALTOT\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {lineKey});
    return total.isNull() ? QString() : total.toString();
}

QString typedPercentOnLeaving(const QString &typed)
{
    QString text = typed;
    if (text.left(5).contains(QLatin1Char('.'))) {
        text.truncate(5);
        text.replace(QLatin1Char('.'), QLatin1Char('/'));
    }
    return text.trimmed();
}

} // namespace tarvan::dispensing
