// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_changes.h"
#include "hospital/posted_sheet_columns.h"

#include "db/row_reader.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/row_version.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_document_posting.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "hospital/hospital_markers.h"
#include "hospital/marker_texts.h"
#include "hospital/sheet_posting.h"
#include "hospital/sheet_rules.h"
#include "hospital/sheet_start.h"
#include "hospital/stay_dates.h"

#include <algorithm>

namespace tarvan::hospital {

namespace {

const QString EmptyDate = QString::fromUtf8(markers::EmptyDate);

SheetChangeResult refusal(SheetChangeOutcome outcome, const QString &message)
{
    return SheetChangeResult{outcome, message};
}

db::RowVersion headerVersion()
{
    return db::RowVersion(QStringLiteral("AA2"), QStringLiteral("NUMFA"), QStringLiteral("ROWVER"));
}

// The header a claim by its row version returned, or why it is refused: it is gone, it
// was changed since it was read, or its patient was discharged.
std::optional<SheetChangeResult> claimRefusal(const std::optional<QVariantList> &claimed, qint64 number,
                                              PostedSheet &header)
{
    if (!claimed) {
        if (headerVersion().current(number))
            return refusal(SheetChangeOutcome::ChangedElsewhere, change_texts::ChangedElsewhere);
        return refusal(SheetChangeOutcome::Gone, change_texts::Gone);
    }
    header = postedSheetFrom(*claimed);
    if (!header.isOpen())
        return refusal(SheetChangeOutcome::NotOpen, change_texts::NotOpen);
    return std::nullopt;
}

// A text to bind: never a null string, which would bind as NULL.
QString bound(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The values a rewritten or archived header gives the three lists: the screen shows a
// side list "غيرجانبي", a group "عادي" and a return flag "-" as empty, and an empty box
// is saved as the list's first value.
QString savedSideList(const PostedSheet &h)
{
    return orDefault(h.sideList, markers::NotOnSideList);
}
QString savedLineKind(const PostedSheet &h)
{
    return orDefault(h.lineKind == Dash ? QString() : h.lineKind, markers::Normal);
}
QString savedGroup(const PostedSheet &h)
{
    return orDefault(h.group, markers::Normal);
}

// One line's stock move: item, quantity and location.
struct LineMove {
    qint64 item = 0;
    Quantity quantity;
    QString location;
};

LineMove lineMoveFrom(const QVariant &item, const QVariant &quantity, const QVariant &location)
{
    return LineMove{item.toLongLong(), Quantity::fromVariant(quantity).value_or(Quantity()), location.toString()};
}

// The stock moves of a sheet's lines, in line order: the posted lines of a sheet, or an
// operator's edit copy.
QList<LineMove> lineMoves(const QString &table, const QString &keyColumn, const QVariant &key)
{
    QList<LineMove> moves;
    for (const QVariantList &row : valueRows(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"ANTGAL\" FROM %1 WHERE %2 = ? "
                                                            "ORDER BY \"RADEF\", \"PRIMAR\"")
                                                 .arg(db::quoted(table), db::quoted(keyColumn)),
                                             {key}, 3))
        moves << lineMoveFrom(row.at(0), row.at(1), row.at(2));
    return moves;
}

// Locks every item of the lines in code order; the first missing from D refuses.
std::optional<SheetChangeResult> lockLineItems(db::StockDocumentPosting &posting, const QList<LineMove> &lines)
{
    QList<qint64> codes;
    for (const LineMove &l : lines)
        codes << l.item;
    posting.lockItems(codes);
    std::sort(codes.begin(), codes.end());
    for (qint64 code : codes)
        if (!posting.storedCounters(code))
            return refusal(SheetChangeOutcome::ItemMissing, change_texts::ItemMissing.arg(code));
    return std::nullopt;
}

// Moves each line's quantity, times `sign`, on the counter of its location; a line of no
// location moves nothing but its item's totals are still worked out again.
QList<db::StockMove> moveLines(db::StockDocumentPosting &posting, const QList<LineMove> &lines, int sign)
{
    QList<db::StockMove> moves;
    for (const LineMove &l : lines) {
        const auto where = db::locationFromDispensingName(l.location);
        const Quantity delta = where ? (sign > 0 ? l.quantity : -l.quantity) : Quantity();
        moves << posting.move(l.item, where.value_or(db::Location::Pharmacy), delta);
    }
    return moves;
}

} // namespace

SheetEditLoad loadSheetForEdit(const QString &operatorKey, qint64 number)
{
    SheetEditLoad out;
    db::Transaction tx;
    const std::optional<PostedSheet> header = readPostedSheet(number);
    if (!header) {
        out.result = refusal(SheetChangeOutcome::Gone, change_texts::Gone);
        return out;
    }
    if (!header->isOpen()) {
        out.result = refusal(SheetChangeOutcome::NotOpen, change_texts::NotOpen);
        return out;
    }
    out.header = *header;
    // A copy left by an edit that never ended would otherwise be given back again.
    dropWorkingAndEditCopy(operatorKey);
    const QStringList &columns = editLineColumns();
    const QList<QVariantList> lines = valueRows(QStringLiteral("SELECT %1 FROM \"AA22\" WHERE \"NUMFA\" = ? "
                                                               "ORDER BY \"RADEF\", \"PRIMAR\"")
                                                    .arg(db::quotedList(columns)),
                                                {number}, int(columns.size()));
    const qsizetype radef = columns.indexOf(QStringLiteral("RADEF"));
    const qsizetype location = columns.indexOf(QStringLiteral("ANTGAL"));
    const qsizetype insurer = columns.indexOf(QStringLiteral("NB"));
    for (const QString &table : {QStringLiteral("hospital_AA"), QStringLiteral("hospital_AAA")}) {
        const QString insert = db::insertStatement(table, QStringList{QStringLiteral("OPRATO")} + columns);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVariantList values = lines.at(i);
            values[radef] = int(i + 1);
            db::writeCached(insert, QVariantList{operatorKey} + values);
        }
    }
    tx.commit();
    out.lines = int(lines.size());
    if (!lines.isEmpty()) {
        out.lastLocation = lines.last().at(location).toString();
        out.lastInsurer = lines.last().at(insurer).toString();
    }
    return out;
}

