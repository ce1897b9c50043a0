// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own steps side by side with the floor: statements written by hand on the
// engines' C APIs (sqlite3_*, libpq) doing the same reads and writes, in the same run on the
// same data (see bench/support/bench_data.h), on SQLite and, when TARVAN_TEST_PG names a
// server, on PostgreSQL. Each step runs as "<engine>/<items>/<step>/project" and ".../bare"
// in alternating rounds, so that a change in the machine's load weighs on both sides alike;
// the end of the run prints a Markdown table of the medians, their ratio and the statements
// each side sent. Under PostgreSQL four workstations (four processes) then save five-line
// prescriptions at once for five seconds.
//
//   bench_speed [--items=6000,60000,600000] [--program=path/to/tarvan] [benchmark flags]
//
// Without --items the item master holds 60,000 items. The start-up step starts the program
// itself (beside this one in the build folder, or --program) on the data set and times it
// to the painted sign-in window.
#include "bench/support/bare.h"
#include "bench/support/bench_data.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/step_tools.h"

#include "catalogue/item_search.h"
#include "catalogue/item_search_model.h"
#include "catalogue/stock_reports.h"
#include "db/item_vocabulary.h"
#include "db/process_heap.h"
#include "db/transaction.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/item_strip_list.h"
#include "dispensing/item_strip_search.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_save.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_posting.h"
#include "insurers/claim_file.h"
#include "insurers/transfer_selection.h"
#include "purchasing/registration.h"
#include "purchasing/transfer_registration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlRecord>

#include <algorithm>
#include <charconv>
#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

using namespace tarvan;
using namespace tarvan::dispensing;
using bench::BareConnection;
using bench::DataSet;
using bench::Param;
using bench::Params;
using bench::Row;
using bench::StatementCount;

namespace {

const QString Operator = QStringLiteral("BENCH");
const QString MissingBarcode = QStringLiteral("9990000000000");
QString programPath;

QString salePlan()
{
    return coverage_texts::ArmedForcesPlans.at(0);
}

// ---- data sets -----------------------------------------------------------------------------

std::map<std::pair<bool, int>, std::unique_ptr<DataSet>> dataSets;

DataSet *useData(benchmark::State &state, bool onServer, int items)
{
    if (onServer && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return nullptr;
    }
    try {
        std::unique_ptr<DataSet> &d = dataSets[{onServer, items}];
        if (!d)
            d = std::make_unique<DataSet>(onServer, items);
        else if (!d->current())
            d->use();
        return d.get();
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
    }
    return nullptr;
}

// Where the columns a step reads stand in the rows of the program's statement.
std::vector<int> positionsIn(const catalogue::Search &search, const QStringList &columns)
{
    const QSqlRecord record = db::exec(search.sql, search.params).record();
    std::vector<int> at;
    for (const QString &c : columns)
        at.push_back(record.indexOf(c));
    return at;
}

// ---- searches as you type: the first screen -------------------------------------------------

// The first page of the program's own statement, read through the C API, against the window's
// list model showing it.
void firstScreen(benchmark::State &state, DataSet &data, bool bare, const catalogue::Search &search,
                 const std::function<int()> &project)
{
    const int page = catalogue::SearchPageModel::DefaultPageSize;
    const std::string sql = (search.sql + QStringLiteral(" LIMIT ?")).toStdString();
    Params params = bench::paramsOf(search.params);
    params.push_back(page + 1);
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] { rows = bare ? std::min(bench::readWhole(data.bare(), sql, params, search.planForValues), page) : project(); });
        if (rows != page) {
            state.SkipWithError("the first screen is not full");
            break;
        }
    }
}

void stripOneLetter(benchmark::State &state, DataSet &data, bool bare)
{
    StripBoxes boxes;
    boxes.name1 = QStringLiteral("I");
    ItemStripList list([](const QString &) { return std::optional<QString>(); });
    // As the strip reads it: each reading's first page straight into the list.
    firstScreen(state, data, bare, fullStripSearch(boxes), [&] {
        brandNameSearch(boxes, [&](const catalogue::Search &search) {
            list.show(search);
            return list.rowCount() > 0;
        });
        return list.rowCount();
    });
}

void catalogueOneLetter(benchmark::State &state, DataSet &data, bool bare)
{
    catalogue::SearchBoxes boxes;
    boxes.name1 = QStringLiteral("I");
    catalogue::SearchPageModel model;
    firstScreen(state, data, bare, catalogue::combinedSearch(boxes), [&] {
        model.setSearch(catalogue::combinedSearch(boxes));
        return model.rowCount();
    });
}

// ---- the barcode at the counter --------------------------------------------------------------

// A scan in the dispensing strip: the strip's look-up among the items in use, shown in the
// strip's list (the row its current item comes from).
catalogue::Search scanSearch(const std::string &barcode)
{
    return stripBarcodeLookup(QString::fromStdString(barcode), items::inUse()).search;
}

// The columns of the strip's row a line is made from, where they stand in the row.
struct RowColumns {
    std::vector<int> at;
    explicit RowColumns(const catalogue::Search &search) : at(positionsIn(search, lineColumns())) {}
    static const QStringList &lineColumns()
    {
        static const QStringList columns{QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("ARTICL"),
                                         QStringLiteral("SALE1"), QStringLiteral("SALE")};
        return columns;
    }
};

