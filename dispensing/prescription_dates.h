// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three dates of the prescription header: the prescription date, the doctor's visit
// date and the last day of validity. Each is kept in two stored forms, yyyymmdd and
// yyyy/mm/dd; days are checked against the real length of the month.
#include <QMetaObject>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::dispensing {

namespace date_texts {
inline const QString ValidityBeforeVisit = QStringLiteral(u"تاريخ  اعتبار از تاريخ  ويزيت کوچکتر مي باشد  ");
} // namespace date_texts

// A date in its two stored forms.
struct StoredDate {
    QString compact; // yyyymmdd
    QString slashed; // yyyy/mm/dd
};

// A real Persian date from the three boxes (a one-digit month or day is padded); nothing
// when the year, month or day is impossible.
std::optional<StoredDate> storedDate(const QString &year, const QString &month, const QString &day);

// The header dates taken apart from the prescription date.
struct HeaderDates {
    QString prescriptionDate; // yyyy/mm/dd, after the 09/31 rewrite
    QString compact;          // the prescription date as yyyymmdd
    QString year;
    QString visitYear, visitMonth, visitDay;
    QString validityYear, validityMonth, validityDay; // the validity day is the month's last
    StoredDate visit;
    StoredDate validity;
};

// A new prescription starts with the visit date equal to its date and the validity date at
// the end of that month (Esfand has 30 days in a leap year). A "31" of month 09 is read as
// the first of month 10. Nothing for a text that is not a real yyyy/mm/dd date.
std::optional<HeaderDates> splitPrescriptionDate(const QString &date);

// The yyyymmdd form of a saved prescription's date text (its first ten characters).
QString compactOfSavedDate(const QString &savedDate);

// Leaving a date box. A refused value clears the box and keeps the focus there.
struct BoxCheck {
    bool accepted = false;
    QString text; // the box's new text: padded when accepted, empty when refused
};
// Years below 1380 are refused.
BoxCheck checkYearBox(const QString &text);
// Months 1 to 12; "1" .. "9" become "01" .. "09".
BoxCheck checkMonthBox(const QString &text);
// Days from 1 to the length of that month of that year; while the year or month box does
// not hold a real month, 31 is the bound.
BoxCheck checkDayBox(const QString &text, const QString &year, const QString &month);

// True when the validity date lies before the visit date (both yyyy/mm/dd, padded, so the
// text order is the date order); the header then shows ValidityBeforeVisit.
bool validityBeforeVisit(const QString &visitSlashed, const QString &validitySlashed);

// The midnight roll: the new day replaces the shown prescription date only while it still
// shows the previous day; a date changed by hand is kept. Nothing when no change is due.
std::optional<QString> rolledPrescriptionDate(const QString &shownDate, const QString &previousToday,
                                              const QString &newToday);

// Follows the session's date change and applies the roll through the two callbacks.
class MidnightRoll
{
public:
    MidnightRoll(std::function<QString()> shownDate, std::function<void(const QString &)> setDate);
    ~MidnightRoll();
    MidnightRoll(const MidnightRoll &) = delete;
    MidnightRoll &operator=(const MidnightRoll &) = delete;

    // The session's new today; public so that the window and tests can feed it directly.
    void dayChanged(const QString &newToday);

private:
    std::function<QString()> m_shownDate;
    std::function<void(const QString &)> m_setDate;
    QString m_today;
    QMetaObject::Connection m_connection;
};

} // namespace tarvan::dispensing
