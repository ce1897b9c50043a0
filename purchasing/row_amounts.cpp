// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_amounts.h"

#include "db/text_fold.h"
#include "db/typed_number.h"

#include <cmath>
#include <limits>

namespace tarvan::purchasing {

namespace {

const QString NotANumber = QStringLiteral("مبلغ واردشده عدد صحيح نيست.");

QString shown(Rials amount)
{
    return amount.isZero() ? QString() : amount.toString();
}

// A footer amount box: empty is 0, a negative amount is refused.
std::optional<Rials> footerBoxAmount(const QString &text)
{
    return parseOptionalRials(text, Separators::Refused, Sign::NotNegative).orZero();
}

} // namespace

std::optional<Rials> rowTotal(Quantity quantity, Rials unitPrice)
{
    return quantity.times(unitPrice, Rounding::HalfEven);
}

std::optional<Rials> unitFromTotal(Rials total, Quantity quantity)
{
    // total / (hundredths / 100) = total * 100 / hundredths
    return total.scaled(100, quantity.hundredths(), Rounding::HalfEven);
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
    const long double share = std::nearbyint(static_cast<long double>(unitPrice.value()) * m / 100.0L);
    if (std::fabs(share) > static_cast<long double>(std::numeric_limits<qint64>::max() / 2))
        return std::nullopt;
    return unitPrice + Rials(static_cast<qint64>(share));
}

std::optional<QString> markupFromSale(Rials salePrice, Rials unitPrice)
{
    if (unitPrice <= Rials())
        return std::nullopt;
    const long double m = static_cast<long double>((salePrice - unitPrice).value()) * 100.0L / unitPrice.value();
    return QString::number(static_cast<double>(m), 'g', 15);
}

Rials unitFromSalePrice(const QString &itemSale, const QString &itemSale1, const QString &percent)
{
    // A price of the item card: a whole number, anything else 0.
    const Rials sale = parseTypedRials(itemSale).value_or(Rials());
    const Rials base = sale >= Rials(1) ? sale : parseTypedRials(itemSale1).value_or(Rials());
    const Quantity p = Quantity::parse(foldDigits(percent.trimmed())).value_or(Quantity());
    return base - percentShare(base, p, Rounding::HalfEven).value_or(Rials());
}

FooterError recalcFooter(FooterBoxes &boxes)
{
    const auto goods = footerBoxAmount(boxes.goods);
    const auto discount = footerBoxAmount(boxes.discount);
    const auto duties = footerBoxAmount(boxes.duties);
    const auto services = footerBoxAmount(boxes.services);
    if (!goods || !discount || !duties || !services)
        return NotANumber;
    // Typed amounts have at most fifteen digits: their sum cannot leave 64 bits.
    const Rials grand = *goods + *duties + *services - *discount;
    boxes.grand = grand.toString();
    boxes.discount = shown(*discount);
    boxes.duties = shown(*duties);
    boxes.services = shown(*services);
    return std::nullopt;
}

FooterError leaveDiscount(FooterBoxes &boxes)
{
    const auto goods = footerBoxAmount(boxes.goods);
    const auto discount = footerBoxAmount(boxes.discount);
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
    const auto goods = footerBoxAmount(boxes.goods);
    const auto p = Quantity::parse(text);
    if (!goods || !p)
        return NotANumber;
    const auto discount = percentShare(*goods, *p, Rounding::HalfEven);
    if (!discount)
        return NotANumber;
    boxes.discount = discount->toString();
    return std::nullopt;
}

} // namespace tarvan::purchasing