SheetChangeResult saveSheetEdit(const SheetEditSave &r)
{
    if (r.number <= 0)
        return refusal(SheetChangeOutcome::NotLoaded, change_texts::NotLoaded);
    const QString date = foldDigits(r.date).trimmed();
    if (!isStayDate(date))
        return refusal(SheetChangeOutcome::BadDate, change_texts::BadDate);

    db::Transaction tx;
    // The claim comes first: of two workstations saving one sheet, the second finds the
    // version raised and writes nothing.
    PostedSheet header;
    if (const auto refused = claimRefusal(
            headerVersion().updateReturning(r.number, r.loadedVersion, {}, postedSheetColumns()), r.number, header))
        return *refused;

    const QStringList &columns = editLineColumns();
    const qsizetype item = columns.indexOf(QStringLiteral("COD1"));
    const qsizetype quantity = columns.indexOf(QStringLiteral("NAMBER"));
    const qsizetype location = columns.indexOf(QStringLiteral("ANTGAL"));
    const QList<QVariantList> working = valueRows(QStringLiteral("SELECT %1 FROM \"hospital_AA\" WHERE \"OPRATO\" = ? "
                                                                 "ORDER BY \"RADEF\", \"PRIMAR\"")
                                                      .arg(db::quotedList(columns)),
                                                  {r.operatorKey}, int(columns.size()));
    QList<LineMove> newLines;
    for (const QVariantList &w : working)
        newLines << lineMoveFrom(w.at(item), w.at(quantity), w.at(location));
    const QList<LineMove> oldLines = lineMoves(QStringLiteral("hospital_AAA"), QStringLiteral("OPRATO"), r.operatorKey);

    db::StockDocumentPosting posting;
    if (const auto refused = lockLineItems(posting, newLines + oldLines))
        return *refused;
    QList<db::StockMove> moves;
    if (r.stockKeeping) {
        // The order decides what the new lines' snapshots hold: an ordinary sheet takes
        // its new lines first, a return first takes the old ones off again.
        if (header.isReturn()) {
            moveLines(posting, oldLines, -1);
            moves = moveLines(posting, newLines, +1);
        } else {
            moves = moveLines(posting, newLines, -1);
            moveLines(posting, oldLines, +1);
        }
    }
    runAfterStockMoveHook();

    const bool consumables = header.kind == sheet_kinds::Consumables;
    const QString digits = dateDigits(date);
    const QString time = bound(foldDigits(r.time).trimmed());
    const QString bed = bound(foldInput(r.bed));
    db::exec(QStringLiteral("UPDATE \"AA2\" SET \"TARIKS\" = ?, \"TARIK1\" = ?, \"SAATSA\" = ?, \"T\" = ?, \"TT\" = ?, "
                            "\"GHABEL\" = ?, \"HAGHFA\" = ?, \"JAMBAH\" = ?, \"TOZHAT\" = ?, \"LEISTJ\" = ?, "
                            "\"MARJOO\" = ?, \"TAKNOS\" = ?, \"VRAISH\" = ?, \"NUMEOV\" = ?, \"SAATSV\" = ?, "
                            "\"TARIKV\" = ?, \"AHKTELAF\" = ? WHERE \"NUMFA\" = ?"),
             {date, digits, time, bed, consumables ? EmptyDate : header.discharge, r.payable.toSqlValue(),
              r.fee.value_or(Rials()).toSqlValue(), r.goods.toSqlValue(), bound(foldInput(r.notes)), savedSideList(header),
              savedLineKind(header), savedGroup(header), QString::fromUtf8(markers::Edited), r.operatorKey,
              bound(r.editTime), bound(r.editDate), r.difference.toSqlValue(), r.number});

    db::writeCached(QStringLiteral("DELETE FROM \"AA22\" WHERE \"NUMFA\" = ?"), {r.number});
    const QString insertLine = postedLineInsert(r.stockKeeping);
    for (qsizetype i = 0; i < working.size(); ++i) {
        const QVariantList &w = working.at(i);
        QVariantList values{r.number, date, time, digits, header.kind, bed, QStringLiteral("*")};
        // The lines are numbered from 1 again, without gaps.
        for (const QString &c : postedLineColumns())
            values << (c == QLatin1String("RADEF") ? QVariant(int(i + 1)) : w.at(columns.indexOf(c)));
        if (consumables) {
            values << consumablesLineStay();
        } else {
            for (const QString &c : lineStayColumns())
                values << w.at(columns.indexOf(c));
        }
        if (r.stockKeeping)
            appendSnapshot(values, moves.at(i));
        db::writeCached(insertLine, values);
    }
    dropWorkingAndEditCopy(r.operatorKey);
    tx.commit();
    return {};
}

