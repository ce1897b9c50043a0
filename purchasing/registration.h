// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registering the operator's working purchase invoice or return: number, header, stock,
// saved rows, supplier-ledger row and the removal of the working rows, all in one
// transaction, so that a failure anywhere leaves every table as it was and the operator's
// rows in place.
#include "purchasing/document_tables.h"

#include <QVariant>
#include <QSet>
#include <functional>

namespace tarvan::purchasing {

// The window's boxes that go into the header and the ledger row. An empty text leaves its
// column NULL, except the discount, duties and services (0) and a return's supplier ("0").
struct DocumentBoxes {
    QString operatorKey;     // the signed-in operator
    QString supplier;        // the supplier's name
    QString referenceNumber; // the supplier's invoice number or the reference invoice
    QString date;            // "1404/01/05"
    QString date8;           // "14040105"
    QString time;            // the time of the registration
    QString referenceDate;   // return only
    QString goods, discount, duties, services, grand;
    QString remarks;
};

struct Registration {
    bool registered = false; // false: the operator had no working rows, nothing was written
    qint64 number = 0;       // the number shown to the user (NUMFA and SHOMAR; a return's SHOMAR)
    qint64 key = 0;          // the saved header's NUMFA (a return's is not its number)
};

// An item whose stored sale price the purchase may set.
bool isNonInsured(const QString &articl);

// A purchased row's effect on its item, written by the same statement as its stock step:
// the expiry (an empty one "00000000", unless an earlier row of the document in `dated` set
// the item's), the purchase price unless 0, and a non-insured item's sale price unless 0.
QList<db::ItemAssignment> purchasedItemValues(const DocumentRow &row, QSet<qint64> &dated);

// Draws the number of a document being registered, once its items are locked and its stock
// has moved: a purchase's from the counter FFFFF (numbers an imported header holds passed
// over), a return's as the greatest SHOMAR plus one (1000 for the first).
qint64 drawDocumentNumber(Family family, db::StockDocumentPosting &posting);

// A box's text for a text column: NULL when empty.
QVariant textOrNull(const QString &text);
// Amounts of the footer: empty is 0 (or NULL), other text must be whole rials (a DbError
// with a Persian message otherwise).
QVariant footerAmount(const QString &text, bool emptyIsZero);

// Throws DbError (after rolling everything back) when any step fails. `afterStockWalk`
// runs inside the transaction once the stock has moved; tests make it throw.
Registration registerDocument(Family family, const DocumentBoxes &boxes,
                              const std::function<void()> &afterStockWalk = {});

} // namespace tarvan::purchasing
