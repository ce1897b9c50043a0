// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance service's frequency words and the Persian dosage texts made of
// them. The hand-off to the dispensing window and the import of a fetched prescription
// each read their own column of one table; they differ on "Once a day" and "Twice a day"
// (which the import does not know). Words are compared exactly, letter case included; a
// word outside an operation's column gives an empty text.
#include <QString>

namespace tarvan::insurers {

// The dosage text the hand-off writes into the hand-over rows and the working lines.
QString handOffDosageText(const QString &word);
// The dosage text the import of a fetched prescription builds its instruction from.
QString importDosageText(const QString &word);

} // namespace tarvan::insurers
