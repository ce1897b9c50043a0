// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits of the operator's working lines (C) between registration and save: deleting a
// line, re-registering a line with a new quantity or insurer price (or another item),
// moving the last line, the tracking code and the insurer's figures of a line typed for an
// electronic prescription, and the discount by percentage. Every change of the lines runs
// in one transaction and leaves them numbered 1..n.
#include "db/money.h"
#include "db/quantity.h"
#include "insurers/coverage_decision.h"
#include "dispensing/line_registration.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

// One working line as the row edits read it.
struct WorkingLine {
    qint64 primar = 0;
    int lineNumber = 0;   // RADEF
    qint64 itemKey = 0;   // COD1
    QString name;         // NAME1
    Quantity quantity;    // NAMBER
    Rials insurerPrice; // SALE1
    Rials lineTotal;  // SALTOT
};

// The operator's lines in line-number order (equal numbers in order of entry).
QList<WorkingLine> workingLinesOf(const QString &operatorKey);
// The operator's line with this number (the first entered when two share it).
std::optional<WorkingLine> workingLineByNumber(const QString &operatorKey, int lineNumber);
std::optional<WorkingLine> workingLineByKey(qint64 primar);

// Deletes one line of the operator and numbers the rest 1..n, in one transaction. False
// when the line is no longer there (nothing changes then). Throws db::DbError.
bool deleteWorkingLine(const QString &operatorKey, qint64 primar);

// ---- Moving the last line ----------------------------------------------------------

enum class MoveOutcome {
    Moved,
    NothingToDo,   // no lines, an empty target, or a target beyond the last line
    InvalidTarget, // the target is no whole number; `message` says so
};

struct MoveResult {
    MoveOutcome outcome = MoveOutcome::NothingToDo;
    int lastLineNumber = 0; // the highest line number afterwards, 0 when there are no lines
    QString message;
};

// Moves the operator's last line to line `target` (as typed): the lines from the target on
// move down by one; a target at or below 1 puts the last line first; a target above the
// last line number does nothing. One transaction. Throws db::DbError.
MoveResult moveLastLine(const QString &operatorKey, const QString &targetText);

// The key filter of the target box: the first character goes in unfiltered; later ones
// only when digits, ".", the blank, Backspace (8), Enter (13), Esc (27) or 16 to 18.
bool moveTargetKeyAccepted(const QString &boxText, QChar key);

// ---- Quantity and price edit ------------------------------------------------------

// The new quantity and insurer price as typed. Persian digits and "/"
// as decimal point are accepted; thousands separators in the price are dropped.
struct QuantityEditEntry {
    bool ok = false;
    QString quantity;                 // shortest form, "2.5"
    std::optional<Rials> insurerPrice; // empty when the price box is empty
    QString message;                  // why the entry is refused
};
QuantityEditEntry readQuantityEdit(const QString &quantityText, const QString &priceText);

// What the window holds for the line being entered, beyond the item and quantity.
struct LineContext {
    QString operatorKey;   // the signed-in operator
    QString saleType;      // the sale type (insurance plan)
    QString doctorGroup;   // the prescriber's group
    QString contractCode;  // the plan's contract code (CNOEFR.CODBET)
    QString overrideLetter; // "A" free, "B" insured, or empty
    bool stockWarningOption = false; // management option "پيغام موجودي کمتر ازصفر"
    bool stockKeeping = true;
};

// The line prepared as on entering and leaving the quantity box: the item's row, the
// coverage decision and the line amounts. `insurerPrice` replaces the item's insurer
// price (SALE1) for this line only; the item master is not written.
struct PreparedLine {
    bool itemFound = false;
    CoverageItem item;
    QString sixDigitCode; // COD6
    CoverageDecision decision;
    LineRequest request;
    QString error;        // a number that does not read stops the line
};
PreparedLine prepareLine(qint64 itemKey, std::optional<Quantity> quantity, std::optional<Rials> insurerPrice,
                         const LineContext &context);

