// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer rows the coverage decision of a line reads: the plan, the item's coverage
// exception under the plan and the health-services price-list row of its generic code.
#include "insurers/coverage_decision.h"

#include <optional>

namespace tarvan::insurers {

// CNOEFR by plan name, the first by code. Throws DbError.
std::optional<dispensing::PlanRow> readPlanRow(const QString &saleType);
// CKHARG by item and plan, the first by key. Throws DbError.
std::optional<dispensing::CoverageException> readCoverageException(qint64 itemKey, const QString &saleType);
// AA by generic code. Throws DbError.
std::optional<dispensing::PriceListRow> readPriceListRow(const QString &genericCode);

} // namespace tarvan::insurers
