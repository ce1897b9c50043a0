// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Discharging a stay: the sheet-count warning before it, the discharge itself (one
// transaction: the number back to the pool, the stay, its sheets and lines stamped, the
// operator's bill and the total), and the accounting marks of the noted sheets.
#include "hospital/discharge_bill.h"
#include "hospital/stays.h"

#include <QList>
#include <QString>
#include <functional>

namespace tarvan::hospital {

// The stay's anaesthesia-ward and operating-room sheets, counted by the start of their place.
struct SheetCounts {
    qint64 anaesthesia = 0;
    qint64 operatingRoom = 0;
    bool differ() const { return anaesthesia != operatingRoom; }
};
SheetCounts sheetCounts(qint64 cod);

struct DischargeResult {
    StayOutcome outcome = StayOutcome::Done;
    BillGroups groups;
    Rials total;
    QString message;
};

// Discharges the open stay on `date` at `time` and fills `operatorKey`'s bill. `progress`
// is told each step's position (10 to 90) as the steps are done; whatever it throws rolls
// the whole discharge back.
DischargeResult dischargeStay(qint64 cod, const QString &date, const QString &time, const QString &operatorKey,
                              const std::function<void(int)> &progress = {});

// The stay's sheets that carry a note, for the notes panel.
struct NotedSheet {
    qint64 numfa = 0;
    QString operatorName; // NUMEOP
    QString date;         // TARIKS
    QString time;         // SAATSA
    QString ward;         // NBKHSH
    QString fileNumber;   // R
    QString note;         // TOZHAT
    QString accounted;    // MAHASE
};
QList<NotedSheet> notedSheets(qint64 cod);
// Marks the sheet accounted for ("محاسبه گرديد") or not ("-"); changes nothing else.
void markAccounted(qint64 numfa, bool accounted);

} // namespace tarvan::hospital
