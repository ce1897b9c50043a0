// SPDX-License-Identifier: GPL-3.0-or-later
// Posting speed on an item master of realistic size: one stock move and one number per
// line, inside one transaction per document.
#include "db/database.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;

namespace {

constexpr int ItemCount = 60000;

struct BenchDatabase {
    QTemporaryDir dir;
    BenchDatabase()
    {
        db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
        db::Schema::instance().apply();
        db::Transaction tx;
        for (int i = 0; i < ItemCount; ++i)
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"SUPDRU\", \"SUPPLY\", \"STODRU\") VALUES (?, 1000, 1000, 1000)"),
                     {QStringLiteral("ITEM %1").arg(i)});
        tx.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void PostPrescriptionOfFiveLines(benchmark::State &state)
{
    database();
    db::StockDocumentPosting posting;
    qint64 item = 1;
    for (auto _ : state) {
        db::Transaction tx;
        for (int line = 0; line < 5; ++line) {
            benchmark::DoNotOptimize(posting.move(item, db::Location::Pharmacy, -Quantity::fromUnits(1)));
            item = item % ItemCount + 1;
        }
        tx.commit();
    }
}
BENCHMARK(PostPrescriptionOfFiveLines)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
