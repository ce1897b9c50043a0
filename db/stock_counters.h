// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock counters of the item master D and the rule that ties its four totals to them.
// Every posting, transfer and zeroing takes the columns and the totals from here.
#include "db/quantity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace tarvan::db {

// An item's stock counters in table order: the eleven locations (the pharmacy, the stores,
// the sub-pharmacies), then the four totals. Postings handle a counter by this, never by
// its column name: a name is looked up and compared, a counter is an index.
enum class Counter : int {
    SUPDRU, STO1, STO2, STO3, DR1, DR2, DR3, DR4, DR5, DR6, DR7, SUPSTO, STODRU, DRTOTA, SUPPLY,
};
inline constexpr int CounterCount = 15;
inline constexpr int LocationCounterCount = 11;
// One value per counter, in Counter order.
using CounterValues = std::array<Quantity, CounterCount>;

// The counter's column in D.
const QString &counterName(Counter counter);
// The counter of a column named exactly as D declares it; nothing for any other name.
std::optional<Counter> counterNamed(QStringView column);
// Sets each total to the sum of its locations.
void recomputeStockTotals(CounterValues &counters);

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


} // namespace tarvan::db
