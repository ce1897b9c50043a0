// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding one typed row to the operator's working purchase invoice or return, and the item
// card's price boxes. Each change is one transaction: the row, the renumbering of the
// operator's rows and the row's price-log entry commit together or not at all.
#include "purchasing/document_tables.h"

namespace tarvan::purchasing {

// The row strip, the item card's identity of the item and the header boxes the row needs.
struct RowInput {
    QString operatorKey;
    qint64 code = 0; // 0: no item on the card
    QString name1, name3, form, doz, form1, doz1, group;
    QString quantity, unitPrice, total;
    QString salePrice; // purchase only, as typed
    QString expiry;    // purchase only, eight digits or empty
    QString location;
    QString supplier, referenceNumber;
};

enum class AddOutcome {
    Added,
    Incomplete, // a box the row needs is empty: nothing is added (rowIncompleteReason says why)
    Duplicate,  // the operator's rows already hold this item at a price other than 0
};

struct AddedRow {
    AddOutcome outcome = AddOutcome::Incomplete;
    int radef = 0;          // the new row's number after renumbering
    QString salePrice;      // the sale price the row took (an insured item's own price)
};

// The counters after a row of `location` moved by `delta`: the location's counter moves (no
// location matched exactly, none does), the totals follow from their components.
db::StockCounters countersAfter(const db::StockCounters &before, const QString &location, Quantity delta);

// Why the typed row cannot be added, naming the first empty or unreadable box; empty when
// nothing is missing.
QString rowIncompleteReason(const RowInput &row);

// Adds the row at the end of the operator's rows and renumbers them 1, 2, 3 ... For a
// purchase of a non-insured item whose typed sale price differs from the item's, the price
// log gets its entry in the same transaction. Throws DbError and writes nothing on failure.
AddedRow addWorkingRow(Family family, const RowInput &row);

// The item card's price boxes: the item's SALE1 (approved) or SALE (second) set to `text`,
// logged with the price the box held when entered. Only that one column is written. Returns
// a Persian message and writes nothing when the text is no whole number; an unchanged price
// writes nothing.
enum class ItemPrice { Approved, Second };
std::optional<QString> setItemPrice(qint64 code, ItemPrice which, const QString &enteredText, const QString &text);

} // namespace tarvan::purchasing
