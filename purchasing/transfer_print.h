// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three prints of the transfer window: the sheet being entered ("A"), a reviewed sheet
// ("F") and the list of saved sheets ("T"). Each is an explicit request; the header the
// template prints comes from the operator's own row of MPRIN1 or MPRIN2.
#include "catalogue/item_search.h"
#include "shell/report_request.h"

namespace tarvan::purchasing {

struct SheetPrintHeader {
    QString operatorKey;
    QString manualNumber; // NUMFAM
    QString date;         // TARIKH
    QString remarks;      // TOZIHT
    QString pharmacyName; // NBE
    QString today;        // TARIKG
    QString userName;     // username
    QString number;       // SHOMAR: the expected number, or the reviewed sheet's
};

// The number the next registered sheet will take.
qint64 expectedSheetNumber();

// Replaces the operator's row of MPRIN1 and returns the print's data: the operator's working
// rows and that header row.
reporting::ReportData sheetPrint(const SheetPrintHeader &header);

// Stamps the operator on every header of the result in one statement, replaces the
// operator's row of MPRIN2 and returns the whole result, from its first row, with it.
reporting::ReportData listPrint(const catalogue::Search &result, const QString &operatorKey,
                                const QString &pharmacyName, const QString &today);

// "A", "F" or "T" with the language choice's radio button checked.
reporting::ReportRequest transferPrintRequest(const QString &code, bool persian);

} // namespace tarvan::purchasing
