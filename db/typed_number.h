// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers and amounts as people type them and as stored columns hold them. Every box and
// every stored value is read here, so that a text is a number everywhere or nowhere.
//
// Typed text: blanks around it are ignored and Persian (U+06F0..U+06F9) and Arabic-Indic
// (U+0660..U+0669) digits read as ASCII ones. A leading "-" is the only sign; "+", blanks
// inside, letters and empty text are refused.
#include "db/money.h"
#include "db/quantity.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tarvan {

// Whole digits at most in a typed amount, so that sums of amounts stay far inside 64 bits.
inline constexpr int TypedAmountMaxDigits = 15;
// Whole digits at most in any other typed whole number (codes, keys, counts).
inline constexpr int TypedWholeMaxDigits = 18;

enum class Separators {
    Refused, // "1,000" is no number
    Dropped, // thousands separators ("," and "٬") and blanks between digits are ignored
    BlanksIgnored, // blanks anywhere are ignored (boxes whose key filter lets them in); "," refuses
};

enum class Sign {
    Either,      // a leading "-" makes the number negative
    NotNegative, // a "-" refuses the text
};

// A whole number: an optional "-" then 1 to 18 digits.
std::optional<qint64> parseWholeNumber(const QString &typed, Sign sign = Sign::Either,
                                       Separators separators = Separators::Refused);

// Whether the text is one or more ASCII digits and nothing else (no sign, no blanks, no
// Persian digits): the form a stored code or a key takes.
bool allDigits(const QString &text);

// A whole number that fits a 32-bit column.
std::optional<int> parseInt32(const QString &typed);

// Whole rials: an optional "-" then 1 to 15 digits, with or without thousands separators.
std::optional<Rials> parseTypedRials(const QString &typed, Separators separators = Separators::Refused,
                                     Sign sign = Sign::Either);

// A quantity, percent or other number of two decimals: digits, then "." or "/" (the
// decimal point of the Persian settings) and at most two decimals (more only when zeros).
std::optional<Quantity> parseTypedQuantity(const QString &typed);

// An amount that may carry a fraction of a rial: digits, then "." or "/" (the decimal
// point of the Persian settings) and at most two decimals (more only when zeros), rounded
// half to even to whole rials. Also how amounts kept as text in stored rows are read.
std::optional<Rials> parseAmount(const QString &typed);

// A box that may be left empty: nothing typed is no value, which is not a refusal.
template <typename T>
struct OptionalTyped {
    bool blank = true;       // nothing but blanks was typed
    std::optional<T> value;  // the number; empty when blank or refused

    bool refused() const { return !blank && !value; }
    // The number, 0 for a blank box; empty only when refused.
    std::optional<T> orZero() const { return blank ? std::optional<T>(T(0)) : value; }
};

// The variants above for boxes that may stay empty.
OptionalTyped<qint64> parseOptionalWholeNumber(const QString &typed, Sign sign = Sign::Either,
                                               Separators separators = Separators::Refused);
OptionalTyped<Rials> parseOptionalRials(const QString &typed, Separators separators = Separators::Refused,
                                        Sign sign = Sign::Either);

// A stored whole number: NULL gives nothing; integers as they are; a floating-point value
// to the nearest whole (an exact half to the even neighbour); numeric text as typed text
// above (a fraction rounded the same way).
std::optional<qint64> storedWholeNumber(const QVariant &value);

// A stored amount: NULL gives nothing; integers as they are; a floating-point value first
// to the nearest hundredth (the column's precision), then to whole rials with an exact
// half to the even neighbour; text as parseAmount.
std::optional<Rials> storedRials(const QVariant &value);
// The same, where a missing or unreadable amount counts as 0 (sums, reports).
inline Rials storedRialsOrZero(const QVariant &value)
{
    return storedRials(value).value_or(Rials());
}

} // namespace tarvan
