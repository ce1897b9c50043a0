// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantities, stock counters and percentages carry two decimals. They are held as
// whole hundredths so that sums and comparisons are exact; a double never decides.
#include "db/money.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <compare>
#include <optional>

namespace tarvan {

class Quantity
{
public:
    // Typed and stored values keep to this many whole digits, so that sums of them stay
    // far inside 64 bits.
    static constexpr int kMaxWholeDigits = 15;

    constexpr Quantity() = default;
    static constexpr Quantity fromHundredths(qint64 hundredths) { return Quantity(hundredths); }
    static constexpr Quantity fromUnits(qint64 units) { return Quantity(units * 100); }

    // Decimal text with ASCII digits (fold Persian digits first): "3", "3.5", "3.50",
    // "-2.25", "3.", ".5". More decimals are accepted only when they are zeros
    // ("3.500"); blanks, signs other than a leading "-", and anything else give nothing.
    static std::optional<Quantity> parse(QStringView text);

    // A value read from SQL: an integer, a floating-point value of a two-decimal column
    // (taken to the nearest hundredth) or numeric text. NULL and unreadable values give
    // nothing.
    static std::optional<Quantity> fromVariant(const QVariant &value);

    constexpr qint64 hundredths() const { return m_hundredths; }
    constexpr bool isZero() const { return m_hundredths == 0; }
    constexpr bool isNegative() const { return m_hundredths < 0; }

    // Always two decimals: "3.50", "-0.25", "0.00". Also the SQL numeric text.
    QString toString() const;
    // Whole values without decimals ("3"), others with two ("3.50", "-0.25").
    QString toDisplayString() const;
    // A stored value as a box shows it: NULL empty, a two-decimal column in the display
    // form above, anything else as its text.
    static QString displayTextOf(const QVariant &value);
    // The value to bind to a two-decimal column: exact numeric text.
    QVariant toSqlValue() const { return QVariant(toString()); }

    // This quantity times a price in rials (or any factor of two decimals times an
    // amount), rounded to whole rials. Empty on overflow.
    std::optional<Rials> times(Rials amount, Rounding rounding) const;

    constexpr Quantity operator-() const { return Quantity(-m_hundredths); }
    constexpr Quantity &operator+=(Quantity other)
    {
        m_hundredths += other.m_hundredths;
        return *this;
    }
    constexpr Quantity &operator-=(Quantity other)
    {
        m_hundredths -= other.m_hundredths;
        return *this;
    }
    friend constexpr Quantity operator+(Quantity a, Quantity b) { return a += b; }
    friend constexpr Quantity operator-(Quantity a, Quantity b) { return a -= b; }
    friend constexpr bool operator==(Quantity a, Quantity b) = default;
    friend constexpr std::strong_ordering operator<=>(Quantity a, Quantity b) = default;

private:
    constexpr explicit Quantity(qint64 hundredths) : m_hundredths(hundredths) {}
    qint64 m_hundredths = 0;
};

// The share of an amount at a percentage of two decimals ("12.5" percent), rounded.
inline std::optional<Rials> percentShare(Rials amount, Quantity percent, Rounding rounding)
{
    return amount.percent(percent.hundredths(), rounding);
}

} // namespace tarvan
