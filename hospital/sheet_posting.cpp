// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_posting.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/row_reader.h"
#include "db/row_version.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/marker_texts.h"
#include "hospital/posted_sheet_columns.h"
#include "hospital/sheet_rules.h"
#include "hospital/sheet_start.h"
#include "hospital/stay_dates.h"

namespace tarvan::hospital {

namespace {

std::function<void()> &afterStockMoveHook()
{
    static std::function<void()> hook;
    return hook;
}

struct WorkingLine {
    QVariantList copied; // postedLineColumns()
    QVariantList stay;   // lineStayColumns()
    qint64 item = 0;
    Quantity quantity;
    QString location;
};

} // namespace

void setAfterStockMoveHook(std::function<void()> hook)
{
    afterStockMoveHook() = std::move(hook);
}

void runAfterStockMoveHook()
{
    if (afterStockMoveHook())
        afterStockMoveHook()();
}

SheetPostResult postHospitalSheet(const SheetPostRequest &r)
{
    SheetPostResult out;
    const auto refuse = [&out](PostOutcome outcome, const QString &message) {
        out.outcome = outcome;
        out.message = message;
        return out;
    };
    const bool consumables = r.sheetKind == sheet_kinds::Consumables;
    // The place as its sheets carry it, so that the count and the stored name agree.
    const QString place = foldInput(r.place);
    if (place.trimmed().isEmpty() || r.sheetKind.isEmpty())
        return refuse(PostOutcome::NoPlace, post_texts::NoPlace);
    if (!consumables && r.stay == 0)
        return refuse(PostOutcome::NoStay, post_texts::NoStay);
    if (!isStayDate(r.date))
        return refuse(PostOutcome::BadDate, post_texts::BadDate);

    db::Transaction tx;
    const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
    // The header's stay: NB, COD, NK, N, P, R, TB, SB, T. The stay's row stays locked to the
    // end, so a discharge waits for this posting (and stamps its sheet) or ran first (and
    // the posting is refused); it also keeps the postings of one stay apart, so two never
    // count the same sheets.
    QVariantList stay;
    if (consumables) {
        stay = {Dash, QStringLiteral("0"), Dash, Dash, Dash, QStringLiteral("0"), QString::fromUtf8(markers::EmptyDate),
                QString::fromUtf8(markers::EmptyTime), QStringLiteral("")};
        // The sheets of one consumables place are counted one posting at a time.
        if (postgres)
            db::scalarCached(QStringLiteral("SELECT pg_advisory_xact_lock(3801, hashtext(?))"), {place});
    } else {
        db::RowReader q = db::readCached(QStringLiteral("SELECT \"NB\", \"NK\", \"N\", \"P\", \"R\", \"TB\", \"SB\", \"T\", "
                                                        "\"TT\" FROM \"A\" WHERE \"COD\" = ?")
                                             + (postgres ? QStringLiteral(" FOR UPDATE") : QString()),
                                         {r.stay});
        if (!q.next() || q.value(8).toString() != Dash)
            return refuse(PostOutcome::StayNotOpen, post_texts::StayNotOpen);
        stay = {q.value(0).toString(), QString::number(r.stay), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                q.value(7).toString()};
    }

    QList<WorkingLine> lines;
    {
        db::RowReader q =
            db::readCached(QStringLiteral("SELECT %1, %2 FROM \"hospital_AA\" WHERE \"OPRATO\" = ? "
                                          "ORDER BY \"RADEF\", \"PRIMAR\"")
                               .arg(db::quotedList(postedLineColumns()), db::quotedList(lineStayColumns())),
                           {r.operatorKey});
        while (q.next()) {
            WorkingLine l;
            for (int i = 0; i < postedLineColumns().size(); ++i)
                l.copied << q.value(i);
            for (int i = 0; i < lineStayColumns().size(); ++i)
                l.stay << q.value(postedLineColumns().size() + i);
            l.item = q.value(1).toLongLong();
            l.quantity = Quantity::fromVariant(q.value(8)).value_or(Quantity());
            l.location = q.value(11).toString();
            lines << l;
        }
    }
    if (lines.isEmpty())
        return refuse(PostOutcome::NoLines, post_texts::NoLines);

    db::StockDocumentPosting posting;
    QList<qint64> codes;
    for (const WorkingLine &l : lines)
        codes << l.item;
    posting.lockItems(codes);
    for (qint64 code : codes)
        if (!posting.storedCounters(code))
            return refuse(PostOutcome::ItemMissing, post_texts::ItemMissing.arg(code));

    const bool isReturn = r.lineKind == QString::fromUtf8(markers::Return);
    QList<db::StockMove> moves;
    if (r.stockKeeping) {
        for (const WorkingLine &l : lines) {
            // A name of no location moves nothing, but the totals are still worked out again.
            const auto where = db::locationFromDispensingName(l.location);
            const Quantity delta = where ? (isReturn ? l.quantity : -l.quantity) : Quantity();
            moves << posting.move(l.item, where.value_or(db::Location::Pharmacy), delta);
        }
    }
    runAfterStockMoveHook();

    const qint64 number = posting.nextNumber(QStringLiteral("AAAAA"), QStringLiteral("PRIMAR"));
    const qint64 sheetNumber = nextSheetNumber(r.sheetKind, r.stay, place);
    const QString digits = dateDigits(r.date);

    const QStringList headerColumns{
        QStringLiteral("NUMFA"),  QStringLiteral("SHOMAR"), QStringLiteral("TARIKS"), QStringLiteral("TARIK1"),
        QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"), QStringLiteral("NBKHSH"), QStringLiteral("NB"),
        QStringLiteral("COD"),    QStringLiteral("NK"),     QStringLiteral("N"),      QStringLiteral("P"),
        QStringLiteral("R"),      QStringLiteral("TB"),     QStringLiteral("SB"),     QStringLiteral("T"),
        QStringLiteral("TT"),     QStringLiteral("GHABEL"), QStringLiteral("HAGHFA"), QStringLiteral("JAMBAH"),
        QStringLiteral("TOZHAT"), QStringLiteral("BB"),     QStringLiteral("RNOSHK"), QStringLiteral("AHKTELAF"),
        QStringLiteral("LEISTJ"), QStringLiteral("MARJOO"), QStringLiteral("TAKNOS"), QStringLiteral("ROWVER")};
    const QVariantList header{
        number, QString::number(number), r.date, digits, r.time, r.operatorKey, place,
        stay.at(0), stay.at(1), stay.at(2), stay.at(3), stay.at(4), stay.at(5), stay.at(6), stay.at(7), stay.at(8),
        consumables ? QString::fromUtf8(markers::EmptyDate) : Dash,
        r.payable.toSqlValue(), r.fee.value_or(Rials()).toSqlValue(), r.goods.toSqlValue(),
        orDefault(foldInput(r.notes), Dash), r.sheetKind, QString::number(sheetNumber), r.difference.toSqlValue(),
        orDefault(r.sideList, QString::fromUtf8(markers::NotOnSideList)),
        orDefault(r.lineKind, QString::fromUtf8(markers::Normal)),
        orDefault(foldInput(r.group), QString::fromUtf8(markers::Normal)), db::RowVersion::FirstSaved};
    db::writeCached(
        db::insertStatement(QStringLiteral("AA2"), headerColumns),
        header);

    // The posted lines go in one statement.
    QList<QVariantList> posted;
    posted.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const WorkingLine &l = lines.at(i);
        QVariantList values{number, r.date, r.time, digits, r.sheetKind, stay.at(8), QStringLiteral("*")};
        values << l.copied << (consumables ? consumablesLineStay() : l.stay);
        if (r.stockKeeping)
            appendSnapshot(values, moves.at(i));
        posted << std::move(values);
    }
    db::insertRowsCached(QStringLiteral("AA22"), postedLineInsertColumns(r.stockKeeping), posted);
    db::writeCached(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {r.operatorKey});
    tx.commit();
    out.number = number;
    out.sheetNumber = sheetNumber;
    return out;
}

} // namespace tarvan::hospital
