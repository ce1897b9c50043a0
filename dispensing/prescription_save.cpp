// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_save.h"

#include "cashdesk/card_paid.h"

#include "db/insert_statement.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "db/row_version.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/tables.h"
#include "db/stock_document_posting.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/prescription_totals.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace tarvan::dispensing {

using db::quoted;

namespace {

// A save that must not go on; the user is told `message` and the transaction rolls back.
struct Refusal {
    QString message;
};

const QString &C() { static const QString s = quoted(QStringLiteral("C")); return s; }
const QString &CC() { static const QString s = quoted(QStringLiteral("CC")); return s; }
const QString &C2() { static const QString s = quoted(QStringLiteral("C2")); return s; }
const QString &C22() { static const QString s = quoted(QStringLiteral("C22")); return s; }

// Whether the save moved stock, on the header; the edit save and the deletion give back
// exactly what was taken. NULL on headers saved before the column existed.
const QString StockMovedColumn = QStringLiteral("KASRMOJODI");
const QString VersionColumn = QStringLiteral("ROWVER");

db::RowVersion headerVersion()
{
    return db::RowVersion(QStringLiteral("C2"), QStringLiteral("PRIMAR"), VersionColumn);
}

const QStringList &beforeColumns()
{
    static const QStringList l{QStringLiteral("SUPSTO"), QStringLiteral("SUPDRU"), QStringLiteral("STODRU"),
                               QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};
    return l;
}
const QStringList &afterColumns()
{
    static const QStringList l{QStringLiteral("1SUPSTO"), QStringLiteral("1SUPDRU"), QStringLiteral("1STODRU"),
                               QStringLiteral("1DRTOTA"), QStringLiteral("1SUPPLY")};
    return l;
}

// The line columns that pass unchanged from a working line to a saved line.
const QStringList &copiedLineColumns()
{
    static const QStringList l{
        QStringLiteral("RADEF"), QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("NAME3"),
        QStringLiteral("FORM"), QStringLiteral("DOZ"), QStringLiteral("FORM1"), QStringLiteral("DOZ1"),
        QStringLiteral("NAMBER"), QStringLiteral("SALE"), QStringLiteral("SALTOT"), QStringLiteral("SATOTM"),
        QStringLiteral("SALE1"), QStringLiteral("SALE1T"), QStringLiteral("GROHKA"), QStringLiteral("ARTICL"),
        QStringLiteral("SAHMSA"), QStringLiteral("SAHMBE"), QStringLiteral("AKHTEL"), QStringLiteral("MOSHAB"),
        QStringLiteral("NOEFRO"), QStringLiteral("TARKEB"), QStringLiteral("TAGHAZ"), QStringLiteral("ANTGAL"),
    };
    return l;
}

const QString PayableCaption = QStringLiteral(u"قابل پرداخت");
const QString VisitDateCaption = QStringLiteral(u"تاريخ");

QVariant nullText() { return QVariant(QMetaType::fromType<QString>()); }
QVariant nullWhole() { return QVariant(QMetaType::fromType<qlonglong>()); }


// A box that holds a whole number: empty gives NULL, anything else that is no number stops
// the save before it writes.
QVariant wholeOrNull(const QString &box, const QString &caption)
{
    if (box.isEmpty())
        return nullWhole();
    const std::optional<qint64> v = parseWholeNumber(box);
    if (!v)
        throw Refusal{notAWholeNumberMessage(caption, box)};
    return *v;
}

// An amount box: empty gives NULL; a text that is no whole number stops the save before it
// writes.
QVariant amountOrNull(const AmountBox &box, const QString &caption)
{
    if (!box.notANumber().isEmpty())
        throw Refusal{notAWholeNumberMessage(caption, box.notANumber())};
    return box.amount() ? box.amount()->toSqlValue() : nullWhole();
}

QVariant textOrNull(const QString &box)
{
    return box.isEmpty() ? nullText() : QVariant(box);
}

struct Assignment {
    QString column;
    QVariant value;
};

// Who took a card payment and when, as the cash box stamps the sales it marks: the cash
// reports of a period find the sale by them.
QList<Assignment> cardStamps(const cashdesk::CardApproval &a)
{
    return {{QStringLiteral("SANDOGTAREKH"), a.date},
            {QStringLiteral("SANDOGSAAT"), a.time},
            {QStringLiteral("SANDOGOPRATOR"), a.firstName},
            {QStringLiteral("SANDOGSAATEND"), a.familyName}};
}

// The header columns that both saves write from the boxes; each NULL when its box is empty.
QList<Assignment> headerAssignments(const PrescriptionHeader &h)
{
    QString council;
    if (!h.councilNumber.isEmpty())
        council = h.councilPrefix + h.councilNumber;
    return {
        {QStringLiteral("TARIKS"), textOrNull(h.date)},
        {QStringLiteral("SAATSA"), textOrNull(h.time)},
        {QStringLiteral("NUMEOP"), textOrNull(h.savedBy)},
        {QStringLiteral("TARIK1"), textOrNull(h.compactDate)},
        {QStringLiteral("NOEFRO"), textOrNull(h.saleType)},
        {QStringLiteral("NUMEBK"), textOrNull(h.firstName)},
        {QStringLiteral("NUMEBB"), textOrNull(h.familyName)},
        {QStringLiteral("NUMBEM"), textOrNull(h.serial)},
        {QStringLiteral("NUMSAF"), wholeOrNull(h.page, QStringLiteral(u"شماره صفحه"))},
        {QStringLiteral("TARIWW"), textOrNull(h.visitCompact)},
        {QStringLiteral("TARIAT"), textOrNull(h.validityCompact)},
        {QStringLiteral("TARIW1"), textOrNull(h.visitSlashed)},
        {QStringLiteral("TARIA1"), textOrNull(h.validitySlashed)},
        {QStringLiteral("AKHTEP"), textOrNull(h.optionalCode)},
        {QStringLiteral("NUNZAM"), textOrNull(council)},
        {QStringLiteral("NUMEPZ"), textOrNull(h.doctorName)},
        {QStringLiteral("NUMEPB"), textOrNull(h.doctorGroup)},
        {QStringLiteral("TAKHAS"), textOrNull(h.specialty)},
        {QStringLiteral("JAMBAH"), amountOrNull(h.goodsTotal, QStringLiteral(u"جمع بهاکالا"))},
        {QStringLiteral("SAHMSA"), amountOrNull(h.organisationShare, box_captions::OrganisationShare)},
        {QStringLiteral("SAHMBE"), amountOrNull(h.insuredShare, box_captions::InsuredShare)},
        {QStringLiteral("JAMBEM"), amountOrNull(h.sharesTotal, QStringLiteral(u"جمع"))},
        {QStringLiteral("AKHTEL"), amountOrNull(h.priceDifference, QStringLiteral(u"اختلاف قيمت"))},
        {QStringLiteral("HAGHFA"), amountOrNull(h.fee, QStringLiteral(u"حق فني"))},
        {QStringLiteral("TAKHFI"), amountOrNull(h.discount, QStringLiteral(u"تخفيف"))},
        {QStringLiteral("JAMTOT"), amountOrNull(h.grandTotal, QStringLiteral(u"جمع کل"))},
        {QStringLiteral("MAAZAD"), amountOrNull(h.freePart, QStringLiteral(u"سهم آزاد"))},
        {QStringLiteral("GHABEL"), amountOrNull(h.payable, PayableCaption)},
    };
}

// The payable check of both saves: an empty payable counts as 0.
// Returns the outcome to stop with, or nothing to go on.
std::optional<SaveResult> checkPayable(const AmountBox &payable)
{
    SaveResult r;
    if (!payable.notANumber().isEmpty()) {
        r.outcome = SaveOutcome::Refused;
        r.message = notAWholeNumberMessage(PayableCaption, payable.notANumber());
        return r;
    }
    if (payable.amount() && payable.amount()->isNegative()) {
        r.outcome = SaveOutcome::NegativePayable;
        r.message = save_texts::NegativePayable;
        return r;
    }
    return std::nullopt;
}

struct StockLine {
    qint64 primar = 0;
    int lineNumber = 0;
    QVariant item;
    QVariant quantity;
    bool similar = false; // "has a similar drug": moves no stock
};

// The lines of `table` for the operator, in order. `kinds`, when given, learns whether lines
// named "-" are among them and whether any other line is insured.
struct LineKinds {
    bool dashLines = false;
    bool insuredLines = false;
};

QList<StockLine> readStockLines(const QString &table, const QString &operatorKey, LineKinds *kinds = nullptr)
{
    db::RowReader q = db::readCached(QStringLiteral("SELECT \"PRIMAR\", \"RADEF\", \"COD1\", \"NAMBER\", \"MOSHAB\", "
                                                      "\"NAME1\", \"ARTICL\" FROM %1 WHERE \"OPRATO\" = ? "
                                                      "ORDER BY \"RADEF\", \"PRIMAR\"")
                                           .arg(table),
                                       {operatorKey});
    QList<StockLine> lines;
    while (q.next()) {
        StockLine l;
        l.primar = q.value(0).toLongLong();
        l.lineNumber = q.value(1).toInt();
        l.item = q.value(2);
        l.quantity = q.value(3);
        l.similar = q.value(4).toString() == coverage_texts::SimilarDrug;
        if (kinds) {
            const bool dash = q.value(5).toString() == QLatin1String("-");
            kinds->dashLines = kinds->dashLines || dash;
            kinds->insuredLines = kinds->insuredLines || (!dash && q.value(6).toString() != coverage_texts::NonInsured);
        }
        lines << l;
    }
    return lines;
}

qint64 itemCodeOf(const StockLine &line)
{
    const auto code = Quantity::fromVariant(line.item);
    if (!code || code->hundredths() % 100 != 0)
        throw Refusal{QStringLiteral("رديف %1 کد کالا ندارد؛ نسخه ثبت نشد.").arg(line.lineNumber)};
    return code->hundredths() / 100;
}

Quantity quantityOf(const StockLine &line)
{
    const auto q = Quantity::fromVariant(line.quantity);
    if (!q)
        throw Refusal{QStringLiteral("تعداد رديف %1 خوانا نيست؛ نسخه ثبت نشد.").arg(line.lineNumber)};
    return *q;
}

// The items of the lines with their counters as they stand, read in one statement; on
// PostgreSQL the rows are locked in code order, so that two saves over the same items in
// another order wait for each other instead of deadlocking (SQLite's write lock already
// serialises whole saves).
struct ItemStock {
    QVariantList raw;             // stockCounterColumns() as read; NULL where empty
    std::optional<db::StockCounters> current; // once moved: the counters after the last move
};
using ItemStocks = QHash<qint64, ItemStock>;

ItemStocks readAndLockItems(const QList<StockLine> &lines)
{
    QList<qint64> codes;
    for (const StockLine &line : lines)
        codes << itemCodeOf(line);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    ItemStocks stocks;
    if (codes.isEmpty())
        return stocks;
    QVariantList params;
    for (qint64 code : std::as_const(codes))
        params << code;
    QString sql = QStringLiteral("SELECT \"COD1\", %1 FROM \"D\" WHERE \"COD1\" IN (%2) ORDER BY \"COD1\"")
                      .arg(db::quotedList(db::stockCounterColumns()), db::markList(codes.size()));
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    db::RowReader q = db::readCached(sql, params);
    const int counters = int(db::stockCounterColumns().size());
    while (q.next()) {
        ItemStock stock;
        for (int i = 1; i <= counters; ++i)
            stock.raw << q.value(i);
        stocks.insert(q.value(0).toLongLong(), stock);
    }
    return stocks;
}

QVariant rawCounter(const ItemStock &stock, const QString &column)
{
    const std::optional<db::Counter> counter = db::counterNamed(column);
    return counter ? stock.raw.value(int(*counter)) : QVariant();
}

// Every line is checked before any stock moves: its item must be in D with the counters
// the move reads (a similar-drug line reads only the pharmacy's).
void checkStockLines(const QList<StockLine> &lines, const ItemStocks &stocks)
{
    for (const StockLine &line : lines) {
        const qint64 code = itemCodeOf(line);
        if (!line.similar)
            quantityOf(line);
        const auto it = stocks.constFind(code);
        if (it == stocks.constEnd())
            throw Refusal{QStringLiteral("کالاي رديف %1 (کد %2) در فهرست کالاها نيست؛ نسخه ثبت نشد.")
                              .arg(line.lineNumber)
                              .arg(code)};
        const auto empty = [&](const char *column) { return rawCounter(*it, QString::fromLatin1(column)).isNull(); };
        if (line.similar ? empty("SUPDRU") : (empty("SUPSTO") || empty("SUPDRU") || empty("DRTOTA")))
            throw Refusal{QStringLiteral("موجودي کالاي رديف %1 (کد %2) خالي است؛ نسخه ثبت نشد.")
                              .arg(line.lineNumber)
                              .arg(code)};
    }
}

// A line's snapshot: the stock before and after it, or for a similar-drug line the
// counters as they stand (NULL: left as the line has it).
struct Snapshot {
    qint64 primar = 0;
    QVariantList values; // beforeColumns() then afterColumns()
};

// Writes the lines' snapshots into `table` in as few statements as the bound values allow:
// each column takes its line's value by key (a NULL value leaves the column as it is).
void writeSnapshots(const QString &table, const QList<Snapshot> &snapshots)
{
    constexpr int RowsPerStatement = 100; // well under SQLite's limit of bound values
    const QStringList columns = beforeColumns() + afterColumns();
    for (qsizetype from = 0; from < snapshots.size(); from += RowsPerStatement) {
        const qsizetype count = qMin<qsizetype>(RowsPerStatement, snapshots.size() - from);
        QStringList sets;
        QVariantList params;
        QString cases;
        for (qsizetype i = 0; i < count; ++i)
            cases += QStringLiteral(" WHEN ? THEN COALESCE(CAST(? AS NUMERIC), %1)");
        for (int c = 0; c < columns.size(); ++c) {
            const QString column = quoted(columns.at(c));
            sets << QStringLiteral("%1 = CASE \"PRIMAR\"%2 ELSE %1 END").arg(column, cases.arg(column));
            for (qsizetype i = from; i < from + count; ++i)
                params << snapshots.at(i).primar << snapshots.at(i).values.at(c);
        }
        for (qsizetype i = from; i < from + count; ++i)
            params << snapshots.at(i).primar;
        db::writeCached(QStringLiteral("UPDATE %1 SET %2 WHERE \"PRIMAR\" IN (%3)")
                           .arg(table, sets.join(QStringLiteral(", ")), db::markList(count)),
                       params);
    }
}

// Takes (or, with `giveBack`, returns) the stock of each line in order, each from the
// counters as the previous line left them: one statement per line, which returns the
// counters after it. With `withSnapshots` the lines' "before" and "after" values come back
// for the saved lines. `extra`, when given, holds by line key a quantity that the line moves
// together with its own (an edit's give-back of the old lines); a line whose move comes to
// nothing moves nothing, and its before and after are the same.
QList<Snapshot> moveStock(const QList<StockLine> &lines, ItemStocks &stocks, bool giveBack, bool isReturn,
                          bool withSnapshots, const QHash<qint64, Quantity> *extra = nullptr)
{
    db::StockDocumentPosting posting;
    QList<Snapshot> snapshots;
    for (const StockLine &line : lines) {
        const qint64 code = itemCodeOf(line);
        ItemStock &stock = stocks[code];
        if (line.similar) {
            // Keeps the counters as they stand and moves nothing; empty counters are not copied.
            if (!withSnapshots)
                continue;
            Snapshot s{line.primar, {}};
            bool any = false;
            for (const QString &c : beforeColumns()) {
                const auto v = stock.current ? std::optional<Quantity>(stock.current->value(c))
                                             : Quantity::fromVariant(rawCounter(stock, c));
                s.values << (v ? v->toSqlValue() : nullText());
                any = any || v.has_value();
            }
            for (int i = 0; i < afterColumns().size(); ++i)
                s.values << nullText();
            if (any)
                snapshots << s;
            continue;
        }
        // A sale takes from the pharmacy, a return adds to it; giving back reverses either.
        Quantity delta = quantityOf(line);
        if (!isReturn)
            delta = -delta;
        if (giveBack)
            delta = -delta;
        if (extra)
            delta += extra->value(line.primar);
        const db::StockCounters before = stock.current ? *stock.current
                                                       : db::StockDocumentPosting::countersFrom(code, stock.raw);
        if (delta.isZero())
            stock.current = before;
        else
            stock.current = posting.add(code, db::Location::Pharmacy, delta);
        if (!withSnapshots)
            continue;
        Snapshot s{line.primar, {}};
        for (const QString &c : beforeColumns())
            s.values << before.value(c).toSqlValue();
        for (const QString &c : beforeColumns())
            s.values << stock.current->value(c).toSqlValue();
        snapshots << s;
    }
    return snapshots;
}

// The stock of an edit save: each line moves only by what the edit changes. A new line takes
// back what its old self (the same line number and item) took, and what old lines of an item
// took without a new self goes to the item's first new line without one, else its first new
// line; so an unchanged line moves nothing and every saved line's before and after are the
// stock around the edit's own move. What is left (an item the edit removed) comes back last.
// Returns the new lines' snapshots.
QList<Snapshot> moveEditedStock(const QList<StockLine> &newLines, bool newReturn, const QList<StockLine> &oldLines,
                                bool oldReturn, ItemStocks &stocks)
{
    struct OldTake {
        qint64 code = 0;
        int lineNumber = 0;
        Quantity giveBack;
        bool taken = false;
    };
    QList<OldTake> old;
    for (const StockLine &line : oldLines) {
        if (line.similar)
            continue;
        const Quantity q = quantityOf(line);
        old << OldTake{itemCodeOf(line), line.lineNumber, oldReturn ? -q : q};
    }
    QHash<qint64, Quantity> extra; // by new line key
    QList<const StockLine *> moving;
    for (const StockLine &line : newLines) {
        if (line.similar)
            continue;
        moving << &line;
        const qint64 code = itemCodeOf(line);
        for (OldTake &o : old) {
            if (!o.taken && o.code == code && o.lineNumber == line.lineNumber) {
                o.taken = true;
                extra.insert(line.primar, o.giveBack);
                break;
            }
        }
    }
    db::StockDocumentPosting posting;
    QList<qint64> leftOrder;
    QHash<qint64, Quantity> left; // by item
    for (const OldTake &o : std::as_const(old)) {
        if (o.taken)
            continue;
        const auto firstOf = [&](bool unmatchedOnly) -> const StockLine * {
            for (const StockLine *line : std::as_const(moving))
                if (itemCodeOf(*line) == o.code && (!unmatchedOnly || !extra.contains(line->primar)))
                    return line;
            return nullptr;
        };
        const StockLine *to = firstOf(true);
        if (!to)
            to = firstOf(false);
        if (to) {
            extra[to->primar] += o.giveBack;
        } else {
            if (!left.contains(o.code))
                leftOrder << o.code;
            left[o.code] += o.giveBack;
        }
    }
    const QList<Snapshot> snapshots = moveStock(newLines, stocks, false, newReturn, true, &extra);
    for (qint64 code : std::as_const(leftOrder)) {
        if (const Quantity rest = left.value(code); !rest.isZero())
            stocks[code].current = posting.add(code, db::Location::Pharmacy, rest);
    }
    return snapshots;
}

struct Statement {
    QString sql;
    QVariantList params;
};

// The text of the saved lines' insert: the header's values, the copied columns and, with
// `withStock`, the stock columns, each taking the value of its line among `snapshots` ones.
// With `drawnNumber` the number is the one the statement's "N" part draws, and no line is
// copied when it draws none.
QString savedLinesInsertText(bool withStock, qsizetype snapshots, bool drawnNumber)
{
    QStringList columns{QStringLiteral("NUMFA"), QStringLiteral("TARIKH"), QStringLiteral("SAAT"),
                        QStringLiteral("NUMEBK"), QStringLiteral("NUMEBB"), QStringLiteral("TARIK1")};
    QStringList select{drawnNumber ? QStringLiteral("(SELECT \"PRIMAR\" FROM \"N\")") : QStringLiteral("CAST(? AS BIGINT)"),
                       QStringLiteral("CAST(? AS VARCHAR(15))"), QStringLiteral("CAST(? AS VARCHAR(15))"),
                       QStringLiteral("CAST(? AS VARCHAR(100))"), QStringLiteral("CAST(? AS VARCHAR(100))"),
                       QStringLiteral("CAST(? AS BIGINT)")};
    for (const QString &c : copiedLineColumns()) {
        columns << c;
        select << quoted(c);
    }
    if (withStock) {
        QString cases;
        for (qsizetype i = 0; i < snapshots; ++i)
            cases += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        for (const QString &c : beforeColumns() + afterColumns()) {
            columns << c;
            select << (snapshots == 0 ? quoted(c) : QStringLiteral("COALESCE(CASE \"PRIMAR\"%1 END, %2)").arg(cases, quoted(c)));
        }
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE \"OPRATO\" = ?%5 ORDER BY \"RADEF\", \"PRIMAR\"")
        .arg(C22(), db::quotedList(columns), select.join(QStringLiteral(", ")), C(),
             drawnNumber ? QStringLiteral(" AND EXISTS (SELECT 1 FROM \"N\")") : QString());
}

// The operator's working lines, in order, become the saved lines of `number`, with the
// stock snapshots the save took (a NULL snapshot value keeps what the working line has).
// Many snapshots are written to the working lines first; the insert itself is returned.
// Without `number` the number is the one drawn by the statement's "N" part.
Statement savedLinesInsert(std::optional<qint64> number, const PrescriptionHeader &h, const QString &operatorKey,
                           bool withStock, const QList<Snapshot> &snapshots = {})
{
    constexpr int SnapshotsInline = 100; // beyond, they are written to the lines first
    if (snapshots.size() > SnapshotsInline)
        writeSnapshots(C(), snapshots);
    const bool inlineSnapshots = !snapshots.isEmpty() && snapshots.size() <= SnapshotsInline;
    QVariantList params;
    if (number)
        params << *number;
    params << textOrNull(h.date) << textOrNull(h.time) << textOrNull(h.firstName) << textOrNull(h.familyName)
           << wholeOrNull(h.compactDate, VisitDateCaption);
    if (withStock && inlineSnapshots) {
        const qsizetype columns = beforeColumns().size() + afterColumns().size();
        for (qsizetype c = 0; c < columns; ++c)
            for (const Snapshot &snapshot : snapshots)
                params << snapshot.primar << snapshot.values.at(c);
    }
    params << operatorKey;
    // The text depends only on the stock columns, the number of snapshots in it and where
    // the number comes from: written once per thread for each.
    thread_local QHash<std::pair<qsizetype, bool>, QString> texts;
    const std::pair<qsizetype, bool> shape{!withStock ? -1 : inlineSnapshots ? snapshots.size() : 0, !number};
    auto text = texts.constFind(shape);
    if (text == texts.cend())
        text = texts.insert(shape, savedLinesInsertText(withStock, inlineSnapshots ? snapshots.size() : 0, !number));
    return {*text, params};
}

void insertSavedLines(qint64 number, const PrescriptionHeader &h, const QString &operatorKey, bool withStock,
                      const QList<Snapshot> &snapshots = {})
{
    const Statement insert = savedLinesInsert(number, h, operatorKey, withStock, snapshots);
    db::writeCached(insert.sql, insert.params);
}

Statement headerInsert(const QList<Assignment> &header)
{
    Statement insert;
    QStringList columns;
    for (const Assignment &a : header) {
        columns << a.column;
        insert.params << a.value;
    }
    insert.sql = db::insertStatement(QStringLiteral("C2"), columns);
    return insert;
}

QString deleteOperatorRowsSql(const QString &table)
{
    return QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(table);
}

void deleteOperatorRows(const QString &table, const QString &operatorKey)
{
    db::writeCached(deleteOperatorRowsSql(table), {operatorKey});
}

// The header (its number first, as NUMFA and SHOMAR), the saved lines and the working lines'
// removal, one after the other.
void writeSavedPrescription(const QList<Assignment> &header, qint64 number, const PrescriptionHeader &h,
                            const QString &operatorKey, const QList<Snapshot> &snapshots)
{
    const Statement headerRow = headerInsert(header);
    const Statement lines = savedLinesInsert(number, h, operatorKey, true, snapshots);
    db::writeCached(headerRow.sql, headerRow.params);
    db::writeCached(lines.sql, lines.params);
    deleteOperatorRows(C(), operatorKey);
}

// A bound value in a SELECT list has no column to take its type from: it is cast to its
// column's type (a text to TEXT, so that one too long for its column is refused as the
// column refuses it, never cut).
QString boundAs(const QString &table, const QString &column)
{
    const db::TableDecl *decl = db::Schema::instance().table(table);
    const auto c = decl ? std::find_if(decl->columns.cbegin(), decl->columns.cend(),
                                       [&](const db::Column &d) { return d.name == column; })
                        : QList<db::Column>::const_iterator();
    if (!decl || c == decl->columns.cend())
        throw db::DbError(QStringLiteral("undeclared column %1.%2").arg(table, column));
    switch (c->type) {
    case db::ColumnType::Integer: return QStringLiteral("CAST(? AS INTEGER)");
    case db::ColumnType::BigInt: return QStringLiteral("CAST(? AS BIGINT)");
    case db::ColumnType::Decimal2:
    case db::ColumnType::Decimal0: return QStringLiteral("CAST(? AS NUMERIC)");
    case db::ColumnType::Real: return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
    case db::ColumnType::Text: break;
    }
    return QStringLiteral("CAST(? AS TEXT)");
}

// On PostgreSQL the number is drawn, the header (its number as NUMFA and SHOMAR) and the
// saved lines written and the working lines removed by one statement, whose parts all see
// the rows as they were before it: the counter's row is locked from this statement to the
// commit only, which is what lets several workstations save at once. The number drawn, or
// nothing (and nothing written) when the counter's table has no row.
std::optional<qint64> writeNumberedPrescription(const QList<Assignment> &header, const PrescriptionHeader &h,
                                                const QString &operatorKey, const QList<Snapshot> &snapshots)
{
    const Statement lines = savedLinesInsert(std::nullopt, h, operatorKey, true, snapshots);
    QVariantList params;
    params.reserve(header.size() + lines.params.size() + 1);
    QString key;
    for (const Assignment &a : header) {
        key += a.column;
        key += QLatin1Char('\x1f');
        params << a.value;
    }
    params << lines.params << operatorKey;
    // Written once per thread for each set of header columns and text of the lines' insert
    // (each of those is kept for the thread, so its address tells it from the others).
    key += QString::number(quintptr(lines.sql.constData()));
    thread_local QHash<QString, QString> texts;
    auto text = texts.constFind(key);
    if (text == texts.cend()) {
        QStringList columns{QStringLiteral("NUMFA"), QStringLiteral("SHOMAR")};
        QStringList values{QStringLiteral("\"PRIMAR\""), QStringLiteral("\"PRIMAR\"")};
        for (const Assignment &a : header) {
            columns << a.column;
            values << boundAs(QStringLiteral("C2"), a.column);
        }
        text = texts.insert(
            key, QStringLiteral("WITH \"N\" AS (%1), \"H\" AS (INSERT INTO %2 (%3) SELECT %4 FROM \"N\"), \"L\" AS (%5), "
                                "\"X\" AS (%6 AND EXISTS (SELECT 1 FROM \"N\")) SELECT \"PRIMAR\" FROM \"N\"")
                     .arg(db::StockDocumentPosting::numberDrawStatement(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")),
                          C2(), db::quotedList(columns), values.join(QStringLiteral(", ")), lines.sql,
                          deleteOperatorRowsSql(C())));
    }
    db::RowReader q = db::readCached(*text, params);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

SaveResult failure(const QString &message)
{
    SaveResult r;
    r.outcome = SaveOutcome::Refused;
    r.message = message;
    return r;
}

} // namespace

bool isReturnSaleType(const QString &saleType)
{
    return saleType.size() >= 6 && saleType.left(6) == save_texts::ReturnPrefix;
}

AmountBox AmountBox::typed(const QString &text)
{
    AmountBox box;
    if (text.isEmpty())
        return box;
    if (const std::optional<qint64> whole = parseWholeNumber(text))
        box.m_amount = Rials(*whole);
    else
        box.m_notANumber = text;
    return box;
}

QString previousSaleText(const QString &payable)
{
    if (payable.size() < 4 || payable.size() > 8)
        return payable;
    QString sign;
    QString digits = payable;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits = digits.mid(1);
    }
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return sign + grouped;
}

bool stockKeepingOn()
{
    if (!db::Schema::instance().table(QStringLiteral("CANBAR")))
        return true;
    const QVariant v = db::scalar(QStringLiteral("SELECT \"ANBAR\" FROM \"CANBAR\""));
    return !(v.isValid() && v.toString() == save_texts::StockSwitchOff);
}

SaveResult saveNewPrescription(const NewSaveRequest &request)
{
    if (auto stop = checkPayable(request.header.payable))
        return *stop;
    const QString &key = request.operatorKey;
    const PrescriptionHeader &h = request.header;
    try {
        SaveResult result;
        // The working lines are read once, before the transaction: they are the operator's
        // own, and only this session writes them.
        LineKinds kinds;
        QList<StockLine> lines = readStockLines(C(), key, &kinds);
        // Lines named "-" go and the rest are numbered again, also when the save stops below.
        if (kinds.dashLines) {
            db::Transaction tx;
            result.droppedLines = db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ? AND \"NAME1\" = '-'").arg(C()), {key})
                                      .numRowsAffected();
            if (result.droppedLines > 0)
                renumberWorkingLines(key);
            tx.commit();
            lines = readStockLines(C(), key);
        }

