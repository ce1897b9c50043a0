// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own functions side by side with hand-written bound statements doing the
// same reads and writes, on the same data in the same run: 60,000 items and 500,000 saved
// prescription lines. Each step runs as "<engine>/<step>/project" and ".../bare"; the end
// of the run prints the ratio of their medians and the statements each sent. PostgreSQL
// runs when TARVAN_TEST_PG names a server, and then four workstations (four processes with
// their own connections) also save at once for a few seconds to give the throughput.
//
// The SQLite data set is generated once and kept beside this program
// (bench_speed_data.sqlite); each run works on a copy.
#include "catalogue/item_search.h"
#include "catalogue/item_search_model.h"
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_save.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace tarvan;
using namespace tarvan::dispensing;

namespace {

constexpr int ItemCount = 60000;
constexpr int SavedPrescriptions = 100000;
constexpr int LinesPerPrescription = 5; // 500,000 saved lines
constexpr int DataVersion = 2;
const QString Operator = QStringLiteral("BENCH");
const QString MissingBarcode = QStringLiteral("9990000000000");

QString barcodeOf(int code)
{
    return QStringLiteral("6260000%1").arg(code, 6, 10, QLatin1Char('0'));
}

QString plan()
{
    return coverage_texts::ArmedForcesPlans.at(0);
}

bool postgres()
{
    return db::Database::dialect() == db::Dialect::PostgreSQL;
}

// Inserts `rows` rows of `columns` in statements of up to 100 rows, every value bound.
void insertRows(const QString &table, const QStringList &columns, int rows,
                const std::function<QVariantList(int)> &row)
{
    constexpr int PerStatement = 100;
    QStringList quotedColumns;
    QStringList marks;
    for (const QString &c : columns) {
        quotedColumns << db::quoted(c);
        marks << QStringLiteral("?");
    }
    const QString one = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (int from = 0; from < rows; from += PerStatement) {
        const int count = qMin(PerStatement, rows - from);
        QVariantList params;
        QStringList values;
        for (int i = from; i < from + count; ++i) {
            params << row(i);
            values << one;
        }
        db::execCached(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                           .arg(db::quoted(table), quotedColumns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                       params);
    }
}

void generate()
{
    db::Transaction tx;
    insertRows(QStringLiteral("D"),
               {QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("DOZ"),
                QStringLiteral("BARCOD1"), QStringLiteral("SALE1"), QStringLiteral("SALE"), QStringLiteral("ARTICL"),
                QStringLiteral("SUPDRU"), QStringLiteral("SUPPLY"), QStringLiteral("STODRU")},
               ItemCount, [](int i) -> QVariantList {
                   const int code = i + 1;
                   return {code, QStringLiteral("ITEM %1").arg(code), QStringLiteral("TAB"), QStringLiteral("10"),
                           barcodeOf(code), 1000, QStringLiteral("1000"), QStringLiteral("-"), 10000000, 10000000,
                           10000000};
               });
    insertRows(QStringLiteral("C2"),
               {QStringLiteral("NUMFA"), QStringLiteral("SHOMAR"), QStringLiteral("TARIKS"), QStringLiteral("NOEFRO"),
                QStringLiteral("GHABEL"), QStringLiteral("DRYFT")},
               SavedPrescriptions, [](int i) -> QVariantList {
                   return {i + 1, i + 1, QStringLiteral("1403/01/%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')), plan(),
                           12000, QStringLiteral("-")};
               });
    insertRows(QStringLiteral("C22"),
               {QStringLiteral("NUMFA"), QStringLiteral("RADEF"), QStringLiteral("COD1"), QStringLiteral("NAME1"),
                QStringLiteral("NAMBER"), QStringLiteral("SALE"), QStringLiteral("SALTOT"), QStringLiteral("ARTICL")},
               SavedPrescriptions * LinesPerPrescription, [](int i) -> QVariantList {
                   const int code = (i * 7919) % ItemCount + 1;
                   return {i / LinesPerPrescription + 1, i % LinesPerPrescription + 1, code,
                           QStringLiteral("ITEM %1").arg(code), 2, 1000, 2000, QStringLiteral("-")};
               });
    db::exec(QStringLiteral("UPDATE \"CCCCC\" SET \"PRIMAR\" = ?"), {SavedPrescriptions});
    tx.commit();
    // The server gathers statistics by itself; the program never asks SQLite to.
    if (postgres())
        db::exec(QStringLiteral("ANALYZE"));
}

struct BenchDatabase {
    QTemporaryDir dir;
    db::ConnectionSettings settings;

    explicit BenchDatabase(bool onServer)
    {
        if (onServer) {
            settings = db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG"));
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(settings, admin);
            settings.schema = QStringLiteral("bench_speed_%1").arg(QCoreApplication::applicationPid());
            db::exec(QStringLiteral("CREATE SCHEMA \"%1\"").arg(settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
            use();
            db::Schema::instance().apply();
            generate();
            return;
        }
        const QString kept = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/bench_speed_data_v%1.sqlite").arg(DataVersion);
        settings = db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/speed.sqlite"));
        if (QFile::exists(kept) && QFile::copy(kept, settings.sqlitePath)) {
            use();
            db::Schema::instance().apply(); // indexes declared since the file was made
            return;
        }
        use();
        db::Schema::instance().apply();
        generate();
        db::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile::remove(kept);
        QFile::copy(settings.sqlitePath, kept);
    }
    ~BenchDatabase()
    {
        db::Database::close();
        if (!settings.schema.isEmpty()) {
            db::ConnectionSettings server = settings;
            server.schema.clear();
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(server, admin);
            db::exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
        }
    }
    void use() { db::Database::open(settings); }
};

// ---- bare statements ---------------------------------------------------------------------

// A statement prepared once per engine run, as a careful hand-written program would keep it.
class Bare
{
public:
    QSqlQuery &operator()(const QString &sql)
    {
        const QString key = QString::number(quintptr(db::Database::connection().driver())) + sql;
        auto it = m_queries.find(key);
        if (it == m_queries.end()) {
            QSqlQuery q(db::Database::connection());
            q.setForwardOnly(true);
            if (!q.prepare(sql))
                qFatal("prepare failed: %s", qPrintable(q.lastError().text()));
            it = m_queries.emplace(key, q).first;
        }
        return it->second;
    }
    QSqlQuery &run(const QString &sql, const QVariantList &params)
    {
        QSqlQuery &q = (*this)(sql);
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        if (!q.exec())
            qFatal("bare statement failed: %s", qPrintable(q.lastError().text()));
        ++m_statements;
        return q;
    }
    quint64 statements() const { return m_statements; }
    void clear() { m_queries.clear(); }

private:
    std::map<QString, QSqlQuery> m_queries;
    quint64 m_statements = 0;
};

Bare &bare()
{
    static Bare b;
    return b;
}

std::unique_ptr<BenchDatabase> databases[2];

bool useEngine(benchmark::State &state, bool onServer)
{
    if (onServer && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return false;
    }
    auto &d = databases[onServer ? 1 : 0];
    const auto switching = [&] {
        return !db::Database::connection().isOpen() || db::Database::settingsOf().sqlitePath != d->settings.sqlitePath
               || db::Database::settingsOf().schema != d->settings.schema;
    };
    // The bare statements belong to the connection that is about to close.
    if (!d) {
        bare().clear();
        d = std::make_unique<BenchDatabase>(onServer);
    } else if (switching()) {
        bare().clear();
        d->use();
    }
    return true;
}

int readAll(QSqlQuery &q)
{
    int n = 0;
    while (q.next()) {
        benchmark::DoNotOptimize(q.record());
        ++n;
    }
    q.finish();
    return n;
}

void transactionStatement(const char *sql)
{
    QSqlQuery q(db::Database::connection());
    q.exec(QLatin1String(sql));
}

QString sevenBarcodes()
{
    return QStringLiteral("SELECT * FROM \"D\" WHERE \"BARCOD1\" = ? OR \"BARCOD2\" = ? OR \"BARCOD3\" = ? OR "
                          "\"BARCOD4\" = ? OR \"BARCOD5\" = ? OR \"BARCOD6\" = ? OR \"BARCOD7\" = ?");
}

QVariantList seven(const QString &code)
{
    return QVariantList(7, code);
}

// Counts the statements of the timed part; reported per iteration.
struct StatementCount {
    benchmark::State &state;
    bool bareSide;
    quint64 start;
    StatementCount(benchmark::State &s, bool isBare)
        : state(s), bareSide(isBare), start(isBare ? bare().statements() : db::statementsRun())
    {
    }
    ~StatementCount()
    {
        const quint64 end = bareSide ? bare().statements() : db::statementsRun();
        if (state.iterations() > 0)
            state.counters[QStringLiteral("statements").toStdString()] =
                double(end - start) / double(state.iterations());
    }
};

// ---- the steps ------------------------------------------------------------------------------

void barcodeHit(benchmark::State &state, bool onServer, bool isBare)
{
    if (!useEngine(state, onServer))
        return;
    int code = 1;
    StatementCount count(state, isBare);
    for (auto _ : state) {
        const QString barcode = barcodeOf(code);
        code = code % ItemCount + 1;
        int found = 0;
        if (isBare) {
            found = readAll(bare().run(sevenBarcodes(), seven(barcode)));
        } else {
            found = int(catalogue::rows(catalogue::barcodeLookup(barcode).search).size());
        }
        if (found != 1) {
            state.SkipWithError("barcode not found");
            break;
        }
    }
}

void barcodeMiss(benchmark::State &state, bool onServer, bool isBare)
{
    if (!useEngine(state, onServer))
        return;
    StatementCount count(state, isBare);
    for (auto _ : state) {
        if (isBare)
            benchmark::DoNotOptimize(readAll(bare().run(sevenBarcodes(), seven(MissingBarcode))));
        else
            benchmark::DoNotOptimize(catalogue::rows(catalogue::barcodeLookup(MissingBarcode).search).size());
    }
}

LineRequest lineRequestFor(const QVariantMap &row)
{
    CoverageInput in;
    in.item.key = row.value(QStringLiteral("COD1")).toString();
    in.item.name = row.value(QStringLiteral("NAME1")).toString();
    in.item.condition = row.value(QStringLiteral("ARTICL")).toString();
    in.item.salePrice = readAmount(row.value(QStringLiteral("SALE1")).toString());
    in.item.secondPrice = readAmount(row.value(QStringLiteral("SALE")).toString());
    in.saleType = plan();
    in.plan = PlanRow{Quantity::fromUnits(90), Quantity::fromUnits(10), {}};
    const CoverageDecision decision = decideCoverage(in);

    LineAmountsInput amounts;
    amounts.quantity = Quantity::fromUnits(2);
    amounts.saleType = plan();
    amounts.coverageState = decision.coverageState;
    amounts.unitPrice = decision.unitPrice;
    amounts.salePrice = in.item.salePrice;
    amounts.secondPrice = in.item.secondPrice;
    amounts.insurerBasisPrice = decision.insurerBasisPrice;
    amounts.organisationPercent = decision.organisationPercent;

    LineRequest request;
    request.operatorKey = Operator;
    request.itemKey = in.item.key.toLongLong();
    request.quantity = amounts.quantity;
    request.saleType = plan();
    request.coverageState = decision.coverageState;
    request.salePrice = in.item.salePrice;
    request.amounts = computeLineAmounts(amounts);
    request.repeatAllowed = QStringLiteral("T");
    return request;
}

void scanToRegisteredLine(benchmark::State &state, bool onServer, bool isBare)
{
    if (!useEngine(state, onServer))
        return;
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
    TotalsRequest totals;
    totals.saleType = plan();
    int code = 1;
    StatementCount count(state, isBare);
    for (auto _ : state) {
        const QString barcode = barcodeOf(code);
        code = code % ItemCount + 1;
        if (isBare) {
            transactionStatement(postgres() ? "BEGIN" : "BEGIN IMMEDIATE");
            QSqlQuery &item = bare().run(sevenBarcodes(), seven(barcode));
            if (!item.next()) {
                state.SkipWithError("barcode not found");
                break;
            }
            const QVariantMap row{{QStringLiteral("COD1"), item.value(QStringLiteral("COD1"))},
                                  {QStringLiteral("NAME1"), item.value(QStringLiteral("NAME1"))},
                                  {QStringLiteral("ARTICL"), item.value(QStringLiteral("ARTICL"))},
                                  {QStringLiteral("SALE1"), item.value(QStringLiteral("SALE1"))},
                                  {QStringLiteral("SALE"), item.value(QStringLiteral("SALE"))}};
            const QVariantList stock{item.value(QStringLiteral("SUPDRU")), item.value(QStringLiteral("SUPPLY"))};
            item.finish();
            const LineRequest r = lineRequestFor(row);
            QSqlQuery &next = bare().run(QStringLiteral("SELECT COALESCE(MAX(\"RADEF\"), 0) + 1 FROM \"C\" WHERE \"OPRATO\" = ?"),
                                         {Operator});
            next.next();
            const int number = next.value(0).toInt();
            next.finish();
            bare().run(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                      "\"SAHMSA\", \"SAHMBE\", \"NOEFRO\", \"SUPDRU\", \"SUPPLY\", \"OPRATO\") "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {number, r.itemKey, row.value(QStringLiteral("NAME1")), 2, r.amounts.unitPrice,
                        r.amounts.lineTotal, r.amounts.organisationShare, r.amounts.insuredShare, plan(), stock.at(0),
                        stock.at(1), Operator})
                .finish();
            readAll(bare().run(QStringLiteral("SELECT \"SALTOT\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", \"ARTICL\" FROM \"C\" "
                                              "WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
                               {Operator}));
            transactionStatement("COMMIT");
        } else {
            const auto found = catalogue::rows(catalogue::barcodeLookup(barcode).search);
            if (found.isEmpty()) {
                state.SkipWithError("barcode not found");
                break;
            }
            benchmark::DoNotOptimize(registerLine(lineRequestFor(found.first()), totals));
        }
        // A prescription of a realistic few lines.
        state.PauseTiming();
        if (code % 5 == 0)
            db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
        state.ResumeTiming();
    }
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
}

int nextItem = 1;

void putFiveLines(const QString &operatorKey)
{
    QVariantList params;
    QStringList rows;
    for (int line = 1; line <= 5; ++line) {
        rows << QStringLiteral("(?, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)");
        params << line << nextItem << plan() << operatorKey;
        nextItem = nextItem % ItemCount + 1;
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
    request.header.saleType = plan();
    request.header.date = QStringLiteral("1403/02/15");
    request.header.time = QStringLiteral("10:00:00");
    request.header.compactDate = QStringLiteral("14030215");
    request.header.payable = QStringLiteral("120000");
    return request;
}

// The bare save: the lines, one stock statement per line, the number, the header, the
// saved lines, the clean-up.
void bareSave(const NewSaveRequest &request)
{
    transactionStatement(postgres() ? "BEGIN" : "BEGIN IMMEDIATE");
    QSqlQuery &lines = bare().run(QStringLiteral("SELECT \"PRIMAR\", \"COD1\", \"NAMBER\" FROM \"C\" WHERE \"OPRATO\" = ? "
                                                 "ORDER BY \"RADEF\", \"PRIMAR\""),
                                  {request.operatorKey});
    QList<QVariantList> read;
    while (lines.next())
        read << QVariantList{lines.value(0), lines.value(1), lines.value(2)};
    lines.finish();
    for (const QVariantList &l : std::as_const(read))
        readAll(bare().run(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = \"SUPDRU\" - ?, \"STODRU\" = \"STODRU\" - ?, "
                                          "\"SUPPLY\" = \"SUPPLY\" - ? WHERE \"COD1\" = ? RETURNING \"SUPDRU\", \"STODRU\", \"SUPPLY\""),
                           {l.at(2), l.at(2), l.at(2), l.at(1)}));
    qint64 number = 0;
    if (postgres()) {
        QSqlQuery &n = bare().run(QStringLiteral("UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1 RETURNING \"PRIMAR\""), {});
        n.next();
        number = n.value(0).toLongLong();
        n.finish();
    } else {
        bare().run(QStringLiteral("UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1"), {}).finish();
        QSqlQuery &n = bare().run(QStringLiteral("SELECT \"PRIMAR\" FROM \"CCCCC\""), {});
        n.next();
        number = n.value(0).toLongLong();
        n.finish();
    }
    bare().run(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"GHABEL\", \"DRYFT\") "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {number, number, request.header.date, request.header.time, request.header.saleType, 120000,
                QStringLiteral("-")})
        .finish();
    bare().run(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                              "\"ARTICL\") SELECT CAST(? AS BIGINT), \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", "
                              "\"SALTOT\", \"ARTICL\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
               {number, request.operatorKey})
        .finish();
    bare().run(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {request.operatorKey}).finish();
    transactionStatement("COMMIT");
}

void saveOfFiveLines(benchmark::State &state, bool onServer, bool isBare)
{
    if (!useEngine(state, onServer))
        return;
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
    const NewSaveRequest request = saveRequest(Operator);
    quint64 untimed = 0;
    StatementCount count(state, isBare);
    for (auto _ : state) {
        state.PauseTiming();
        const quint64 before = db::statementsRun();
        putFiveLines(Operator);
        untimed += db::statementsRun() - before;
        state.ResumeTiming();
        if (isBare) {
            bareSave(request);
        } else {
            const SaveResult result = saveNewPrescription(request);
            if (result.outcome != SaveOutcome::Saved) {
                state.SkipWithError(qPrintable(result.message));
                break;
            }
        }
    }
    if (!isBare)
        count.start += untimed;
}

// The first screen of a search as you type, as the list shows it.
void firstScreen(benchmark::State &state, bool onServer, bool isBare, const catalogue::SearchBoxes &boxes,
                 const QString &bareWhere, const QVariantList &bareParams, int expected)
{
    if (!useEngine(state, onServer))
        return;
    const QString order = postgres() ? QStringLiteral(" ORDER BY lower(\"NAME1\"), \"COD1\"")
                                     : QStringLiteral(" ORDER BY \"NAME1\", \"COD1\"");
    const QString bareSql = QStringLiteral("SELECT * FROM \"D\" WHERE ") + bareWhere + order
                            + QStringLiteral(" LIMIT %1").arg(catalogue::SearchPageModel::DefaultPageSize + 1);
    StatementCount count(state, isBare);
    for (auto _ : state) {
        int rows = 0;
        if (isBare) {
            rows = qMin(readAll(bare().run(bareSql, bareParams)), catalogue::SearchPageModel::DefaultPageSize);
        } else {
            catalogue::SearchPageModel model;
            model.setSearch(catalogue::combinedSearch(boxes));
            rows = model.rowCount();
        }
        if (rows != expected) {
            state.SkipWithError("unexpected number of rows");
            break;
        }
    }
}

QString nameTest()
{
    return postgres() ? QStringLiteral("lower(\"NAME1\") LIKE ? ESCAPE '\\'") : QStringLiteral("\"NAME1\" LIKE ? ESCAPE '\\'");
}

void nameSearchOneLetter(benchmark::State &state, bool onServer, bool isBare)
{
    catalogue::SearchBoxes boxes;
    boxes.name1 = QStringLiteral("I");
    const QString pattern = QStringLiteral("i%");
    if (!useEngine(state, onServer))
        return;
    firstScreen(state, onServer, isBare, boxes, nameTest(), {pattern}, catalogue::SearchPageModel::DefaultPageSize);
}

void namePrefixOfEleven(benchmark::State &state, bool onServer, bool isBare)
{
    catalogue::SearchBoxes boxes;
    boxes.name1 = QStringLiteral("ITEM 4567");
    if (!useEngine(state, onServer))
        return;
    firstScreen(state, onServer, isBare, boxes, nameTest(), {QStringLiteral("item 4567%")}, 11);
}

void codePrefix(benchmark::State &state, bool onServer, bool isBare)
{
    catalogue::SearchBoxes boxes;
    boxes.cod1 = QStringLiteral("4567");
    firstScreen(state, onServer, isBare, boxes, QStringLiteral("(\"COD1\" = ? OR \"COD1\" BETWEEN ? AND ?)"),
                {4567, 45670, 45679}, 11);
}

// ---- ratios -------------------------------------------------------------------------------

// The project and bare runs of a step alternate (see registerAll), so that a change in the
// machine's load during the run weighs on both sides alike; each side's figure is the median
// of its rounds.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred) {
                ConsoleReporter::ReportRuns({run});
                continue;
            }
            Result &r = m_results[run.run_name.function_name];
            r.ms << run.GetAdjustedRealTime() / 1000.0; // the runs are in microseconds
            const auto s = run.counters.find("statements");
            r.statements = s == run.counters.end() ? -1 : double(s->second);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-42s %12s %12s %8s %12s\n", "step", "project ms", "bare ms", "ratio", "statements");
        for (const auto &[name, project] : m_results) {
            const std::string suffix = "/project";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string step = name.substr(0, name.size() - suffix.size());
            const auto bareRun = m_results.find(step + "/bare");
            if (bareRun == m_results.end())
                continue;
            const double projectMs = median(project.ms);
            const double bareMs = median(bareRun->second.ms);
            std::printf("%-42s %12.3f %12.3f %7.1fx %5.1f / %-5.1f\n", step.c_str(), projectMs, bareMs,
                        projectMs / bareMs, project.statements, bareRun->second.statements);
        }
        std::fflush(stdout);
    }

private:
    struct Result {
        QList<double> ms;
        double statements = -1;
    };
    static double median(QList<double> values)
    {
        std::sort(values.begin(), values.end());
        const qsizetype n = values.size();
        return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, Result> m_results;
};

// ---- four workstations --------------------------------------------------------------------

// A child process: one workstation saving five-line prescriptions for `seconds`.
int workstation(const QStringList &args)
{
    db::ConnectionSettings settings = db::ConnectionSettings::fromPostgresDescription(args.value(0));
    settings.schema = args.value(1);
    const int seconds = args.value(2).toInt();
    const QString operatorKey = args.value(3);
    nextItem = args.value(4).toInt();
    db::Database::open(settings);
    const NewSaveRequest request = saveRequest(operatorKey);
    int saved = 0;
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        putFiveLines(operatorKey);
        if (saveNewPrescription(request).outcome != SaveOutcome::Saved)
            return 1;
        ++saved;
    }
    std::printf("%d\n", saved);
    db::Database::close();
    return 0;
}

void fourWorkstations()
{
    if (qEnvironmentVariableIsEmpty("TARVAN_TEST_PG"))
        return;
    if (!databases[1])
        databases[1] = std::make_unique<BenchDatabase>(true);
    constexpr int Seconds = 5;
    QList<QProcess *> children;
    for (int i = 0; i < 4; ++i) {
        auto *p = new QProcess;
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--workstation"), qEnvironmentVariable("TARVAN_TEST_PG"), databases[1]->settings.schema,
                  QString::number(Seconds), QStringLiteral("WS%1").arg(i + 1), QString::number(1 + i * 15000)});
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
    std::printf("\nfour workstations saving at once on PostgreSQL: %s%.0f prescriptions per second (%d in %d s)\n",
                ok ? "" : "(a workstation failed) ", double(total) / Seconds, total, Seconds);
    std::fflush(stdout);
}

void registerAll()
{
    using Step = void (*)(benchmark::State &, bool, bool);
    const std::pair<const char *, Step> steps[] = {
        {"barcode_hit", barcodeHit},
        {"barcode_miss", barcodeMiss},
        {"scan_to_registered_line", scanToRegisteredLine},
        {"save_of_five_lines", saveOfFiveLines},
        {"name_search_one_letter_first_screen", nameSearchOneLetter},
        {"name_prefix_of_eleven", namePrefixOfEleven},
        {"item_code_prefix", codePrefix},
    };
    constexpr int Rounds = 15;
    for (const bool onServer : {false, true}) {
        for (const auto &[name, step] : steps) {
            for (int round = 0; round < Rounds; ++round) {
                for (const bool isBare : {false, true}) {
                    const std::string full = std::string(onServer ? "postgresql/" : "sqlite/") + name
                                             + (isBare ? "/bare" : "/project");
                    benchmark::RegisterBenchmark(full.c_str(), [step = step, onServer, isBare](benchmark::State &s) {
                        step(s, onServer, isBare);
                    })
                        ->Unit(benchmark::kMicrosecond)
                        ->MinTime(0.05);
                }
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    tarvan::db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--workstation") == 0)
        return workstation(app.arguments().mid(2));
    registerAll();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bare().clear();
    fourWorkstations();
    benchmark::Shutdown();
    for (auto &d : databases)
        d.reset();
    return 0;
}
