// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the line being entered into the operator's working lines (C): the stock and
// duplicate checks, the row with its amounts and the item's stock before and after, the
// line numbers 1..n, the totals, and then the excess line and the follow-up items.
#include "db/quantity.h"
#include "db/stock_document_posting.h"
#include "dispensing/line_amounts.h"
#include "dispensing/prescription_totals.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::dispensing {

struct LineRequest {
    QString operatorKey;           // the signed-in operator
    qint64 itemKey = 0;            // D.COD1
    std::optional<Quantity> quantity; // empty when the quantity box is empty
    QString saleType;              // the sale type (insurance plan)
    QString coverageState;         // the line's coverage state
    std::optional<Rials> salePrice; // the price box (a placeholder 1 stays on the line); empty when empty
    LineAmounts amounts;           // computed on leaving the quantity box
    std::optional<Quantity> insuredLimit;   // the insured cap typed for the line
    std::optional<Quantity> excessQuantity; // the part above the cap, registered as its own line
    QString repeatAllowed;         // "T" lets the item in twice
    bool similarDrugButton = false;   // "1"
    bool stockWarningOption = false;  // the management option of the stock warning
    bool stockKeeping = true;         // CANBAR.ANBAR is not "no"
    bool suppressFollowUp = false;    // "1"
    bool handOffShown = false;        // the electronic prescription's panel is open
    std::optional<HandOffRow> handOff; // current PADRES row of the operator
    QString trackingCode;             // the hand-off's tracking code
    // A line this one replaces (a merged follow-up): deleted in the same transaction, so
    // that a refused registration keeps it.
    std::optional<qint64> replacesLine;
};

enum class RegistrationOutcome {
    Registered,
    StockWarning,  // TForm113: the pharmacy stock does not cover the quantity
    Duplicate,     // TForm34: the item is already on the prescription
    MissingValue,  // nothing written, no message
    InvalidNumber, // a quantity or stock that is no number; `message` says which
};

struct RegistrationResult {
    RegistrationOutcome outcome = RegistrationOutcome::MissingValue;
    qint64 primar = 0;
    int lineNumber = 0;   // after renumbering
    QString message;      // the dialog's text for the warnings
    QString itemName;     // for the stock warning's box
    bool nonInsured = false;
    std::optional<PrescriptionTotals> totals;
};

// The texts of the stock warning (TForm113) and the duplicate window (TForm34).
QString stockWarningTitle();
QString stockWarningAdvice();
QString duplicateLineMessage();

// The requested quantity stored in TAGHAZ; empty when the line has no quantity.
std::optional<Quantity> requestedQuantity(const LineRequest &request, const QString &itemCondition, const QString &itemName);

// The totals once a line of `line` is written: the caller's request, as the registration
// asks for it, for the line's operator and (unless the request names one) sale type.
PrescriptionTotals totalsAfterLine(const TotalsRequest &request, const LineRequest &line);

// The line's stock after-snapshot ("1SUPSTO" .. "1SUPPLY") from the item's counters as they
// are now: a similar drug takes nothing from the stock, so only the pharmacy figure is kept.
void putStockAfter(const std::function<void(const char *, const QVariant &)> &put, const db::StockCounters &counters,
                   const Quantity &quantity, bool similarDrug);

// Registers one line in one transaction and then recomputes the totals (caller
// RegisterLine). `totals` supplies the plan, fees and flags; its caller and operator are
// set here. Throws db::DbError on a database failure (nothing is then written).
RegistrationResult registerLine(const LineRequest &request, const TotalsRequest &totals);

// What the window prepares for an added line: the coverage decision and the amounts for
// this item and quantity, as on entering and leaving the quantity box. `nonInsured` forces
// the coverage state "non-insured" (the excess line, or a follow-up of a non-insured line).
struct AddedLine {
    qint64 itemKey = 0;
    Quantity quantity;
    bool nonInsured = false;
    bool excess = false;
};
using LinePreparer = std::function<std::optional<LineRequest>(const AddedLine &)>;

// The main line, then its excess line, then its follow-up chain (each follow-up merged
// with an earlier line of the same item when both carry the same kind of coverage, the
// earlier quantity always added). A chain that returns to an item already in it stops.
// When the main line is not written nothing follows it. Results in order of registration.
QList<RegistrationResult> registerWithFollowUps(const LineRequest &main, const TotalsRequest &totals,
                                                const LinePreparer &prepare);

// The payable to whole tens after a line is registered: a last digit above 5 rounds up,
// 5 and below down; a one-digit payable gives "10" or "0"; payables of nine digits and
// more, and texts that are no whole number, are left as they are. A negative payable is
// rounded by its amount and keeps its sign.
QString payableToTens(const QString &payable);

// The previous sale (as shown, separators allowed) plus the current payable, written with
// thousands separators for sums of four to eight digits and as plain digits otherwise. A
// text that is no number counts as 0.
QString previousPlusCurrent(const QString &previousSale, const QString &payable);

} // namespace tarvan::dispensing
