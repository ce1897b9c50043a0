// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throwaway database with the program's schema for the document benchmarks: a new SQLite
// file, or a new schema on the PostgreSQL server that TARVAN_TEST_PG names, filled once by
// the benchmark and dropped at the end.
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace tarvan::bench {

struct DocumentDatabase {
    QTemporaryDir dir;
    db::ConnectionSettings settings;

    DocumentDatabase(bool postgres, const std::function<void()> &fill)
    {
        if (postgres) {
            settings = db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG"));
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(settings, admin);
            settings.schema = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
            db::exec(QStringLiteral("CREATE SCHEMA \"%1\"").arg(settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
        } else {
            settings = db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite"));
        }
        use();
        db::Schema::instance().apply();
        fill();
    }
    ~DocumentDatabase()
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
    // The document's posting works on the default connection.
    void use() { db::Database::open(settings); }
};

// One database per engine, built at the first run google benchmark makes and kept for the
// others; reset() them at the end of main.
inline std::unique_ptr<DocumentDatabase> &documentDatabase(bool postgres)
{
    static std::unique_ptr<DocumentDatabase> databases[2];
    return databases[postgres ? 1 : 0];
}

inline void useDocumentDatabase(bool postgres, const std::function<void()> &fill)
{
    auto &d = documentDatabase(postgres);
    if (!d)
        d = std::make_unique<DocumentDatabase>(postgres, fill);
    else
        d->use();
}

// The main of a document benchmark: runs the registered benchmarks, then drops both
// engines' databases.
inline int runDocumentBenchmarks(int argc, char **argv)
{
    db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (bool postgres : {false, true})
        documentDatabase(postgres).reset();
    return 0;
}

} // namespace tarvan::bench
