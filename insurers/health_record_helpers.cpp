// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_helpers.h"

#include "db/money.h"

#include <limits>

namespace tarvan::health {

void MakeSdkText(const QString &text, SdkText &out)
{
    setSdkText(out, text);
}

std::optional<qint32> sdkWholeNumber(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    // The one whole-number parser of the program; it takes no blanks of its own.
    const auto value = parseRials(QStringView(text).mid(start));
    if (!value || *value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*value);
}

namespace {

// Three numbers at fixed places: the first `width` characters, then (one separator later)
// the next two, then (one more separator later) all that remains.
std::optional<std::array<qint32, 3>> threeParts(const QString &text, int firstWidth)
{
    QString rest = text;
    const auto first = sdkWholeNumber(rest.left(firstWidth));
    rest.remove(0, firstWidth + 1);
    const auto second = sdkWholeNumber(rest.left(2));
    rest.remove(0, 3);
    const auto third = sdkWholeNumber(rest);
    if (!first || !second || !third)
        return std::nullopt;
    return std::array<qint32, 3>{*first, *second, *third};
}

// The last `width` digits of the number with leading zeros, as "0000" + n cut from the
// right.
QString lastDigits(qint32 value, int width)
{
    return (QString(width, QLatin1Char('0')) + QString::number(value)).right(width);
}

} // namespace

bool SdkDateFromText(const QString &text, DO_DATE &out)
{
    const auto parts = threeParts(text, 4);
    if (!parts)
        return false;
    out.Year = (*parts)[0];
    out.Month = (*parts)[1];
    out.Day = (*parts)[2];
    out.Text.fill(0);
    return true;
}

bool SdkTimeFromText(const QString &text, DO_TIME &out)
{
    const auto parts = threeParts(text, 2);
    if (!parts)
        return false;
    out.Hour = (*parts)[0];
    out.Minute = (*parts)[1];
    out.Second = (*parts)[2];
    MakeSdkText(text.mid(6), out.Text);
    return true;
}

QString SdkDateToText(const DO_DATE &date)
{
    return lastDigits(date.Year, 4) + QLatin1Char('/') + lastDigits(date.Month, 2) + QLatin1Char('/')
        + lastDigits(date.Day, 2);
}

QString SdkTimeToText(const DO_TIME &time)
{
    return lastDigits(time.Hour, 2) + QLatin1Char(':') + lastDigits(time.Minute, 2) + QLatin1Char(':')
        + lastDigits(time.Second, 2);
}

QString generalDecimal(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace tarvan::health
