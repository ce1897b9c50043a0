// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tariff_rules.h"

#include "db/database.h"
#include "db/schema.h"
#include "shell/persian_calendar.h"

#include <QSqlQuery>

namespace tarvan {

DateParts splitPersianDateText(const QString &text)
{
    DateParts parts;
    parts.day = text.mid(8, 2);
    parts.month = text.mid(5, 2);
    if (parts.month.size() == 2 && parts.month.at(0).isDigit() && parts.month.at(1).isDigit()
        && parts.month.at(0).unicode() < 128 && parts.month.at(1).unicode() < 128)
        parts.monthName = PersianMonthName(parts.month.toInt());
    return parts;
}

QString weekDayNameOf(QDate date)
{
    return date.isValid() ? PersianWeekDayName(date.dayOfWeek()) : QString();
}

bool isFriday(QDate date)
{
    return date.isValid() && date.dayOfWeek() == Qt::Friday;
}

std::optional<QTime> parseTimeOfDay(const QString &text)
{
    const QString t = text.left(8).trimmed();
    for (const char *format : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<bool> nightTariffApplies(const TariffInputs &in)
{
    if (in.friday)
        return true;
    if (in.pharmacyKind == PharmacyKindNormal)
        return false;
    if (in.manualSwitch)
        return true;
    if (in.pharmacyKind != PharmacyKindAllHours)
        return false;
    const auto opening = parseTimeOfDay(in.opening);
    const auto closing = parseTimeOfDay(in.closing);
    if (!opening || !closing || !in.now.isValid())
        return std::nullopt;
    // Seconds only: the clock shows no milliseconds.
    const QTime now(in.now.hour(), in.now.minute(), in.now.second());
    return now < *opening || now > *closing;
}

bool clockTextIsValid(const QString &clock)
{
    if (clock.size() != 8)
        return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (clock.at(i) < u'0' || clock.at(i) > u'9')
            return false;
    return true;
}

Rgb reminderColourFor(const QString &clock)
{
    const QChar last = clock.isEmpty() ? QChar(u'0') : clock.back();
    const int digit = last.isDigit() ? last.digitValue() : 0;
    return digit % 2 == 0 ? ReminderColourEven : ReminderColourOdd;
}

int scaledDesignWidth(int screenWidth, int designWidth)
{
    return int((qint64(screenWidth) * designWidth) / 800);
}

QString persianTomorrow(QDate today)
{
    const QDate tomorrow = today.addDays(1);
    return GregorianToPersianDate(tomorrow.year(), tomorrow.month(), tomorrow.day());
}

bool chequeDueTomorrow(QDate today)
{
    const QString tomorrow = persianTomorrow(today);
    if (tomorrow.isEmpty())
        return false;
    const QVariant count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                          .arg(db::quoted(QStringLiteral("HESSA1")),
                                               db::quoted(QStringLiteral("TARCHK"))),
                                      {tomorrow});
    return count.toLongLong() > 0;
}

PharmacyHours readPharmacyHours()
{
    PharmacyHours hours;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 LIMIT 1")
                               .arg(db::quoted(QStringLiteral("ASSAAT")), db::quoted(QStringLiteral("TASAAT")),
                                    db::quoted(QStringLiteral("DRGSTO")), db::quoted(QStringLiteral("CHAGHF"))));
    if (q.next()) {
        hours.opening = q.value(0).toString();
        hours.closing = q.value(1).toString();
        hours.kind = q.value(2).toString();
    }
    return hours;
}

} // namespace tarvan
