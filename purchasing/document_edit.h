// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing a saved purchase invoice or return: who may, loading its rows into the operator's
// working rows with an unchanged edit copy, and saving the edit in one transaction (stock
// taken back and put in again, header and rows rewritten, the unsettled ledger row updated).
#include "purchasing/document_tables.h"

#include <QSqlRecord>
#include <functional>

namespace tarvan::purchasing {

// The right to edit or delete a saved document: with the management-only option on, a user
// whose job code is neither "1" nor "25" may act only on a document dated today.
bool changeAllowed(bool managementOnly, const QString &jobCode, const QString &documentDate, const QString &today);
// The same rule for the signed-in user, the stored option and today's date.
bool sessionMayChange(const QString &documentDate);

// The saved header of document `numfa`; an empty record when there is none.
QSqlRecord savedHeader(Family family, qint64 numfa);

// What loading a saved document for edit came to: refused silently when the user may not
// change it; otherwise the header's version as the load read it, which the edit save must
// still find (db::RowVersion).
struct DocumentEditLoad {
    bool loaded = false;
    qint64 version = 0;
};

// Copies the saved rows of `numfa` into the operator's working rows (numbers as saved) and
// from there into the operator's edit copy, a stale edit copy deleted first; a purchase's
// rows get snapshots against the item's counters as they stand now, less the row. Nothing
// saved and no counter is written. Throws DbError (nothing written) when the header is gone.
DocumentEditLoad loadForEdit(Family family, qint64 numfa, const QString &operatorKey);

// The Persian refusal of an edit save (or a deletion) whose header is no longer at the
// version its workstation read: changed, or deleted, at another workstation. Nothing was
// written.
db::DbError changedElsewhere(Family family, qint64 numfa, bool deletion);

// The window's boxes the edit save writes; the number, the registration date, time and
// operator, and a return's supplier, reference number and date come from the saved header.
struct EditBoxes {
    QString operatorKey; // the rows' key, and the editor
    QString clock;       // hh:mm:ss of the save
    QString today;       // yyyy/mm/dd of the save
    QString supplier;        // purchase: the supplier, may have changed
    QString referenceNumber; // purchase: the supplier's invoice number, may have changed
    QString goods, discount, duties, services, grand;
    QString remarks;
};

struct EditSave {
    bool saved = false; // false: the operator had no working row, nothing was written
    qint64 numfa = 0;   // the header's key after the save (a return gets a new one)
};

// Saves the edit of document `numfa`, loaded at `loadedVersion`, in one transaction whose
// first statement claims the header at that version: when another workstation has saved
// an edit of it or deleted it since, nothing moves and DbError says so. Throws DbError, with
// every table as it was, when any step fails. `afterFirstLoop` runs once the first stock
// loop is done; tests make it throw or wait.
EditSave saveEdit(Family family, qint64 numfa, qint64 loadedVersion, const EditBoxes &boxes,
                  const std::function<void()> &afterFirstLoop = {});

// Abandoning an edit: the operator's working rows and edit copy deleted.
void abandonEdit(Family family, const QString &operatorKey);

} // namespace tarvan::purchasing
