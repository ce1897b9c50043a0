// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's hand-off to the dispensing window: the operator's lines
// (CINTERNET) become the hand-over rows (PADRES), and the operator's working lines (C)
// receive the tracking code and the dosage texts. Rows of other operators are never read
// or changed.
#include "db/quantity.h"
#include "insurers/hand_over_rows.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tarvan::insurers {

// One line of the operator as the hand-off reads it.
struct HandOffLine {
    QVariant itemCode;                  // COD1
    QString name;                       // NAME1
    QString genericCode;                // COD5
    std::optional<Quantity> prescribed; // NAMBER
    std::optional<Quantity> covered;    // a7, the insurer's largest covered count
    std::optional<double> organisationShare; // a9
    QString freeSale;                   // a12
    QVariant subsidy;                   // b2
    QVariant sitePrice;                 // SALE1
    QString instruction;                // b5, the service's frequency word
    QString dose;                       // a3
    std::optional<double> perPeriod;    // TEDADROZE
};

// The hand-over row a line gives, each text already cut to what the window writes:
// `approved` is none when the organisation pays nothing, else the covered count, else the
// prescribed count, as whole numbers; `coverage` is "1" not covered, "2" free sale only,
// "0" covered; `instruction` is the dosage text.
using HandOffRowValues = HandOverRowValues;
HandOffRowValues handOffRow(const HandOffLine &line);

// The dosage text a working line of the item receives (FORM1): the Persian frequency
// text, four blanks and the dose.
QString workingLineDosage(const HandOffLine &line);

// The hand-off, in one transaction: the operator's hand-over rows replaced by one row per
// line; the tracking code written into every working line of the operator; each line's
// dosage text into the first working line of the operator with its item code. Returns the
// number of rows written. Throws db::DbError (nothing changed then).
int handOffLines(const QString &operatorKey, const QString &trackingCode);

} // namespace tarvan::insurers
