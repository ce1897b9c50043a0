// SPDX-License-Identifier: GPL-3.0-or-later
// The supplier ledger's live search runs at every key typed into one of its boxes: with two
// boxes filled over a ledger of many years it must still answer between two key presses.
#include "bench/support/scratch_database.h"
#include "cashdesk/supplier_ledger.h"
#include "db/transaction.h"

using namespace tarvan;

namespace {

constexpr int LedgerRows = 20000;

struct BenchDatabase : bench::ScratchDatabase {
    BenchDatabase()
    {
        const QStringList suppliers{QStringLiteral("البرز"), QStringLiteral("پخش هجرت"), QStringLiteral("داروپخش"),
                                    QStringLiteral("قاسم ايران"), QStringLiteral("مهبان")};
        const QStringList kinds = cashdesk::ledger::kinds();
        db::Transaction tx;
        for (int i = 0; i < LedgerRows; ++i) {
            const QString kind = kinds.at(i % kinds.size());
            const bool credit = cashdesk::ledger::amountIsCredit(kind);
            const qint64 amount = 10000 + (i * 7919) % 9000000;
            const QString date = QStringLiteral("%1/%2/%3")
                                     .arg(1390 + i % 10)
                                     .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            db::exec(QStringLiteral("INSERT INTO \"HESAAB\" (\"NOEFAC\", \"NUMEFR\", \"NUMFAM\", \"SHOMAR\", \"SAAT\","
                                    " \"TARIKH\", \"JAMTOT\", \"BEDHKR\", \"BESTAN\", \"SABT\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {kind, suppliers.at(i % suppliers.size()), QString::number(i * 3), i + 1, QStringLiteral("10:00:00"),
                      date, amount, credit ? QVariant(QMetaType::fromType<qint64>()) : QVariant(amount),
                      credit ? QVariant(amount) : QVariant(QMetaType::fromType<qint64>()), cashdesk::ledger::Unsettled});
        }
        tx.commit();
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

// A supplier's name and the first digits of an amount, as typed.
void SearchTwoBoxes(benchmark::State &state)
{
    database();
    cashdesk::LedgerSearch search;
    search.counterparty = QStringLiteral("داروپ");
    search.amount = QStringLiteral("12");
    for (auto _ : state)
        benchmark::DoNotOptimize(cashdesk::searchLedger(search));
}
BENCHMARK(SearchTwoBoxes)->Unit(benchmark::kMillisecond);

// The same with the date range of one year set as well.
void SearchTwoBoxesInARange(benchmark::State &state)
{
    database();
    cashdesk::LedgerSearch search;
    search.counterparty = QStringLiteral("داروپ");
    search.amount = QStringLiteral("12");
    search.from = QStringLiteral("1395/01/01");
    search.to = QStringLiteral("1395/12/30");
    for (auto _ : state)
        benchmark::DoNotOptimize(cashdesk::searchLedger(search));
}
BENCHMARK(SearchTwoBoxesInARange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