// The item of a line as both sides hand it to the coverage and amounts rules.
struct ScannedItem {
    qint64 code = 0;
    QString name, condition, salePrice, secondPrice;
};

// The program's barcode statement through the C API, every column of its rows read as a
// list shows them; `item` takes the line's columns of the row found.
class BareBarcode
{
public:
    BareBarcode()
    {
        const catalogue::Search probe = scanSearch(MissingBarcode.toStdString());
        m_sql = probe.sql.toStdString();
        m_params = bench::paramsOf(probe.params);
        for (qsizetype i = 0; i < probe.params.size(); ++i)
            m_isCode.push_back(probe.params.at(i).toString() == MissingBarcode);
        m_columns = RowColumns(probe).at;
    }
    int look(BareConnection &c, const std::string &barcode, ScannedItem *item = nullptr)
    {
        for (std::size_t i = 0; i < m_params.size(); ++i)
            if (m_isCode[i])
                m_params[i] = Param(barcode);
        return c.run(m_sql, m_params, [&](const Row &r) {
            for (int i = 0; i < r.columns(); ++i)
                benchmark::DoNotOptimize(r.text(i).data());
            if (item) {
                const auto text = [&](int n) { return QString::fromUtf8(r.text(m_columns[std::size_t(n)])); };
                *item = {r.integer(m_columns[0]), text(1), text(2), text(3), text(4)};
            }
        });
    }

private:
    std::string m_sql;
    Params m_params;
    std::vector<bool> m_isCode;
    std::vector<int> m_columns;
};

void barcodeLookUp(benchmark::State &state, DataSet &data, bool bare, bool hit)
{
    BareBarcode bareBarcode;
    ItemStripList list([](const QString &) { return std::optional<QString>(); });
    int code = 1;
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        const std::string barcode = hit ? bench::barcodeOf(code) : MissingBarcode.toStdString();
        code = code % data.items() + 1;
        int found = 0;
        count([&] {
            if (bare) {
                found = bareBarcode.look(data.bare(), barcode);
                return;
            }
            list.show(scanSearch(barcode));
            found = list.rowCount();
        });
        if (found != (hit ? 1 : 0)) {
            state.SkipWithError("unexpected look-up result");
            break;
        }
    }
}

void barcodeHit(benchmark::State &state, DataSet &data, bool bare) { barcodeLookUp(state, data, bare, true); }
void barcodeMiss(benchmark::State &state, DataSet &data, bool bare) { barcodeLookUp(state, data, bare, false); }

LineRequest lineRequestFor(const ScannedItem &item)
{
    CoverageInput in;
    in.item.key = QString::number(item.code);
    in.item.name = item.name;
    in.item.condition = item.condition;
    in.item.salePrice = parseAmount(item.salePrice);
    in.item.secondPrice = parseAmount(item.secondPrice);
    in.saleType = salePlan();
    in.plan = PlanRow{Quantity::fromUnits(90), Quantity::fromUnits(10), {}};
    const CoverageDecision decision = decideCoverage(in);

    LineAmountsInput amounts;
    amounts.quantity = Quantity::fromUnits(2);
    amounts.saleType = salePlan();
    amounts.coverageState = decision.coverageState;
    amounts.unitPrice = decision.unitPrice;
    amounts.salePrice = in.item.salePrice;
    amounts.secondPrice = in.item.secondPrice;
    amounts.insurerBasisPrice = decision.insurerBasisPrice;
    amounts.organisationPercent = decision.organisationPercent;

    LineRequest request;
    request.operatorKey = Operator;
    request.itemKey = item.code;
    request.quantity = amounts.quantity;
    request.saleType = salePlan();
    request.coverageState = decision.coverageState;
    request.salePrice = in.item.salePrice;
    request.amounts = computeLineAmounts(amounts);
    request.repeatAllowed = QStringLiteral("T");
    return request;
}

// The line's columns of the strip's current row.
ScannedItem scannedItemOf(const ItemStripList &list, const std::vector<int> &at)
{
    const auto value = [&](std::size_t n) { return list.data(list.index(0, at[n])); };
    return {value(0).toLongLong(), value(1).toString(), value(2).toString(), value(3).toString(), value(4).toString()};
}

void clearWorkingLines()
{
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
}

// The bare scan: the look-up, the next line number, the line, the totals, in one transaction.
void bareScan(BareConnection &c, BareBarcode &look, const std::string &barcode)
{
    c.begin();
    ScannedItem item;
    if (look.look(c, barcode, &item) != 1)
        throw bench::BareError("barcode not found");
    // The same coverage and amounts the program computes.
    const LineRequest r = lineRequestFor(item);
    const std::string op = Operator.toStdString();
    const std::int64_t number =
        c.integer("SELECT COALESCE(MAX(\"RADEF\"), 0) + 1 FROM \"C\" WHERE \"OPRATO\" = ?", {op});
    double pharmacyStock = 0, totalStock = 0;
    c.run("SELECT \"SUPDRU\", \"SUPPLY\" FROM \"D\" WHERE \"COD1\" = ?", {std::int64_t(item.code)}, [&](const Row &row) {
        pharmacyStock = row.real(0);
        totalStock = row.real(1);
    });
    c.run("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\", "
          "\"NOEFRO\", \"SUPDRU\", \"SUPPLY\", \"OPRATO\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {number, std::int64_t(item.code), item.name.toStdString(), 2, r.amounts.unitPrice.value(),
           r.amounts.lineTotal.value(), r.amounts.organisationShare.value(), r.amounts.insuredShare.value(),
           salePlan().toStdString(), pharmacyStock, totalStock, op});
    c.run("SELECT \"SALTOT\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", \"ARTICL\" FROM \"C\" WHERE \"OPRATO\" = ? "
          "ORDER BY \"RADEF\"",
          {op}, [](const Row &row) { benchmark::DoNotOptimize(row.integer(0)); });
    c.commit();
}

