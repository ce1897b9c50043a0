// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash box's prints: a sale's receipt and the two cash reports over a period of
// stamped sales. Each fills its operator's header row and hands the rows to a template.
#include "cashdesk/cash_queue.h"
#include "shell/report_request.h"

#include <QString>
#include <optional>

namespace tarvan::cashdesk {

// Who prints, for the header rows.
struct PrintingOperator {
    QString today;         // today's Persian date
    QString pharmacy;      // the pharmacy's name
    QString operatorKey;   // family name, one blank, first name
    QString userName;
};

// --- receipt -------------------------------------------------------------------------------

// The receipt template: English or Persian.
QString receiptTemplate(bool english);
// The preview request of the receipt viewer, with the language chosen.
reporting::ReportRequest receiptPreviewRequest(bool english);

// Replaces the operator's receipt header with the sale's amounts (empty values when no
// sale is given) and returns it with the sale's lines in row order, in one transaction.
// Throws db::DbError when the database fails.
reporting::ReportData receiptData(std::optional<qint64> numfa, const PrintingOperator &by);

// --- cash reports --------------------------------------------------------------------------

enum class CashReportKind {
    Received, // "SS": the sales received in cash, letter "$"
    NonCash,  // "SZ": the sales paid otherwise, letter "N"
};
QString reportCode(CashReportKind kind);
QString reportLetter(CashReportKind kind);
reporting::ReportRequest cashReportRequest(CashReportKind kind);

enum class CashReportMode {
    DateOnly, // every cashier's stamped sales of the period
    Time,     // the period, a time range and the chosen cashier
    Cashier,  // the period and the chosen cashier; the start time bounds the returns sum only
};
CashReportMode cashReportMode(bool dateOnlyTicked, bool timeTicked);

struct CashReportInput {
    CashReportKind kind = CashReportKind::Received;
    CashReportMode mode = CashReportMode::DateOnly;
    QString startDate, endDate;      // yyyy/mm/dd
    QString startTime, endTime;      // hh:mm:ss, or empty for no bound
    QString cashierFirst, cashierFamily;
    QString saleTypePrefix;          // the returns' sale type, "مرجوعي" unless changed
};

// Why the boxes cannot make a report (a Persian message), or nothing when they can.
std::optional<QString> cashReportRefusal(const CashReportInput &input);

// The payables of the period's returns under the report's conditions; nothing when none.
std::optional<qint64> returnsSum(const CashReportInput &input);
// The stamped sales the report lists, in stamp order; both reports list the same rows.
QList<Sale> cashReportRows(const CashReportInput &input);

struct CashReport {
    QList<Sale> rows;
    reporting::ReportData data;
};
// Computes the report, replaces the operator's report header (with the returns sum, "0"
// when there is none) and reads it back, in one transaction. Each row's "POSTEST" names the
// terminal stand-in when it approved the row's card payment, and the header "STANDIN" (only
// when there are such rows) holds their "COUNT" and "SUM". Throws db::DbError.
CashReport makeCashReport(const CashReportInput &input, const PrintingOperator &by);

// A queue row as the report templates name its columns.
QVariantMap reportRow(const Sale &sale);

// Replaces the operator's report header with today's date and the pharmacy's name (the
// cash ledger's report) inside the caller's transaction, and returns it as read back.
QVariantMap replaceReportHeader(const QVariantMap &values, const QString &operatorKey);

} // namespace tarvan::cashdesk
