// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small conversions between the health-record window's texts and the library's fields.
#include "platform/health_record_records.h"

#include <QString>
#include <optional>

namespace tarvan::health {

// The field holds the text's first 100 characters; an absent (null) text leaves it empty,
// the empty field every query takes first.
void MakeSdkText(const QString &text, SdkText &out);

// "YYYY/MM/DD": year from characters 1 to 4, month from the two after the separator, day
// from all that follows the next separator; the separators are skipped by position, not
// tested. The record's text is set empty. False, with the record left as it was, when a part
// cannot be read as a whole number (an empty text, letters, "1398/9/15").
bool SdkDateFromText(const QString &text, DO_DATE &out);
// "HH:MM:SS" likewise; the record's text holds the seconds part.
bool SdkTimeFromText(const QString &text, DO_TIME &out);
// "YYYY/MM/DD" and "HH:MM:SS", each number taken to its last four or two digits with
// leading zeros (year 5 gives "0005", year 23456 "3456", minute 100 "00").
QString SdkDateToText(const DO_DATE &date);
QString SdkTimeToText(const DO_TIME &time);

// A whole number as the record helpers read one: leading blanks, then an optional "-" and
// ASCII digits, nothing else, within 32 bits. " 5" gives 5; "9/", "13a0", "" and "5 " give
// nothing.
std::optional<qint32> sdkWholeNumber(const QString &text);

// An amount in the general decimal form of the health-record texts: up to 15 significant
// digits, no trailing zeros, "." as the decimal point (2.5 gives "2.5", 3 gives "3", 0.1 +
// 0.2 gives "0.3").
QString generalDecimal(double value);

} // namespace tarvan::health