        if (!coverage_texts::UninsuredSaleTypes.contains(h.saleType) && !isReturnSaleType(h.saleType) && !kinds.insuredLines) {
            result.outcome = SaveOutcome::NoInsuredLines;
            return result;
        }

        QList<Assignment> header = headerAssignments(h); // refuses a bad number before anything moves
        wholeOrNull(h.compactDate, VisitDateCaption);

        db::Transaction tx;
        QList<Snapshot> snapshots;
        if (request.stockKeeping) {
            ItemStocks stocks = readAndLockItems(lines);
            checkStockLines(lines, stocks);
            snapshots = moveStock(lines, stocks, false, isReturnSaleType(h.saleType), true);
        }
        QString letter = h.paymentLetter.isEmpty() ? save_texts::Unpaid : h.paymentLetter;
        const cashdesk::CardBalance card{request.cardApproval ? request.cardApproval->amount : Rials(),
                                         h.payable.amount().value_or(Rials())};
        if (request.cardApproval) {
            // The approval is money already taken: the sale leaves the cash box's queue only
            // while it covers the payable, and the cash box asks for the rest otherwise.
            letter = card.paidInFull() ? save_texts::PaidByCard : save_texts::Unpaid;
            header << cardStamps(*request.cardApproval);
        }
        header << Assignment{QStringLiteral("DRYFT"), letter}
               << Assignment{QStringLiteral("SEFR1"), textOrNull(h.shift)}
               << Assignment{StockMovedColumn, request.stockKeeping ? 1 : 0}
               << Assignment{VersionColumn, db::RowVersion::FirstSaved};
        // The number is drawn last, so that its counter row stays locked for as short a time
        // as the save allows.
        qint64 number = 0;
        if (db::Database::dialect() == db::Dialect::PostgreSQL) {
            std::optional<qint64> drawn = writeNumberedPrescription(header, h, key, snapshots);
            if (!drawn) {
                // A counter table without its row (an imported database): the row is made,
                // as for any first number, and the statement runs again.
                db::StockDocumentPosting().addCounterRow(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR"));
                drawn = writeNumberedPrescription(header, h, key, snapshots);
            }
            if (!drawn)
                throw db::DbError(QStringLiteral("counter CCCCC has no row"));
            number = *drawn;
        } else {
            number = db::StockDocumentPosting().nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR"));
            header.prepend({QStringLiteral("SHOMAR"), number});
            header.prepend({QStringLiteral("NUMFA"), number});
            writeSavedPrescription(header, number, h, key, snapshots);
        }
        if (request.cardApproval)
            cashdesk::recordApprovedCardPayment(number, *request.cardApproval);
        // A sale saved as paid by card paid its whole payable then.
        else if (letter == save_texts::PaidByCard)
            cashdesk::recordCardPayment(number, h.date, h.time);
        tx.commit();

        result.outcome = SaveOutcome::Saved;
        result.number = number;
        if (request.cardApproval) {
            result.cardApproved = request.cardApproval->amount;
            result.cardBalance = cashdesk::cardBalanceNote(card);
        }
        result.stockMoved = request.stockKeeping;
        result.previousSale = previousSaleText(h.payable.amount().value_or(Rials()).toString());
        return result;
    } catch (const Refusal &r) {
        return failure(r.message);
    } catch (const db::DbError &e) {
        return failure(db::documentFailureMessage(save_texts::Document, e));
    }
}

