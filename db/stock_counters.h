// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock counters of the item master D and the rule that ties its four totals to them.
// Every posting, transfer and zeroing takes the columns and the totals from here.
#include "db/quantity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvan::db {

// The main pharmacy's counter.
QString pharmacyCounter();
// The three stores' counters, STO1 .. STO3.
const QStringList &storeCounters();
// The seven sub-pharmacies' counters, DR1 .. DR7.
const QStringList &subPharmacyCounters();
// The eleven location counters in table order: the pharmacy, the stores, the sub-pharmacies.
const QStringList &locationCounters();

// A total D keeps beside the location counters: always the sum of its locations.
struct StockTotal {
    QString column;
    QStringList locations;
};
// SUPSTO (the stores), STODRU (the stores and the pharmacy), DRTOTA (the sub-pharmacies) and
// SUPPLY (every location), in table order.
const QList<StockTotal> &stockTotals();

// A total as SQL: "ROUND(a + b + ..., 2)" over the total's locations, each location written
// by `term`; a location for which `term` gives an empty text counts as zero ("0" when none
// is left).
QString stockTotalSql(const StockTotal &total, const std::function<QString(const QString &location)> &term);

// Sets each total of `counters` (column -> value) to the sum of its locations; a location
// missing from the map counts as zero.
void recomputeStockTotals(QHash<QString, Quantity> &counters);

} // namespace tarvan::db
