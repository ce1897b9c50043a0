// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An operator's discharge bill (hospital_APRIN4): its four groups of sheets and its total.
// The discharge writes the total into the stay; the patient bill prints the same groups.
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include "db/database.h"
#include "db/money.h"

namespace tarvan::hospital {

struct BillGroup {
    qint64 count = 0;
    Rials fee;       // HAGHFA
    Rials goods;     // JAMBAH
    Rials payable;   // GHABEL
};

struct BillGroups {
    BillGroup ward;            // sheets of kind "A", neither returns nor single prescriptions
    BillGroup operatingRoom;   // kind "B", likewise
    BillGroup returns;         // MARJOO "مرجوعي"
    BillGroup singles;         // TAKNOS "تک نسخه اي"
    // Ward, operating-room and single-prescription payables less the returns.
    Rials total() const { return ward.payable + operatingRoom.payable + singles.payable - returns.payable; }
};

// Copies the posted sheets (AA2) that `condition` selects into the operator's bill, each
// column as text, in number order.
void copySheetsToBill(const QString &operatorKey, const QString &condition, const QVariantList &params,
                      const QSqlDatabase &db = db::Database::connection());

BillGroups billGroups(const QString &operatorKey, const QSqlDatabase &db = db::Database::connection());

} // namespace tarvan::hospital
