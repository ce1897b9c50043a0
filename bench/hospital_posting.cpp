// SPDX-License-Identifier: GPL-3.0-or-later
// Posting a hospital sheet of ten lines with stock keeping on an item master of realistic
// size: the stay locked, the items locked in code order, the stock moves with their
// snapshots, the number, the sheet number, the header, the lines and the clean-up of the
// working lines, in one transaction. On SQLite, and on PostgreSQL when TARVAN_TEST_PG
// names a server.
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "bench/support/document_database.h"
#include "hospital/sheet_posting.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tarvan;
using namespace tarvan::hospital;

namespace {

constexpr int ItemCount = 60000;
const QString Operator = QStringLiteral("BENCH");

void fillItems()
{
    db::Transaction tx;
    for (int i = 0; i < ItemCount; ++i)
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"SUPDRU\", \"DR1\", \"SUPPLY\", \"STODRU\", \"DRTOTA\") "
                                "VALUES (?, 100000, 100000, 200000, 100000, 100000)"),
                 {QStringLiteral("ITEM %1").arg(i)});
    db::exec(QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"TB\", \"SB\", "
                            "\"TT\", \"ST\", \"STAR\") VALUES ('1', 'N', 'F', '120', '4', 'W', 'SS', '1403/02/10', "
                            "'10:00:00', '-', '-', '*')"));
    tx.commit();
}

void database(bool postgres)
{
    bench::useDocumentDatabase(postgres, fillItems);
}

qint64 benchStay()
{
    return db::scalar(QStringLiteral("SELECT MIN(\"COD\") FROM \"A\"")).toLongLong();
}

void PostSheetOfTenLines(benchmark::State &state, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return;
    }
    database(postgres);
    SheetPostRequest request;
    request.operatorKey = Operator;
    request.sheetKind = QStringLiteral("A");
    request.place = QStringLiteral("W");
    request.stay = benchStay();
    request.date = QStringLiteral("1403/02/15");
    request.time = QStringLiteral("10:00:00");
    request.goods = Rials(20000);
    request.payable = Rials(20000);
    qint64 item = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int line = 1; line <= 10; ++line) {
            // Half the lines from the main pharmacy, half from the first sub-pharmacy.
            db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", "
                                    "\"SALE\", \"SALTOT\", \"ANTGAL\", \"COD\", \"NBKHSH\") VALUES (?, ?, ?, 'ITEM', 2, 1000, 2000, ?, ?, 'W')"),
                     {Operator, line, item, line % 2 ? QStringLiteral(u"داروخانه") : QStringLiteral(u"داروخانه فرعي1"),
                      QString::number(request.stay)});
            item = item % ItemCount + 1;
        }
        state.ResumeTiming();
        const SheetPostResult result = postHospitalSheet(request);
        if (result.outcome != PostOutcome::Posted) {
            state.SkipWithError(qPrintable(result.message));
            break;
        }
    }
}
BENCHMARK_CAPTURE(PostSheetOfTenLines, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PostSheetOfTenLines, postgresql, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tarvan::bench::runDocumentBenchmarks(argc, argv);
}
