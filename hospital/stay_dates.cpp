// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/stay_dates.h"

#include "db/text_fold.h"
#include "shell/persian_calendar.h"

namespace tarvan::hospital {

namespace {

QStringList twoDigits(int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

QStringList stayYears(int currentYear)
{
    QStringList out;
    for (int y = currentYear - 10; y <= currentYear; ++y)
        out << QString::number(y);
    return out;
}

QStringList stayMonths()
{
    return twoDigits(12);
}

QStringList stayDays()
{
    return twoDigits(31);
}

std::optional<QString> stayDate(const QString &year, const QString &month, const QString &day)
{
    const QString text = foldDigits(year).trimmed() + QLatin1Char('/') + foldDigits(month).trimmed()
        + QLatin1Char('/') + foldDigits(day).trimmed();
    if (!isStayDate(text))
        return std::nullopt;
    return text;
}

bool isStayDate(const QString &date)
{
    return parsePersianDate(date).has_value();
}

} // namespace tarvan::hospital