// The checks that finish a line before it is registered into the opened line.
struct FinishingInput {
    QString familyName;   // the patient's family name
    QString itemName;     // NAME1
    bool editMode = false; // a saved prescription is being edited
    std::optional<Rials> insurerPrice; // SALE1 as the line strip holds it
    std::optional<Quantity> quantity;
    QString saleType;
    QString compoundFlag; // set for a compounded line
    QString buttonFlag;   // set while a button registers the line
    QString repeatAllowed; // "T" when the item may be listed again
    std::optional<Quantity> insuredLimit; // the insured-quantity limit; a set limit means the split is chosen
    QString conditionText; // the coverage condition text of the line
    QString itemCondition; // ARTICL
    QString sixDigitCode; // COD6
};
enum class FinishingAction {
    NoPrice,        // the no-price window; nothing registered
    AskCondition,   // insured-or-free question with `promptText`
    PressInsured,   // register through the insured button (override "B")
    Register,
    Nothing,
};
struct FinishingResult {
    FinishingAction action = FinishingAction::Nothing;
    QString promptText;
};
FinishingResult finishingChecks(const FinishingInput &input);

enum class RewriteOutcome {
    Rewritten,
    LineGone,      // the opened line was deleted meanwhile
    StockWarning,  // pharmacy stock below the quantity (with the warning option)
    MissingValue,  // item, quantity, sale type or amounts missing: nothing written
};

struct RewriteResult {
    RewriteOutcome outcome = RewriteOutcome::MissingValue;
    int lineNumber = 0;
    QString message;
    std::optional<PrescriptionTotals> totals;
};

// Rewrites the opened line `primar` in place with the prepared line: item, quantity,
// amounts, coverage and stock snapshot; its number, sale type, group, compound mark and
// operator stay. One transaction; then the totals as after a registration. Throws
// db::DbError (nothing is then written).
RewriteResult rewriteWorkingLine(qint64 primar, const LineRequest &request, const TotalsRequest &totals);

// ---- Electronic prescription figures -------------------------------------------------

// Every working line of the operator gets the tracking code (DOZ1, at most 50
// characters). Returns the number of lines. An empty code changes nothing.
int setTrackingCode(const QString &operatorKey, const QString &code);

// The insurer's figures of one line as typed in the row-amounts panel; an empty box
// leaves its column.
struct RowAmountsEntry {
    QString priceTotal;          // the line total -> SALTOT (required)
    QString patientPayment;      // the patient's payment -> SAHMBE
    QString organisationPayment; // the insurer's payment -> SAHMSA
    QString subsidy;             // the subsidy -> ANTGAL
    QString instruction;         // the usage instruction -> FORM1
};
struct RowAmountsResult {
    bool applied = false;
    QString message;
    Rials unitPrice;       // SALE = Ceil(total / quantity)
    Rials priceDifference; // AKHTEL
};
// Writes the figures into the operator's line `lineNumber` in one transaction. Refused
// with a message, nothing written, when the total is empty or no whole number, another
// amount is no whole number, or the line's quantity is 0. Throws db::DbError.
RowAmountsResult applyRowAmounts(const QString &operatorKey, int lineNumber, const RowAmountsEntry &entry);

// ---- Discount by percentage -----------------------------------------------------------

enum class DiscountKey { Enter, Esc };
struct PercentDiscount {
    QString discountText;   // the discount afterwards ("0" when it was empty)
    bool applied = false;   // the percentage was taken; the box is left and emptied
    QString error;          // conversion message; nothing else changes
};
// Enter adds p % of the current line's total to the discount; Esc sets the discount to
// p % of the goods total. p outside 0..100 changes nothing. Halves go to the even rial.
PercentDiscount discountByPercent(const QString &discountText, const QString &percentText, DiscountKey key,
                                  Rials currentLineTotal, const QString &goodsTotalText);

// ---- Display of the lines grid --------------------------------------------------------

// The text colour of a line as a colour number (blue in the high byte, red in the low
// byte); empty: the window-text colour.
std::optional<int> lineColour(const QString &saleType, const QString &articl, const QString &tarkeb,
                              const QString &moshab);

// Facts of the current line: the item's generic code and, of the operator's first line of
// the same item, its usage instruction and tracking code.
struct LineFacts {
    QString genericCode;
    QString instruction;
    QString trackingCode;
};
LineFacts lineFacts(const QString &operatorKey, qint64 itemKey);

} // namespace tarvan::dispensing
