// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission and discharge dates of a stay: the year lists around the session's year and
// the check of a date picked or typed in the three boxes.
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::hospital {

// Years the date boxes list: ten years back to the current Persian year.
QStringList stayYears(int currentYear);
// "01".."12" and "01".."31".
QStringList stayMonths();
QStringList stayDays();

// The date "yyyy/mm/dd" of the three boxes, or nothing when they do not name a real day of
// the calendar (letters, a month beyond 12, Esfand 30 outside a leap year).
std::optional<QString> stayDate(const QString &year, const QString &month, const QString &day);
// A stored or gathered date text: a real "yyyy/mm/dd" date.
bool isStayDate(const QString &date);

} // namespace tarvan::hospital
