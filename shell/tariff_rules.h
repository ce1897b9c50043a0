// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules behind the main window's date, clock and night/holiday tariff boxes, free of
// any window so that they can be checked case by case.
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace tarvan {

// Pharmacy kinds as stored in CHAGHF.DRGSTO.
inline const QString PharmacyKindAllHours = QStringLiteral("شبانه روزي");
inline const QString PharmacyKindNormal = QStringLiteral("عادي");

// A colour as red, green and blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// Week-day colours of the main window: night/Friday and normal; the reminder's two blink colours.
inline constexpr Rgb NightColour = Rgb{215, 24, 15};
inline constexpr Rgb NormalColour = Rgb{20, 173, 154};
inline constexpr Rgb ReminderColourEven = Rgb{176, 19, 74};
inline constexpr Rgb ReminderColourOdd = Rgb{213, 223, 134};

// The pieces of a "yyyy/mm/dd" date text that the main window shows beside it.
struct DateParts {
    QString day;       // characters 9-10
    QString month;     // characters 6-7
    QString monthName; // empty when the month text is not "01".."12"
};
DateParts splitPersianDateText(const QString &text);

// The week day's name of a Gregorian date; Friday is the holiday.
QString weekDayNameOf(QDate date);
bool isFriday(QDate date);

// A time of day as the opening hours store it ("hh:mm:ss", also "h:mm:ss" or "hh:mm");
// only the first eight characters count. nullopt when it is not a time.
std::optional<QTime> parseTimeOfDay(const QString &text);

// What decides the tariff flag at one moment.
struct TariffInputs {
    bool friday = false;
    bool manualSwitch = false;     // the tariff switched on by hand
    QString pharmacyKind;          // CHAGHF.DRGSTO
    QString opening;               // CHAGHF.ASSAAT
    QString closing;               // CHAGHF.TASAAT
    QTime now;
};

// The night/holiday tariff flag. Friday is always a holiday. A normal pharmacy never
// charges the night tariff on other days, whatever the manual switch. A 24-hour pharmacy
// charges it outside its opening hours (both ends belong to the hours) unless the manual
// switch forces it on. Without a known kind only Friday and the switch count.
// nullopt when the hours of a 24-hour pharmacy cannot be read: the flag then keeps its state.
std::optional<bool> nightTariffApplies(const TariffInputs &in);

// The clock text must be "hh:mm:ss" with digits where the digits belong.
bool clockTextIsValid(const QString &clock);

// Colour of the cheque reminder for the clock's current second (it blinks).
Rgb reminderColourFor(const QString &clock);

// The width a window of `designWidth` takes on a screen `screenWidth` pixels wide: windows
// are drawn for an 800-pixel screen; the product is divided by 800, the remainder dropped.
int scaledDesignWidth(int screenWidth, int designWidth);

// Tomorrow's Persian date text for `today`.
QString persianTomorrow(QDate today);

// Whether a cheque of HESSA1 falls due on the day after `today`. Throws db::DbError.
bool chequeDueTomorrow(QDate today);

// The pharmacy's opening hours and kind, the first row of CHAGHF; empty texts without a row.
struct PharmacyHours {
    QString opening;
    QString closing;
    QString kind;
};
// Throws db::DbError.
PharmacyHours readPharmacyHours();

} // namespace tarvan
