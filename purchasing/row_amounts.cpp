// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_amounts.h"

#include "db/text_fold.h"

#include <cmath>
#include <limits>

namespace tarvan::purchasing {

namespace {

const QString NotANumber = QStringLiteral("مبلغ واردشده عدد صحيح نيست.");

// A price of the item card: a whole number, anything else 0.
Rials wholeOrZero(const QString &text)
{
    return parseRials(foldDigits(text.trimmed())).value_or(0);
}

QString shown(Rials amount)
{
    return amount == 0 ? QString() : QString::number(amount);
}

} // namespace

std::optional<Rials> amountOf(const QString &text)
{
    const QString t = foldDigits(text.trimmed());
    if (t.isEmpty())
        return Rials(0);
    if (t.startsWith(QLatin1Char('-')))
        return std::nullopt;
    return parseRials(t);
}

std::optional<Rials> rowTotal(Quantity quantity, Rials unitPrice)
{
    return quantity.times(unitPrice, Rounding::HalfEven);
}

std::optional<Rials> unitFromTotal(Rials total, Quantity quantity)
{
    // total / (hundredths / 100) = total * 100 / hundredths
    return mulDivRounded(total, 100, quantity.hundredths(), Rounding::HalfEven);
}

std::optional<Rials> saleFromMarkup(Rials unitPrice, const QString &markup)
{
    const QString text = foldDigits(markup.trimmed());
    if (const auto m = Quantity::parse(text)) {
        const auto share = percentShare(unitPrice, *m, Rounding::HalfEven);
        if (!share)
            return std::nullopt;
        return unitPrice + *share;
    }
    // A derived markup may carry more decimals than a typed one can.
    bool ok = false;
    const double m = text.toDouble(&ok);
    if (!ok || !std::isfinite(m))
        return std::nullopt;
    const long double share = std::nearbyint(static_cast<long double>(unitPrice) * m / 100.0L);
    if (std::fabs(share) > static_cast<long double>(std::numeric_limits<qint64>::max() / 2))
        return std::nullopt;
    return unitPrice + static_cast<Rials>(share);
}

std::optional<QString> markupFromSale(Rials salePrice, Rials unitPrice)
{
    if (unitPrice <= 0)
        return std::nullopt;
    const long double m = static_cast<long double>(salePrice - unitPrice) * 100.0L / unitPrice;
    return QString::number(static_cast<double>(m), 'g', 15);
}

Rials unitFromSalePrice(const QString &itemSale, const QString &itemSale1, const QString &percent)
{
    const Rials sale = wholeOrZero(itemSale);
    const Rials base = sale >= 1 ? sale : wholeOrZero(itemSale1);
    const Quantity p = Quantity::parse(foldDigits(percent.trimmed())).value_or(Quantity());
    return base - percentShare(base, p, Rounding::HalfEven).value_or(0);
}

FooterError recalcFooter(FooterBoxes &boxes)
{
    const auto goods = amountOf(boxes.goods);
    const auto discount = amountOf(boxes.discount);
    const auto duties = amountOf(boxes.duties);
    const auto services = amountOf(boxes.services);
    if (!goods || !discount || !duties || !services)
        return NotANumber;
    Rials grand = 0;
    if (qAddOverflow(*goods, *duties, &grand) || qAddOverflow(grand, *services, &grand)
        || qSubOverflow(grand, *discount, &grand))
        return NotANumber;
    boxes.grand = QString::number(grand);
    boxes.discount = shown(*discount);
    boxes.duties = shown(*duties);
    boxes.services = shown(*services);
    return std::nullopt;
}

FooterError leaveDiscount(FooterBoxes &boxes)
{
    const auto goods = amountOf(boxes.goods);
    const auto discount = amountOf(boxes.discount);
    if (!goods || !discount)
        return NotANumber;
    FooterBoxes next = boxes;
    if (*discount > *goods)
        next.discount.clear();
    if (auto error = recalcFooter(next))
        return error;
    boxes = next;
    return std::nullopt;
}

FooterError leavePercent(FooterBoxes &boxes)
{
    const QString text = foldDigits(boxes.percent.trimmed());
    if (text.isEmpty())
        return std::nullopt;
    const auto goods = amountOf(boxes.goods);
    const auto p = Quantity::parse(text);
    if (!goods || !p)
        return NotANumber;
    const auto discount = percentShare(*goods, *p, Rounding::HalfEven);
    if (!discount)
        return NotANumber;
    boxes.discount = QString::number(*discount);
    return std::nullopt;
}

} // namespace tarvan::purchasing
