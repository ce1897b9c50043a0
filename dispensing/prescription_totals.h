// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Totals of the prescription being typed: sums of the working lines, the technical fee,
// the discount, the payable by fee payer and the payable's 500-rial rounding. The pure
// computation works on plain values so that each rule can be checked against a table of
// cases; recalcPrescriptionTotals() reads the same inputs from the database.
#include "db/money.h"
#include "insurers/number_text.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The five operations that recompute the totals; they share one body and differ in a few
// steps (see TotalsCallerSteps).
enum class TotalsCaller {
    DiscountExit,     // leaving the discount field (MaskEdit7Exit)
    DeleteRow,        // confirming a row deletion (Button7Click)
    RegisterLine,     // right after a new line is posted (Button4Click)
    RowAmountsEdited, // the row-amounts editor rewrote a row (Button166Click)
    RowAmountsSecond, // the second button of that editor (Button168Click)
};

// What differs by caller. The window acts on the flags that concern its own widgets.
struct TotalsCallerSteps {
    bool discountGuard = false;            // colour and the "999999999" guard of the discount
    bool hideEntryPanel = false;           // the line entry panel goes
    bool deleteCurrentRow = false;         // the current row of the lines grid goes first
    bool refreshHighestLineNumber = false; // the highest line number is shown again
    bool hideQuantityPanel = false;        // the row editor goes
    bool otcBaseLeavesOutCompound = false; // OTC fee base without compound ("*") rows
    bool returnCountsAsOtc = false;        // the line-count rule treats the full-return sale like OTC
    bool otcFactorAndCap = false;
    bool organisationFeeOnlyInModeZero = false;
    char ending = 'A';                     // 'A', 'B', 'C' or 'D'
    bool renumber = false;                 // RADEF 1..n afterwards
    bool clearWhenEmpty = false;           // no row left: payable, fee, difference, discount emptied
    bool focusSearchStrip = false;         // endings C and D
};
TotalsCallerSteps stepsFor(TotalsCaller caller);

// One working line as the totals see it (a row of C).
struct TotalsLine {
    int lineNumber = 0;            // RADEF
    Rials lineTotal;           // SALTOT
    Rials priceDifference;     // AKHTEL
    Rials organisationShare;   // SAHMSA
    Rials insuredShare;        // SAHMBE
    Rials freePart;            // SATOTM
    QString goodsGroup;            // GROHKA
    QString compound;              // TARKEB, "*" for a compound line
};

// The fee settings exactly as stored (texts), because a value that does not read as a
// number stops the computation with the conversion message at the step that needs it, and
// the band choice compares two of them as written.
// The fee settings as stored. An amount that is no whole number of rials keeps its text,
// so that the totals stop with a message naming it only where they need it.
struct FeeSettings {
    // CHAGHF, first row
    AmountText meghda, kamtar, beshta;               // day: lower threshold, fee below, fee above
    AmountText meghd1, kamta1, besht1;               // night: the same (1MEGHD, 1KAMTA, 1BESHT)
    AmountText kamtarKhas, beshtaKhas;               // organisation-payer fees
    QString kamtaKhas1;                              // their boundary (decimal)
    AmountText haght;                                // fee between the thresholds
    QString cahgfn;                                  // fee base below which no fee (decimal)
    QString cafotc;                                  // OTC factor of the fee base (decimal)
    AmountText otc;                                  // OTC fee cap
    QString drgsto;                                  // pharmacy kind
    // insurers_AAA, first row
    AmountText dr1, dr2;                             // upper thresholds, day and night
    // BARCOD1, first row: B3 .. B36 by number, and the fee mode B39
    QMap<int, AmountText> rowFees;
    QString b39;
};

// A stored fee amount: whole rials, or the text kept when it is none.
AmountText feeAmountOf(const QString &stored);

// One tariff's band of the fixed fee, by day (MEGHDA, KAMTAR, BESHTA) or by night (1MEGHD,
// 1KAMTA, 1BESHT): the threshold on the fee base, the fee below it and the fee at or above
// it. The outpatient and the hospital fee choose from it alike.
struct FeeBand {
    AmountText threshold, below, atOrAbove;
};
FeeBand feeBandOf(const FeeSettings &fees, bool night);

// The sale type (insurer plan) as the totals need it.
struct TotalsPlan {
    QString saleType;          // CNOEFR.NOF
    QString feePayer;          // CNOEFR.PRDAHK
    qint64 insuredPercent = 0; // CNOEFR.S1
};

