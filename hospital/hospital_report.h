// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a report button of the hospital window's reports panel gets back from its logic: the
// report code the viewer chooses its template by, the rows and header rows the template is
// filled from, and whether a viewer opens at all.
#include "insurers/prescription_reports.h"
#include "shell/report_request.h"

#include <QString>

namespace tarvan::hospital {

// Who runs a report and what its header row carries: the operator key, the pharmacy's name
// and today's date (yyyy/mm/dd).
using ReportStamp = dispensing::ReportStamp;

// The report codes the reports viewer chooses its template by.
namespace report_codes {
inline const QString SalesByCount = QStringLiteral("Q");
inline const QString SalesByPrice = QStringLiteral("Y");
inline const QString SalesByDocument = QStringLiteral("X");
inline const QString WarehouseRequest = QStringLiteral("V");
inline const QString PurchaseOrder = QStringLiteral("W");
inline const QString PurchaseOrderWithLastPurchase = QStringLiteral("M");
} // namespace report_codes

struct HospitalReport {
    enum class Outcome {
        Shown,      // rows written; open the viewer on `code` with `data`
        NoRange,    // both date boxes empty: nothing written, the focus goes to the from-date box
        Refused,    // bad input: `message` (Persian) is shown, nothing written
        NoViewer,   // written, but there is nothing to show (no short item): no viewer opens
    };
    Outcome outcome = Outcome::Shown;
    QString code;
    QString message;
    reporting::ReportData data;

    bool opensViewer() const { return outcome == Outcome::Shown; }
};

} // namespace tarvan::hospital
