// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly sales chart: the prescription totals of one year, month by month, over every
// saved prescription, staged as the operator's twelve rows of CNMAH that the chart reads.
#include <QList>
#include <QString>
#include <functional>

namespace tarvan::dispensing {

struct MonthBar {
    QString month; // "01".."12"
    QString sum;   // the month's total as text, empty when it has no prescription
};

// Replaces the operator's rows with the twelve sums of `year` (four digits; any other text
// matches no date and gives twelve empty sums), in one transaction, and returns the rows.
// `progress` hears each month as it is summed (1..12). Throws DbError.
QList<MonthBar> drawMonthlyChart(const QString &operatorKey, const QString &year,
                                 const std::function<void(int)> &progress = {});

// The operator's rows in month order. Throws DbError.
QList<MonthBar> monthlyChartRows(const QString &operatorKey);

// Deletes the operator's rows (leaving the chart). Throws DbError.
void clearMonthlyChart(const QString &operatorKey);

// The chart's title, its final blank included.
QString monthlyChartTitle();

} // namespace tarvan::dispensing