void scanToRegisteredLine(benchmark::State &state, DataSet &data, bool bare)
{
    clearWorkingLines();
    BareBarcode bareBarcode;
    ItemStripList list([](const QString &) { return std::optional<QString>(); });
    const RowColumns columns(scanSearch(MissingBarcode.toStdString()));
    TotalsRequest totals;
    totals.saleType = salePlan();
    int code = 1;
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        const std::string barcode = bench::barcodeOf(code);
        code = code % data.items() + 1;
        try {
            count([&] {
                if (bare) {
                    bareScan(data.bare(), bareBarcode, barcode);
                    return;
                }
                list.show(scanSearch(barcode));
                if (list.rowCount() == 0)
                    throw bench::BareError("barcode not found");
                benchmark::DoNotOptimize(registerLine(lineRequestFor(scannedItemOf(list, columns.at)), totals));
            });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        // A prescription of a realistic few lines.
        if (code % 5 == 0) {
            state.PauseTiming();
            clearWorkingLines();
            state.ResumeTiming();
        }
    }
    clearWorkingLines();
}

// ---- the save of a prescription ---------------------------------------------------------------

int nextItem = 1;

void putFiveLines(const QString &operatorKey, int items)
{
    QVariantList params;
    QStringList rows;
    for (int line = 1; line <= 5; ++line) {
        rows << QStringLiteral("(?, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)");
        params << line << nextItem << salePlan() << operatorKey;
        nextItem = nextItem % items + 1;
    }
    db::execCached(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                  "\"ARTICL\", \"NOEFRO\", \"OPRATO\") VALUES ")
                       + rows.join(QStringLiteral(", ")),
                   params);
}

NewSaveRequest saveRequest(const QString &operatorKey)
{
    NewSaveRequest request;
    request.operatorKey = operatorKey;
    request.header.saleType = salePlan();
    request.header.date = QStringLiteral("1403/08/15");
    request.header.time = QStringLiteral("10:00:00");
    request.header.compactDate = QStringLiteral("14030815");
    request.header.payable = QStringLiteral("120000");
    return request;
}

// The bare save: the lines, one stock statement per line (in item order), the number, the
// header, the saved lines, the clean-up.
void bareSave(BareConnection &c, const NewSaveRequest &request)
{
    const std::string op = request.operatorKey.toStdString();
    c.begin();
    struct Line {
        std::int64_t code;
        double quantity;
    };
    std::vector<Line> lines;
    c.run("SELECT \"COD1\", \"NAMBER\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"", {op},
          [&](const Row &r) { lines.push_back({r.integer(0), r.real(1)}); });
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.code < b.code; });
    for (const Line &l : lines)
        c.run("UPDATE \"D\" SET \"SUPDRU\" = ROUND(\"SUPDRU\" - ?, 2), \"STODRU\" = ROUND(\"STODRU\" - ?, 2), "
              "\"SUPPLY\" = ROUND(\"SUPPLY\" - ?, 2) WHERE \"COD1\" = ? RETURNING \"SUPDRU\", \"STODRU\", \"SUPPLY\"",
              {l.quantity, l.quantity, l.quantity, l.code}, [](const Row &r) { benchmark::DoNotOptimize(r.real(0)); });
    const std::int64_t number = c.integer("UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\"");
    c.run("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"GHABEL\", \"DRYFT\", \"ROWVER\") "
          "VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
          {number, number, request.header.date.toStdString(), request.header.time.toStdString(),
           request.header.saleType.toStdString(), 120000, "-"});
    c.run("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\") "
          "SELECT CAST(? AS BIGINT), \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\" "
          "FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"",
          {number, op});
    c.run("DELETE FROM \"C\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

void saveOfFiveLines(benchmark::State &state, DataSet &data, bool bare)
{
    clearWorkingLines();
    const NewSaveRequest request = saveRequest(Operator);
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        state.PauseTiming();
        putFiveLines(Operator, data.items());
        state.ResumeTiming();
        QString refused;
        count([&] {
            if (bare) {
                bareSave(data.bare(), request);
                return;
            }
            const SaveResult result = saveNewPrescription(request);
            if (result.outcome != SaveOutcome::Saved)
                refused = result.message;
        });
        if (!refused.isEmpty()) {
            state.SkipWithError(qPrintable(refused));
            break;
        }
    }
}

// ---- purchase invoices and transfers of ten rows ----------------------------------------------

constexpr int DocumentRows = 10;

