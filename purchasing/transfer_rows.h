// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working rows of the transfer sheet being typed (table M), one set per operator key,
// always selected by the whole key: adding a row with its checks, deleting one, renumbering
// and giving the sheet up.
#include "purchasing/transfer_stock.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::purchasing {

// The current item of the search, as its row of D was read.
struct TransferItem {
    qint64 code = 0;
    QString name1, name3, form, doz, form1, doz1, group;
    StockSnapshot stock;

    // The item of a search result row; nothing when the record has no code.
    static std::optional<TransferItem> fromRecord(const QSqlRecord &record);
};

struct TransferRowInput {
    QString operatorKey;  // the signed-in operator
    QString manualNumber; // the sheet's number typed by hand
    std::optional<TransferItem> item;
    QString quantity;     // as typed
    QString source;       // the store the goods leave
    QString destination;  // the store they go to
};

enum class AddRowOutcome {
    Added,
    Incomplete,        // a field is empty or both locations are the same: nothing, silently
    BadQuantity,       // not a number of at most two decimals
    AboveSourceStock,  // more than the source location holds of the item
    Duplicate,         // the item is on the sheet already
};

// Whether the quantity is more than the source location holds of the item now (its counter
// in D as it stands). Made on Enter in a location box before anything else, and again by the
// add step for every row, whichever way it comes: a sheet never takes a store below nothing.
// An empty quantity, no item, a source that is no location or a quantity that is not a
// number is left to the add step.
bool exceedsSourceStock(const TransferRowInput &row);

// Adds the row as the operator's last: numbered one more than the highest row number (1 for
// the first), with the item's stock as its before-values and the two steps of the move
// applied to it as its after-values, then the rows renumbered 1..n. Throws DbError.
AddRowOutcome addTransferRow(const TransferRowInput &row);

// The operator's rows in row order.
QSqlQuery transferRowsQuery(const QString &operatorKey);
int transferRowCount(const QString &operatorKey);
int highestTransferRowNumber(const QString &operatorKey); // 0 without rows
// Gives the operator's rows the numbers 1, 2, 3 ... in their order.
void renumberTransferRows(const QString &operatorKey);
// Deletes one of the operator's rows (by its key PRIMAR) and renumbers the rest.
void deleteTransferRow(const QString &operatorKey, qint64 rowKey);
// Deletes all the operator's rows.
void deleteTransferRows(const QString &operatorKey);

// Whether an incomplete row lacks only what the entry line holds: an item is chosen but its
// quantity is missing. The entry line then stays with the item, and the quantity is asked
// for, instead of the search taking the item's place.
bool missesQuantityOnly(const TransferRowInput &row);

// Messages of row entry.
// "تعداد درخواست از موجودي انبار بيشتر است اصلاح نماييد", the pharmacy's in the same words,
// with what the source holds.
QString sourceStockMessage(const TransferRowInput &row);
QString badQuantityMessage();
QString quantityMissingMessage();

} // namespace tarvan::purchasing
