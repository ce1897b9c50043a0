// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two document families, purchase invoices and returns to suppliers, share one table
// design; this names each family's tables and works on the operator's working rows.
#include "db/stock_document_posting.h"

#include <QString>

namespace tarvan::purchasing {

enum class Family { Purchase, Return };

QString workingTable(Family family);   // FA, BA
QString editCopyTable(Family family);  // FAA, BAA
QString headerTable(Family family);    // FA2, BA2
QString savedRowsTable(Family family); // FA2-2, BA2-2

// Deletes the operator's working rows; the key is compared exactly, so "a b" never touches
// the rows of "a bc".
void deleteWorkingRows(Family family, const QString &operatorKey);
int workingRowCount(Family family, const QString &operatorKey);
// The sum of the operator's row totals as stored (empty when there are no rows).
QString workingGoodsTotal(Family family, const QString &operatorKey);

// The stock step of one working row (direction +1 goods arrive, -1 goods leave), inside the
// caller's transaction: an empty location or quantity is stored on the row as "0", the
// item's counters move, and the before- and after-values are written onto the row.
// Throws DbError (with a Persian message naming the code) when the item has no row in D or
// the row is missing; nothing is written then.
db::StockMove applyRowStockEffect(Family family, const QString &operatorKey, int radef, int direction);
// The same step on another table of the operator's rows (an edit copy).
db::StockMove applyRowStockEffectOn(const QString &rowsTable, const QString &operatorKey, int radef, int direction);

} // namespace tarvan::purchasing

namespace tarvan::purchasing {
// The operator's working rows in row order, for the rows grid.
QSqlQuery workingRowsQuery(Family family, const QString &operatorKey);
} // namespace tarvan::purchasing
