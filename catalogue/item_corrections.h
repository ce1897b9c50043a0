// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Corrections of an item's prices and optional code made from the dispensing windows while a
// line is entered, and the management lock on permanent price changes that both windows
// obey. Every write of D here is one UPDATE of its own column by COD1, so that a stock move
// posted meanwhile by another workstation is never written back over.
#include "db/money.h"

#include <QString>
#include <optional>

namespace tarvan::catalogue {

// Whether the management lock holds for the user and the item: the option "price changes
// only with the management code" is on, the user's job code is neither "1" nor "25" and
// the item is not one of the free-text items "FREE", "FREE1", "FREE2".
bool priceLockApplies(bool optionOn, const QString &jobCode, const QString &itemName);

// The lock as the management options table holds it now (APRIN10.TAR2), for this user.
bool priceLockAppliesNow(const QString &jobCode, const QString &itemName);

// A price typed into a box: blanks around it ignored, Persian digits read; a whole number
// of rials that is not negative, or nothing when the text is anything else.
std::optional<Rials> readWholePrice(const QString &typed);

// What the user is told when a typed price is not a whole number: nothing is written.
QString priceNotWholeMessage();

// D.COD2 := code. Throws DbError.
void saveOptionalCode(qint64 item, const QString &code);
// D.SALE1 := price, with no price log. Throws DbError.
void saveSalePrice(qint64 item, Rials price);
// D.SALE := price; none stores it empty. Throws DbError.
void saveSecondPrice(qint64 item, std::optional<Rials> price);

} // namespace tarvan::catalogue