namespace {

QString textOf(const QVariant &v)
{
    return Quantity::displayTextOf(v);
}

// Copies the saved lines of `number` into `table` for the operator, in line order.
void copySavedLines(const QString &table, qint64 number, const QString &operatorKey, bool withRequested)
{
    QStringList columns = copiedLineColumns();
    if (!withRequested)
        columns.removeAll(QStringLiteral("TAGHAZ"));
    columns << beforeColumns() << afterColumns();
    QStringList select;
    for (const QString &c : std::as_const(columns))
        select << quoted(c);
    columns << QStringLiteral("OPRATO");
    select << QStringLiteral("CAST(? AS VARCHAR(100))");
    db::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\"")
                 .arg(table, db::quotedList(columns), select.join(QStringLiteral(", ")), C22()),
             {operatorKey, number});
}

LoadResult load(const QString &operatorKey, qint64 number, bool forEdit)
{
    LoadResult result;
    // The write transaction starts before the first read. On SQLite a read still open when
    // another workstation commits cannot turn into a write afterwards: it fails at once
    // instead of waiting its turn.
    db::Transaction tx;
    if (forEdit && db::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"OPRATO\" = ?").arg(C()), {operatorKey}).isValid()) {
        result.outcome = LoadResult::Outcome::Refused;
        result.message = QStringLiteral("نسخه در حال ثبت هنوز ذخيره نشده است؛ ابتدا آن را ثبت يا رها کنيد.");
        return result;
    }
    QSqlRecord row;
    {
        QSqlQuery header = db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" = ? ORDER BY \"PRIMAR\"").arg(C2()), {number});
        if (!header.next())
            return result;
        row = header.record();
    }
    const auto value = [&row](const char *column) { return textOf(row.value(QString::fromLatin1(column))); };

    if (forEdit)
        deleteOperatorRows(CC(), operatorKey);
    copySavedLines(C(), number, operatorKey, forEdit);
    if (forEdit) {
        // The edit copy keeps the line numbers the lines were saved with.
        copySavedLines(CC(), number, operatorKey, true);
        renumberWorkingLines(operatorKey);
    }
    tx.commit();

    result.outcome = LoadResult::Outcome::Loaded;
    result.lines = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"NUMFA\" = ?").arg(C22()), {number}).toInt();
    LoadedPrescription &h = result.header;
    h.saleType = value("NOEFRO");
    h.runningNumber = value("SHOMAR");
    h.savedBy = value("NUMEOP");
    h.time = value("SAATSA");
    h.date = value("TARIKS");
    h.firstName = value("NUMEBK");
    h.familyName = value("NUMEBB");
    h.insuranceSerial = value("NUMBEM");
    h.page = value("NUMSAF");
    h.optionalCode = value("AKHTEP");
    h.councilNumber = value("NUNZAM");
    h.doctorName = value("NUMEPZ");
    h.doctorGroup = value("NUMEPB");
    h.specialty = value("TAKHAS");
    const auto amount = [&value](const char *column) { return parseAmount(value(column)); };
    h.discount = amount("TAKHFI");
    h.priceDifference = amount("AKHTEL");
    h.fee = amount("HAGHFA");
    h.payable = amount("GHABEL");
    h.insuredShare = amount("SAHMBE");
    h.organisationShare = amount("SAHMSA");
    h.sharesTotal = amount("JAMBEM");
    h.grandTotal = amount("JAMTOT");
    h.freePart = amount("MAAZAD");
    h.goodsSum = amount("JAMBAH");
    h.shift = value("SEFR1");
    const QString visit = value("TARIWW");
    const QString validity = value("TARIAT");
    h.visitYear = visit.mid(0, 4);
    h.visitMonth = visit.mid(4, 2);
    h.visitDay = visit.mid(6, 2);
    h.validityYear = validity.mid(0, 4);
    h.validityMonth = validity.mid(4, 2);
    h.validityDay = validity.mid(6, 2);

    const QString saleType = h.saleType;
    QSqlQuery plan = db::exec(QStringLiteral("SELECT \"CODBET\", \"NUMEB\", \"PRDAHK\", \"MRDP\", \"MRPMM\", \"MRPMTK\", \"MRPOMO\" "
                                             "FROM \"CNOEFR\" WHERE \"NOF\" = ? ORDER BY \"COD\""),
                              {saleType});
    const bool planFound = plan.next();
    const auto planValue = [&](int i) { return planFound ? textOf(plan.value(i)) : QString(); };
    h.contractCode = planValue(0);
    h.insurerNumber = planValue(1);

    if (!forEdit) {
        h.visitDate = value("TARIW1");
        return result;
    }
    h.feePayer = planValue(2);
    h.paymentLetter = value("DRYFT");
    h.compactDate = compactOfSavedDate(value("TARIKS"));
    const QVariant tracking = db::scalar(QStringLiteral("SELECT \"DOZ1\" FROM %1 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\" DESC, \"PRIMAR\" DESC").arg(C22()),
                                         {number});
    h.trackingCode = textOf(tracking);
    const QStringList &uninsured = coverage_texts::UninsuredSaleTypes;
    if (saleType == uninsured.at(2) || saleType == uninsured.at(3)) {
        h.insuranceSerial = QStringLiteral("0");
        h.page = QStringLiteral("0");
    } else if (saleType != uninsured.at(0) && saleType != uninsured.at(1)) {
        h.planLimits.emplace();
        for (int i = 0; i < 4; ++i)
            (*h.planLimits)[i] = parseAmount(planValue(3 + i));
    }
    result.ticket.headerKey = row.value(QStringLiteral("PRIMAR")).toLongLong();
    result.ticket.number = number;
    result.ticket.paymentLetter = value("DRYFT");
    result.ticket.version = row.value(VersionColumn).toLongLong();
    return result;
}

} // namespace

