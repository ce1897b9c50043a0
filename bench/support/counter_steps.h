// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed comparison's steps at the counter: the first screen of a search as the operator
// types, a barcode look-up, a scan to a registered line and the save of a prescription.
#include "bench/support/speed_common.h"

#include "catalogue/item_reader.h"
#include "catalogue/item_search_model.h"
#include "dispensing/coverage_strip_values.h"
#include "dispensing/item_strip_list.h"
#include "dispensing/item_strip_search.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_save.h"

#include <algorithm>

namespace bench::steps {

// ---- searches as you type: the first screen -------------------------------------------------

// The first page of the program's own statement (as the list asks for it: bounded to the page
// and one row more), read through the C API, against the window's list model showing it.
inline void firstScreen(benchmark::State &state, DataSet &data, bool bare, const catalogue::Search &search,
                        const std::function<int()> &project)
{
    const int page = catalogue::SearchPageModel::DefaultPageSize;
    const catalogue::Search first = catalogue::pageOf(search, 0, page);
    const std::string sql = first.sql.toStdString();
    const Params params = bench::paramsOf(first.params);
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        int rows = 0;
        count([&] {
            rows = bare ? std::min(bench::readWhole(data.bare(), sql, params, search.planForValues), page) : project();
        });
        if (rows != page) {
            state.SkipWithError("the first screen is not full");
            break;
        }
    }
}

inline void stripOneLetter(benchmark::State &state, DataSet &data, bool bare)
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

inline void catalogueOneLetter(benchmark::State &state, DataSet &data, bool bare)
{
    catalogue::SearchBoxes boxes;
    boxes.name1 = QStringLiteral("I");
    catalogue::SearchPageModel model;
    firstScreen(state, data, bare, catalogue::combinedSearch(boxes), [&] {
        model.setSearch(catalogue::combinedSearch(boxes));
        return model.rowCount();
    });
}

// ---- an item made current in the strip ---------------------------------------------------------

// The bare load of an item's details: the item's line columns with its health-services list
// row in one statement, its exception rows of the strip's four plans in another.
inline void bareItemDetails(BareConnection &c, std::int64_t code)
{
    static const std::string item =
        "SELECT " + catalogue::selectListOf(catalogue::ItemView::Line).toStdString()
        + ", \"A\".\"A1\", \"A\".\"A2\", \"A\".\"A3\", \"A\".\"A4\" FROM \"D\" LEFT JOIN (SELECT \"NAME3\" AS \"LISTKEY\", "
          "\"FORM\" AS \"A1\", \"SALTOT\" AS \"A2\", \"DR2\" AS \"A3\", \"DR1\" AS \"A4\" FROM \"AA\") AS \"A\" "
          "ON \"A\".\"LISTKEY\" = \"D\".\"COD5\" WHERE \"D\".\"COD1\" = ? LIMIT 1";
    static const std::string exceptions =
        "SELECT \"SALE1\", \"TAKHAS\", \"PRODUC\", \"NUMEBE\" FROM \"CKHARG\" WHERE \"COD1\" = ? "
        "AND \"NUMEBE\" IN (?, ?, ?, ?) ORDER BY \"PRIMAR\"";
    if (bench::readWhole(c, item, {code}) != 1)
        throw bench::BareError("item not found");
    using namespace coverage_texts;
    bench::readWhole(c, exceptions,
                     {code, SaleTypeSocialNormal.toStdString(), PriceListPlans.at(0).toStdString(),
                      ArmedForcesPlans.at(0).toStdString(), ArmedForcesPlans.at(1).toStdString()});
}

