// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

namespace tarvan::cashdesk {

// A cheque's amount (and the year and day of its date) in Persian words, without a unit
// word, with the cheque's own joiners. `digits` holds only the digits 0 to 9 (a day keeps
// its leading zero: "03"); 0 gives an empty text. Nothing for any other text or for an
// amount of 10^12 or more.
std::optional<QString> chequeAmountInWords(const QString &digits);

} // namespace tarvan::cashdesk
