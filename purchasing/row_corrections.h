// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Corrections of the operator's working rows: deleting a row, and rewriting a row in its
// own place (a new quantity, or another typed row). Each is one transaction with the
// renumbering of the operator's rows 1, 2, 3 ...
#include "purchasing/row_entry.h"

namespace tarvan::purchasing {

// Deletes row `radef` of the operator's rows and renumbers the rest; returns how many rows
// remain. A row number that is not there deletes nothing.
int deleteWorkingRow(Family family, const QString &operatorKey, int radef);

// Replaces row `radef` by the typed row at the same number and place. The typed row is
// checked as an added row is, the old row left out of the duplicate check; a refused row
// (incomplete, or a duplicate) leaves the old row as it was. The price-log entry of an
// accepted row commits with it.
AddedRow replaceWorkingRow(Family family, const RowInput &row, int radef);

// The package quantity: the number of packages times the units in one, as a whole number.
// Empty, with a Persian message in `error`, when either text is no whole number.
std::optional<qint64> packageQuantity(const QString &packages, const QString &perPackage, QString *error);

// Stores the units in one package of an item (K2) and nothing else. Returns a Persian
// message and writes nothing when the text is no whole number.
std::optional<QString> setPackageSize(qint64 code, const QString &text);

} // namespace tarvan::purchasing
