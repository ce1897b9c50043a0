// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing a saved transfer sheet of today: its rows loaded as the operator's working rows
// with an untouched edit copy, and the save that undoes the copy's moves, applies the
// working rows' moves and writes the sheet anew under its number, in one transaction.
#include "db/row_version.h"

#include <QString>
#include <functional>

namespace tarvan::purchasing {

// The version guard of saved transfer headers (key NUMFA).
db::RowVersion sheetVersion();

struct SheetEditLoad {
    bool loaded = false;     // false: not a sheet of today; nothing was copied
    int rows = 0;
    QString source;          // the last row's locations, for the two location boxes
    QString destination;
    qint64 version = 0;      // the header's version as loaded, which the edit save must find
};

// Checks every saved row first (its item in D with its counters, a quantity); a row that
// fails throws DbError naming the item's code and nothing is copied.
SheetEditLoad loadSheetForEdit(qint64 number, const QString &operatorKey, const QString &sheetDate,
                               const QString &today);

// The header boxes of an edit as the operator leaves them, and who saves it when.
struct EditedHeader {
    QString operatorKey;  // whose rows, and NUMEOV
    QString manualNumber; // NUMFAM
    QString registeredBy; // NUMEOP
    QString time;         // SAAT
    QString date;         // TARIKH (yyyy/mm/dd, a real date)
    QString remarks;      // TOZIHT
    QString savedTime;    // SAATV
    QString savedDate;    // TARIKV
};

// Saves the edit of sheet `number`, loaded at `loadedVersion`; the transaction's first
// statement claims the header at that version. Returns false when the operator has no
// working rows (nothing written). Throws DbError, everything rolled back, when the typed
// date is no date, when the sheet was changed or deleted at another workstation since the
// load, or when a row cannot be posted. `afterFirstPass` runs once the edit copy's moves
// are undone; tests make it throw or wait.
bool saveEditedSheet(qint64 number, qint64 loadedVersion, const EditedHeader &header,
                     const std::function<void()> &afterFirstPass = {});

} // namespace tarvan::purchasing
