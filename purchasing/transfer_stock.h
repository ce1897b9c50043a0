// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock side of a transfer row: the eleven locations a row may name, the fifteen stock
// values of an item and the one step every transfer operation is built from.
#include "db/quantity.h"
#include "db/stock_document_posting.h"

#include <QStringList>
#include <optional>

namespace tarvan::purchasing {

// The eleven location names in their fixed order: "انبار1".."انبار3", "داروخانه" and
// "داروخانه فرعي1".."داروخانه فرعي7".
const QStringList &transferLocationNames();

// The location a row's name stands for. Names are compared by their exact code points: a
// blank, another yeh or another digit makes the name no location.
std::optional<db::Location> transferLocation(const QString &name);

// An item's eleven counters and four totals, by column name of D.
using StockSnapshot = db::StockCounters;

// The totals rewritten from the counters: SUPSTO, STODRU, DRTOTA, SUPPLY.
StockSnapshot recomputeStockTotals(StockSnapshot snapshot);

// One step without touching the database: `delta` added to the counter of the named
// location (no counter for a name that is none of the eleven), totals recomputed.
StockSnapshot applyLocationStep(const StockSnapshot &snapshot, const QString &location, Quantity delta);

// The same step on the item's row of D, inside the caller's transaction: the counter
// changes in SQL with the totals rewritten in the same statement. Returns the stock read
// just before the step (stored totals as they were) and after it. Throws DbError naming the
// code when the item has no row.
db::StockMove postLocationStep(db::StockDocumentPosting &posting, qint64 code, const QString &location,
                               Quantity delta);

// "15", "3.5", "-4": a quantity or counter in the form the transfer window shows.
QString plainQuantity(Quantity q);

} // namespace tarvan::purchasing
