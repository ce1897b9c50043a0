// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed comparison's document steps: a purchase invoice, a transfer and a hospital sheet
// of ten rows each, registered with their stock moves.
#include "bench/support/speed_common.h"

#include "db/transaction.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_posting.h"
#include "purchasing/registration.h"
#include "purchasing/transfer_registration.h"

#include <algorithm>
#include <functional>

namespace bench::steps {

// ---- purchase invoices and transfers of ten rows ----------------------------------------------

constexpr int DocumentRows = 10;

// The counters of an item, as a posting reads them back.
inline const std::vector<std::string> &counterColumns()
{
    static const std::vector<std::string> columns{"SUPDRU", "STO1", "STO2", "STO3", "DR1", "DR2", "DR3", "DR4",
                                                  "DR5",    "DR6",  "DR7",  "SUPSTO", "STODRU", "DRTOTA", "SUPPLY"};
    return columns;
}

inline std::string joined(const std::vector<std::string> &names, const std::string &prefix = {})
{
    std::string out;
    for (const std::string &n : names)
        out += (out.empty() ? "\"" : ", \"") + prefix + n + "\"";
    return out;
}

inline std::string marks(std::size_t n)
{
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

// The value lists of a multi-row insert: `rows` groups of `columns` marks, as the program
// writes a document's saved rows in one statement.
inline std::string rowMarks(std::size_t rows, std::size_t columns)
{
    std::string out;
    for (std::size_t r = 0; r < rows; ++r)
        out += (r ? ", (" : "(") + marks(columns) + ")";
    return out;
}

// The stock statement of one location: its counter and the totals it is part of, the item's
// counters after the change coming back with it. `location` is the counter's column.
inline std::string stockStatement(const std::string &location, const std::string &extraSets = {})
{
    const bool store = location.rfind("STO", 0) == 0;
    const bool pharmacy = location == "SUPDRU";
    std::string sets = "\"" + location + "\" = ROUND(\"" + location + "\" + ?, 2)";
    if (store)
        sets += ", \"SUPSTO\" = ROUND(\"SUPSTO\" + ?, 2)";
    if (store || pharmacy)
        sets += ", \"STODRU\" = ROUND(\"STODRU\" + ?, 2)";
    if (!store && !pharmacy)
        sets += ", \"DRTOTA\" = ROUND(\"DRTOTA\" + ?, 2)";
    sets += ", \"SUPPLY\" = ROUND(\"SUPPLY\" + ?, 2)";
    return "UPDATE \"D\" SET " + sets + extraSets + " WHERE \"COD1\" = ? RETURNING " + joined(counterColumns());
}

// How many times a location's change is bound in its stock statement.
inline int stockTerms(const std::string &location)
{
    const bool store = location.rfind("STO", 0) == 0;
    return store ? 4 : location == "SUPDRU" ? 3 : 3;
}

inline std::string locationColumn(const std::string &lineName)
{
    if (lineName == "داروخانه")
        return "SUPDRU";
    if (lineName.rfind("انبار", 0) == 0)
        return "STO" + lineName.substr(std::string("انبار").size());
    return "SUPDRU";
}

// One item's counters before and after a change, for the document's saved row.
struct Snapshot {
    std::vector<double> before, after;
};

inline Snapshot moveStock(BareConnection &c, const std::string &location, double delta, std::int64_t code,
                   const Params &extra = {}, const std::string &extraSets = {})
{
    Params params(std::size_t(stockTerms(location)), Param(delta));
    params.insert(params.end(), extra.begin(), extra.end());
    params.push_back(code);
    Snapshot s;
    c.run(stockStatement(location, extraSets), params, [&](const Row &r) {
        for (std::size_t i = 0; i < counterColumns().size(); ++i)
            s.after.push_back(r.real(int(i)));
    });
    if (s.after.empty())
        throw bench::BareError("item " + std::to_string(code) + " not found");
    // The counters before: the changed ones less the change.
    s.before = s.after;
    const bool store = location.rfind("STO", 0) == 0;
    for (std::size_t i = 0; i < counterColumns().size(); ++i) {
        const std::string &name = counterColumns()[i];
        if (name == location || name == "SUPPLY" || (store && name == "SUPSTO")
            || ((store || location == "SUPDRU") && name == "STODRU")
            || (!store && location != "SUPDRU" && name == "DRTOTA"))
            s.before[i] -= delta;
    }
    return s;
}

inline void addSnapshot(Params &values, const Snapshot &s)
{
    for (double v : s.before)
        values.push_back(v);
    for (double v : s.after)
        values.push_back(v);
}

inline void typePurchaseRows(int items)
{
    db::Transaction tx;
    for (int r = 1; r <= DocumentRows; ++r)
        db::execCached(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                      "\"BUYUNI\", \"BUYTOT\", \"SALEUNI\", \"DATAAN\") VALUES (?, ?, ?, ?, '10', ?, 1000, "
                                      "10000, 1200, '14050101')"),
                       {Operator, r, (r * 1999) % items + 1, QStringLiteral("ITEM"),
                        r % 2 ? QStringLiteral("داروخانه") : QStringLiteral("انبار1")});
    tx.commit();
}

inline purchasing::DocumentBoxes purchaseBoxes()
{
    purchasing::DocumentBoxes boxes;
    boxes.operatorKey = Operator;
    boxes.supplier = QStringLiteral("پخش البرز");
    boxes.referenceNumber = QStringLiteral("X-1");
    boxes.date = QStringLiteral("1403/08/15");
    boxes.date8 = QStringLiteral("14030815");
    boxes.time = QStringLiteral("10:00:00");
    boxes.goods = boxes.grand = QString::number(DocumentRows * 10000);
    return boxes;
}

// The bare purchase: its rows, the number, the header, each item's stock with its expiry and
// prices (in item order), the saved rows with their snapshots (one insert), the ledger row,
// the working rows removed.
inline void barePurchase(BareConnection &c, const purchasing::DocumentBoxes &boxes)
{
    const std::string op = boxes.operatorKey.toStdString();
    const std::string supplier = boxes.supplier.toStdString(), date = boxes.date.toStdString(),
                      time = boxes.time.toStdString(), reference = boxes.referenceNumber.toStdString();
    c.begin();
    struct Working {
        std::int64_t radef, code;
        std::string name, name3, form, doz, form1, doz1, location, group, expiry;
        double quantity;
        std::int64_t buy, buyTotal, sale;
        Snapshot stock;
    };
    std::vector<Working> rows;
    c.run("SELECT \"RADEF\", \"COD1\", \"NAME1\", \"NAME3\", \"FORM\", \"DOZ\", \"FORM1\", \"DOZ1\", \"NAMBER\", "
          "\"BUYUNI\", \"BUYTOT\", \"ANTGAL\", \"GROHKA\", \"DATAAN\", \"SALEUNI\" FROM \"FA\" WHERE \"OPRATO\" = ? "
          "ORDER BY \"RADEF\"",
          {op}, [&](const Row &r) {
              rows.push_back({r.integer(0), r.integer(1), std::string(r.text(2)), std::string(r.text(3)),
                              std::string(r.text(4)), std::string(r.text(5)), std::string(r.text(6)),
                              std::string(r.text(7)), std::string(r.text(11)), std::string(r.text(12)),
                              std::string(r.text(13)), r.real(8), r.integer(9), r.integer(10), r.integer(14), {}});
          });
    const std::int64_t number = c.integer("UPDATE \"FFFFF\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\"");
    const std::int64_t total = boxes.grand.toLongLong();
    c.run("INSERT INTO \"FA2\" (\"SHOMAR\", \"NUMFAM\", \"NUMEFR\", \"NUMEOP\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
          "\"JAMBAH\", \"TAKHFI\", \"AVAREZ\", \"KHDAMA\", \"JAMTOT\", \"TOZIHT\", \"NUMFA\", \"STOCKMOVED\") "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, NULL, ?, 1)",
          {number, reference, supplier, op, date, boxes.date8.toStdString(), time, total, total, number});
    std::vector<Working *> byItem;
    for (Working &w : rows)
        byItem.push_back(&w);
    std::stable_sort(byItem.begin(), byItem.end(), [](const Working *a, const Working *b) { return a->code < b->code; });
    for (Working *w : byItem)
        w->stock = moveStock(c, locationColumn(w->location), w->quantity, w->code,
                             {w->expiry.empty() ? std::string("00000000") : w->expiry, w->buy, w->sale, w->sale},
                             ", \"DATAAN\" = ?, \"BUY\" = ?, \"SALE1\" = CASE WHEN \"ARTICL\" IN ('غيربيمه اي', "
                             "'غير بيمه اي') AND ? <> 0 THEN ? ELSE \"SALE1\" END");
    const std::string saved = "INSERT INTO \"FA2-2\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAME3\", \"FORM\", \"DOZ\", "
                              "\"FORM1\", \"DOZ1\", \"NAMBER\", \"BUYUNI\", \"BUYTOT\", \"ANTGAL\", \"GROHKA\", "
                              "\"DATAAN\", \"SALEUNI\", "
                              + joined(counterColumns()) + ", " + joined(counterColumns(), "1")
                              + ", \"NUMFA\", \"SAAT\", \"TARIKH\", \"NUMEFR\") VALUES " + rowMarks(rows.size(), 15 + 30 + 4);
    Params values;
    for (const Working &w : rows) {
        values.insert(values.end(), {w.radef, w.code, w.name, w.name3, w.form, w.doz, w.form1, w.doz1, w.quantity, w.buy,
                                     w.buyTotal, w.location, w.group,
                                     w.expiry.empty() ? std::string("00000000") : w.expiry, w.sale});
        addSnapshot(values, w.stock);
        values.insert(values.end(), {Param(number), Param(time), Param(date), Param(supplier)});
    }
    c.run(saved, values);
    c.run("INSERT INTO \"HESAAB\" (\"NUMFAM\", \"SHOMAR\", \"NUMEFR\", \"SAAT\", \"TARIKH\", \"JAMTOT\", \"BESTAN\", "
          "\"SABT\", \"NOEFAC\", \"NUMEOP\") VALUES (?, ?, ?, ?, ?, ?, ?, 'بلاتکليف', 'خريد', ?)",
          {reference, number, supplier, time, date, total, total, op});
    c.run("DELETE FROM \"FA\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

// A document step: its working rows typed (untimed), then registered by one side.
inline void documentStep(benchmark::State &state, DataSet &data, bool bare, const QString &workingTable,
                  const std::function<void(int items)> &type, const std::function<void()> &bareSide,
                  const std::function<bool()> &project)
{
    startRoundOn(workingTable, Operator);
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        state.PauseTiming();
        type(data.items());
        state.ResumeTiming();
        try {
            count([&] {
                if (bare)
                    bareSide();
                else if (!project())
                    throw bench::BareError("nothing registered");
            });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

inline void purchaseOfTenRows(benchmark::State &state, DataSet &data, bool bare)
{
    const purchasing::DocumentBoxes boxes = purchaseBoxes();
    documentStep(
        state, data, bare, QStringLiteral("FA"), typePurchaseRows, [&] { barePurchase(data.bare(), boxes); },
        [&] { return purchasing::registerDocument(purchasing::Family::Purchase, boxes).registered; });
}

inline void typeTransferRows(int items)
{
    db::Transaction tx;
    for (int r = 1; r <= DocumentRows; ++r) {
        const bool out = r % 2;
        db::execCached(QStringLiteral("INSERT INTO \"M\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"FORM\", \"DOZ\", "
                                      "\"NAMBER\", \"ANTGAL\", \"1ANTGA\") VALUES (?, ?, ?, 'ITEM', 'TAB', '10', '2.5', ?, ?)"),
                       {Operator, r, (r * 2999) % items + 1, out ? QStringLiteral("انبار1") : QStringLiteral("داروخانه"),
                        out ? QStringLiteral("داروخانه") : QStringLiteral("انبار1")});
    }
    tx.commit();
}

// The bare transfer: its rows, every row's stock out of its source and then into its
// destination (in item order), the number, the header, the saved rows with the snapshots of
// the destination step (one insert), the working rows removed.
inline void bareTransfer(BareConnection &c, const purchasing::TransferHeader &header)
{
    const std::string op = header.operatorKey.toStdString();
    c.begin();
    struct Working {
        std::int64_t radef, code;
        std::string name, name3, form, doz, form1, doz1, group, from, to;
        double quantity;
        Snapshot last;
    };
    std::vector<Working> rows;
    c.run("SELECT \"RADEF\", \"COD1\", \"NAME1\", \"NAME3\", \"FORM\", \"DOZ\", \"FORM1\", \"DOZ1\", \"GROHKA\", "
          "\"NAMBER\", \"ANTGAL\", \"1ANTGA\" FROM \"M\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"",
          {op}, [&](const Row &r) {
              rows.push_back({r.integer(0), r.integer(1), std::string(r.text(2)), std::string(r.text(3)),
                              std::string(r.text(4)), std::string(r.text(5)), std::string(r.text(6)),
                              std::string(r.text(7)), std::string(r.text(8)), std::string(r.text(10)),
                              std::string(r.text(11)), r.real(9), {}});
          });
    std::vector<Working *> byItem;
    for (Working &w : rows)
        byItem.push_back(&w);
    std::stable_sort(byItem.begin(), byItem.end(), [](const Working *a, const Working *b) { return a->code < b->code; });
    for (Working *w : byItem)
        moveStock(c, locationColumn(w->from), -w->quantity, w->code);
    for (Working *w : byItem)
        w->last = moveStock(c, locationColumn(w->to), w->quantity, w->code);
    const std::int64_t number = c.integer("UPDATE \"MMMMM\" SET \"RPIMAR\" = \"RPIMAR\" + 1 RETURNING \"RPIMAR\"");
    c.run("INSERT INTO \"M2\" (\"NUMFA\", \"SHOMAR\", \"NUMFAM\", \"NUMEOP\", \"TARIKH\", \"TARIK1\", \"SAAT\", \"TOZIHT\") "
          "VALUES (?, ?, NULL, ?, ?, ?, ?, '')",
          {number, number, op, header.date.toStdString(), header.compactDate.toStdString(), header.time.toStdString()});
    const std::string saved = "INSERT INTO \"M22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAME3\", \"FORM\", "
                              "\"DOZ\", \"FORM1\", \"DOZ1\", \"GROHKA\", \"NAMBER\", \"ANTGAL\", \"1ANTGA\", "
                              + joined(counterColumns()) + ", " + joined(counterColumns(), "1") + ") VALUES "
                              + rowMarks(rows.size(), 13 + 30);
    Params values;
    for (const Working &w : rows) {
        values.insert(values.end(), {number, w.radef, w.code, w.name, w.name3, w.form, w.doz, w.form1, w.doz1, w.group,
                                     w.quantity, w.from, w.to});
        addSnapshot(values, w.last);
    }
    c.run(saved, values);
    c.run("DELETE FROM \"M\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

inline void transferOfTenRows(benchmark::State &state, DataSet &data, bool bare)
{
    const purchasing::TransferHeader header{Operator, QString(), QStringLiteral("1403/08/15"), QStringLiteral("14030815"),
                                            QStringLiteral("10:00:00"), QString()};
    documentStep(
        state, data, bare, QStringLiteral("M"), typeTransferRows, [&] { bareTransfer(data.bare(), header); },
        [&] { return purchasing::registerTransfer(header).registered; });
}

// ---- hospital sheets of ten lines ---------------------------------------------------------------

// The open stay every sheet is posted to, made once per data set (untimed).
inline qint64 benchStay()
{
    const QString open = QString::fromUtf8(hospital::markers::EmptyText);
    qint64 stay = db::scalar(QStringLiteral("SELECT MIN(\"COD\") FROM \"A\" WHERE \"TT\" = ?"), {open}).toLongLong();
    if (stay == 0) {
        db::exec(QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"TB\", \"SB\", "
                                "\"TT\", \"ST\", \"STAR\") VALUES ('1', 'N', 'F', '120', '4', 'W', 'SS', '1403/02/10', "
                                "'10:00:00', ?, '-', '*')"),
                 {open});
        stay = db::scalar(QStringLiteral("SELECT MIN(\"COD\") FROM \"A\" WHERE \"TT\" = ?"), {open}).toLongLong();
    }
    db::exec(QStringLiteral("INSERT INTO \"AAAAA\" (\"PRIMAR\") SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM \"AAAAA\")"));
    return stay;
}

// Half the lines from the main pharmacy, half from the first sub-pharmacy.
inline void typeSheetLines(int items, qint64 stay)
{
    db::Transaction tx;
    for (int r = 1; r <= DocumentRows; ++r)
        db::execCached(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", "
                                      "\"SALE\", \"SALTOT\", \"ANTGAL\", \"COD\", \"NBKHSH\") VALUES (?, ?, ?, 'ITEM', 2, "
                                      "1000, 2000, ?, ?, 'W')"),
                       {Operator, r, (r * 3997) % items + 1,
                        r % 2 ? QStringLiteral(u"داروخانه") : QStringLiteral(u"داروخانه فرعي1"), QString::number(stay)});
    tx.commit();
}

inline hospital::SheetPostRequest sheetRequest(qint64 stay)
{
    hospital::SheetPostRequest request;
    request.operatorKey = Operator;
    request.sheetKind = QStringLiteral("A");
    request.place = QStringLiteral("W");
    request.stay = stay;
    request.date = QStringLiteral("1403/02/15");
    request.time = QStringLiteral("10:00:00");
    request.goods = Rials(20000);
    request.payable = Rials(20000);
    return request;
}

// The counter a sheet line's dispensing place moves: the pharmacy's or a sub-pharmacy's.
inline std::string dispensingColumn(const std::string &lineName)
{
    const std::string sub = "داروخانه فرعي";
    if (lineName.rfind(sub, 0) == 0 && lineName.size() > sub.size())
        return "DR" + lineName.substr(sub.size());
    return "SUPDRU";
}

// The bare sheet posting: the stay read and locked, the working lines, each line's stock (in
// item order, which locks the items in code order), the number, the sheet's number within
// the stay, the header, the posted lines with their snapshots (one insert), the working lines
// removed.
inline void bareSheet(BareConnection &c, const hospital::SheetPostRequest &request)
{
    const std::string op = request.operatorKey.toStdString(), date = request.date.toStdString(),
                      time = request.time.toStdString(), kind = request.sheetKind.toStdString();
    const std::string dash = hospital::markers::EmptyText;
    c.begin();
    std::vector<std::string> stay;
    c.run(std::string("SELECT \"NB\", \"NK\", \"N\", \"P\", \"R\", \"TB\", \"SB\", \"T\", \"TT\" FROM \"A\" WHERE \"COD\" = ?")
              + (c.postgres() ? " FOR UPDATE" : ""),
          {std::int64_t(request.stay)}, [&](const Row &r) {
              for (int i = 0; i < 9; ++i)
                  stay.emplace_back(r.text(i));
          });
    if (stay.empty() || stay[8] != dash)
        throw bench::BareError("the stay is not open");
    static const std::vector<std::string> copied{"RADEF",  "COD1",   "NAME1",  "NAME3",  "FORM",   "DOZ",    "FORM1",
                                                 "DOZ1",   "NAMBER", "SALE",   "SALTOT", "ANTGAL", "GROHKA", "ARTICL",
                                                 "TARKEB", "KHAREJ", "MARJOO", "TAKNOS", "AHKTELAF"};
    static const std::vector<std::string> stayColumns{"COD", "R", "NK", "N", "P", "NB", "TB", "SB", "NBKHSH"};
    struct Working {
        Params values; // the copied and stay columns, as read
        std::int64_t code;
        double quantity;
        std::string location;
        Snapshot stock;
    };
    std::vector<Working> rows;
    c.run("SELECT " + joined(copied) + ", " + joined(stayColumns)
              + " FROM \"hospital_AA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"",
          {op}, [&](const Row &r) {
              Working w{{}, r.integer(1), r.real(8), std::string(r.text(11)), {}};
              for (int i = 0; i < r.columns(); ++i)
                  w.values.push_back(r.isNull(i) ? Param() : Param(r.text(i)));
              rows.push_back(std::move(w));
          });
    if (rows.empty())
        throw bench::BareError("no working lines");
    std::vector<Working *> byItem;
    for (Working &w : rows)
        byItem.push_back(&w);
    std::stable_sort(byItem.begin(), byItem.end(), [](const Working *a, const Working *b) { return a->code < b->code; });
    for (Working *w : byItem)
        w->stock = moveStock(c, dispensingColumn(w->location), -w->quantity, w->code);
    const std::int64_t number = c.integer("UPDATE \"AAAAA\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\"");
    const std::string stayCode = std::to_string(request.stay);
    // The sheet's number within the stay follows the highest number given, archived sheets
    // included, or the count of sheets where that is more (as the program numbers them).
    const std::string sheetNumber = c.postgres()
        ? "CASE WHEN \"RNOSHK\" ~ '^[0-9]{1,15}$' THEN CAST(\"RNOSHK\" AS BIGINT) END"
        : "CASE WHEN \"RNOSHK\" <> '' AND \"RNOSHK\" NOT GLOB '*[^0-9]*' AND LENGTH(\"RNOSHK\") <= 15 "
          "THEN CAST(\"RNOSHK\" AS INTEGER) END";
    // Each highest number is one step down the sheets' number index; the live sheets are
    // counted only where one of them has no number.
    const std::string highest = "COALESCE((SELECT " + sheetNumber + " FROM \"%T\" WHERE \"COD\" = ? AND \"BB\" = ? AND "
                                + sheetNumber + " IS NOT NULL ORDER BY " + sheetNumber + " DESC LIMIT 1), 0)";
    const auto of = [&](const std::string &table) {
        std::string text = highest;
        text.replace(text.find("%T"), 2, table);
        return text;
    };
    std::int64_t sheet = 0;
    c.run(std::string("SELECT ") + (c.postgres() ? "GREATEST(" : "MAX(") + of("AA2") + ", " + of("ZAA2")
              + ", CASE WHEN EXISTS (SELECT 1 FROM \"AA2\" WHERE \"COD\" = ? AND \"BB\" = ? AND " + sheetNumber
              + " IS NULL) THEN (SELECT COUNT(*) FROM \"AA2\" WHERE \"COD\" = ? AND \"BB\" = ?) ELSE 0 END)",
          {stayCode, kind, stayCode, kind, stayCode, kind, stayCode, kind}, [&](const Row &r) { sheet = r.integer(0) + 1; });
    const std::string normal = hospital::markers::Normal;
    c.run("INSERT INTO \"AA2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", \"NUMEOP\", \"NBKHSH\", "
          "\"NB\", \"COD\", \"NK\", \"N\", \"P\", \"R\", \"TB\", \"SB\", \"T\", \"TT\", \"GHABEL\", \"HAGHFA\", \"JAMBAH\", "
          "\"TOZHAT\", \"BB\", \"RNOSHK\", \"AHKTELAF\", \"LEISTJ\", \"MARJOO\", \"TAKNOS\", \"ROWVER\") VALUES ("
              + marks(28) + ")",
          {number, std::to_string(number), date, "14030215", time, op, request.place.toStdString(), stay[0], stayCode,
           stay[1], stay[2], stay[3], stay[4], stay[5], stay[6], stay[7], dash, request.payable.toSqlValue().toLongLong(),
           0, request.goods.toSqlValue().toLongLong(), dash, kind, std::to_string(sheet), 0,
           std::string(hospital::markers::NotOnSideList), normal, normal, 1});
    // The snapshot columns of a posted line, as positions in counterColumns().
    static const std::vector<std::size_t> snapshot{4, 5, 6, 7, 8, 9, 10, 11, 0, 12, 13, 14};
    std::vector<std::string> snapshotNames;
    for (std::size_t i : snapshot)
        snapshotNames.push_back(counterColumns()[i]);
    const std::string saved = "INSERT INTO \"AA22\" (\"NUMFA\", \"TARIKH\", \"SAAT\", \"TARIK1\", \"BB\", \"T\", \"STAR\", "
                              + joined(copied) + ", " + joined(stayColumns) + ", " + joined(snapshotNames) + ", "
                              + joined(snapshotNames, "1") + ") VALUES "
                              + rowMarks(rows.size(), 7 + copied.size() + stayColumns.size() + 2 * snapshot.size());
    Params values;
    for (const Working &w : rows) {
        values.insert(values.end(), {number, date, time, "14030215", kind, stay[7], "*"});
        values.insert(values.end(), w.values.begin(), w.values.end());
        for (std::size_t i : snapshot)
            values.push_back(w.stock.before[i]);
        for (std::size_t i : snapshot)
            values.push_back(w.stock.after[i]);
    }
    c.run(saved, values);
    c.run("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

inline void sheetStep(benchmark::State &state, DataSet &data, bool bare, qint64 stay)
{
    const hospital::SheetPostRequest request = sheetRequest(stay);
    documentStep(
        state, data, bare, QStringLiteral("hospital_AA"), [stay](int items) { typeSheetLines(items, stay); },
        [&] { bareSheet(data.bare(), request); },
        [&] { return hospital::postHospitalSheet(request).outcome == hospital::PostOutcome::Posted; });
}

inline void hospitalSheetOfTenLines(benchmark::State &state, DataSet &data, bool bare)
{
    sheetStep(state, data, bare, benchStay());
}

// A long stay: a patient whose ward sheets already number in the thousands, so that a cost
// growing with the stay's sheets shows against the step above.
inline constexpr int LongStaySheets = 4000;

inline qint64 longStay()
{
    const QString open = QString::fromUtf8(hospital::markers::EmptyText);
    qint64 stay = db::scalar(QStringLiteral("SELECT MIN(\"COD\") FROM \"A\" WHERE \"TT\" = ? AND \"NK\" = 'LONG'"), {open})
                      .toLongLong();
    if (stay != 0)
        return stay;
    benchStay();
    db::Transaction tx;
    stay = db::insertReturningKey(QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"TB\", "
                                                 "\"SB\", \"TT\", \"ST\", \"STAR\") VALUES ('2', 'LONG', 'F', '121', '5', 'W', "
                                                 "'SS', '1402/01/10', '10:00:00', ?, '-', '*')"),
                                  QStringLiteral("COD"), {open});
    // Sheet keys far above those the bench's postings draw.
    for (int n = 1; n <= LongStaySheets; ++n)
        db::execCached(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"SHOMAR\", \"COD\", \"BB\", \"RNOSHK\", \"NBKHSH\", "
                                      "\"TT\") VALUES (?, ?, ?, 'A', ?, 'W', ?)"),
                       {qint64(900000000) + n, QString::number(900000000 + n), QString::number(stay), QString::number(n), open});
    tx.commit();
    db::exec(db::Database::dialect() == db::Dialect::PostgreSQL ? QStringLiteral("ANALYZE \"AA2\"")
                                                                : QStringLiteral("ANALYZE"));
    return stay;
}

inline void hospitalSheetOnALongStay(benchmark::State &state, DataSet &data, bool bare)
{
    sheetStep(state, data, bare, longStay());
}

} // namespace bench::steps
