// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a prescription of five lines on an item master of realistic size: the stock
// moves with their snapshots, the number, the header, the lines and the clean-up of the
// working lines, in one transaction. On SQLite, and on PostgreSQL when TARVAN_TEST_PG
// names a server.
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "bench/support/document_database.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/prescription_save.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tarvan;
using namespace tarvan::dispensing;

namespace {

constexpr int ItemCount = 60000;
const QString Operator = QStringLiteral("BENCH");

void fillItems()
{
    db::Transaction tx;
    for (int i = 0; i < ItemCount; ++i)
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"SUPDRU\", \"SUPPLY\", \"STODRU\") VALUES (?, 100000, 100000, 100000)"),
                 {QStringLiteral("ITEM %1").arg(i)});
    tx.commit();
}

void database(bool postgres)
{
    bench::useDocumentDatabase(postgres, fillItems);
}

void SavePrescriptionOfFiveLines(benchmark::State &state, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return;
    }
    database(postgres);
    NewSaveRequest request;
    request.operatorKey = Operator;
    request.header.saleType = coverage_texts::ArmedForcesPlans.at(0);
    request.header.date = QStringLiteral("1403/02/15");
    request.header.time = QStringLiteral("10:00:00");
    request.header.compactDate = QStringLiteral("14030215");
    request.header.payable = QStringLiteral("120000");
    qint64 item = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int line = 1; line <= 5; ++line) {
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                    "\"ARTICL\", \"NOEFRO\", \"OPRATO\") VALUES (?, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)"),
                     {line, item, request.header.saleType, Operator});
            item = item % ItemCount + 1;
        }
        state.ResumeTiming();
        const SaveResult result = saveNewPrescription(request);
        if (result.outcome != SaveOutcome::Saved) {
            state.SkipWithError(qPrintable(result.message));
            break;
        }
    }
}
BENCHMARK_CAPTURE(SavePrescriptionOfFiveLines, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePrescriptionOfFiveLines, postgresql, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tarvan::bench::runDocumentBenchmarks(argc, argv);
}