SheetChangeResult deletePostedSheet(const SheetDeleteRequest &r)
{
    db::Transaction tx;
    // The claim comes first: of two workstations deleting one sheet, the second finds it
    // gone and puts no stock back.
    PostedSheet header;
    if (const auto refused = claimRefusal(headerVersion().deleteReturning(r.number, r.listedVersion, postedSheetColumns()),
                                          r.number, header))
        return *refused;

    const QList<LineMove> lines = lineMoves(QStringLiteral("AA22"), QStringLiteral("NUMFA"), r.number);
    db::StockDocumentPosting posting;
    if (const auto refused = lockLineItems(posting, lines))
        return *refused;
    // The stock comes back from the sheet's own lines; a return's lines are taken off again.
    if (r.stockKeeping)
        moveLines(posting, lines, header.isReturn() ? -1 : +1);
    runAfterStockMoveHook();
    db::writeCached(QStringLiteral("DELETE FROM \"AA22\" WHERE \"NUMFA\" = ?"), {r.number});

    const QStringList archived{
        QStringLiteral("SHOMAR"), QStringLiteral("TARIKS"), QStringLiteral("TARIK1"), QStringLiteral("SAATSA"),
        QStringLiteral("NUMEOP"), QStringLiteral("NBKHSH"), QStringLiteral("NB"),     QStringLiteral("COD"),
        QStringLiteral("NK"),     QStringLiteral("N"),      QStringLiteral("P"),      QStringLiteral("R"),
        QStringLiteral("TB"),     QStringLiteral("TT"),     QStringLiteral("SB"),     QStringLiteral("GHABEL"),
        QStringLiteral("HAGHFA"), QStringLiteral("JAMBAH"), QStringLiteral("TOZHAT"), QStringLiteral("BB"),
        QStringLiteral("RNOSHK"), QStringLiteral("LEISTJ"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"),
        QStringLiteral("OPRATO"), QStringLiteral("SAATSV"), QStringLiteral("TARIKV")};
    const QVariantList values{
        header.shomar, header.date, dateDigits(header.date), header.time, header.registeredBy, header.place,
        header.insurer, header.stay, header.familyName, header.firstName, header.caseRecord, header.fileNumber,
        header.admissionDate, header.kind == sheet_kinds::Consumables ? EmptyDate : QStringLiteral(""), header.admissionTime,
        header.payable.toSqlValue(), header.fee.toSqlValue(), header.goods.toSqlValue(), header.notes, header.kind,
        header.sheetNumber, savedSideList(header), savedLineKind(header), savedGroup(header), r.operatorKey,
        bound(r.time), bound(r.date)};
    db::writeCached(db::insertStatement(QStringLiteral("ZAA2"), archived), values);
    tx.commit();
    return {};
}

} // namespace tarvan::hospital
