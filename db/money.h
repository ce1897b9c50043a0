// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money is whole rials in 64-bit integers. Every operation that can leave whole rials
// names its rounding, so that a pricing rule reads the same here as on paper.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace tarvan {

using Rials = qint64;

enum class Rounding {
    HalfEven, // nearest, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4)
    HalfUp,   // nearest, an exact half away from zero (2.5 -> 3, -2.5 -> -3)
    Ceiling,  // toward plus infinity
    Floor,    // toward minus infinity
};

// a * b / d computed exactly, then rounded. Empty when d is 0 or the result does not fit
// in 64 bits.
std::optional<qint64> mulDivRounded(qint64 a, qint64 b, qint64 d, Rounding rounding);

// numerator / denominator, rounded. Empty when the denominator is 0 or on overflow.
std::optional<qint64> divideRounded(qint64 numerator, qint64 denominator, Rounding rounding);

// The share of an amount at a percentage given in hundredths of a percent
// (1250 = 12.5 %), rounded. Empty on overflow.
std::optional<Rials> percentShare(Rials amount, qint64 percentHundredths, Rounding rounding);

// Rounds an amount to a multiple of step (for example 500 rials). A step of 0 or less
// leaves the amount as it is. Should the rounded multiple lie beyond 64 bits, the
// neighbouring multiple toward zero is returned.
Rials roundToMultiple(Rials amount, Rials step, Rounding rounding);

inline Rials roundUpToMultiple(Rials amount, Rials step)
{
    return roundToMultiple(amount, step, Rounding::Ceiling);
}

inline Rials roundHalfUpToMultiple(Rials amount, Rials step)
{
    return roundToMultiple(amount, step, Rounding::HalfUp);
}

inline Rials roundDownToMultiple(Rials amount, Rials step)
{
    return roundToMultiple(amount, step, Rounding::Floor);
}

// "1,234,567", "-12,500", "0".
QString formatRials(Rials amount);

// Whole rials as decimal text: an optional "-" then ASCII digits, nothing else (fold
// Persian digits first). Empty text and values beyond 64 bits give nothing.
std::optional<Rials> parseRials(QStringView text);

} // namespace tarvan
