// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date forms of a document header: the yyyy/mm/dd text, its eight digits and its year.
#include <QDate>
#include <QString>

namespace tarvan::purchasing {

// Today's Persian date for a header shown on `today`.
QString headerDate(const QDate &today);
// The 31st of the ninth month is written as the 1st of the tenth; any other text stays.
QString correctedHeaderDate(const QString &date);
// Characters 1-4, 6-7 and 9-10: "1403/09/05" -> "14030905".
QString eightDigitDate(const QString &date);
QString yearOfDate(const QString &date);

} // namespace tarvan::purchasing
