// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's side of an electronic prescription: the values it hands the
// health-insurance window for the prescriber look-up and the paper code, the rows the
// insurer windows handed over and how one of them is taken into the line strip, the
// instructions copied into a working line, and the prescription's row number of the day.
#include "insurers/hand_over_rows.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

// What the health-insurance window receives before it asks for the prescriber records and
// the paper code.
struct HealthInsuranceHandoff {
    QString serial;            // the patient's national code or serial
    QString councilNumber;     // digits only, the midwife prefix taken out
    QString prescriberType;    // "پزشک" or "ماما"
    QString prescriberWord;    // "doctor" or "midwife"
    QString visitDate;         // yyyymmdd
    QString contractingParty;  // TAKNOS of the chosen prescriber, empty until one is chosen
};

struct HandoffInputs {
    QString saleType;       // the plan of the prescription
    QString serial;         // the serial box
    QString councilNumber;  // the council-number box as typed
    QString midwifePrefix;  // the text that marks a midwife's council number ("م-")
    QString visitDate;      // yyyy/mm/dd
};

// Nothing under a social-security plan: that insurer has no prescriber look-up.
std::optional<HealthInsuranceHandoff> healthInsuranceHandoff(const HandoffInputs &in);

// A prescriber record the health-insurance service gave for the council number (APRIN3).
struct PrescriberRecord {
    QString name;             // NOESAN
    QString licence;          // NBE
    QString councilNumber;    // NOEB
    QString address;          // NOER
    QString contractingParty; // TAKNOS
};

// The operator's prescriber records in the order they were written. Throws db::DbError.
QList<PrescriberRecord> readPrescribers(const QString &operatorKey);

// One row the insurer windows handed over (PADRES), every value as its text.
struct HandOverRow {
    qint64 key = 0;        // ADRES
    QString itemCode;      // ADRES1, the pharmacy's item code
    QString name;          // ADRES2
    QString genericCode;   // ADRES3
    QString approved;      // ADRES4, count approved for delivery ("0" none)
    QString price;         // ADRES5
    QString operatorKey;   // ADRES6
    QString coverage;      // ADRES7: "0", "1" or "2"
    QString instructions;  // ADRES8
    QString prescribed;    // ADRES9
    QString extra;         // ADRES10
};

// The operator's rows in the order they were handed over, each with the item code of the
// catalogue item its codes find. Throws db::DbError.
QList<HandOverRow> readHandOverRows(const QString &operatorKey);

// What taking a hand-over row puts into the search and line strips.
struct HandOverTake {
    enum class By { GenericCode, PharmacyCode };
    By by = By::GenericCode;
    QString code;                 // into the generic-code or the item-code search box
    QString quantity;             // into the quantity box
    std::optional<QString> price; // into the price box; empty leaves the box as the search filled it
};

// A click on the row takes the item by its generic code, "انتخاب" by the pharmacy's code.
// A row whose coverage flag is neither "0" nor "1" cannot be taken.
std::optional<HandOverTake> takeHandOverRow(const HandOverRow &row, HandOverTake::By by);

using insurers::InstructionsWidth;

// Writes the hand-over row's instructions into the operator's working line `lineKey`
// (C.PRIMAR), cut to the column's width. False when the operator has no such line.
// Throws db::DbError.
bool setLineInstructions(const QString &operatorKey, qint64 lineKey, const QString &instructions);

// The visit date as eight digits and the first and 29th day of its month.
struct DayRowDates {
    QString visit;      // yyyymmdd
    QString monthFirst; // yyyymm01
    QString month29;    // yyyymm29
};
DayRowDates dayRowDates(const QString &year, const QString &month, const QString &day);

// The prescription's row number within its plan and visit day: the saved prescriptions of
// the plan whose visit date is `visitDate` (yyyymmdd), plus one. Throws db::DbError.
qint64 dayRowNumber(const QString &saleType, const QString &visitDate);

} // namespace tarvan::dispensing
