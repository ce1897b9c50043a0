// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which saved prescriptions the transfer sends: the insured prescriptions of the plans the
// exchange takes, saved in a date range and, on each of its days, in a time window, none of
// whose insured items lacks a generic code; and what of each one the message carries.
#include "db/money.h"
#include "db/quantity.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::insurers {

// The plans the exchange takes, each with its insurer's code: a prescription is taken when
// its plan name begins with one of these names.
struct TransferPlan {
    QString name;
    int insurerCode;
};
const QList<TransferPlan> &transferPlans();

// The insurer code of a plan: that of the longest listed name the plan name begins with;
// nothing for a plan the exchange does not take.
std::optional<int> insurerCodeOf(const QString &planName);

// The typed range: dates as the date boxes give them (slashes allowed), times as typed.
struct TransferRange {
    QString fromDate;
    QString toDate;
    QString fromTime;
    QString toTime;
};

// The eight digits of a date box (Persian digits folded, slashes and blanks dropped), or
// nothing when they are not exactly eight digits.
std::optional<QString> eightDigitDate(const QString &typed);

// The head of a selected prescription: the columns the message carries.
struct TransferHead {
    qint64 number = 0;      // SHOMAR
    QString date;           // TARIKS, yyyy/mm/dd
    QString time;           // SAATSA
    QString plan;           // NOEFRO
    QString insuredNumber;  // NUMBEM
    QString visitDate;      // TARIW1
    qint64 bookletPage = 0; // NUMSAF, 0 when empty
    QString councilNumber;  // NUNZAM
    QString specialty;      // TAKHAS
    Rials total{0};         // JAMBEM
    Rials technicalFee{0};  // HAGHFA
    Rials insuredShare{0};  // SAHMBE
};

// An insured drug line of a head, with its item's generic code.
struct TransferLine {
    QString genericCode;    // D.COD5
    Quantity quantity;      // NAMBER
    Rials total{0};         // SALE1T
    Rials insurerShare{0};  // SAHMSA
    Rials insuredShare{0};  // SAHMBE
};

struct TransferSelection {
    QString message; // a Persian refusal; nothing was selected
    QList<TransferHead> heads;
};

// The selection, oldest first. A date that is not eight digits is refused with a message.
// Throws db::DbError.
TransferSelection selectTransferPrescriptions(const TransferRange &range);

// The insured drug lines of a prescription in line order. Throws db::DbError.
QList<TransferLine> transferLines(qint64 number);

} // namespace tarvan::insurers
