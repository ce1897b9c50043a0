// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year chart of the purchase and return windows: the monthly sums of the grand totals
// of every saved document of one year, kept as the operator's twelve rows while the chart
// is shown.
#include "purchasing/document_tables.h"

#include <QList>
#include <QString>
#include <functional>

namespace tarvan::purchasing {

struct MonthSum {
    QString month; // "01" to "12"
    QString total; // the sum as text; empty when no document of that month is saved
};

QString monthlyTable(Family family); // FNMAH, BNMAH

// Replaces the operator's twelve rows with the sums of the year typed in the year box (a
// date's first four characters): every saved header of the family whose date lies in that
// month, over all sellers and operators. A box that holds no four-digit year matches no
// date, so all twelve sums are empty. One transaction. `progress` is told 10 to 100.
QList<MonthSum> computeYearChart(Family family, const QString &year, const QString &operatorKey,
                                 const std::function<void(int)> &progress = {});

// The operator's rows in month order.
QList<MonthSum> yearChartRows(Family family, const QString &operatorKey);

// Leaving the chart deletes the operator's rows.
void leaveYearChart(Family family, const QString &operatorKey);

} // namespace tarvan::purchasing
