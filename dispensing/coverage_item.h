// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An item of the item master as the coverage decision reads it.
#include "catalogue/item_reader.h"
#include "insurers/coverage_decision.h"

#include <optional>

namespace tarvan::dispensing {

// The item (read with catalogue::ItemView::Line) with the insurance condition and the sale
// price the line is given (the price box, or the item's own for a follow-up).
CoverageItem coverageItemOf(const catalogue::Item &item, const QString &condition, std::optional<Rials> salePrice);

} // namespace tarvan::dispensing
