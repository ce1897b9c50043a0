// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved transfer sheets: the header list and its filters, the review copy into the working
// rows, and the delete that reverses a sheet's moves and archives its header.
#include "catalogue/item_search.h"

#include <QString>

namespace tarvan::purchasing {

using catalogue::Search;

// The filter boxes over the header list. The date-range boxes hold their digits without the
// slashes; the range applies only when both hold text.
struct SavedSheetFilter {
    QString from;         // the first day of the range
    QString to;           // the last day of the range
    QString date;         // TARIKH
    QString time;         // SAAT
    QString operatorName; // NUMEOP
    QString manualNumber; // NUMFAM
    QString number;       // SHOMAR
    QString editState;    // VRAISH
};

// Headers whose columns begin with the boxes' texts (a header missing one of them is never
// listed), within the date range when both ends are given; no order.
Search savedSheetsSearch(const SavedSheetFilter &filter);
// Every saved header, oldest first.
Search allSavedSheets();

// The edit-state texts of the list's choice box.
QString editedMark();   // "ويرايش"
QString uneditedMark(); // "عدم ويرايش", the default of a registered sheet

// A review: the sheet's saved rows copied into the operator's working rows with their row
// numbers, in one transaction; no stock moves. Returns the number of rows.
int copySheetForReview(qint64 number, const QString &operatorKey);
// The working rows and the edit copy of the operator given up (opening the search, back).
void dropWorkingAndEditRows(const QString &operatorKey);

// Who may delete a sheet: with the management option set, only job code "1", or anybody for
// a sheet of today.
bool mayDeleteSheet(bool managementOnly, const QString &jobCode, const QString &sheetDate, const QString &today);

struct DeletionStamp {
    QString operatorKey; // the deleting operator
    QString date;        // today, Persian
    QString time;        // "hh:mm:ss"
    QString compactDate; // the window's compact date, written as the archive's TARIK1
};

// Deletes the sheet, as the list showed it at `listedVersion`, in one transaction: its
// header first and only at that version (DbError with a Persian message when another
// workstation deleted or edited it since), the archive row in ZM2, the reversal of its saved
// rows (destination pass, then source pass) and the rows themselves. Throws DbError,
// everything rolled back.
void deleteSavedTransfer(qint64 number, qint64 listedVersion, const DeletionStamp &stamp);

} // namespace tarvan::purchasing