// The counters of an item, as a posting reads them back.
const std::vector<std::string> &counterColumns()
{
    static const std::vector<std::string> columns{"SUPDRU", "STO1", "STO2", "STO3", "DR1", "DR2", "DR3", "DR4",
                                                  "DR5",    "DR6",  "DR7",  "SUPSTO", "STODRU", "DRTOTA", "SUPPLY"};
    return columns;
}

std::string joined(const std::vector<std::string> &names, const std::string &prefix = {})
{
    std::string out;
    for (const std::string &n : names)
        out += (out.empty() ? "\"" : ", \"") + prefix + n + "\"";
    return out;
}

std::string marks(std::size_t n)
{
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

// The stock statement of one location: its counter and the totals it is part of, the item's
// counters after the change coming back with it. `location` is the counter's column.
std::string stockStatement(const std::string &location, const std::string &extraSets = {})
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
int stockTerms(const std::string &location)
{
    const bool store = location.rfind("STO", 0) == 0;
    return store ? 4 : location == "SUPDRU" ? 3 : 3;
}

std::string locationColumn(const std::string &lineName)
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

Snapshot moveStock(BareConnection &c, const std::string &location, double delta, std::int64_t code,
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

void addSnapshot(Params &values, const Snapshot &s)
{
    for (double v : s.before)
        values.push_back(v);
    for (double v : s.after)
        values.push_back(v);
}

void typePurchaseRows(int items)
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

purchasing::DocumentBoxes purchaseBoxes()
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
// prices (in item order), the saved rows with their snapshots, the ledger row, the working
// rows removed.
void barePurchase(BareConnection &c, const purchasing::DocumentBoxes &boxes)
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
                              + ", \"NUMFA\", \"SAAT\", \"TARIKH\", \"NUMEFR\") VALUES (" + marks(15 + 30 + 4) + ")";
    for (const Working &w : rows) {
        Params values{w.radef, w.code, w.name, w.name3, w.form, w.doz, w.form1, w.doz1, w.quantity, w.buy, w.buyTotal,
                      w.location, w.group, w.expiry.empty() ? std::string("00000000") : w.expiry, w.sale};
        addSnapshot(values, w.stock);
        values.insert(values.end(), {Param(number), Param(time), Param(date), Param(supplier)});
        c.run(saved, values);
    }
    c.run("INSERT INTO \"HESAAB\" (\"NUMFAM\", \"SHOMAR\", \"NUMEFR\", \"SAAT\", \"TARIKH\", \"JAMTOT\", \"BESTAN\", "
          "\"SABT\", \"NOEFAC\", \"NUMEOP\") VALUES (?, ?, ?, ?, ?, ?, ?, 'بلاتکليف', 'خريد', ?)",
          {reference, number, supplier, time, date, total, total, op});
    c.run("DELETE FROM \"FA\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

// A document step: its working rows typed (untimed), then registered by one side.
void documentStep(benchmark::State &state, DataSet &data, bool bare, const QString &workingTable,
                  void (*type)(int items), const std::function<void()> &bareSide, const std::function<bool()> &project)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable)), {Operator});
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

void purchaseOfTenRows(benchmark::State &state, DataSet &data, bool bare)
{
    const purchasing::DocumentBoxes boxes = purchaseBoxes();
    documentStep(
        state, data, bare, QStringLiteral("FA"), typePurchaseRows, [&] { barePurchase(data.bare(), boxes); },
        [&] { return purchasing::registerDocument(purchasing::Family::Purchase, boxes).registered; });
}

