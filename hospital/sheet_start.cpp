// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_start.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

namespace {

const QString OpenMark = QStringLiteral("*");

} // namespace

QString sheetKindOf(SheetStartKind start)
{
    switch (start) {
    case SheetStartKind::Ward: return sheet_kinds::Ward;
    case SheetStartKind::OperatingRoom: return sheet_kinds::OperatingRoom;
    case SheetStartKind::Consumables: return sheet_kinds::Consumables;
    }
    return sheet_kinds::Ward;
}

NameList placeListOf(SheetStartKind start)
{
    switch (start) {
    case SheetStartKind::Ward: return NameList::Wards;
    case SheetStartKind::OperatingRoom: return NameList::OperatingRooms;
    case SheetStartKind::Consumables: return NameList::Consumables;
    }
    return NameList::Wards;
}

SheetStart startSheet(SheetStartKind start, const QString &operatorKey)
{
    // The operator's unsaved lines go without a question, whatever sheet they belonged to.
    dropWorkingLines(operatorKey);
    return {readHospitalSettings(), names(placeListOf(start))};
}

qint64 nextSheetNumber(const QString &kind, qint64 stay, const QString &place)
{
    const bool byPlace = kind == sheet_kinds::Consumables;
    const QString sql = byPlace
        ? QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"NBKHSH\" = ? AND \"BB\" = ?")
        : QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"COD\" = ? AND \"BB\" = ?");
    return db::scalarCached(sql, {byPlace ? place : QString::number(stay), kind}).toLongLong() + 1;
}

QList<StayRow> openStays(const OpenStaySearch &search)
{
    const QString condition = QStringLiteral("%1 AND %2 AND %3 AND %4")
                                  .arg(db::startsWithIgnoringCase(QStringLiteral("STAR")),
                                       db::startsWithIgnoringCase(QStringLiteral("P")),
                                       db::startsWithIgnoringCase(QStringLiteral("NK")),
                                       db::startsWithIgnoringCase(QStringLiteral("N")));
    return staysWhere(condition, {db::prefixPattern(OpenMark), db::prefixPattern(foldDigits(searchText(search.caseRecord))),
                                  db::prefixPattern(foldInput(searchText(search.familyName))),
                                  db::prefixPattern(foldInput(searchText(search.firstName)))});
}

QList<StayRow> openStaysInBed(const QString &ward, const QString &bed)
{
    const QString condition = QStringLiteral("%1 AND \"B\" = ? AND %2")
                                  .arg(db::startsWithIgnoringCase(QStringLiteral("STAR")),
                                       db::equalsIgnoringCase(QStringLiteral("T")));
    return staysWhere(condition, {db::prefixPattern(OpenMark), ward, foldInput(searchText(bed))});
}

bool stayTakeable(const StayRow &stay)
{
    return !stay.caseRecord.trimmed().isEmpty() && !stay.familyName.trimmed().isEmpty();
}

bool setStayBed(qint64 stay, const QString &bed)
{
    QString stored = foldInput(bed).trimmed();
    if (stored.isEmpty())
        stored = QString::fromUtf8(markers::EmptyText);
    return db::exec(QStringLiteral("UPDATE \"A\" SET \"T\" = ? WHERE \"COD\" = ?"), {stored, stay}).numRowsAffected() > 0;
}

StartField startField(bool barcodeShown, bool tradeNameTicked, bool persianNameTicked)
{
    if (barcodeShown)
        return StartField::Barcode;
    if (tradeNameTicked)
        return StartField::TradeName;
    if (persianNameTicked)
        return StartField::PersianName;
    return StartField::OptionalCode;
}

} // namespace tarvan::hospital
