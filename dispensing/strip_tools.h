// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small rules of the dispensing window's item strip that need no window: the exchange
// quantity and the typed organisation percent.
#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The quantity of the found item that a registered line's amount buys: the line total
// divided by the item's second price, or by its first price when the second is 0; the
// whole part of the quotient. Empty texts count as 0. Nothing when both prices are 0 or a
// text is not a number.
std::optional<qint64> exchangeQuantity(const QString &lineTotal, const QString &secondPrice,
                                       const QString &firstPrice);

// The line total SALTOT of a working line of C, as text; empty when there is no such line.
// Throws DbError.
QString workingLineTotal(qint64 lineKey);

// The typed percent as it is kept on leaving its box: a "." among the first five
// characters becomes "/" and the text keeps those five; blanks are trimmed from both ends.
QString typedPercentOnLeaving(const QString &typed);

} // namespace tarvan::dispensing
