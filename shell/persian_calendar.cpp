// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/persian_calendar.h"

#include <array>

namespace tarvan {

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int kCycleYears = 33;
constexpr qint64 kCycleDays = kCycleYears * 365 + 8;
// 1 Farvardin 1403 fell on 20 March 2024; every count starts there.
constexpr int kAnchorYear = 1403;

qint64 anchorJulianDay()
{
    static const qint64 day = QDate(2024, 3, 20).toJulianDay();
    return day;
}

constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

constexpr bool leap(qint64 year)
{
    return floorMod(25 * year + 11, kCycleYears) < 8;
}

constexpr int yearLength(qint64 year)
{
    return leap(year) ? 366 : 365;
}

// Days from 1 Farvardin of the anchor year to 1 Farvardin of the given year.
qint64 daysBeforeYear(qint64 year)
{
    const qint64 cycles = floorDiv(year - kAnchorYear, kCycleYears);
    qint64 days = cycles * kCycleDays;
    for (qint64 y = kAnchorYear + cycles * kCycleYears; y < year; ++y)
        days += yearLength(y);
    return days;
}

constexpr int daysBeforeMonth(int month)
{
    return month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
}

PersianDate fromJulianDay(qint64 julianDay)
{
    const qint64 offset = julianDay - anchorJulianDay();
    const qint64 cycles = floorDiv(offset, kCycleDays);
    qint64 year = kAnchorYear + cycles * kCycleYears;
    qint64 dayOfYear = offset - cycles * kCycleDays; // 0-based
    while (dayOfYear >= yearLength(year)) {
        dayOfYear -= yearLength(year);
        ++year;
    }
    if (year < kMinYear || year > kMaxYear)
        return {};
    const int month = dayOfYear < 186 ? int(dayOfYear / 31) + 1 : int((dayOfYear - 186) / 30) + 7;
    const int day = int(dayOfYear) - daysBeforeMonth(month) + 1;
    return {int(year), month, day};
}

qint64 toJulianDay(const PersianDate &date)
{
    return anchorJulianDay() + daysBeforeYear(date.year) + daysBeforeMonth(date.month)
            + date.day - 1;
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int digitsValue(QStringView text)
{
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

} // namespace

bool isPersianLeapYear(int year)
{
    return leap(year);
}

int persianMonthLength(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return leap(year) ? 30 : 29;
}

bool isValidPersianDate(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && day >= 1
            && day <= persianMonthLength(year, month);
}

PersianDate persianFromGregorian(QDate date)
{
    if (!date.isValid())
        return {};
    return fromJulianDay(date.toJulianDay());
}

QDate gregorianFromPersian(const PersianDate &date)
{
    if (!isValidPersianDate(date))
        return {};
    return QDate::fromJulianDay(toJulianDay(date));
}

PersianDate addDays(const PersianDate &date, qint64 days)
{
    if (!isValidPersianDate(date))
        return {};
    // Far beyond the supported years either way; keeps the sum inside 64 bits.
    constexpr qint64 kLimit = qint64(kMaxYear + 1) * 366;
    if (days > kLimit || days < -kLimit)
        return {};
    return fromJulianDay(toJulianDay(date) + days);
}

std::optional<PersianDate> parsePersianDate(QStringView text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('/') || text.at(7) != QLatin1Char('/'))
        return std::nullopt;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
    }
    const PersianDate date{digitsValue(text.mid(0, 4)), digitsValue(text.mid(5, 2)),
                           digitsValue(text.mid(8, 2))};
    if (!isValidPersianDate(date))
        return std::nullopt;
    return date;
}

QString formatPersianDate(const PersianDate &date)
{
    if (!isValidPersianDate(date))
        return QString();
    const QLatin1Char zero('0');
    return QStringLiteral("%1/%2/%3")
            .arg(date.year, 4, 10, zero)
            .arg(date.month, 2, 10, zero)
            .arg(date.day, 2, 10, zero);
}

QString GregorianToPersianDate(int year, int month, int day)
{
    return formatPersianDate(persianFromGregorian(QDate(year, month, day)));
}

QString PersianMonthName(int month)
{
    static constexpr std::array<const char16_t *, 12> kNames = {
        u"فروردين",
        u"ارديبهشت",
        u"خرداد",
        u"تير",
        u"مرداد",
        u"شهريور",
        u"مهر",
        u"آبان",
        u"آذر",
        u"دي",
        u"بهمن",
        u"اسفند",
    };
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf16(kNames[size_t(month - 1)]);
}

QString PersianWeekDayName(int isoDayOfWeek)
{
    static constexpr std::array<const char16_t *, 7> kNames = {
        u"دوشنبه",
        u"سه شنبه",
        u"چهارشنبه",
        u"پنجشنبه",
        u"جمعه",
        u"شنبه",
        u"يکشنبه",
    };
    if (isoDayOfWeek < 1 || isoDayOfWeek > 7)
        return QString();
    return QString::fromUtf16(kNames[size_t(isoDayOfWeek - 1)]);
}

} // namespace tarvan
