// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of the item master as line entry reads it.
#include "dispensing/coverage_decision.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tarvan::dispensing {

// The columns of D that line entry, registration and the row edits read, as texts the
// way the boxes show them (counters without trailing zeros).
struct ItemRecord {
    bool found = false;
    QString cod1, name1, name3, form, doz, group, condition, sale1, sale, cod5, cod6;
    QString k, k1, k2, k3, supdru, mindur, stodru, mintot, masraf, sto3, barcod9;
    // The stock counters as stored (NULL when empty): a registered line keeps them as the
    // item's counters before the line.
    QVariant supstoValue, supdruValue, stodruValue, drtotaValue, supplyValue;
};

// The item by its computer code; `found` is false when there is none. Throws DbError.
ItemRecord readItemRecord(qint64 key);

// The item as the coverage decision reads it, with the condition and the sale price the
// line is given (the price box, or the item's own for a follow-up).
CoverageItem coverageItemOf(const ItemRecord &item, const QString &condition, std::optional<Rials> salePrice);

} // namespace tarvan::dispensing
