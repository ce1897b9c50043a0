// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money is whole rials in 64-bit integers. Every operation that can leave whole rials
// names its rounding, so that a pricing rule reads the same here as on paper.
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace tarvan {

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

// An amount of money in whole rials. It is made from an integer only on purpose and gives
// its integer only on request, so that an amount never mixes with a count or a key by
// accident; every operation that can leave whole rials names its rounding.
class Rials
{
public:
    constexpr Rials() = default;
    constexpr explicit Rials(qint64 rials) : m_value(rials) {}

    constexpr qint64 value() const { return m_value; }
    constexpr bool isZero() const { return m_value == 0; }
    constexpr bool isNegative() const { return m_value < 0; }

    // The share at a percentage given in hundredths of a percent (1250 = 12.5 %),
    // rounded. Empty on overflow.
    std::optional<Rials> percent(qint64 percentHundredths, Rounding rounding) const;
    // This amount times numerator / denominator, rounded. Empty when the denominator is 0
    // or on overflow.
    std::optional<Rials> scaled(qint64 numerator, qint64 denominator, Rounding rounding) const;

    // The amount rounded to a multiple of step (for example 500 rials). A step of 0 or
    // less leaves the amount as it is. Should the rounded multiple lie beyond 64 bits, the
    // neighbouring multiple toward zero is returned.
    Rials roundedTo(Rials step, Rounding rounding) const;
    Rials roundedUpTo(Rials step) const { return roundedTo(step, Rounding::Ceiling); }
    Rials roundedHalfUpTo(Rials step) const { return roundedTo(step, Rounding::HalfUp); }
    Rials roundedDownTo(Rials step) const { return roundedTo(step, Rounding::Floor); }

    // Plain decimal digits, "-" when negative: "12500", the form stored and sent.
    QString toString() const { return QString::number(m_value); }
    // The value to bind to an amount column. An amount also binds as it is, so that a list
    // of bound values can name it directly.
    QVariant toSqlValue() const { return QVariant(m_value); }
    operator QVariant() const { return toSqlValue(); }

    constexpr Rials operator-() const { return Rials(-m_value); }
    constexpr Rials &operator+=(Rials other)
    {
        m_value += other.m_value;
        return *this;
    }
    constexpr Rials &operator-=(Rials other)
    {
        m_value -= other.m_value;
        return *this;
    }
    friend constexpr Rials operator+(Rials a, Rials b) { return a += b; }
    friend constexpr Rials operator-(Rials a, Rials b) { return a -= b; }
    // A unit price times a whole count.
    friend constexpr Rials operator*(Rials a, qint64 count) { return Rials(a.m_value * count); }
    friend constexpr Rials operator*(qint64 count, Rials a) { return Rials(a.m_value * count); }
    friend constexpr bool operator==(Rials a, Rials b) = default;
    friend constexpr std::strong_ordering operator<=>(Rials a, Rials b) = default;

private:
    qint64 m_value = 0;
};

// The value to bind for an amount that may be missing: NULL when there is none.
inline QVariant toSqlValue(const std::optional<Rials> &amount)
{
    return amount ? amount->toSqlValue() : QVariant(QMetaType::fromType<qint64>());
}

// "1,234,567", "-12,500", "0": the one form in which amounts are shown with separators.
QString formatRials(Rials amount);

// Whole rials as decimal text: an optional "-" then ASCII digits, nothing else. This is
// the stored and computed form; typed text goes through db/typed_number.h. Empty text and
// values beyond 64 bits give nothing.
std::optional<Rials> parseRials(QStringView text);

} // namespace tarvan

Q_DECLARE_METATYPE(tarvan::Rials)