void typeTransferRows(int items)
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
// the destination step, the working rows removed.
void bareTransfer(BareConnection &c, const purchasing::TransferHeader &header)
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
                              + joined(counterColumns()) + ", " + joined(counterColumns(), "1") + ") VALUES ("
                              + marks(13 + 30) + ")";
    for (const Working &w : rows) {
        Params values{number, w.radef, w.code, w.name, w.name3, w.form, w.doz, w.form1, w.doz1, w.group, w.quantity,
                      w.from, w.to};
        addSnapshot(values, w.last);
        c.run(saved, values);
    }
    c.run("DELETE FROM \"M\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

void transferOfTenRows(benchmark::State &state, DataSet &data, bool bare)
{
    const purchasing::TransferHeader header{Operator, QString(), QStringLiteral("1403/08/15"), QStringLiteral("14030815"),
                                            QStringLiteral("10:00:00"), QString()};
    documentStep(
        state, data, bare, QStringLiteral("M"), typeTransferRows, [&] { bareTransfer(data.bare(), header); },
        [&] { return purchasing::registerTransfer(header).registered; });
}

// ---- hospital sheets of ten lines ---------------------------------------------------------------

// The open stay every sheet is posted to, made once per data set (untimed).
qint64 benchStay()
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
void typeSheetLines(int items, qint64 stay)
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

hospital::SheetPostRequest sheetRequest(qint64 stay)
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
std::string dispensingColumn(const std::string &lineName)
{
    const std::string sub = "داروخانه فرعي";
    if (lineName.rfind(sub, 0) == 0 && lineName.size() > sub.size())
        return "DR" + lineName.substr(sub.size());
    return "SUPDRU";
}

// The bare sheet posting: the stay read and locked, the working lines, each line's stock (in
// item order, which locks the items in code order), the number, the sheet's number within
// the stay, the header, the posted lines with their snapshots, the working lines removed.
void bareSheet(BareConnection &c, const hospital::SheetPostRequest &request)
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
    const std::int64_t sheet =
        c.integer("SELECT COUNT(*) FROM \"AA2\" WHERE \"COD\" = ? AND \"BB\" = ?", {stayCode, kind}) + 1;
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
                              + joined(snapshotNames, "1") + ") VALUES ("
                              + marks(7 + copied.size() + stayColumns.size() + 2 * snapshot.size()) + ")";
    for (const Working &w : rows) {
        Params values{number, date, time, "14030215", kind, stay[7], "*"};
        values.insert(values.end(), w.values.begin(), w.values.end());
        for (std::size_t i : snapshot)
            values.push_back(w.stock.before[i]);
        for (std::size_t i : snapshot)
            values.push_back(w.stock.after[i]);
        c.run(saved, values);
    }
    c.run("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

void hospitalSheetOfTenLines(benchmark::State &state, DataSet &data, bool bare)
{
    const hospital::SheetPostRequest request = sheetRequest(benchStay());
    documentStep(
        state, data, bare, QStringLiteral("hospital_AA"), [](int items) { typeSheetLines(items, benchStay()); },
        [&] { bareSheet(data.bare(), request); },
        [&] { return hospital::postHospitalSheet(request).outcome == hospital::PostOutcome::Posted; });
}

// ---- reports ------------------------------------------------------------------------------

// The stock report over the whole item list (the catalogue listing every item), as the
// panel's F2 prints it: the header, then the columns its template prints of every item.
void stockReport(benchmark::State &state, DataSet &data, bool bare)
{
    const std::string op = Operator.toStdString();
    const QStringList columns =
        catalogue::stockListColumnsFor(catalogue::stockReportRequest(QStringLiteral("T"), {}, false, false));
    std::string selected;
    std::vector<bool> text;
    for (const QString &c : columns) {
        selected += (selected.empty() ? "\"" : ", \"") + c.toStdString() + "\"";
        text.push_back(c == QLatin1String("NAME1") || c == QLatin1String("FORM") || c == QLatin1String("DOZ")
                       || c == QLatin1String("GROHKA") || c == QLatin1String("BARCOD1"));
    }
    const std::string sql = "SELECT " + selected + " FROM \"D\" ORDER BY \"COD1\"";
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] {
            if (bare) {
                BareConnection &c = data.bare();
                c.begin();
                c.run("DELETE FROM \"DPRIN1\" WHERE \"OPRATO\" = ?", {op});
                c.run("INSERT INTO \"DPRIN1\" (\"NBE\", \"TAREHG\", \"GROHKA\", \"OPRATO\") VALUES (?, ?, ?, ?)",
                      {"داروخانه", "1403/08/15", "همه", op});
                c.commit();
                struct Printed {
                    std::array<std::string, 6> texts;
                    std::array<double, 16> figures;
                };
                std::vector<Printed> printed;
                rows = c.run(sql, {}, [&](const Row &r) {
                    Printed p;
                    std::size_t t = 0, f = 0;
                    for (int i = 0; i < r.columns(); ++i) {
                        if (text[std::size_t(i)])
                            p.texts[t++] = r.text(i);
                        else
                            p.figures[f++] = r.real(i);
                    }
                    printed.push_back(std::move(p));
                });
                c.run("SELECT * FROM \"DPRIN1\" WHERE \"OPRATO\" = ?", {op});
                return;
            }
            catalogue::writeStockReportHeader(QStringLiteral("داروخانه"), QStringLiteral("1403/08/15"),
                                              QStringLiteral("همه"), Operator);
            const reporting::ReportTable printed =
                catalogue::stockListRows(catalogue::allItems(), QStringLiteral("RadioButton4"), columns);
            rows = int(printed.size());
            benchmark::DoNotOptimize(db::exec(QStringLiteral("SELECT * FROM \"DPRIN1\" WHERE \"OPRATO\" = ?"), {Operator}).next());
        });
        if (rows != data.items()) {
            state.SkipWithError("the report does not list every item");
            break;
        }
    }
}

// Appends pieces of text and whole numbers to a file being written, without temporaries.
class Text
{
public:
    explicit Text(std::string &out) : m_out(out) {}
    Text &operator<<(std::string_view piece)
    {
        m_out.append(piece);
        return *this;
    }
    Text &operator<<(std::int64_t n)
    {
        char buffer[24];
        m_out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
        return *this;
    }

private:
    std::string &m_out;
};

