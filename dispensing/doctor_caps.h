// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rial cap an insurer plan puts on the covered total of one prescription, by the kind
// of doctor who wrote it, and what becomes of the line that passed it: kept, removed, or
// split into the units that still fit (insured) and the rest (non-insured).
#include "db/money.h"
#include "db/quantity.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

namespace doctor_cap_texts {
inline const QString Dentist = QStringLiteral(u"دندانپزشك");
// What an empty cap stands for: no cap.
inline const QString NoCap = QStringLiteral("100000000000");
} // namespace doctor_cap_texts

// The plan's caps as the plan table holds them (texts of whole rials, empty: no cap).
struct DoctorCaps {
    QString dentist;             // MRDP
    QString midwife;             // MRPMM
    QString specialist;          // MRPMTK, also for subspecialists
    QString generalPractitioner; // MRPOMO
};

// The caps of the plan named `saleType`; none when the plan has no row. Throws DbError.
std::optional<DoctorCaps> readDoctorCaps(const QString &saleType);

struct DoctorCapInput {
    QString doctorGroup;      // the specialty group; blanks around it do not count
    QString saleType;
    std::optional<DoctorCaps> plan; // the plan's row, if it has one
    QString coveredTotal;     // organisation plus insured shares of all lines
    bool handOffShown = false; // an insurer e-prescription is being dispensed
    QString excessSplitFlag;  // "1" while the lines of a split are registered
};

struct DoctorCapResult {
    DoctorCaps mirrors;            // what the four cap boxes of the window hold afterwards
    std::optional<Rials> passedCap; // the cap the covered total is above; none: no warning
    QString error;                 // a cap or total that is no whole number
};

// After a registered line: whether the covered total is above the cap for the doctor.
DoctorCapResult checkDoctorCap(const DoctorCapInput &input);

// The line the warning is about, as the registration wrote it.
struct CapLine {
    qint64 primar = 0;
    qint64 itemKey = 0;
    Quantity quantity;
    Rials unitPrice; // SALE
};
std::optional<CapLine> readCapLine(qint64 primar);

// The covered total of the operator's lines other than `primar`. Throws DbError.
Rials coveredTotalWithout(const QString &operatorKey, qint64 primar);

// How many units of the line still fit under the cap. Room = cap (empty: 0) minus the
// covered total without the line; units = room / unit price, truncated toward zero.
struct CapRoom {
    Rials room;
    qint64 units = 0;
    QString error; // a unit price of 0, or a cap that is no whole number (in Persian)
};
CapRoom capRoom(const QString &capText, Rials totalWithoutLine, Rials unitPrice);

} // namespace tarvan::dispensing
