// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_start.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/text_fold.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

namespace {

const QString OpenMark = QStringLiteral("*");

const QString StripColumns = QStringLiteral(
    "\"COD\", \"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", \"ST\", \"STAR\"");

QList<StayRow> stripRows(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = db::exec(sql, params);
    QList<StayRow> out;
    while (q.next()) {
        StayRow r;
        r.cod = q.value(0).toLongLong();
        r.fileNumber = q.value(1).toString();
        r.familyName = q.value(2).toString();
        r.firstName = q.value(3).toString();
        r.caseRecord = q.value(4).toString();
        r.bed = q.value(5).toString();
        r.ward = q.value(6).toString();
        r.insurer = q.value(7).toString();
        r.doctor = q.value(8).toString();
        r.admissionDate = q.value(9).toString();
        r.admissionTime = q.value(10).toString();
        r.dischargeDate = q.value(11).toString();
        r.dischargeTime = q.value(12).toString();
        r.star = q.value(13).toString();
        out << r;
    }
    return out;
}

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
    return db::scalar(sql, {byPlace ? place : QString::number(stay), kind}).toLongLong() + 1;
}

QList<StayRow> openStays(const OpenStaySearch &search)
{
    const QString sql = QStringLiteral("SELECT %1 FROM \"A\" WHERE %2 AND %3 AND %4 AND %5 ORDER BY \"TB\", \"COD\"")
                            .arg(StripColumns, db::startsWithIgnoringCase(QStringLiteral("STAR")),
                                 db::startsWithIgnoringCase(QStringLiteral("P")),
                                 db::startsWithIgnoringCase(QStringLiteral("NK")),
                                 db::startsWithIgnoringCase(QStringLiteral("N")));
    return stripRows(sql, {db::prefixPattern(OpenMark), db::prefixPattern(foldDigits(searchText(search.caseRecord))),
                           db::prefixPattern(foldInput(searchText(search.familyName))),
                           db::prefixPattern(foldInput(searchText(search.firstName)))});
}

QList<StayRow> openStaysInBed(const QString &ward, const QString &bed)
{
    const QString sql = QStringLiteral("SELECT %1 FROM \"A\" WHERE %2 AND \"B\" = ? AND %3 ORDER BY \"TB\", \"COD\"")
                            .arg(StripColumns, db::startsWithIgnoringCase(QStringLiteral("STAR")),
                                 db::equalsIgnoringCase(QStringLiteral("T")));
    return stripRows(sql, {db::prefixPattern(OpenMark), ward, foldInput(searchText(bed))});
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
