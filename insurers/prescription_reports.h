// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports of the saved-prescription browser: each writes the operator's header row (and
// the operator's stamp on the saved rows it lists) in one transaction and returns the data
// the report viewer fills its template from. Every function throws DbError.
#include "db/money.h"
#include "db/quantity.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::dispensing {

// Who runs a report and what its header carries.
struct ReportStamp {
    QString operatorKey;
    QString pharmacyName;
    QString reportDate; // yyyy/mm/dd
};

// Replaces the operator's rows of a print table by one row, `columns` taking `values`; the
// caller holds the transaction. Every report keeps to its operator's rows, so that two
// workstations reporting at once each print their own.
void replaceOperatorRow(const QString &table, const QStringList &columns, const QVariantList &values,
                        const QString &operatorKey);

// The head of an insurer's prescription print, the operator's one row of "BPRIN1".
struct InsurerPrintHead {
    QString prescriber;    // NUMFAM
    QString firstName;     // NBE
    QString familyName;    // TARIKG
    QString date;          // JAFARS
    QString councilNumber; // username
    QString nationalCode;  // TARIKH
    QString doctorName;    // printed only: the print head table keeps no column for it
};
// The insurers' print head table, as the print templates name it.
inline const QString InsurerPrintHeadTable = QStringLiteral("BPRIN1");
// Replaces the operator's "BPRIN1" rows by the head (each text cut to its column), other
// operators' rows untouched, in one transaction; returns the row as written.
QVariantMap replaceInsurerPrintHead(const QString &operatorKey, const InsurerPrintHead &head);

// The edit-state text of the prescriptions report's header by the browser's edit-state
// choice: all, edited or not edited; any other text keeps the previous run's `previous`.
QString editStateTitle(const QString &choice, const QString &previous);

// yyyy/mm/dd from the eight digits of a date box; empty while fewer digits are typed.
QString slashedReportDate(const QString &digits);

// The prescriptions report over the browser's prescriptions `numbers` (in the browser's
// order): stamps them with the operator, replaces the operator's header row and returns the
// prescriptions in that order, with the header under "CPRIN2".
reporting::ReportData prescriptionsReport(const QList<qint64> &numbers, const QString &editTitle,
                                          const QString &saleType, const ReportStamp &stamp);

// The summary reports: the prescriptions as listed, nothing written.
reporting::ReportData summaryReport(const QList<qint64> &numbers);

// The sales reports over the saved lines dated `fromDigits` to `toDigits` (the eight typed
// digits, both days included, compared as texts as the boxes hold them): stamps the lines,
// replaces the operator's header row (dates from the same boxes) and returns the lines with
// the header under "CPRIN3".
reporting::ReportData salesReport(const QString &fromDigits, const QString &toDigits, const ReportStamp &stamp);

// Saved lines whose daily sums of NAMBER count as an item's consumption, by COD1 and TARIK1
// (yyyymmdd, a number where `numberDate`, else text). The report's rows of a source carry
// `flag` (when named) as a true value, by which a template tells the sources apart.
struct ConsumptionSource {
    QString table;
    bool numberDate = false;
    QString flag;
};

// The print tables of the order reports and the consumption they count: the outpatient
// counter's own by default; the hospital has tables of its own and counts its posted lines
// before the outpatient ones.
struct OrderTables {
    QString header = QStringLiteral("APRIN12");
    QString rows = QStringLiteral("APRIN13");
    QList<ConsumptionSource> sources{{QStringLiteral("C22"), true}};
};

// The warehouse request and the purchase order: the operator's header row alone, which is
// also the report's data.
reporting::ReportData stockRequestReport(const ReportStamp &stamp, const OrderTables &tables = {});

// The purchase order with the last purchase and the consumption since: the header row and
// the operator's rows, one group per item in use below its minimum stock, and within it one
// group per consumption source (a day's sum a row, or one row of "0"), in the order written.
// `items` is how many items were listed; with none the viewer is not shown. `progress` is
// told the bar's position (100 at the start, 4 more per item).
struct ShortageReport {
    reporting::ReportData data;
    int items = 0;
};
ShortageReport shortageReport(const ReportStamp &stamp, const std::function<void(int)> &progress = {},
                              const OrderTables &tables = {});
// The items that report lists (every column of the item master), for the item search list
// to show afterwards; bind `shortageParams()`.
QString shortageItemsSql();
QVariantList shortageParams();

// The goods-in-prescriptions window: the saved lines of one item over a range of days.
// The dates are compared as the texts the boxes hold (yyyy/mm/dd); the code as a number, so
// text that is not a number finds nothing. Lines of a similar drug never count.
struct GoodsQuery {
    QString code;
    QString from;
    QString to;
};

// The lines with their prescription headers, by date. Each row holds the line's columns
// and the header's patient, doctor and number columns.
QList<QVariantMap> goodsLines(const GoodsQuery &query);

// The sale types whose lines count as returns; a sale type that begins with one of them
// counts in the sums, only an exact one is drawn as a return.
const QStringList &returnSaleTypes();
bool drawnAsReturn(const QString &saleType);

struct GoodsSums {
    Quantity total;
    Quantity returned;
    Quantity net;
    std::optional<Rials> amount; // nothing when no line matched
};
GoodsSums goodsSums(const GoodsQuery &query);

// Refills the operator's list of unpaid prescriptions holding the item (one row per line)
// and returns their numbers in the list's order.
QList<qint64> refillUnpaidList(const GoodsQuery &query, const QString &operatorKey);

// The sales kardex file: the export columns in their order, one row per listed line.
struct KardexColumn {
    QString caption;
    QString column;
};
const QList<KardexColumn> &kardexColumns();
QString kardexBaseName();

// Sales by producer: one row per item code and name sold over the range (inclusive) whose
// stored producer, without surrounding blanks, is `producer` without them.
struct ProducerRow {
    qint64 code = 0;
    QString name;
    Quantity quantity;
    Rials amount;
};
QList<ProducerRow> producerSales(const QString &producer, const QString &from, const QString &to);
QStringList producers();

} // namespace tarvan::dispensing
