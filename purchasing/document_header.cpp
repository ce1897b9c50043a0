// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_header.h"

#include "shell/persian_calendar.h"

namespace tarvan::purchasing {

QString headerDate(const QDate &today)
{
    return correctedHeaderDate(GregorianToPersianDate(today.year(), today.month(), today.day()));
}

QString correctedHeaderDate(const QString &date)
{
    if (date.size() >= 10 && date.mid(5, 2) == QLatin1String("09") && date.mid(8, 2) == QLatin1String("31"))
        return date.left(5) + QStringLiteral("10/01") + date.mid(10);
    return date;
}

QString eightDigitDate(const QString &date)
{
    return date.left(4) + date.mid(5, 2) + date.mid(8, 2);
}

QString yearOfDate(const QString &date)
{
    return date.left(4);
}

} // namespace tarvan::purchasing
