// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prints of the purchase and return windows: the document being entered or reviewed,
// the list of saved headers and the purchase window's second list. Each is an explicit
// request of the report engine; the heading the template prints is the operator's one row
// of the window's print buffer.
#include "purchasing/document_tables.h"
#include "shell/report_request.h"

#include <optional>

namespace tarvan::purchasing {

// The heading of a document print, every value as the print shows it.
struct DocumentPrintHeader {
    QString operatorKey; // NUMEOP and OPRATO
    QString date;        // TARIKH
    QString time;        // SAAT
    QString reference;   // NUMFAM
    QString seller;      // NUMEFR
    QString goodsTotal;  // JAMBAH
    QString discount;    // TAKHFI
    QString duties;      // AVAREZ
    QString services;    // KHDAMA
    QString grandTotal;  // JAMTOT; its words become JAFARS
    QString remarks;     // TOZIHT
    QString pharmacyName; // NBE
    QString today;       // TARIKG
    QString userName;    // username
    QString number;      // SHOMAR
};

QString documentPrintBuffer(Family family); // FPRIN1, purchasing_BPRIN1
QString listPrintBuffer(Family family);     // FPRIN2, BPRIN2

// The number the next registered return takes: the greatest saved number plus one, 1000
// for the first.
qint64 nextReturnNumber();

// The heading of the review print of saved document `numfa`: its own values, with the
// printing operator as NUMEOP and its SHOMAR as the number. Empty operator key when the
// document is gone.
DocumentPrintHeader reviewPrintHeader(Family family, qint64 numfa, const QString &operatorKey,
                                      const QString &pharmacyName, const QString &today, const QString &userName);

// The print of saved document `numfa` (the one the operator has just registered) while the
// operator's entry holds no rows: its saved rows are put into the working rows for the print
// only and taken out again in the same transaction, so that the next document still starts
// empty. Nothing when the document is gone.
std::optional<reporting::ReportData> registeredDocumentPrint(Family family, qint64 numfa, const QString &operatorKey,
                                                             const QString &pharmacyName, const QString &today,
                                                             const QString &userName);

// Told when the document print has nothing to print: no rows entered and nothing registered.
QString nothingToPrintMessage();

// Replaces the operator's row of the document print buffer (old rows deleted, one written,
// one transaction) and returns the print's data: the operator's working rows in row order
// and that heading row. The grand total's words are filled below 10^12 rials.
reporting::ReportData documentPrint(Family family, const DocumentPrintHeader &header);

// The list report: stamps the operator key into OPRATO of exactly the listed headers (by
// their NUMFA) and replaces the operator's list buffer row, in one transaction; returns
// the listed headers, in the list's order, with that row.
reporting::ReportData listReport(Family family, const QList<qint64> &listed, const QString &operatorKey,
                                 const QString &pharmacyName, const QString &today);

// The second list print of the purchase window: the listed headers, nothing written.
reporting::ReportData secondListPrint(const QList<qint64> &listed);

// The request of a print: "A" the document, "E" the list, "E1" the second list (purchase
// only, no language choice).
reporting::ReportRequest documentPrintRequest(Family family, const QString &code, bool persian);

} // namespace tarvan::purchasing
