// SPDX-License-Identifier: GPL-3.0-or-later
// The cash box's queue on a year of saved sales: the opening queue of one day, a family-name
// prefix over that day and a five-digit sale-number look-up. Each iteration runs the query
// and reads every row the grid would show.
#include "bench/support/scratch_database.h"
#include "cashdesk/cash_queue.h"
#include "db/transaction.h"

#include <QRandomGenerator>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

constexpr int SaleCount = 200000;
constexpr int Days = 300;
const QString Day = QStringLiteral("1403/09/24");

QString dayOf(int i)
{
    const int d = i % Days;
    return QStringLiteral("1403/%1/%2").arg(1 + d / 30, 2, 10, QLatin1Char('0')).arg(1 + d % 30, 2, 10, QLatin1Char('0'));
}

struct BenchDatabase : bench::ScratchDatabase {
    BenchDatabase()
    {
        QRandomGenerator random(41);
        const QStringList families{QStringLiteral("احمدي"), QStringLiteral("رضايي"), QStringLiteral("کريمي"),
                                   QStringLiteral("محمدي"), QStringLiteral("حسيني"), QStringLiteral("تهراني")};
        const QStringList letters{QStringLiteral("$"), QStringLiteral("$"), QStringLiteral("N"), QStringLiteral("-")};
        db::Transaction tx;
        for (int i = 0; i < SaleCount; ++i) {
            // Sales of the benchmark's day are added last, as the day's saves would be.
            const QString date = i >= SaleCount - 700 ? Day : dayOf(i);
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"DRYFT\", "
                                    "\"NOEFRO\", \"NUMEOP\", \"GHABEL\", \"NUMEBB\", \"NUMEBK\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {i + 1, 10000 + i % 90000, date,
                      QStringLiteral("%1:%2:00").arg(8 + random.bounded(14), 2, 10, QLatin1Char('0'))
                          .arg(random.bounded(60), 2, 10, QLatin1Char('0')),
                      letters.at(random.bounded(letters.size())), QStringLiteral("آزاد"), QStringLiteral("احمد"),
                      random.bounded(1, 5000) * 1000, families.at(random.bounded(families.size())),
                      QStringLiteral("نام")});
        }
        tx.commit();
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

void run(benchmark::State &state, QueueQuery query, const QueueBoxes &boxes)
{
    database();
    for (auto _ : state) {
        const auto rows = runQueue(query, boxes);
        if (!rows || rows->isEmpty())
            state.SkipWithError("the query found nothing");
        else
            benchmark::DoNotOptimize(rows->size());
    }
}

void OpeningQueue(benchmark::State &state)
{
    QueueBoxes b;
    b.date = Day;
    run(state, QueueQuery::Opening, b);
}
BENCHMARK(OpeningQueue)->Unit(benchmark::kMillisecond);

void FamilyNamePrefix(benchmark::State &state)
{
    QueueBoxes b;
    b.date = Day;
    b.family = QStringLiteral("کر");
    run(state, QueueQuery::Filter, b);
}
BENCHMARK(FamilyNamePrefix)->Unit(benchmark::kMillisecond);

void FiveDigitSaleNumber(benchmark::State &state)
{
    QueueBoxes b;
    b.date = Day;
    b.number = QString::number(10000 + (SaleCount - 300) % 90000);
    run(state, QueueQuery::Number, b);
}
BENCHMARK(FiveDigitSaleNumber)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