// The claim file of one month (20,000 prescriptions with their 100,000 lines): the bare side
// reads the same rows in the same few statements and writes the same tags.
std::string bareClaimFile(BareConnection &c)
{
    const std::string plan = bench::utf8(bench::claimPlan()), twin = plan + "*";
    const std::string from = bench::ClaimFrom.toStdString(), to = bench::ClaimTo.toStdString();
    const Params selection{from, to, plan, twin};
    const std::string where = "\"TARIWW\" >= ? AND \"TARIWW\" <= ? AND \"NOEFRO\" IN (?, ?)";
    const std::int64_t threshold = c.integer("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1");
    // Patients: the first row by key of each number.
    std::unordered_map<std::string, std::pair<std::int64_t, std::string>> births;
    c.run("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE lower(substr(\"FORM1\", 1, 10)) IN "
          "(SELECT lower(substr(\"NUMBEM\", 1, 10)) FROM \"C2\" WHERE " + where + ")",
          selection, [&](const Row &r) {
              auto [it, added] = births.try_emplace(std::string(r.text(1)), r.integer(0), std::string(r.text(2)));
              if (!added && r.integer(0) < it->second.first)
                  it->second = {r.integer(0), std::string(r.text(2))};
          });
    // The prescriptions with their insured lines, in the file's order.
    Params params = selection;
    params.push_back("غيربيمه اي");
    std::string body;
    Text out(body);
    std::int64_t sequence = 0, current = 0, fee = 0;
    const auto close = [&] {
        out << "<MH><MG>" << (fee < threshold ? "66668" : "66669") << "</MG><MD>1</MD><MR>1</MR><MP>" << fee
            << "</MP><MI>" << fee * 90 / 100 << "</MI><MS>" << fee * 10 / 100 << "</MS></MH>\r\n</BY>\r\n</X>\r\n";
    };
    // PostgreSQL reads each prescription's lines by the lines' index, as the program has it do.
    const std::string prescriptions = "(SELECT \"PRIMAR\", \"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", "
                                      "\"TARIAT\", \"NUMBEM\", \"NUMSAF\", \"NUNZAM\", \"JAMBEM\", \"SAHMBE\", \"SAHMSA\", "
                                      "\"HAGHFA\" FROM \"C2\" WHERE " + where + ") p";
    const std::string joined =
        c.postgres() ? prescriptions + " LEFT JOIN LATERAL (SELECT l.\"PRIMAR\", l.\"RADEF\", l.\"COD1\", d.\"COD5\", "
                                       "l.\"TAGHAZ\", l.\"NAMBER\", l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\" FROM \"C22\" l "
                                       "LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\" WHERE l.\"NUMFA\" = p.\"NUMFA\" "
                                       "AND l.\"ARTICL\" <> ? ORDER BY l.\"RADEF\", l.\"PRIMAR\") l ON TRUE"
                     : prescriptions + " LEFT JOIN \"C22\" l ON l.\"NUMFA\" = p.\"NUMFA\" AND l.\"ARTICL\" <> ? "
                                       "LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\"";
    c.run("SELECT p.\"NUMFA\", p.\"TARIWW\", p.\"TARIK1\", p.\"TARIAT\", p.\"NUMBEM\", p.\"NUMSAF\", p.\"NUNZAM\", "
          "p.\"JAMBEM\", p.\"SAHMBE\", p.\"SAHMSA\", p.\"HAGHFA\", l.\"PRIMAR\", l.\"COD1\", "
              + std::string(c.postgres() ? "l" : "d") + ".\"COD5\", l.\"TAGHAZ\", l.\"NAMBER\", l.\"SALTOT\", "
              "l.\"SAHMSA\", l.\"SAHMBE\" FROM " + joined + " ORDER BY p.\"TARIWW\", p.\"SHOMAR\", p.\"NUMFA\", "
              "p.\"NOEFRO\", p.\"PRIMAR\", l.\"RADEF\", l.\"PRIMAR\"",
          params, [&](const Row &r) {
              if (sequence == 0 || r.integer(0) != current) {
                  if (sequence > 0)
                      close();
                  current = r.integer(0);
                  fee = r.integer(10);
                  const auto birth = births.find(std::string(r.text(4)));
                  const std::string_view council = r.text(6);
                  out << "<X>\r\n<PH>\r\n<SQ>" << ++sequence << "</SQ><ND>" << r.text(1) << "</ND><RD>" << r.text(2)
                      << "</RD><VD>" << r.text(3) << "</VD><BD>";
                  if (birth != births.end() && birth->second.second.size() >= 10) {
                      const std::string_view d = birth->second.second;
                      out << d.substr(0, 4) << d.substr(5, 2) << d.substr(8, 2);
                  }
                  out << "</BD><PT>21</PT><SN>" << r.text(4) << "</SN><RN>" << r.text(5) << "</RN><PC>90"
                      << council.substr(std::min(council.size(), std::size_t(3))) << "</PC><PP>" << r.integer(7) + fee
                      << "</PP><PS>" << r.integer(8) + fee * 10 / 100 << "</PS><IS>" << r.integer(9) + fee * 90 / 100
                      << "</IS>\r\n</PH>\r\n<BY>\r\n";
              }
              if (r.isNull(11))
                  return;
              out << "<MH><MG>" << r.text(13) << "</MG><MD>" << r.integer(14) << "</MD><MR>" << r.integer(15)
                  << "</MR><MP>" << r.integer(16) << "</MP><MI>" << r.integer(17) << "</MI><MS>" << r.integer(18)
                  << "</MS></MH>\r\n";
          });
    if (sequence > 0)
        close();
    std::string file;
    file.reserve(body.size() + 200);
    Text(file) << "<Y>\r\n\r\n<HR>\r\n\r\n<DC>12345</DC>\r\n\r\n<CR>T00N00</CR>\r\n\r\n<RC>" << sequence
               << "</RC>\r\n\r\n<FD>" << from << "</FD>\r\n\r\n<TD>" << to << "</TD>\r\n\r\n</HR>\r\n" << body
               << "</Y>\r\n\r\n";
    return file;
}

