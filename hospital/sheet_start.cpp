// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_start.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/saved_text.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_numbers.h"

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
    const QString key = byPlace ? QStringLiteral("\"NBKHSH\"") : QStringLiteral("\"COD\"");
    const bool pg = db::Database::dialect() == db::Dialect::PostgreSQL;
    const QString number = pg ? sheet_numbers::postgresExpression() : sheet_numbers::sqliteExpression();
    // Each highest number is the first entry of the index under the stay (or place) and
    // kind, however many sheets they hold. A live sheet without a number (written before
    // numbers were kept) still counts as one: only then are the live sheets counted.
    const QString highest = QStringLiteral("COALESCE((SELECT %1 FROM \"%3\" WHERE %2 = ? AND \"BB\" = ? AND %1 IS NOT NULL "
                                           "ORDER BY %1 DESC LIMIT 1), 0)");
    const QString sql =
        QStringLiteral("SELECT %1(%2, %3, CASE WHEN EXISTS (SELECT 1 FROM \"AA2\" WHERE %4 = ? AND \"BB\" = ? AND %5 IS NULL) "
                       "THEN (SELECT COUNT(*) FROM \"AA2\" WHERE %4 = ? AND \"BB\" = ?) ELSE 0 END)")
            .arg(pg ? QStringLiteral("GREATEST") : QStringLiteral("MAX"),
                 highest.arg(number, key, QStringLiteral("AA2")),
                 highest.arg(number, key, QStringLiteral("ZAA2")), key, number);
    const QVariant value = byPlace ? QVariant(foldInput(place)) : QVariant(QString::number(stay));
    db::RowReader q = db::readCached(sql, {value, kind, value, kind, value, kind, value, kind});
    if (!q.next())
        return 1;
    return q.value(0).toLongLong() + 1;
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
