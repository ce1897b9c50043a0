// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the attendance sheet prints: one person's punches of a period and the worked-time row.
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tarvan {

// The punches of the person with this national code whose date begins with `period` (a year
// "1403", a month "1403/05" or a day), by date, then shift, then entry order. Throws db::DbError.
QList<QVariantMap> attendanceSheetRows(const QString &nationalCode, const QString &period);

// The worked-time row the sheet prints under the punches. Throws db::DbError.
QList<QVariantMap> attendanceSheetTotals();

} // namespace tarvan
