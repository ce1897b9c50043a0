// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yearly chart of the hospital sheets: the payables of the posted sheets of one year,
// month by month, staged as the operator's twelve rows of ANMAH that the chart reads.
#include <QList>
#include <QString>
#include <functional>

namespace tarvan::hospital {

struct ChartMonth {
    QString month; // "01" .. "12"
    QString total; // the month's payables as text, empty when no sheet matches
};

// The return-kind box's first text: return sheets stay out of the sums.
QString chartKindFilter();

// Replaces the operator's rows with the twelve sums of the sheets registered in `year` (the
// registration date's first four characters) whose return kind begins with `kind`, in one
// transaction, and returns the rows. Both texts match themselves only. `progress` hears 10
// to 100 as the months are summed and written. Throws db::DbError.
QList<ChartMonth> drawSalesChart(const QString &operatorKey, const QString &year, const QString &kind,
                                 const std::function<void(int)> &progress = {});

// The operator's rows in month order. Throws db::DbError.
QList<ChartMonth> salesChartRows(const QString &operatorKey);

// Deletes the operator's rows (leaving the chart). Throws db::DbError.
void leaveSalesChart(const QString &operatorKey);

// The chart's title, its final blank included.
QString salesChartTitle();
// The title as the chart shows it: the caption and the year drawn ("... سال 1404").
QString salesChartTitle(const QString &year);
// A month of the chart by its name ("01" is "فروردين"); the text as it is when not a month.
QString chartMonthName(const QString &month);

} // namespace tarvan::hospital
