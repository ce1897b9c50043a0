// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of the catalogue: messages, questions and stored values.
#include <QString>

namespace tarvan::catalogue::texts {

QString duplicateItem();
QString confirmSave();
QString confirmDelete();
QString yes();
QString no();
QString carryOn();
QString cataloguePriceSource();
QString firstPrice();
QString secondPrice();
QString outOfUse();

// Refusals of this program.
QString invalidNumber();
QString deleteHasStock();
QString deleteHasDocuments();

} // namespace tarvan::catalogue::texts