// An item typed into the strip made current: the line fields, the prescribing ceiling and
// the coverage strip read, as the dispensing window reads them.
inline void itemDetails(benchmark::State &state, DataSet &data, bool bare)
{
    int code = 1;
    StatementCount count(state, data, bare);
    for (auto _ : state) {
        const int item = code;
        code = code % data.items() + 1;
        try {
            count([&] {
                if (bare)
                    bareItemDetails(data.bare(), item);
                else if (!dispensing::currentItemDetails(item).item)
                    throw bench::BareError("item not found");
            });
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

// ---- the barcode at the counter --------------------------------------------------------------

// A scan in the dispensing strip: the strip's look-up among the items in use, shown in the
// strip's list (the row its current item comes from).
inline catalogue::Search scanSearch(const std::string &barcode)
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

inline void barcodeLookUp(benchmark::State &state, DataSet &data, bool bare, bool hit)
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

inline void barcodeHit(benchmark::State &state, DataSet &data, bool bare) { barcodeLookUp(state, data, bare, true); }
inline void barcodeMiss(benchmark::State &state, DataSet &data, bool bare) { barcodeLookUp(state, data, bare, false); }

inline LineRequest lineRequestFor(const ScannedItem &item)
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
inline ScannedItem scannedItemOf(const ItemStripList &list, const std::vector<int> &at)
{
    const auto value = [&](std::size_t n) { return list.data(list.index(0, at[n])); };
    return {value(0).toLongLong(), value(1).toString(), value(2).toString(), value(3).toString(), value(4).toString()};
}

inline void clearWorkingLines()
{
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
}

// The settings the totals after a line are worked out from: the fee tables' first rows and
// the sale type's plan row, in one statement (each table joined by its first row).
inline const std::string &bareSettingsStatement(bool postgres)
{
    static const auto statement = [](bool onServer) {
        const std::vector<std::pair<std::string, std::vector<std::string>>> tables{
            {"CHAGHF",
             {"MEGHDA", "KAMTAR", "BESHTA", "1MEGHD", "1KAMTA", "1BESHT", "KAMTARKHAS", "BESHTAKHAS", "1KAMTAKHAS",
              "HAGHT", "CAHGFN", "CAFOTC", "OTC", "DRGSTO"}},
            {"insurers_AAA", {"DR1", "DR2"}},
            {"BARCOD1", {"B3", "B6", "B9", "B12", "B15", "B18", "B21", "B24", "B27", "B30", "B33", "B36", "B39"}},
            {"CNOEFR", {"PRDAHK", "S1"}}};
        std::string selected, joins;
        for (std::size_t n = 0; n < tables.size(); ++n) {
            const auto &[table, columns] = tables[n];
            const std::string alias = "T" + std::to_string(n);
            const std::string where = table == "CNOEFR" ? " WHERE \"NOF\" = ? ORDER BY \"COD\"" : "";
            std::string listed;
            for (const std::string &c : columns) {
                selected += (selected.empty() ? "" : ", ") + alias + ".\"" + c + "\"";
                listed += (listed.empty() ? "\"" : ", \"") + c + "\"";
            }
            if (onServer)
                joins += " LEFT JOIN (SELECT " + listed + " FROM \"" + table + "\"" + where + " LIMIT 1) AS "
                         + alias + " ON 1 = 1";
            else
                joins += " LEFT JOIN \"" + table + "\" AS " + alias + " ON " + alias + ".rowid = (SELECT "
                         + (where.empty() ? "MIN(rowid) FROM \"" + table + "\""
                                          : "rowid FROM \"" + table + "\"" + where + " LIMIT 1")
                         + ")";
        }
        return "SELECT " + selected + " FROM (SELECT 1 AS \"K\") AS \"ONE\"" + joins;
    };
    static const std::string statements[] = {statement(false), statement(true)};
    return statements[postgres ? 1 : 0];
}

// The bare scan: the look-up; the line, with its number after the operator's last and the
// item's stock taken in the same insert; the lines and settings the totals are worked out
// from; in one transaction.
inline void bareScan(BareConnection &c, BareBarcode &look, const std::string &barcode)
{
    c.begin();
    ScannedItem item;
    if (look.look(c, barcode, &item) != 1)
        throw bench::BareError("barcode not found");
    // The same coverage and amounts the program computes.
    const LineRequest r = lineRequestFor(item);
    const std::string op = Operator.toStdString();
    c.run("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\", "
          "\"NOEFRO\", \"SUPDRU\", \"SUPPLY\", \"OPRATO\") "
          "SELECT COALESCE((SELECT MAX(\"RADEF\") FROM \"C\" WHERE \"OPRATO\" = ?), 0) + 1, \"COD1\", ?, ?, ?, ?, ?, ?, ?, "
          "\"SUPDRU\", \"SUPPLY\", ? FROM \"D\" WHERE \"COD1\" = ?",
          {op, item.name.toStdString(), 2, r.amounts.unitPrice.value(), r.amounts.lineTotal.value(),
           r.amounts.organisationShare.value(), r.amounts.insuredShare.value(), salePlan().toStdString(), op,
           std::int64_t(item.code)});
    c.run("SELECT \"SALTOT\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", \"ARTICL\" FROM \"C\" WHERE \"OPRATO\" = ? "
          "ORDER BY \"RADEF\"",
          {op}, [](const Row &row) { benchmark::DoNotOptimize(row.integer(0)); });
    c.run(bareSettingsStatement(c.postgres()), {salePlan().toStdString()}, [](const Row &row) {
        for (int i = 0; i < row.columns(); ++i)
            benchmark::DoNotOptimize(row.text(i).data());
    });
    c.commit();
}

inline void scanToRegisteredLine(benchmark::State &state, DataSet &data, bool bare)
{
    startRoundOn(QStringLiteral("C"), Operator);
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

inline int nextItem = 1;

inline void putFiveLines(const QString &operatorKey, int items)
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

inline NewSaveRequest saveRequest(const QString &operatorKey)
{
    NewSaveRequest request;
    request.operatorKey = operatorKey;
    request.header.saleType = salePlan();
    request.header.date = QStringLiteral("1403/08/15");
    request.header.time = QStringLiteral("10:00:00");
    request.header.compactDate = QStringLiteral("14030815");
    request.header.payable = Rials(120000);
    return request;
}

// The bare save: the lines, one stock statement per line (in item order), the number, the
// header, the saved lines, the clean-up. On PostgreSQL the number is drawn by the header's
// insert and the working lines are deleted by the insert of the saved lines (statements
// that change rows inside WITH), which SQLite cannot do.
inline void bareSave(BareConnection &c, const NewSaveRequest &request)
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
    const Params header{request.header.date.toStdString(), request.header.time.toStdString(),
                        request.header.saleType.toStdString(), 120000, "-"};
    if (c.postgres()) {
        const std::int64_t number = c.integer(
            "WITH \"N\" AS (UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\") "
            "INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"GHABEL\", \"DRYFT\", \"ROWVER\") "
            "SELECT \"PRIMAR\", \"PRIMAR\", ?, ?, ?, ?, ?, 1 FROM \"N\" RETURNING \"NUMFA\"",
            header);
        c.run("WITH \"L\" AS (DELETE FROM \"C\" WHERE \"OPRATO\" = ? RETURNING \"RADEF\", \"COD1\", \"NAME1\", "
              "\"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\") "
              "INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\") "
              "SELECT CAST(? AS BIGINT), \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\" "
              "FROM \"L\" ORDER BY \"RADEF\"",
              {op, number});
        c.commit();
        return;
    }
    const std::int64_t number = c.integer("UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\"");
    Params headerValues{number, number};
    headerValues.insert(headerValues.end(), header.begin(), header.end());
    c.run("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"GHABEL\", \"DRYFT\", \"ROWVER\") "
          "VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
          headerValues);
    c.run("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\") "
          "SELECT CAST(? AS BIGINT), \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\" "
          "FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"",
          {number, op});
    c.run("DELETE FROM \"C\" WHERE \"OPRATO\" = ?", {op});
    c.commit();
}

inline void saveOfFiveLines(benchmark::State &state, DataSet &data, bool bare)
{
    startRoundOn(QStringLiteral("C"), Operator);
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

} // namespace bench::steps
