// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a hospital invoice: the operator's one header row of the invoice print
// (hospital_APRIN1), replaced in one transaction, and the lines the print lists.
#include "hospital/posted_sheets.h"
#include "shell/report_request.h"

#include <QString>

namespace tarvan::hospital {

// The header row as the boxes or the posted header show it.
struct InvoiceHeader {
    QString familyName;  // NK
    QString firstName;   // N
    QString fileNumber;  // RP
    QString caseRecord;  // P
    QString sheetNumber; // R
    QString place;       // NB
    QString date;        // TARIKH
    QString goods;       // SAL
    QString payable;     // SALTOT
    QString pharmacy;    // NBE
    QString fee;         // HAGHFA
};

// The header of a posted invoice, as review and the print after a posting take it.
InvoiceHeader postedInvoiceHeader(const PostedSheet &sheet, const QString &pharmacy);

// Replaces the operator's header row (another operator's row stays) and returns the print's
// data: the header under "APRIN1" and, as the rows, the operator's working lines in line
// order. Throws db::DbError; nothing is written then.
reporting::ReportData invoicePrint(const InvoiceHeader &header, const QString &operatorKey);

// The same for an invoice just posted: the header as posted and its posted lines, since the
// posting emptied the working lines; the header also carries the number as NUMFA. Nothing when the invoice is gone. Throws db::DbError.
std::optional<reporting::ReportData> postedInvoicePrint(qint64 number, const QString &operatorKey,
                                                        const QString &pharmacy);

} // namespace tarvan::hospital
