// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "db/money.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvan::insurers {

// The dispensing window's hand-over table, and the operator's working lines (C) a hand-back
// marks.
inline const QString HandOverTable = QStringLiteral("PADRES");
inline const QString WorkingLinesTable = QStringLiteral("C");

// The width of a working line's instructions (C.FORM1), which both the dispensing window and
// the insurers' hand-backs write.
inline constexpr int InstructionsWidth = 50;

// One row of the dispensing window's hand-over table, each text already cut to its column.
// Both insurers' e-prescription windows hand their lines over through it.
struct HandOverRowValues {
    QString itemCode;     // ADRES1
    QString name;         // ADRES2
    QString genericCode;  // ADRES3
    qint64 approved = 0;  // ADRES4, whole
    Rials price;          // ADRES5
    QString coverage;     // ADRES7
    QString instruction;  // ADRES8
    QString prescribed;   // ADRES9
    QString subsidy;      // ADRES10
};

// Writes the operator's hand-over rows in one statement, inside the caller's transaction. A
// count or price beyond the integer columns throws db::DbError with a Persian message before
// any row is written.
void insertHandOverRows(const QString &operatorKey, const QList<HandOverRowValues> &rows);

// A handed row that names no item of the pharmacy's catalogue: neither its item code nor
// its generic code (the code a click on the row searches by) finds one.
struct UnmatchedHandOver {
    QString name;        // ADRES2
    QString genericCode; // ADRES3
};
// The catalogue item a handed row names: the item of its item code, else the first item (by
// code) that carries its generic code; none when neither finds one. The health insurer hands
// its lines over with item code 0, so the generic code is what usually finds the item.
// Throws db::DbError.
std::optional<qint64> catalogueItemOf(const QString &itemCode, const QString &genericCode);
// The item code a handed row shows and "انتخاب" takes: the catalogue item's, or the code as
// handed when no item matches. Throws db::DbError.
QString shownItemCode(const QString &itemCode, const QString &genericCode);
// Whether a handed row's item code or generic code finds an item of the catalogue. Throws
// db::DbError.
bool namesCatalogueItem(const QString &itemCode, const QString &genericCode);
// The operator's rows a dispenser can take (coverage "0" or "1") that no item matches, in
// the order handed. Throws db::DbError.
QList<UnmatchedHandOver> unmatchedHandOverRows(const QString &operatorKey);
// What the dispenser is told about them: which drugs, and how to pick an item for each;
// empty for no row.
QString unmatchedHandOverText(const QList<UnmatchedHandOver> &rows);

// What the dispenser is told when a drug the insurer covered on the handed-over prescription
// is sold non-insured because the pharmacy's health-services list has no price for its
// generic code, and where that list is loaded from.
QString notOnInsurerListText(const QString &name, const QString &genericCode);

// After a hand-over: every working line of the operator takes the tracking text (DOZ1),
// and the operator's first working line of each listed item its text (FORM1), in two
// statements at most (none for the texts when the operator has no working line). Texts are
// already cut to their columns; inside the caller's transaction.
void markWorkingLines(const QString &operatorKey, const QString &trackingText,
                      const QList<std::pair<qint64, QString>> &firstLineTexts);

} // namespace tarvan::insurers
