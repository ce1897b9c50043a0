// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technical-fee settings as their pages keep them: one-row tables written one column at
// a time (the last workstation to write a column wins it, the others' columns stay), each
// text checked against its column's form first. Throws db::DbError when the database fails.
#include <QList>
#include <QString>

namespace tarvan::insurers {

// What a box's column holds, and so which texts it takes.
enum class FeeValueKind {
    Rials,        // whole rials: fees, bounds and the OTC cap
    Fraction,     // a number with a fraction: CAFOTC, CAHGFN
    TimeOfDay,    // "hh:mm:ss"
    PharmacyKind, // "عادي" or "شبانه روزي"
    FeeMode,      // "0" or "1"
    WholeNumber,  // the fees by item count
};

struct FeeField {
    QString table;  // CHAGHF, insurers_AAA or BARCOD1
    QString column;
    FeeValueKind kind = FeeValueKind::Rials;
};

// The fields of the technical-fee page and of the fee-by-item-count page.
QList<FeeField> technicalFeeFields();
QList<FeeField> itemCountFeeFields();
// The field of a column (table and column as declared); throws std::out_of_range for an
// unknown one.
FeeField feeField(const QString &table, const QString &column);

inline const QString PharmacyNormal = QStringLiteral("عادي");
inline const QString PharmacyDayAndNight = QStringLiteral("شبانه روزي");

// Whether `text` is of the field's form; an empty text always is (it clears the setting).
bool feeTextAccepted(const FeeField &field, const QString &text);

// The stored value as the page shows it; empty when the table has no row or the column is
// NULL.
QString readFeeValue(const FeeField &field);

struct FeeWrite {
    bool ok = false;
    QString message; // what the user is told when the text was refused
};
// Writes this one column of the table's row (a table without a row gets one holding only
// this value). A text not of the field's form is refused and nothing changes.
FeeWrite writeFeeValue(const FeeField &field, const QString &text);

// Run when the technical-fee page opens: an empty day upper bound takes the lower bounds
// (DR1 := MEGHDA, DR2 := 1MEGHD), so that until they are set the bands have no middle.
void fillEmptyUpperBounds();

// The two read-only switches, "بلي" or "خير" (empty when unset).
QString similarDrugSwitch(); // CMOSHA.MOSHBH
QString stockSwitch();       // CANBAR.ANBAR
inline const QString SwitchOff = QStringLiteral("خير");
inline const QString SwitchOn = QStringLiteral("بلي");
// Whether line entry offers the similar-drug box: anything but "خير".
bool similarDrugBoxShown(const QString &switchValue);

} // namespace tarvan::insurers