void claimFileOfAMonth(benchmark::State &state, DataSet &data, bool bare)
{
    insurers::ClaimFileRequest request;
    request.plan = {bench::claimPlan(), QStringLiteral("12345"), QStringLiteral("CLAIM"), QStringLiteral("T00N00"),
                    QStringLiteral("مشترک"), QStringLiteral("21"), QStringLiteral("90"), QStringLiteral("10")};
    request.selection = {bench::ClaimFrom, bench::ClaimTo, bench::claimPlan()};
    const int expected = bench::SavedPrescriptions / bench::Months;
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        qsizetype bytes = 0;
        int prescriptions = 0;
        count([&] {
            if (bare) {
                const std::string file = bareClaimFile(data.bare());
                bytes = qsizetype(file.size());
                prescriptions = expected;
                return;
            }
            const insurers::ClaimFile file = insurers::buildClaimFile(request);
            bytes = file.ok() ? file.bytes.size() : 0;
            prescriptions = file.prescriptions;
        });
        if (bytes == 0 || prescriptions != expected) {
            state.SkipWithError("the claim file was not built");
            break;
        }
    }
}

// ---- prescription transfer -----------------------------------------------------------------

// The transfer's selection of one day, 08:00:00 to 12:00:00: every insured prescription of
// the listed plans, none of whose insured items lacks a generic code.
void transferSelectionOfADay(benchmark::State &state, DataSet &data, bool bare)
{
    const QString day = QStringLiteral("14030701");
    int expected = 0;
    for (int n = 1; n <= bench::SavedPrescriptions; ++n)
        expected += bench::visitDayOf(n) == day.toStdString() ? 1 : 0;
    std::string bareSql = "SELECT \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"NUMBEM\", \"TARIW1\", "
                          "\"NUMSAF\", \"NUNZAM\", \"TAKHAS\", \"JAMBEM\", \"HAGHFA\", \"SAHMBE\" FROM \"C2\" "
                          "WHERE \"TARIK1\" >= ? AND \"TARIK1\" <= ? AND \"SAATSA\" >= ? AND \"SAATSA\" <= ? AND (";
    bench::Params params{day.toStdString(), day.toStdString(), "08:00:00", "12:00:00"};
    for (const insurers::TransferPlan &plan : insurers::transferPlans()) {
        bareSql += params.size() > 4 ? " OR \"NOEFRO\" LIKE ?" : "\"NOEFRO\" LIKE ?";
        params.emplace_back(plan.name.toStdString() + "%");
    }
    bareSql += ") AND NOT EXISTS (SELECT 1 FROM \"C22\" JOIN \"D\" ON \"C22\".\"COD1\" = \"D\".\"COD1\" "
               "WHERE \"C22\".\"NUMFA\" = \"C2\".\"NUMFA\" AND REPLACE(TRIM(\"D\".\"COD5\"), '0', '') = '' "
               "AND \"D\".\"ARTICL\" <> ?) ORDER BY \"TARIK1\", \"SAATSA\", \"NUMFA\"";
    params.emplace_back("غيربيمه اي");
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] {
            if (bare) {
                rows = data.bare().run(bareSql, params, [](const bench::Row &row) {
                    for (int c = 0; c < row.columns(); ++c)
                        benchmark::DoNotOptimize(row.text(c));
                });
                return;
            }
            rows = int(insurers::selectTransferPrescriptions({day, day, QStringLiteral("08:00:00"),
                                                              QStringLiteral("12:00:00")})
                           .heads.size());
        });
        if (rows != expected) {
            state.SkipWithError("unexpected selection");
            break;
        }
    }
}

// ---- start-up --------------------------------------------------------------------------------

