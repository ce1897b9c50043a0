// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money of one purchase or return row and of the document's footer, without widgets:
// the windows call these at the moments the row strip and the footer boxes are left or
// Enter is pressed in them. Amounts are whole rials; "R" below is the nearest whole
// number with an exact half going to the even neighbour.
#include "db/money.h"
#include "db/quantity.h"

#include <QString>
#include <optional>

namespace tarvan::purchasing {

// Row total = R(quantity x unit price). Empty on overflow.
std::optional<Rials> rowTotal(Quantity quantity, Rials unitPrice);

// Unit price from a typed row total = R(total / quantity). Empty for a quantity of 0.
std::optional<Rials> unitFromTotal(Rials total, Quantity quantity);

// Unit sale price = unit price + R(unit price x markup / 100). The markup is the text of the
// markup box: typed (at most three digits) or derived (any decimal fraction). Empty when the
// text is no number.
std::optional<Rials> saleFromMarkup(Rials unitPrice, const QString &markup);

// The markup that a typed sale price s over the unit price u stands for, (s - u) x 100 / u,
// unrounded, as the markup box shows it ("20", "12.5", "0.1"). Empty when u is not
// positive.
std::optional<QString> markupFromSale(Rials salePrice, Rials unitPrice);

// Unit price computed from the item's sale price less a percentage: the base is the
// item's second sale price when it is 1 or more, else its main sale price; a price text
// that is not a whole number counts as 0, as does an empty or unreadable percentage.
// Result = base - R(base x percent / 100).
Rials unitFromSalePrice(const QString &itemSale, const QString &itemSale1, const QString &percent);

// The footer boxes of a purchase or a return. Amount boxes hold whole rials as plain digits;
// a box holding 0 is shown empty and an empty box counts as 0.
struct FooterBoxes {
    QString goods;    // the goods total, the sum of the operator's row totals (empty: none)
    QString discount;
    QString percent;  // the discount percentage
    QString duties;
    QString services;
    QString grand;    // written by recalc
};

// Why a footer step stopped: empty when it ran.
using FooterError = std::optional<QString>;

// Sets the grand total from the boxes as they are (empty amount boxes count as 0, zeros
// are shown empty). A box that holds no whole number stops the step and changes nothing.
FooterError recalcFooter(FooterBoxes &boxes);

// Leaving the discount box (or Enter in it): a discount above the goods total is emptied;
// then the grand total is recomputed.
FooterError leaveDiscount(FooterBoxes &boxes);

// Leaving the percentage box: the discount becomes R(percent / 100 x goods total); the grand
// total waits for the discount box. An empty percentage changes nothing.
FooterError leavePercent(FooterBoxes &boxes);


} // namespace tarvan::purchasing