LoadResult loadForEdit(const QString &operatorKey, qint64 number)
{
    return load(operatorKey, number, true);
}

LoadResult loadForReview(const QString &operatorKey, qint64 number)
{
    return load(operatorKey, number, false);
}

SaveResult saveEditedPrescription(const EditSaveRequest &request)
{
    const PrescriptionHeader &h = request.header;
    if (auto stop = checkPayable(h.payable))
        return *stop;
    const QString &key = request.operatorKey;
    try {
        QList<Assignment> header = headerAssignments(h);
        wholeOrNull(h.compactDate, VisitDateCaption);

        db::Transaction tx;
        // Claim the header first: only the workstation whose load is still current raises its
        // version; anyone else is refused here, before any stock moves. On PostgreSQL the
        // claimed row stays locked, so a concurrent edit save waits and then is refused.
        if (!headerVersion().updateIfUnchanged(request.ticket.headerKey, request.ticket.version)) {
            if (!headerVersion().current(request.ticket.headerKey))
                throw Refusal{QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است؛ ويرايش ثبت نشد.")};
            throw Refusal{QStringLiteral("اين نسخه در ايستگاه ديگري ويرايش شده است؛ آن را دوباره باز کنيد.")};
        }
        bool oldMoved = false;
        bool oldReturn = false;
        qint64 number = 0;
        QString storedLetter;
        {
            QSqlQuery stored = db::exec(QStringLiteral("SELECT \"NUMFA\", %1, \"NOEFRO\", \"DRYFT\" FROM %2 WHERE \"PRIMAR\" = ?")
                                            .arg(quoted(StockMovedColumn), C2()),
                                        {request.ticket.headerKey});
            if (!stored.next())
                throw Refusal{QStringLiteral("اين نسخه در ايستگاه ديگري حذف شده است؛ ويرايش ثبت نشد.")};
            number = stored.value(0).toLongLong();
            const QString storedSaleType = stored.value(2).toString();
            if (stored.value(1).isNull()) // saved before the flag: the old rule of the switch and "NIS"
                oldMoved = request.stockKeeping && storedSaleType != save_texts::NoStockSaleType;
            else
                oldMoved = stored.value(1).toInt() != 0;
            // The save took every line in the header's direction, whatever sale type a line
            // itself carries; the give-back follows the same header.
            oldReturn = isReturnSaleType(storedSaleType);
            storedLetter = stored.value(3).toString();
        }
        const bool newMoves = request.stockKeeping && h.saleType != save_texts::NoStockSaleType;

        const QList<StockLine> newLines = newMoves ? readStockLines(C(), key) : QList<StockLine>();
        const QList<StockLine> oldLines = oldMoved ? readStockLines(CC(), key) : QList<StockLine>();
        ItemStocks stocks = readAndLockItems(newLines + oldLines);
        checkStockLines(newLines, stocks);
        checkStockLines(oldLines, stocks);
        const QList<Snapshot> snapshots
            = moveEditedStock(newLines, isReturnSaleType(h.saleType), oldLines, oldReturn, stocks);

        header << Assignment{QStringLiteral("VRAISH"), save_texts::Edited}
               << Assignment{QStringLiteral("NUMEOV"), textOrNull(request.operatorKey)}
               << Assignment{QStringLiteral("SAATSV"), textOrNull(request.editTime)}
               << Assignment{QStringLiteral("TARIKV"), textOrNull(request.editDate)}
               << Assignment{QStringLiteral("SEFR1"), h.shift.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(h.shift)}
               << Assignment{StockMovedColumn, newMoves ? 1 : 0};
        // A letter the cash box wrote after the load stays.
        QString letter = storedLetter;
        if (storedLetter == request.ticket.paymentLetter)
            letter = h.paymentLetter.isEmpty() ? save_texts::Unpaid : h.paymentLetter;
        // A card payment paid what the terminal approved, whatever the new payable: the sale
        // counts as paid by card only while that covers it, and goes back to the cash box's
        // queue for the rest otherwise.
        if (request.cardApproval) {
            cashdesk::recordApprovedCardPayment(number, *request.cardApproval);
            header << cardStamps(*request.cardApproval);
        }
        const cashdesk::CardBalance card{cashdesk::cardPaid(number), h.payable.amount().value_or(Rials())};
        if (request.cardApproval)
            letter = card.paidInFull() ? save_texts::PaidByCard : save_texts::Unpaid;
        else if (!card.paid.isZero()) {
            if (!card.paidInFull() && letter == save_texts::PaidByCard)
                letter = save_texts::Unpaid;
            else if (card.paidInFull() && letter == save_texts::Unpaid)
                letter = save_texts::PaidByCard;
        }
        if (letter != storedLetter || storedLetter == request.ticket.paymentLetter)
            header << Assignment{QStringLiteral("DRYFT"), letter};
        QStringList sets;
        QVariantList values;
        for (const Assignment &a : std::as_const(header)) {
            sets << QStringLiteral("%1 = ?").arg(quoted(a.column));
            values << a.value;
        }
        values << request.ticket.headerKey;
        db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE \"PRIMAR\" = ?").arg(C2(), sets.join(QStringLiteral(", "))), values);

        db::exec(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(C22()), {number});
        insertSavedLines(number, h, key, newMoves, snapshots);
        deleteOperatorRows(C(), key);
        deleteOperatorRows(CC(), key);
        tx.commit();

        SaveResult result;
        result.outcome = SaveOutcome::Saved;
        result.number = number;
        result.stockMoved = newMoves;
        result.cardBalance = cashdesk::cardBalanceNote(card);
        if (request.cardApproval)
            result.cardApproved = request.cardApproval->amount;
        return result;
    } catch (const Refusal &r) {
        return failure(r.message);
    } catch (const db::DbError &e) {
        return failure(db::documentFailureMessage(save_texts::Document, e));
    }
}

void abandonEdit(const QString &operatorKey)
{
    db::Transaction tx;
    deleteOperatorRows(C(), operatorKey);
    deleteOperatorRows(CC(), operatorKey);
    tx.commit();
}

} // namespace tarvan::dispensing
