// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting a saved purchase invoice or return in one transaction: the header archived, the
// document's stock movement undone, its saved rows and header removed. The supplier-ledger
// row stays as it is.
#include "purchasing/document_tables.h"

#include <functional>

namespace tarvan::purchasing {

// Who deletes, and when.
struct DeletionStamps {
    QString operatorKey;  // the operator's working rows (and a purchase's edit copy) are cleared
    QString operatorName; // the archive's OPRATO
    QString today;        // yyyy/mm/dd
    QString clock;        // hh:mm:ss
};

enum class Deletion { Deleted, Refused };

// Deletes document `numfa` as the list showed it, at `listedVersion`: the transaction's first
// statement deletes the header only while it is still at that version, so a deletion that
// meets another workstation's edit save either waits for it and refuses, or (listed after
// it) takes back exactly the edited rows. Refused silently when the user may not change
// the document. Throws DbError with every table as it was when the header is gone or was
// changed, an item a stock undo needs is missing, or any step fails. `afterStockUndo` runs
// once the stock has moved back; tests make it throw.
Deletion deleteDocument(Family family, qint64 numfa, qint64 listedVersion, const DeletionStamps &stamps,
                        const std::function<void()> &afterStockUndo = {});

} // namespace tarvan::purchasing
