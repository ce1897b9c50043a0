// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance service's frequency words and the Persian dosage texts made of
// them. Each operation has its own table: the hand-off to the dispensing window and the
// import of a fetched prescription differ on "Once a day" and "Twice a day". Words are
// compared exactly, letter case included; a word outside a table gives an empty text.
#include <QString>

namespace tarvan::insurers {

// The dosage text the hand-off writes into the hand-over rows and the working lines.
QString handOffDosageText(const QString &word);
// The dosage text the import of a fetched prescription builds its instruction from.
QString importDosageText(const QString &word);

} // namespace tarvan::insurers
