// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one calendar conversion of the program: Gregorian dates to Persian (solar) dates
// and back, following the official calendar through its 33-year arithmetic cycle
// (eight leap years in 33, a leap year's Esfand has 30 days).
#include <QDate>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace tarvan {

struct PersianDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const PersianDate &, const PersianDate &) = default;
    friend std::strong_ordering operator<=>(const PersianDate &, const PersianDate &) = default;
};

// Years 1 to 9999 are supported (a date text has four year digits).
bool isPersianLeapYear(int year);
// Days of a month (31 for months 1-6, 30 for 7-11, 29 or 30 for 12); 0 outside 1..12.
int persianMonthLength(int year, int month);
bool isValidPersianDate(int year, int month, int day);
inline bool isValidPersianDate(const PersianDate &date)
{
    return isValidPersianDate(date.year, date.month, date.day);
}

// An invalid Gregorian date, or one outside the supported years, gives {0, 0, 0}.
PersianDate persianFromGregorian(QDate date);
// An invalid Persian date gives an invalid QDate.
QDate gregorianFromPersian(const PersianDate &date);
// The date n days later (earlier for negative n); {0, 0, 0} when the date is invalid or
// the result leaves the supported years.
PersianDate addDays(const PersianDate &date, qint64 days);

// "yyyy/mm/dd", exactly ten characters with ASCII digits and a real day of that month.
std::optional<PersianDate> parsePersianDate(QStringView text);
// "yyyy/mm/dd"; empty for an invalid date.
QString formatPersianDate(const PersianDate &date);

// Today's Persian date text "yyyy/mm/dd" for a Gregorian year, month and day; empty when
// they are not a real date.
QString GregorianToPersianDate(int year, int month, int day);

// The month's name for 1..12, empty otherwise.
QString PersianMonthName(int month);
// The week day's name for the ISO day number (1 = Monday ... 7 = Sunday), empty otherwise.
QString PersianWeekDayName(int isoDayOfWeek);

} // namespace tarvan
