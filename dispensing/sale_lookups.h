// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single values the dispensing window shows beside the prescription: who pays the fee of a
// sale type, and whether the similar-drug switch is off.
#include <QString>

namespace tarvan::dispensing {

// The fee payer (PRDAHK) of the sale type, the first plan of that name by its code; empty
// when there is none. Throws DbError.
QString planPayer(const QString &saleType);

// Whether the similar-drug switch (CMOSHA) reads "خير"; false when the table is missing or
// cannot be read.
bool similarDrugSwitchOff();

} // namespace tarvan::dispensing
