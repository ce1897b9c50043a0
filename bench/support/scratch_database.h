// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small benchmarks of one module share: a throwaway SQLite database, opened as the
// program's connection with the schema applied, that a benchmark fills once; and their main.
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench {

// A benchmark's database derives from this and writes its rows in its own constructor.
struct ScratchDatabase {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/bench.sqlite");
    ScratchDatabase()
    {
        tarvan::db::Database::open(tarvan::db::ConnectionSettings::sqlite(file));
        tarvan::db::Schema::instance().apply();
    }
};

// The benchmark's one database of type `Filled` (a ScratchDatabase whose constructor writes
// the rows), made at its first use.
template <typename Filled>
Filled &scratch()
{
    static Filled instance;
    return instance;
}

// Runs the benchmarks registered with BENCHMARK(), reporting through `reporter` when given.
inline int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
