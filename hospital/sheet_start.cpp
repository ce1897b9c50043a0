// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_start.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/saved_text.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "hospital/hospital_markers.h"

#include <algorithm>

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
    // A sheet number stays with its sheet: after a deletion the archived number is still
    // taken, so the next sheet follows the highest number ever given, never a count.
    const bool byPlace = kind == sheet_kinds::Consumables;
    const QString where = byPlace ? QStringLiteral("\"NBKHSH\" = ? AND \"BB\" = ?")
                                  : QStringLiteral("\"COD\" = ? AND \"BB\" = ?");
    // Only whole numbers count, so that a stray text in an old row breaks no posting.
    const QString number = db::Database::dialect() == db::Dialect::PostgreSQL
        ? QStringLiteral("CASE WHEN \"RNOSHK\" ~ '^[0-9]{1,15}$' THEN CAST(\"RNOSHK\" AS BIGINT) END")
        : QStringLiteral("CASE WHEN \"RNOSHK\" <> '' AND \"RNOSHK\" NOT GLOB '*[^0-9]*' AND LENGTH(\"RNOSHK\") <= 15 "
                         "THEN CAST(\"RNOSHK\" AS INTEGER) END");
    // A sheet without a number (written before numbers were kept) still counts as one. The
    // sheets and the archived ones are read once each: the highest number of both, and how
    // many sheets there are.
    const QString sql = QStringLiteral("SELECT MAX(n), COALESCE(SUM(live), 0) FROM (SELECT %1 AS n, 1 AS live FROM \"AA2\" "
                                       "WHERE %2 UNION ALL SELECT %1 AS n, 0 AS live FROM \"ZAA2\" WHERE %2) numbers")
                            .arg(number, where);
    const QVariant key = byPlace ? QVariant(foldInput(place)) : QVariant(QString::number(stay));
    db::RowReader q = db::readCached(sql, {key, kind, key, kind});
    if (!q.next())
        return 1;
    return std::max(q.value(0).toLongLong(), q.value(1).toLongLong()) + 1;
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
    QString stored = db::savedText(QStringLiteral("A"), QStringLiteral("T"), foldInput(bed).trimmed());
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
