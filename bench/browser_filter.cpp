// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-prescription browser over years of headers: today's list, a combined filter on
// today's date with a family-name prefix, the number search, and a month's range with the
// payable sum over it must each answer at once.
#include "bench/support/scratch_database.h"
#include "db/transaction.h"
#include "dispensing/browser_filter.h"
#include "dispensing/prescription_browser.h"

using namespace tarvan;
using namespace tarvan::dispensing;

namespace {

constexpr int Headers = 100000;
constexpr int Days = 720; // two years of twelve thirty-day months

QString dateOf(int day)
{
    return QStringLiteral("%1/%2/%3")
        .arg(1402 + day / 360)
        .arg(1 + (day % 360) / 30, 2, 10, QLatin1Char('0'))
        .arg(1 + day % 30, 2, 10, QLatin1Char('0'));
}

const QString Today = dateOf(Days - 1);

struct BenchDatabase : bench::ScratchDatabase {
    BenchDatabase()
    {
        const QStringList families{QStringLiteral("رضايي"), QStringLiteral("کريمي"), QStringLiteral("محمدي"),
                                   QStringLiteral("احمدي"), QStringLiteral("حسيني"), QStringLiteral("موسوي")};
        const QStringList plans{QStringLiteral("OTC"), QStringLiteral("تامين اجتماعي"), QStringLiteral("خدمات درماني"),
                                QStringLiteral("مرجوعي100")};
        db::Transaction tx;
        for (int i = 0; i < Headers; ++i) {
            const int day = int(qint64(i) * Days / Headers);
            const QString date = dateOf(day);
            const int seconds = 8 * 3600 + (i * 97) % (12 * 3600);
            const QString time = QStringLiteral("%1:%2:%3")
                                     .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                     .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                     .arg(seconds % 60, 2, 10, QLatin1Char('0'));
            const qint64 payable = 1000 * (1 + (i * 7919) % 900);
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", "
                                    "\"GHABEL\", \"JAMTOT\", \"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", "
                                    "\"NUMBEM\", \"TARIW1\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '-', ?, ?, ?, ?)"),
                     {i + 1, i + 1, date, time, QString(date).remove(QLatin1Char('/')), payable, payable * 2,
                      QStringLiteral("OP%1").arg(i % 4), plans.at(i % plans.size()), QStringLiteral("علي"),
                      families.at(i % families.size()), QStringLiteral("%1").arg(i * 31337LL % 10000000000LL, 10, 10, QLatin1Char('0')),
                      date});
        }
        tx.commit();
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

void TodaysList(benchmark::State &state)
{
    database();
    PrescriptionList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.listDay(Today));
}
BENCHMARK(TodaysList)->Unit(benchmark::kMillisecond);

// The date box holds today's date and a family name's beginning is typed.
void FamilyNameToday(benchmark::State &state)
{
    database();
    PrescriptionList list;
    FilterBoxes boxes;
    boxes.date = Today;
    boxes.familyName = QStringLiteral("رضا");
    for (auto _ : state) {
        FilterBoxes b = boxes;
        const FilterStatement s = *enterFilter(FilterBox::FamilyName, b);
        benchmark::DoNotOptimize(list.listWhere(s.where, s.params, filterOrder()));
    }
}
BENCHMARK(FamilyNameToday)->Unit(benchmark::kMillisecond);

void NumberSearch(benchmark::State &state)
{
    database();
    PrescriptionList list;
    for (auto _ : state) {
        const FilterStatement s = *numberFilter(QStringLiteral("54321"));
        benchmark::DoNotOptimize(list.listWhere(s.where, s.params, filterOrder()));
    }
}
BENCHMARK(NumberSearch)->Unit(benchmark::kMillisecond);

// A month as the date range with the whole day's times, Enter in the to-time box, then F11.
void MonthRangeWithPayableSum(benchmark::State &state)
{
    database();
    PrescriptionList list;
    FilterBoxes boxes;
    boxes.fromDate = QStringLiteral("14030501");
    boxes.toDate = QStringLiteral("14030530");
    boxes.fromTime = QStringLiteral("00:00:00");
    boxes.toTime = QStringLiteral("23:59:59");
    for (auto _ : state) {
        FilterBoxes b = boxes;
        const FilterStatement s = *enterFilter(FilterBox::ToTime, b);
        const int rows = list.listWhere(s.where, s.params, filterOrder());
        QList<PayableRow> sums;
        sums.reserve(rows);
        for (int row = 0; row < rows; ++row)
            sums << PayableRow{list.valueAt(row, QStringLiteral("NOEFRO")), list.valueAt(row, QStringLiteral("GHABEL")),
                               list.valueAt(row, QStringLiteral("JAMTOT"))};
        benchmark::DoNotOptimize(payableSums(sums));
    }
}
BENCHMARK(MonthRangeWithPayableSum)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
