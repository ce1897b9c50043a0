// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/quantity.h"

#include <charconv>

#include <QMetaType>
#include <cmath>

namespace tarvan {

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

qint64 wholeLimit()
{
    qint64 limit = 1;
    for (int i = 0; i < Quantity::kMaxWholeDigits; ++i)
        limit *= 10;
    return limit; // exclusive bound on the whole part
}

} // namespace

std::optional<Quantity> Quantity::parse(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (negative)
        ++i;

    qint64 whole = 0;
    int wholeDigits = 0;
    for (; i < text.size() && isAsciiDigit(text.at(i)); ++i) {
        if (++wholeDigits > kMaxWholeDigits)
            return std::nullopt;
        whole = whole * 10 + (text.at(i).unicode() - u'0');
    }

    qint64 fraction = 0;
    int fractionDigits = 0;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        for (; i < text.size() && isAsciiDigit(text.at(i)); ++i) {
            const int digit = text.at(i).unicode() - u'0';
            if (fractionDigits < 2)
                fraction = fraction * 10 + digit;
            else if (digit != 0)
                return std::nullopt; // a third decimal that is not a zero
            ++fractionDigits;
        }
    }
    if (i != text.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    if (fractionDigits == 1)
        fraction *= 10;

    const qint64 value = whole * 100 + fraction;
    return Quantity(negative ? -value : value);
}

std::optional<Quantity> Quantity::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: {
        bool ok = false;
        const qint64 units = value.toLongLong(&ok);
        if (!ok || units >= wholeLimit() || units <= -wholeLimit())
            return std::nullopt;
        return fromUnits(units);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // A two-decimal column read back as floating point: the nearest hundredth is the
        // stored value (the error of the binary form is far below half a hundredth).
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= double(wholeLimit()))
            return std::nullopt;
        return Quantity(std::llround(d * 100.0));
    }
    default:
        break;
    }
    if (value.canConvert<QString>())
        return parse(value.toString());
    return std::nullopt;
}

QString Quantity::toString() const
{
    // Written into one buffer: every counter of a posted row goes through here.
    const quint64 m = m_hundredths < 0 ? quint64(0) - quint64(m_hundredths)
                                       : quint64(m_hundredths);
    char text[32];
    char *at = text;
    if (m_hundredths < 0)
        *at++ = '-';
    // Twenty digits at most, and room after them for the point and two decimals.
    at = std::to_chars(at, text + sizeof text - 3, m / 100).ptr;
    *at++ = '.';
    *at++ = char('0' + m % 100 / 10);
    *at++ = char('0' + m % 10);
    return QString::fromLatin1(text, at - text);
}

QString Quantity::displayTextOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        if (const auto q = fromVariant(value))
            return q->toDisplayString();
    return value.toString();
}

QString Quantity::toDisplayString() const
{
    if (m_hundredths % 100 == 0)
        return QString::number(m_hundredths / 100);
    return toString();
}

std::optional<Rials> Quantity::times(Rials amount, Rounding rounding) const
{
    return amount.scaled(m_hundredths, 100, rounding);
}

} // namespace tarvan
