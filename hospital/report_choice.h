// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which template each of the hospital's seven report viewers opens: a table of rows kept as
// data, tested in order, the first matching row winning. TForm59 to TForm66 choose by the
// ticked boxes and selected buttons of the hospital window; TForm67 by the one-letter
// report code the window hands it, compared exactly ("s" is not "S").
#include "reporting/report_dispatch.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::hospital {

// The hospital window's choices that steer a viewer's template.
enum class ReportOption {
    InRials,          // the goods-request report in rials ("گزارش برحسب ريال")
    Detailed,         // the goods-request report with its details ("باجزئيات")
    GoodsListEnglish, // the goods lists in English
    GoodsListPersian, // the goods lists in Persian
    Covered,          // the goods lists of the insurance's commitment ("تعهدبيمه")
    NotCovered,       // the goods lists outside it ("خارج از تعهدبيمه")
    SheetsEnglish,    // the prescription and sheet reports in English
    SheetsPersian,    // the prescription and sheet reports in Persian
    OrdersEnglish,    // the store-request and purchase-order reports in English
    OrdersPersian,    // the store-request and purchase-order reports in Persian
    SalesEnglish,     // the sales breakdowns by count and by price in English
    SalesPersian,     // the sales breakdowns by count and by price in Persian
    InvoiceEnglish,   // the invoice print in English; Persian otherwise
};
using ReportOptions = QList<ReportOption>;

// The rows: `caller` is the viewer ("TForm59"), `codes` the report codes of TForm67,
// `allOf` the choices that must be made, `dataset` what the report binds.
const QList<reporting::DispatchRow> &hospitalViewerRows();

// The row for a viewer, its report code (TForm67 only) and the choices made; nothing when no
// row applies.
std::optional<reporting::DispatchRow> chooseHospitalTemplate(const QString &viewer, const QString &code,
                                                             const ReportOptions &options);

// Told when TForm67 is shown without a code that names one of its reports.
QString noHospitalReportMessage();

} // namespace tarvan::hospital
