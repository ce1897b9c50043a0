// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/coverage_item.h"

namespace tarvan::dispensing {

CoverageItem coverageItemOf(const catalogue::Item &item, const QString &condition, std::optional<Rials> salePrice)
{
    CoverageItem c;
    c.key = item.cod1 > 0 ? QString::number(item.cod1) : QString();
    c.name = item.name1;
    c.genericCode = item.cod5;
    c.condition = condition;
    c.group = item.grohka;
    c.salePrice = salePrice;
    c.secondPrice = item.sale;
    c.k1 = item.k1;
    c.k2 = item.k2;
    c.k3 = item.k3;
    // Counters and minimums never written count as zero.
    c.supdru = item.supdru.value_or(Quantity());
    c.mindur = item.mindur.value_or(Quantity());
    c.stodru = item.stodru.value_or(Quantity());
    c.mintot = item.mintot.value_or(Quantity());
    return c;
}

} // namespace tarvan::dispensing