struct TotalsInput {
    TotalsCaller caller = TotalsCaller::DiscountExit;
    QList<TotalsLine> lines;
    TotalsPlan plan;
    FeeSettings fees;
    QString pharmacyKind;        // the session's copy; empty means the settings' DRGSTO
    bool nightOrHoliday = false; // the session's night/holiday flag
    bool otcCapLifted = false;   // the OTC fee cap is lifted
    Rials discount;              // the prescription's discount
    Rials previousFee;           // the fee before the run (kept by the line-count rule with no drug row)
    bool roundPayable = false;   // the management option of the 500-rial rounding
};

// Every total of the prescription, as values and as the texts the window shows.
struct PrescriptionTotals {
    // A setting that does not read as a number stops the run: the message, and the values
    // worked out before that step (later ones keep their defaults).
    QString error;

    bool hasLines = false;
    std::optional<int> highestLineNumber; // before renumbering
    Rials goodsSum;            // after the payer rule took the free part out
    Rials priceDifference;
    Rials organisationShare;
    Rials insuredShare;
    Rials freePart;
    Rials differencePlusGoods;
    Rials feeBase;
    qint64 feeMode = 0;        // the fee mode of the settings (B39)
    Rials fee;                 // the technical fee
    Rials discount;
    Rials grandTotal;
    std::optional<Rials> remainder;      // empty: the field keeps its text
    std::optional<Rials> insuredFeePart; // empty: the field keeps its text
    std::optional<Rials> payableBeforeRounding;
    std::optional<Rials> payable;        // after rounding; empty: keeps its text
    Rials sharesTotal;         // the insured's and the organisation's shares together
    bool cleared = false;          // the last row went: payable, fee, difference and discount emptied

    struct Texts {
        QString highestLineNumber, goodsSum, priceDifference, organisationShare, insuredShare,
            freePart, differencePlusGoods, feeBase, feeMode, fee, discount, grandTotal, sharesTotal;
        std::optional<QString> remainder, insuredFeePart, payable;
        std::optional<QString> payableDisplay; // the separated payable; empty: keeps its text
    } texts;
};

// The computation over plain values; no database access.
PrescriptionTotals computePrescriptionTotals(const TotalsInput &input);

// The payable after the 500-rial rounding, on its text as the field holds it: texts of 3 to
// 9 characters have their last three digits made 000 or 500 (nearest, a half upward) and
// a negative payable becomes "0"; shorter and longer texts are left alone.
QString roundPayableText(const QString &text, bool roundingOn);
// The separated display of a payable text; empty when the display keeps its text (an empty
// payable, or ten characters and more). A negative amount shows its sign in front.
std::optional<QString> payableDisplayText(const QString &text);

// The amount fields of the row-amounts editor: "45,678" -> "45678" when the commas stand
// at the thousands places; any other text is returned as typed.
QString removeThousandsSeparators(const QString &text);

// Leaving the discount field: empty counts as 0; a text above "999999999" (compared as
// text) stops the run; a text that is no whole number gives the conversion message.
struct DiscountEntry {
    bool run = false;
    Rials discount;
    QString error;
};
DiscountEntry discountOnExit(const QString &text);

// ---- Database side -----------------------------------------------------------------

QList<TotalsLine> readWorkingLines(const QString &operatorKey);
FeeSettings readFeeSettings();
// The sale type's row of CNOEFR; a sale type without a row gives an empty payer.
TotalsPlan readPlan(const QString &saleType);
// Gives the operator's rows the line numbers 1..n in their present order.
void renumberWorkingLines(const QString &operatorKey);

struct TotalsRequest {
    TotalsCaller caller = TotalsCaller::DiscountExit;
    QString operatorKey;
    QString saleType;
    std::optional<TotalsPlan> plan; // when the window already holds the plan row
    QString pharmacyKind;
    bool nightOrHoliday = false;
    bool otcCapLifted = false;
    Rials discount;
    Rials previousFee;
    bool roundPayable = false;
    // The caller has just numbered the lines 1..n in its own transaction: the callers that
    // renumber skip it.
    bool linesNumbered = false;
};

// Reads the operator's lines, the settings and the plan, computes the totals and, for the
// callers that renumber, writes the line numbers. Throws db::DbError on a database failure.
PrescriptionTotals recalcPrescriptionTotals(const TotalsRequest &request);

} // namespace tarvan::dispensing
