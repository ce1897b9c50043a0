// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/money.h"

#include <QtNumeric>
#include <limits>

namespace tarvan {

namespace {

using Magnitude = quint64;

constexpr Magnitude kMaxPositive = Magnitude(std::numeric_limits<qint64>::max());
constexpr Magnitude kMaxNegative = kMaxPositive + 1; // |INT64_MIN|

Magnitude magnitude(qint64 v)
{
    // Written so that INT64_MIN does not overflow.
    return v < 0 ? Magnitude(0) - Magnitude(v) : Magnitude(v);
}

// The full 128-bit product of two magnitudes, as its high and low halves (portable: no
// compiler-specific 128-bit type).
void multiplyWide(Magnitude a, Magnitude b, Magnitude *high, Magnitude *low)
{
    const Magnitude mask = 0xFFFFFFFFu;
    const Magnitude a0 = a & mask, a1 = a >> 32;
    const Magnitude b0 = b & mask, b1 = b >> 32;
    const Magnitude p00 = a0 * b0;
    const Magnitude p01 = a0 * b1;
    const Magnitude p10 = a1 * b0;
    const Magnitude p11 = a1 * b1;
    const Magnitude middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    *low = (middle << 32) | (p00 & mask);
    *high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// Exact quotient and remainder of a * b / d on magnitudes; false when the quotient does
// not fit in 64 bits.
bool mulDivMagnitude(Magnitude a, Magnitude b, Magnitude d, Magnitude *quotient,
                     Magnitude *remainder)
{
    Magnitude high = 0;
    Magnitude low = 0;
    multiplyWide(a, b, &high, &low);
    if (high >= d)
        return false;
    // Long division one bit at a time; the running remainder stays below d, and a bit
    // shifted out of it means the value exceeds d.
    Magnitude rest = high;
    Magnitude q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (rest >> 63) != 0;
        rest = (rest << 1) | ((low >> bit) & 1u);
        q <<= 1;
        if (carry || rest >= d) {
            rest -= d;
            q |= 1u;
        }
    }
    *quotient = q;
    *remainder = rest;
    return true;
}

std::optional<qint64> signedResult(Magnitude m, bool negative)
{
    if (negative) {
        if (m > kMaxNegative)
            return std::nullopt;
        return m == kMaxNegative ? std::numeric_limits<qint64>::min() : -qint64(m);
    }
    if (m > kMaxPositive)
        return std::nullopt;
    return qint64(m);
}

} // namespace

std::optional<qint64> mulDivRounded(qint64 a, qint64 b, qint64 d, Rounding rounding)
{
    if (d == 0)
        return std::nullopt;
    const bool negative = ((a < 0) != (b < 0)) != (d < 0);
    const Magnitude ma = magnitude(a);
    const Magnitude mb = magnitude(b);
    const Magnitude md = magnitude(d);

    Magnitude q = 0;
    Magnitude r = 0;
    if (!mulDivMagnitude(ma, mb, md, &q, &r))
        return std::nullopt;

    bool up = false; // away from zero
    if (r != 0) {
        const Magnitude rest = md - r; // distance to the next multiple
        switch (rounding) {
        case Rounding::HalfEven:
            up = r > rest || (r == rest && (q & 1u));
            break;
        case Rounding::HalfUp:
            up = r >= rest;
            break;
        case Rounding::Ceiling:
            up = !negative;
            break;
        case Rounding::Floor:
            up = negative;
            break;
        }
    }
    if (up && qAddOverflow(q, Magnitude(1), &q))
        return std::nullopt;
    if (q == 0)
        return qint64(0);
    return signedResult(q, negative);
}

std::optional<qint64> divideRounded(qint64 numerator, qint64 denominator, Rounding rounding)
{
    return mulDivRounded(numerator, 1, denominator, rounding);
}

std::optional<Rials> Rials::percent(qint64 percentHundredths, Rounding rounding) const
{
    return scaled(percentHundredths, 10000, rounding);
}

std::optional<Rials> Rials::scaled(qint64 numerator, qint64 denominator, Rounding rounding) const
{
    const std::optional<qint64> v = mulDivRounded(m_value, numerator, denominator, rounding);
    return v ? std::optional<Rials>(Rials(*v)) : std::nullopt;
}

Rials Rials::roundedTo(Rials step, Rounding rounding) const
{
    if (step.m_value <= 0)
        return *this;
    const std::optional<qint64> count = divideRounded(m_value, step.m_value, rounding);
    qint64 result = 0;
    if (count && !qMulOverflow(*count, step.m_value, &result))
        return Rials(result);
    // Only near the ends of the 64-bit range: the multiple toward zero always fits.
    return Rials((m_value / step.m_value) * step.m_value);
}

QString formatRials(Rials rials)
{
    const qint64 amount = rials.value();
    const QString digits = QString::number(magnitude(amount));
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (amount < 0)
        out += QLatin1Char('-');
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

std::optional<Rials> parseRials(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (negative)
        ++i;
    if (i >= text.size())
        return std::nullopt;
    Magnitude m = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (qMulOverflow(m, Magnitude(10), &m) || qAddOverflow(m, Magnitude(c - u'0'), &m))
            return std::nullopt;
    }
    const std::optional<qint64> v = signedResult(m, negative);
    return v ? std::optional<Rials>(Rials(*v)) : std::nullopt;
}

} // namespace tarvan
