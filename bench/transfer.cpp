// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer window's name box on an item master of 60,000 items: a three-letter prefix
// looked up as the window does (the name's rows probed, then listed to their end), beside
// the floor, the same statement read whole through the engine's C API. SQLite always;
// PostgreSQL too when TARVAN_TEST_PG names a server. The registration of a transfer is
// measured by bench_speed.
#include "bench/support/bare.h"
#include "bench/support/random_words.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/step_tools.h"

#include "catalogue/item_search_model.h"
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "purchasing/transfer_search.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace tarvan;
using namespace tarvan::purchasing;

namespace {

constexpr int ItemCount = 60000;

// The item master, written once per engine through the program's connection; the bare
// connection reads the same database.
struct Items {
    QTemporaryDir dir;
    db::ConnectionSettings settings;
    std::unique_ptr<bench::BareConnection> bare;

    explicit Items(bool postgres)
    {
        if (postgres) {
            settings = db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG"));
            settings.schema = QStringLiteral("bench_transfer_%1").arg(QCoreApplication::applicationPid());
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG")),
                               admin);
            db::exec(QStringLiteral("CREATE SCHEMA \"%1\"").arg(settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
        } else {
            settings = db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite"));
        }
        db::Database::open(settings);
        db::Schema::instance().apply();
        QRandomGenerator random(51);
        db::Transaction tx;
        for (int i = 0; i < ItemCount; ++i)
            db::execCached(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"DOZ\", \"GROHKA\", \"USABLE\", \"STO1\", "
                                          "\"SUPSTO\", \"STODRU\", \"SUPPLY\") VALUES (?, 'TAB', '10MG', ?, ?, 1000, 1000, "
                                          "1000, 1000)"),
                           {bench::randomWord(random, 3) + QLatin1Char(' ') + bench::randomWord(random, 6),
                            QString::number(random.bounded(4)),
                            random.bounded(10) ? QStringLiteral("دارد") : QStringLiteral("ندارد")});
        tx.commit();
        db::exec(QStringLiteral("ANALYZE"));
        if (postgres)
            bare = std::make_unique<bench::PostgresConnection>(qEnvironmentVariable("TARVAN_TEST_PG").toStdString(),
                                                               settings.schema.toStdString());
        else
            bare = std::make_unique<bench::SqliteConnection>(settings.sqlitePath.toStdString());
    }
    ~Items()
    {
        bare.reset();
        db::Database::close();
        if (!settings.schema.isEmpty()) {
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG")),
                               admin);
            db::exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
        }
    }
};

std::unique_ptr<Items> itemSets[2];

// The name box's type-ahead for three letters, with the in-use filter: the window lists every
// row it finds.
void nameSearch(benchmark::State &state, bool postgres, bool bare)
{
    if (postgres && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return;
    }
    std::unique_ptr<Items> &data = itemSets[postgres ? 1 : 0];
    if (!data)
        data = std::make_unique<Items>(postgres);
    else
        db::Database::open(data->settings);
    LookupBoxes boxes;
    boxes.name1 = QStringLiteral("KQD");
    boxes.usable = QStringLiteral("دارد");
    const Search search = transferTypeAhead(boxes).search;
    const std::string sql = search.sql.toStdString();
    const bench::Params params = bench::paramsOf(search.params);
    catalogue::SearchPageModel model;
    std::uint64_t sent = 0;
    for (auto _ : state) {
        const std::uint64_t before = bare ? data->bare->statements() : db::statementsRun();
        int rows = 0;
        if (bare) {
            rows = bench::readWhole(*data->bare, sql, params);
        } else {
            model.setSearch(transferTypeAhead(boxes).search);
            model.fetchAll();
            rows = model.rowCount();
        }
        sent += (bare ? data->bare->statements() : db::statementsRun()) - before;
        if (rows == 0) {
            state.SkipWithError("the search found nothing");
            break;
        }
    }
    if (state.iterations() > 0)
        state.counters["statements"] = double(sent) / double(state.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    for (const bool postgres : {false, true})
        for (int round = 0; round < 10; ++round)
            for (const bool bare : {false, true})
                benchmark::RegisterBenchmark((std::string(postgres ? "postgresql" : "sqlite") + "/60000/transfer_name_search/"
                                              + (bare ? "bare" : "project"))
                                                 .c_str(),
                                             [postgres, bare](benchmark::State &s) { nameSearch(s, postgres, bare); })
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.05);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (std::unique_ptr<Items> &i : itemSets)
        i.reset();
    return 0;
}
