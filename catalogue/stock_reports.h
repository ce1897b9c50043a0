// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's stock reports by location, the item movement card and the goods
// turnover: each prepares its print tables (per operator) in one transaction and names
// the report the viewer opens.
#include "catalogue/item_search.h"
#include "shell/report_request.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvan::catalogue {

// Writes the operator's one-row stock-report header.
void writeStockReportHeader(const QString &pharmacyName, const QString &today, const QString &group,
                            const QString &operatorKey);

// What the user chose on the report panel: the checked group radio ("RadioButton1" drugs,
// "RadioButton2" equipment, "RadioButton3" cosmetics and hygiene, "RadioButton4" all) and
// the checked language radio ("RadioButton5" English, "RadioButton6" Persian).
struct StockListChoice {
    QString groupRadio = QStringLiteral("RadioButton4");
    QString languageRadio = QStringLiteral("RadioButton5");
};

// code "T", "Y", "K" or "Z" with the user's group and language; the barcode variant of "T"
// needs the box ticked and the site panel of the main window shown.
reporting::ReportRequest stockReportRequest(const QString &code, const StockListChoice &choice, bool barcodeBox,
                                            bool sitePanelVisible);

// The columns the stock lists print: code, names and form, the group, the first barcode
// and every location's counter with the totals.
const QStringList &stockListColumns();

// The columns the stock list of a request prints: those of stockListColumns() that its
// template shows (all of them when the template cannot be read).
QStringList stockListColumnsFor(const reporting::ReportRequest &request);

// How many rows a stock list reads between two calls of its progress.
inline constexpr int StockListProgressStep = 2000;

// The rows a stock list of the chosen group prints, in the order the catalogue lists them:
// the items that `listed` (the list's search) finds, all of them for "all groups", else those
// whose GROHKA is that group. Only `columns` are read, in one pass over the search, each row's
// values in the order of `columns`; `progress` hears the rows read so far every
// StockListProgressStep rows. Throws db::DbError.
reporting::ReportTable stockListRows(const Search &listed, const QString &groupRadio, const QStringList &columns,
                                 const std::function<void(int rowsRead)> &progress = {});

struct MovementCardInput {
    QString itemCode;   // COD1 of the current item
    QString fromDate;
    QString toDate;
    QString today;
    QString pharmacyName;
    QString operatorKey;
};

// Rebuilds the operator's card header and rows; returns the rows written.
int buildMovementCard(const MovementCardInput &input);
reporting::ReportRequest movementCardRequest(bool persian);
// The operator's card rows by date and time, with the header ("DPRIN3") and, when there are
// rows, the item they are of ("item": its code, and its name, form and dose from the item
// master).
reporting::ReportData movementCardData(const QString &operatorKey);

struct TurnoverInput {
    QString fromDate;
    QString toDate;
    QString today;
    QString pharmacyName;
    QString operatorKey;
};

// Rebuilds the operator's turnover tables. A weighted average over quantities that sum
// to 0 is written as "0". Returns the purchase rows written. `progress` hears the percentage
// reached after each step (20 .. 90).
int buildTurnover(const TurnoverInput &input, const std::function<void(int percent)> &progress = {});
reporting::ReportRequest turnoverRequest(bool persian);
reporting::ReportData turnoverData(const QString &operatorKey);

} // namespace tarvan::catalogue
