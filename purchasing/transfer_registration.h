// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registering the operator's transfer sheet: every row's stock leaves its source and reaches
// its destination, the sheet takes the next number, its header and rows are saved and the
// working rows go, all in one transaction.
#include <QString>
#include <functional>

namespace tarvan::purchasing {

struct TransferHeader {
    QString operatorKey;  // whose working rows, and NUMEOP
    QString manualNumber; // NUMFAM
    QString date;         // TARIKH
    QString compactDate;  // TARIK1
    QString time;         // SAAT
    QString remarks;      // TOZIHT (an empty text when empty)
};

struct TransferRegistration {
    bool registered = false; // false: the operator had no working row; nothing was written
    qint64 number = 0;
};

// The sheet date box's rule: the 31st of the ninth month is written as the 1st of the tenth.
QString transferSheetDate(const QString &date);
// The compact date that goes with a sheet date: "1402/10/01" -> "14021001".
QString transferCompactDate(const QString &date);

// Checks every row first (its item in D with its counters, a quantity), then the source
// pass and the destination pass in row order. Throws DbError with a Persian text naming the
// item's code, everything rolled back. `afterSourcePass` runs inside the transaction
// between the passes; tests make it throw.
TransferRegistration registerTransfer(const TransferHeader &header,
                                      const std::function<void()> &afterSourcePass = {});

} // namespace tarvan::purchasing
