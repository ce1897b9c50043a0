// SPDX-License-Identifier: GPL-3.0-or-later
// Registering a purchase invoice of 30 rows: number, header, 30 stock moves with the
// item's prices, the saved rows, the ledger row and the removal of the working rows, in
// one transaction. SQLite always; PostgreSQL too when TARVAN_TEST_PG names a server.
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "purchasing/registration.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::purchasing;

namespace {

constexpr int Rows = 30;
const QString Operator = QStringLiteral("bench");
QList<qint64> items;

void prepare()
{
    db::Schema::instance().apply();
    db::Transaction tx;
    items.clear();
    for (int i = 0; i < 2000; ++i)
        items << db::insertReturningKey(QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"ARTICL\", \"SALE1\") "
                                                       "VALUES (?, 'TAB', ?, 1500)"),
                                        QStringLiteral("COD1"),
                                        {QStringLiteral("ITEM %1").arg(i),
                                         i % 2 ? QStringLiteral("غيربيمه اي") : QStringLiteral("بيمه")});
    tx.commit();
}

void typeRows()
{
    db::Transaction tx;
    for (int r = 1; r <= Rows; ++r)
        db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\", \"SALEUNI\", \"DATAAN\") VALUES (?, ?, ?, ?, '10', ?, 1000, "
                                "10000, 1200, '14050101')"),
                 {Operator, r, items.at(r * 37 % items.size()), QStringLiteral("ITEM"),
                  r % 2 ? QStringLiteral("داروخانه") : QStringLiteral("انبار1")});
    tx.commit();
}

void run(benchmark::State &state)
{
    DocumentBoxes boxes;
    boxes.operatorKey = Operator;
    boxes.supplier = QStringLiteral("پخش البرز");
    boxes.referenceNumber = QStringLiteral("X-1");
    boxes.goods = boxes.grand = QString::number(Rows * 10000);
    for (auto _ : state) {
        state.PauseTiming();
        typeRows();
        state.ResumeTiming();
        benchmark::DoNotOptimize(registerDocument(Family::Purchase, boxes));
    }
}

void RegisterPurchaseOf30RowsSQLite(benchmark::State &state)
{
    QTemporaryDir dir;
    db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
    prepare();
    run(state);
    db::Database::close();
}
BENCHMARK(RegisterPurchaseOf30RowsSQLite)->Unit(benchmark::kMillisecond);

void RegisterPurchaseOf30RowsPostgreSQL(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG not set");
        return;
    }
    db::Database::open(db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG")));
    prepare();
    run(state);
    db::Database::close();
}
BENCHMARK(RegisterPurchaseOf30RowsPostgreSQL)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
