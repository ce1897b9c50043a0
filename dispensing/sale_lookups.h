// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single values the dispensing window shows beside the prescription: who pays the fee of a
// sale type.
#include <QString>

namespace tarvan::dispensing {

// The fee payer (PRDAHK) of the sale type, the first plan of that name by its code; empty
// when there is none. Throws DbError.
QString planPayer(const QString &saleType);

} // namespace tarvan::dispensing