// The program started on the data set, timed from its start to its painted sign-in window
// (which the program writes to its log when asked to).
void loginWindowPainted(benchmark::State &state, DataSet &data, bool)
{
    if (!QFile::exists(programPath)) {
        state.SkipWithError("the program is not built (--program=...)");
        return;
    }
    QTemporaryDir home;
    const QString ini = home.filePath(QStringLiteral("tarvan.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        const db::ConnectionSettings &c = data.settings();
        if (c.dialect == db::Dialect::SQLite) {
            s.setValue(QStringLiteral("database/path"), c.sqlitePath);
        } else {
            s.setValue(QStringLiteral("database/driver"), QStringLiteral("postgresql"));
            s.setValue(QStringLiteral("database/host"), c.host);
            s.setValue(QStringLiteral("database/port"), c.port);
            s.setValue(QStringLiteral("database/name"), c.databaseName);
            s.setValue(QStringLiteral("database/user"), c.user);
            s.setValue(QStringLiteral("database/schema"), c.schema);
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVAN_SETTINGS"), ini);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvan.startup.info=true"));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        program.start(programPath, {});
        QByteArray log;
        bool painted = false;
        QDeadlineTimer deadline(30000);
        while (!painted && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(20);
            log += program.readAllStandardError();
            painted = log.contains("TForm8 painted");
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        program.kill();
        program.waitForFinished(5000);
        if (!painted) {
            state.SkipWithError(("no sign-in window: " + log.right(400).toStdString()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// ---- four workstations -------------------------------------------------------------------

// A child process: one workstation saving five-line prescriptions for `seconds`.
int workstation(const QStringList &args)
{
    db::ConnectionSettings settings = db::ConnectionSettings::fromPostgresDescription(args.value(0));
    settings.schema = args.value(1);
    const int seconds = args.value(2).toInt();
    const QString operatorKey = args.value(3);
    nextItem = args.value(4).toInt();
    const int items = args.value(5).toInt();
    db::Database::open(settings);
    const NewSaveRequest request = saveRequest(operatorKey);
    int saved = 0;
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        putFiveLines(operatorKey, items);
        if (saveNewPrescription(request).outcome != SaveOutcome::Saved)
            return 1;
        ++saved;
    }
    std::printf("%d\n", saved);
    db::Database::close();
    return 0;
}

void fourWorkstations(int items)
{
    if (qEnvironmentVariableIsEmpty("TARVAN_TEST_PG"))
        return;
    std::unique_ptr<DataSet> &data = dataSets[{true, items}];
    if (!data)
        data = std::make_unique<DataSet>(true, items);
    constexpr int Seconds = 5;
    QList<QProcess *> children;
    for (int i = 0; i < 4; ++i) {
        auto *p = new QProcess;
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--workstation"), qEnvironmentVariable("TARVAN_TEST_PG"), data->settings().schema,
                  QString::number(Seconds), QStringLiteral("WS%1").arg(i + 1), QString::number(1 + i * (items / 4)),
                  QString::number(items)});
        children << p;
    }
    int total = 0;
    bool ok = true;
    for (QProcess *p : std::as_const(children)) {
        p->waitForFinished(120000);
        ok = ok && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        total += QString::fromLatin1(p->readAllStandardOutput()).trimmed().toInt();
        delete p;
    }
    std::printf("\nfour workstations saving at once on PostgreSQL (%d items): %s%.0f prescriptions per second "
                "(%d in %d s)\n",
                items, ok ? "" : "(a workstation failed) ", double(total) / Seconds, total, Seconds);
    std::fflush(stdout);
}

// ---- registration --------------------------------------------------------------------------

using Step = void (*)(benchmark::State &, DataSet &, bool bare);

struct StepKind {
    const char *name;
    Step step;
    int rounds;
    bool hasBare;
};

void registerAll(const std::vector<int> &sizes)
{
    const StepKind steps[] = {
        {"strip_one_letter_first_screen", stripOneLetter, 15, true},
        {"catalogue_one_letter_first_screen", catalogueOneLetter, 15, true},
        {"barcode_look_up_hit", barcodeHit, 15, true},
        {"barcode_look_up_miss", barcodeMiss, 15, true},
        {"scan_to_registered_line", scanToRegisteredLine, 15, true},
        {"save_of_five_lines", saveOfFiveLines, 15, true},
        {"purchase_invoice_of_ten_rows", purchaseOfTenRows, 15, true},
        {"transfer_of_ten_rows", transferOfTenRows, 15, true},
        {"hospital_sheet_of_ten_lines", hospitalSheetOfTenLines, 15, true},
        {"stock_report", stockReport, 5, true},
        {"claim_file_of_a_month", claimFileOfAMonth, 5, true},
        {"transfer_selection_of_a_day", transferSelectionOfADay, 15, true},
        {"login_window_painted", loginWindowPainted, 5, false},
    };
    for (const int items : sizes) {
        for (const bool onServer : {false, true}) {
            for (const StepKind &kind : steps) {
                for (int round = 0; round < kind.rounds; ++round) {
                    for (const bool bare : {false, true}) {
                        if (bare && !kind.hasBare)
                            continue;
                        const std::string name = std::string(onServer ? "postgresql/" : "sqlite/") + std::to_string(items)
                                                 + "/" + kind.name + (bare ? "/bare" : "/project");
                        auto *b = benchmark::RegisterBenchmark(
                            name.c_str(), [step = kind.step, onServer, items, bare](benchmark::State &s) {
                                if (DataSet *data = useData(s, onServer, items))
                                    step(s, *data, bare);
                            });
                        b->Unit(benchmark::kMillisecond);
                        if (kind.hasBare)
                            b->MinTime(0.05);
                        else
                            b->Iterations(1)->UseManualTime();
                    }
                }
            }
        }
    }
}

// Takes this program's own options out of the arguments Google Benchmark reads.
std::vector<int> takeOptions(int &argc, char **argv)
{
    std::vector<int> sizes;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--items="))) {
            for (const QString &n : arg.mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts))
                sizes.push_back(n.toInt());
        } else if (arg.startsWith(QLatin1String("--program="))) {
            programPath = arg.mid(10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (sizes.empty())
        sizes.push_back(60000);
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    tarvan::db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--workstation") == 0)
        return workstation(app.arguments().mid(2));
    const std::vector<int> sizes = takeOptions(argc, argv);
    if (programPath.isEmpty())
        programPath = QCoreApplication::applicationDirPath() + QStringLiteral("/../tarvan");
    registerAll(sizes);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (std::find(sizes.begin(), sizes.end(), 60000) != sizes.end())
        fourWorkstations(60000);
    benchmark::Shutdown();
    dataSets.clear();
    return 0;
}
