// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/typed_number.h"

#include "db/text_fold.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvan {

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QChar(0x066C) || c == QLatin1Char(' ');
}

// The typed text with its digits folded and the blanks around it gone; with separators
// dropped, those between two digits go too (a separator anywhere else stays and refuses).
QString folded(const QString &typed, Separators separators)
{
    QString text = foldDigits(typed).trimmed();
    if (separators == Separators::Refused)
        return text;
    if (separators == Separators::BlanksIgnored)
        return text.remove(QLatin1Char(' '));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isSeparator(c) && !out.isEmpty() && isDigit(out.back())) {
            qsizetype next = i + 1;
            while (next < text.size() && isSeparator(text.at(next)))
                ++next;
            if (next < text.size() && isDigit(text.at(next))) {
                i = next - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// An optional "-" then 1 to maxDigits ASCII digits.
std::optional<qint64> whole(const QString &text, int maxDigits, Sign sign = Sign::Either)
{
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == 1 && sign == Sign::NotNegative)
        return std::nullopt;
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > maxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text.at(i)))
            return std::nullopt;
        value = value * 10 + (text.at(i).unicode() - u'0'); // 18 digits stay inside 64 bits
    }
    return text.startsWith(QLatin1Char('-')) ? -value : value;
}

std::optional<Quantity> quantityOfText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('/'), QLatin1Char('.'));
    return Quantity::parse(t);
}

std::optional<Rials> amountOfText(const QString &text)
{
    const std::optional<Quantity> q = quantityOfText(text);
    if (!q)
        return std::nullopt;
    const std::optional<qint64> v = divideRounded(q->hundredths(), 100, Rounding::HalfEven);
    return v ? std::optional<Rials>(Rials(*v)) : std::nullopt;
}

bool isBlank(const QString &typed)
{
    return foldDigits(typed).trimmed().isEmpty();
}

template <typename T, typename Parse>
OptionalTyped<T> optionalOf(const QString &typed, Parse parse)
{
    if (isBlank(typed))
        return {};
    return {false, parse(typed)};
}

bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isFloatingType(int typeId)
{
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// Floating-point values beyond this are no stored amount or number (and would lose
// whole units in the binary form).
constexpr double FloatingLimit = 9.0e15;

} // namespace

std::optional<qint64> parseWholeNumber(const QString &typed, Sign sign, Separators separators)
{
    return whole(folded(typed, separators), TypedWholeMaxDigits, sign);
}

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), isDigit);
}

std::optional<int> parseInt32(const QString &typed)
{
    const std::optional<qint64> v = parseWholeNumber(typed);
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return int(*v);
}

std::optional<Rials> parseTypedRials(const QString &typed, Separators separators, Sign sign)
{
    const std::optional<qint64> v = whole(folded(typed, separators), TypedAmountMaxDigits, sign);
    return v ? std::optional<Rials>(Rials(*v)) : std::nullopt;
}

std::optional<Quantity> parseTypedQuantity(const QString &typed)
{
    return quantityOfText(folded(typed, Separators::Refused));
}

std::optional<Rials> parseAmount(const QString &typed)
{
    return amountOfText(folded(typed, Separators::Refused));
}

OptionalTyped<qint64> parseOptionalWholeNumber(const QString &typed, Sign sign, Separators separators)
{
    return optionalOf<qint64>(typed, [=](const QString &t) { return parseWholeNumber(t, sign, separators); });
}

OptionalTyped<Rials> parseOptionalRials(const QString &typed, Separators separators, Sign sign)
{
    return optionalOf<Rials>(typed, [=](const QString &t) { return parseTypedRials(t, separators, sign); });
}

std::optional<qint64> storedWholeNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const int type = value.typeId();
    if (isIntegerType(type))
        return value.toLongLong();
    if (type == QMetaType::ULongLong) {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    if (isFloatingType(type)) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > FloatingLimit)
            return std::nullopt;
        return qint64(std::nearbyint(d)); // the default rounding: a half to the even neighbour
    }
    const QString text = folded(value.toString(), Separators::Refused);
    if (const std::optional<qint64> v = whole(text, TypedWholeMaxDigits))
        return v;
    const std::optional<Rials> fraction = amountOfText(text);
    return fraction ? std::optional<qint64>(fraction->value()) : std::nullopt;
}

std::optional<Rials> storedRials(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const int type = value.typeId();
    if (isFloatingType(type)) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > FloatingLimit)
            return std::nullopt;
        // The nearest hundredth is the stored value; the binary form's error is far below it.
        const qint64 hundredths = std::llround(d * 100.0);
        return Rials(*divideRounded(hundredths, 100, Rounding::HalfEven));
    }
    if (isIntegerType(type) || type == QMetaType::ULongLong) {
        const std::optional<qint64> v = storedWholeNumber(value);
        return v ? std::optional<Rials>(Rials(*v)) : std::nullopt;
    }
    return parseAmount(value.toString());
}

} // namespace tarvan
