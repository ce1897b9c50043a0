// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The totals of the hospital sheet being entered: goods, price differences, the drug total
// that the technical fee is based on, the fee and the payable. The fee is fixed amounts of
// the fee settings, by day or night and by a threshold on the drug total, with a limit of
// sheets per patient and day.
#include "db/money.h"
#include "dispensing/prescription_totals.h"

#include <QString>
#include <optional>

namespace tarvan::hospital {

struct SheetFeeInput {
    Rials drugs;                    // the drug total
    dispensing::FeeSettings fees;   // CHAGHF, as the outpatient totals read it
    QString opening, closing;       // ASSAAT, TASAAT: the day tariff's hours, "hh:mm:ss"
    bool nightFlag = false;         // the session's night and holiday flag
    QString time;                   // the time of day the fee is for, "hh:mm:ss"
    qint64 sheetsToday = 0;         // the patient's sheets registered that day before this one
    bool keepFee = false;           // a return or consumables sheet keeps the fee it shows
    std::optional<Rials> previousFee;
};
struct SheetFee {
    std::optional<Rials> fee; // nothing: the fee box is empty
    QString error;            // a setting that is no number; the fee keeps its box
};
SheetFee chooseSheetFee(const SheetFeeInput &in);

struct SheetTotalsRequest {
    QString operatorKey;
    QString feeGroup;          // the item group that makes the fee base
    QString lineKind;          // "مرجوعي" for a return sheet
    QString sheetKind;         // "A", "B", "C"
    QString caseRecord;        // the stay's case-record number
    QString date;              // today, or the edited sheet's registration date
    QString time;              // the clock, or the edited sheet's registration time
    bool nightFlag = false;
    std::optional<qint64> editedSheet; // only sheets registered before it are counted
    std::optional<Rials> previousFee;
};

struct SheetTotals {
    bool hasLines = false;
    int highestLine = 0;
    Rials goods;      // the goods total
    Rials difference; // the price difference
    Rials drugs;      // the fee base: the goods of the fee group
    std::optional<Rials> fee; // the technical fee; none when the rules leave it blank
    Rials payable;    // what is to be paid
    QString error;

    QString goodsText() const { return goods.toString(); }
    QString differenceText() const { return difference.isZero() ? QString() : difference.toString(); }
    QString drugsText() const { return drugs.toString(); }
    QString feeText() const { return fee && !fee->isZero() ? fee->toString() : QString(); }
    QString payableText() const { return payable.toString(); }
};

// The patient's sheets registered on `date` (before `editedSheet` when given). Throws db::DbError.
qint64 patientSheetsOn(const QString &caseRecord, const QString &date, std::optional<qint64> editedSheet);

// Reads the operator's lines and the settings and works the totals out. Throws db::DbError.
SheetTotals recalcHospitalInvoiceTotals(const SheetTotalsRequest &request);

} // namespace tarvan::hospital
