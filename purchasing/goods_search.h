// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goods search of the purchase window's search mode: the saved purchase rows of one
// item within a range of invoice dates, and their quantity.
#include "db/quantity.h"
#include "purchasing/item_lookup.h"

#include <optional>

namespace tarvan::purchasing {

struct GoodsQuery {
    bool byCode = false; // the computer code, else the beginning of the trade name
    QString name;
    QString code;
    QString from, to; // yyyy/mm/dd as the date boxes show them, both ends included
};

// The rows in date order. A code that is not a whole number finds nothing.
Search goodsRows(const GoodsQuery &query);
// The quantity of exactly the rows goodsRows lists (empty when none).
std::optional<Quantity> goodsQuantity(const GoodsQuery &query);
// The remarks of purchase invoice `numfa`.
QString invoiceRemarks(qint64 numfa);

} // namespace tarvan::purchasing
