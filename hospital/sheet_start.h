// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a hospital sheet: the place lists its three start buttons open, the open stays the
// patient strip searches, the sheet number a new sheet will get, the bed of the sheet's stay,
// and the search box that takes the focus after each line.
#include "hospital/hospital_settings.h"
#include "hospital/name_lists.h"
#include "hospital/stays.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::hospital {

// The sheet kinds, as AA2.BB stores them.
namespace sheet_kinds {
inline const QString Ward = QStringLiteral("A");
inline const QString OperatingRoom = QStringLiteral("B");
inline const QString Consumables = QStringLiteral("C");
} // namespace sheet_kinds

// The list a start button opens and the kind its sheet gets.
enum class SheetStartKind { Ward, OperatingRoom, Consumables };
QString sheetKindOf(SheetStartKind start);
NameList placeListOf(SheetStartKind start);

// What a start reads again after dropping the operator's unsaved working lines: the fee and
// stock settings and the places of its list. Throws db::DbError.
struct SheetStart {
    HospitalSettings settings;
    QStringList places;
};
SheetStart startSheet(SheetStartKind start, const QString &operatorKey);

// The number a new sheet gets: the highest number of the posted or deleted sheets of the
// same stay and kind ("A", "B"), or of the same place and kind ("C"), plus 1 (at least the
// count of the posted ones plus 1); 1 for the first. Throws db::DbError.
qint64 nextSheetNumber(const QString &kind, qint64 stay, const QString &place);

// The patient strip's search boxes, each a prefix of its column: the case-record number,
// the family name and the first name.
struct OpenStaySearch {
    QString caseRecord;
    QString familyName;
    QString firstName;
};
// The open stays (open mark "*") that the boxes match, in admission-date order. Throws db::DbError.
QList<StayRow> openStays(const OpenStaySearch &search = {});
// The open stays of the ward with exactly this bed. Throws db::DbError.
QList<StayRow> openStaysInBed(const QString &ward, const QString &bed);
// A stay is taken for a sheet only with a case-record number and a family name.
bool stayTakeable(const StayRow &stay);

// Stores the bed of a stay; an emptied bed is stored "-". False when the stay is gone.
// Throws db::DbError.
bool setStayBed(qint64 stay, const QString &bed);

// The search box that takes the focus after a line: the barcode box while the barcode panel
// is shown, else the trade name or the Persian name when its box is ticked, else the
// optional code.
enum class StartField { Barcode, TradeName, PersianName, OptionalCode };
StartField startField(bool barcodeShown, bool tradeNameTicked, bool persianNameTicked);

} // namespace tarvan::hospital
