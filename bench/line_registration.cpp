// SPDX-License-Identifier: GPL-3.0-or-later
// A barcode scan to a registered line on an item master of realistic size: the barcode
// look-up, the coverage decision, the line amounts, the insert and the totals.
#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/process_heap.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::dispensing;

namespace {

constexpr int ItemCount = 60000;
const QString Operator = QStringLiteral("BENCH");

QString barcodeOf(int i)
{
    return QStringLiteral("6260000%1").arg(i, 6, 10, QLatin1Char('0'));
}

struct BenchDatabase {
    QTemporaryDir dir;
    BenchDatabase()
    {
        db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
        db::Schema::instance().apply();
        db::Transaction tx;
        for (int i = 0; i < ItemCount; ++i)
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"DOZ\", \"BARCOD1\", \"SALE1\", \"SALE\", "
                                    "\"ARTICL\", \"SUPDRU\", \"SUPPLY\", \"STODRU\") VALUES (?, 'TAB', '10', ?, 1000, '1000', '-', 1000, 1000, 1000)"),
                     {QStringLiteral("ITEM %1").arg(i), barcodeOf(i)});
        tx.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void ScanToRegisteredLine(benchmark::State &state)
{
    database();
    const QString plan = coverage_texts::ArmedForcesPlans.at(0);
    TotalsRequest totals;
    totals.saleType = plan;
    int i = 0;
    for (auto _ : state) {
        const auto found = catalogue::rows(catalogue::barcodeLookup(barcodeOf(i)).search);
        i = (i + 1) % ItemCount;
        if (found.isEmpty()) {
            state.SkipWithError("barcode not found");
            break;
        }
        const QVariantMap &row = found.first();
        CoverageInput in;
        in.item.key = row.value(QStringLiteral("COD1")).toString();
        in.item.name = row.value(QStringLiteral("NAME1")).toString();
        in.item.condition = row.value(QStringLiteral("ARTICL")).toString();
        in.item.salePrice = parseAmount(row.value(QStringLiteral("SALE1")).toString());
        in.item.secondPrice = parseAmount(row.value(QStringLiteral("SALE")).toString());
        in.saleType = plan;
        in.plan = PlanRow{Quantity::fromUnits(90), Quantity::fromUnits(10), {}};
        const CoverageDecision decision = decideCoverage(in);

        LineAmountsInput amounts;
        amounts.quantity = Quantity::fromUnits(2);
        amounts.saleType = plan;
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
        request.saleType = plan;
        request.coverageState = decision.coverageState;
        request.salePrice = in.item.salePrice;
        request.amounts = computeLineAmounts(amounts);
        request.repeatAllowed = QStringLiteral("T");
        benchmark::DoNotOptimize(registerLine(request, totals));

        // Keep the prescription at a realistic few lines.
        state.PauseTiming();
        if (i % 8 == 0)
            db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {Operator});
        state.ResumeTiming();
    }
}
BENCHMARK(ScanToRegisteredLine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    tarvan::db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
