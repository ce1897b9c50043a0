// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of saved purchase or return headers in the windows' search mode: the opening
// list, the filtered list and the sum of the listed grand totals.
#include "db/money.h"
#include "purchasing/document_tables.h"
#include "purchasing/item_lookup.h"

#include <QAbstractItemModel>
#include <optional>

namespace tarvan::purchasing {

// The filter boxes as typed. Each matches the beginning of its column (an empty box any
// value that is not NULL); the date range applies only when both ends are given.
struct HeaderFilter {
    QString grandTotal; // JAMTOT, by its digits
    QString date;       // TARIKH
    QString time;       // SAAT
    QString operatorName; // NUMEOP
    QString seller;     // NUMEFR
    QString reference;  // NUMFAM
    QString number;     // SHOMAR, by its digits
    QString from, to;   // TARIK1, eight digits, both ends included
    QString edited;     // VRAISH
    // The purchase window's remarks condition: TOZIHT contains the text (an empty text
    // drops headers without remarks). Absent: no condition.
    std::optional<QString> remarks;
};

// Every saved header of the family, oldest first (by date and time).
Search openingHeaderList(Family family);
// The filtered list, in the order the database returns it.
Search filteredHeaderList(Family family, const HeaderFilter &filter);

struct GrandTotalSum {
    Rials total;
    int count = 0;
};
// The listed JAMTOT column added up, every row of the list fetched first; a header without a
// grand total adds nothing. Empty when the sum leaves 64 bits.
std::optional<GrandTotalSum> sumGrandTotals(QAbstractItemModel &list, int jamtotColumn);

// Review: the saved rows of document `numfa` copied, in row order, into the operator's
// working rows (which search mode left empty), in one transaction. Nothing else is written.
// Returns the number of rows copied.
int copySavedRowsForReview(Family family, qint64 numfa, const QString &operatorKey);

} // namespace tarvan::purchasing
