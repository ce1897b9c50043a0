// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer window on an item master of 60,000 items: registering a sheet of 30 rows
// (checks, both stock passes, number, header, saved rows, working rows removed, in one
// transaction) and the name box's main search with a three-letter prefix, reading every row
// the grid shows. SQLite always; PostgreSQL too when TARVAN_TEST_PG names a server.
#include "bench/support/random_words.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_search.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::purchasing;

namespace {

constexpr int ItemCount = 60000;
constexpr int Rows = 30;
const QString Operator = QStringLiteral("bench");

QString word(QRandomGenerator &random, int length)
{
    return bench::randomWord(random, length);
}

QList<qint64> items;

void prepare()
{
    db::Schema::instance().apply();
    db::exec(QStringLiteral("DELETE FROM \"D\""));
    QRandomGenerator random(51);
    db::Transaction tx;
    items.clear();
    for (int i = 0; i < ItemCount; ++i)
        items << db::insertReturningKey(
            QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"DOZ\", \"GROHKA\", \"USABLE\", \"STO1\", "
                           "\"SUPSTO\", \"STODRU\", \"SUPPLY\") VALUES (?, 'TAB', '10MG', ?, ?, 1000, 1000, 1000, 1000)"),
            QStringLiteral("COD1"),
            {word(random, 3) + QLatin1Char(' ') + word(random, 6), QString::number(random.bounded(4)),
             random.bounded(10) ? QStringLiteral("دارد") : QStringLiteral("ندارد")});
    tx.commit();
}

void typeRows()
{
    QStringList columns{QStringLiteral("OPRATO"), QStringLiteral("RADEF"), QStringLiteral("COD1"),
                        QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("DOZ"),
                        QStringLiteral("NAMBER"), QStringLiteral("ANTGAL"), QStringLiteral("1ANTGA")};
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    const QString sql = QStringLiteral("INSERT INTO \"M\" (%1) VALUES (?, ?, ?, 'ITEM', 'TAB', '10MG', '2.5', ?, ?)")
                            .arg(quotedColumns.join(QStringLiteral(", ")));
    db::Transaction tx;
    for (int r = 1; r <= Rows; ++r) {
        const bool out = r % 2;
        db::exec(sql, {Operator, r, items.at(r * 1999 % items.size()),
                       out ? QStringLiteral("انبار1") : QStringLiteral("داروخانه"),
                       out ? QStringLiteral("داروخانه") : QStringLiteral("انبار1")});
    }
    tx.commit();
}

void registerSheets(benchmark::State &state)
{
    TransferHeader header{Operator, QStringLiteral("-"), QStringLiteral("1405/01/05"), QStringLiteral("14050105"),
                          QStringLiteral("10:00:00"), QString()};
    for (auto _ : state) {
        state.PauseTiming();
        typeRows();
        state.ResumeTiming();
        benchmark::DoNotOptimize(registerTransfer(header));
    }
}

void searchByName(benchmark::State &state)
{
    LookupBoxes boxes;
    boxes.name1 = QStringLiteral("KQD");
    boxes.usable = QStringLiteral("دارد");
    for (auto _ : state) {
        const TypeAheadResult r = transferTypeAhead(boxes);
        QSqlQuery q = db::exec(r.search.sql, r.search.params);
        int rows = 0;
        while (q.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

template <void (*Body)(benchmark::State &)>
void onSQLite(benchmark::State &state)
{
    QTemporaryDir dir;
    db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
    prepare();
    Body(state);
    db::Database::close();
}

template <void (*Body)(benchmark::State &)>
void onPostgreSQL(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG not set");
        return;
    }
    db::Database::open(db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG")));
    prepare();
    Body(state);
    db::Database::close();
}

BENCHMARK(onSQLite<registerSheets>)->Name("RegisterTransferOf30RowsSQLite")->Unit(benchmark::kMillisecond);
BENCHMARK(onPostgreSQL<registerSheets>)->Name("RegisterTransferOf30RowsPostgreSQL")->Unit(benchmark::kMillisecond);
BENCHMARK(onSQLite<searchByName>)->Name("TransferNameSearchSQLite")->Unit(benchmark::kMillisecond);
BENCHMARK(onPostgreSQL<searchByName>)->Name("TransferNameSearchPostgreSQL")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
