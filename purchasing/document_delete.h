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

// Refused silently when the user may not change the document. Throws DbError with every
// table as it was when the header is gone, an item a stock undo needs is missing, or any
// step fails. `afterStockUndo` runs once the stock has moved back; tests make it throw.
Deletion deleteDocument(Family family, qint64 numfa, const DeletionStamps &stamps,
                        const std::function<void()> &afterStockUndo = {});

} // namespace tarvan::purchasing
