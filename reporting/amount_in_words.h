// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/money.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace tarvan::reporting {

// The largest amount that has words: one rial below a thousand billion.
inline constexpr qint64 MaxAmountInWords = 999'999'999'999;

// The amount of rials written in Persian words followed by the unit word, exactly as the
// printouts carry it (blanks included). The text must be a whole number in plain decimal
// digits, optionally with a leading minus; the digits are cut by position, so leading
// zeros count ("01000" reads its groups as "0" and "100"). Zero and negative amounts give
// an empty text. A text that is not such a number, or an amount of 10^12 or more, gives
// no value at all (the caller shows its own refusal).
std::optional<QString> amountInWords(const QString &amountText);

// The same for an amount; empty for zero, negative amounts and amounts beyond the maximum.
QString amountInWords(Rials amount);

// The words of one group of three digits (0 to 999; empty for 0), the pieces joined with
// nothing between them; shared by every amount in words.
QString groupWords(int value);

// The words of the billions, millions, thousands and units (empty where a group is zero).
using GroupWords = std::array<QString, 4>;
// How the groups are joined: the printouts end with the unit word; a cheque has no unit and
// its own blanks.
enum class WordsJoin { Printout, Cheque };
// The groups joined by the words between them; empty when every group is empty.
QString joinGroupWords(const GroupWords &words, WordsJoin join);

} // namespace tarvan::reporting
