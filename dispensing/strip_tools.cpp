// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/strip_tools.h"

#include "db/database.h"
#include "db/typed_number.h"

namespace tarvan::dispensing {

namespace {

// Whole rials held as text (a stored "12000.00" counts as 12000); empty text is 0.
std::optional<Rials> rialsOrZero(const QString &text)
{
    return text.trimmed().isEmpty() ? std::optional<Rials>(Rials(0)) : parseAmount(text);
}

} // namespace

std::optional<qint64> exchangeQuantity(const QString &lineTotal, const QString &secondPrice,
                                       const QString &firstPrice)
{
    const std::optional<Rials> total = rialsOrZero(lineTotal);
    const std::optional<Rials> sale = rialsOrZero(secondPrice);
    const std::optional<Rials> sale1 = rialsOrZero(firstPrice);
    if (!total || !sale || !sale1)
        return std::nullopt;
    // How many whole units the amount buys.
    if (*sale > Rials(0))
        return total->value() / sale->value();
    if (*sale1 > Rials(0))
        return total->value() / sale1->value();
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
