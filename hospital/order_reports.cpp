// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/order_reports.h"

namespace tarvan::hospital {

namespace {

// The hospital's own print tables; its consumption is its posted lines, then the outpatient
// counter's saved lines.
const dispensing::OrderTables &hospitalTables()
{
    static const dispensing::OrderTables tables{
        QStringLiteral("hospital_APRIN12"),
        QStringLiteral("hospital_APRIN13"),
        {{QStringLiteral("AA22"), false, QStringLiteral("HOSPITAL")},
         {QStringLiteral("C22"), true, QStringLiteral("OUTPATIENT")}},
    };
    return tables;
}

HospitalReport headerOnly(const QString &code, const ReportStamp &stamp)
{
    HospitalReport report;
    report.code = code;
    report.data = dispensing::stockRequestReport(stamp, hospitalTables());
    return report;
}

} // namespace

HospitalReport warehouseRequest(const ReportStamp &stamp)
{
    return headerOnly(report_codes::WarehouseRequest, stamp);
}

HospitalReport purchaseOrder(const ReportStamp &stamp)
{
    return headerOnly(report_codes::PurchaseOrder, stamp);
}

HospitalReport purchaseOrderWithLastPurchase(const ReportStamp &stamp, const std::function<void(int)> &progress)
{
    HospitalReport report;
    report.code = report_codes::PurchaseOrderWithLastPurchase;
    const dispensing::ShortageReport shortage = dispensing::shortageReport(stamp, progress, hospitalTables());
    report.data = shortage.data;
    if (shortage.items == 0)
        report.outcome = HospitalReport::Outcome::NoViewer;
    return report;
}

} // namespace tarvan::hospital
