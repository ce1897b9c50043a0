// SPDX-License-Identifier: GPL-3.0-or-later
// The service prescription browser on 200,000 headers in eight work groups: the search the
// counter opens it with (work group, booklet and both names filled) and a family-name
// prefix search, each beside the same statement run through the SQLite C API.
#include "clinic/service_prescription.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "support/bare.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::clinic;

namespace {

constexpr int HeaderCount = 200000;
constexpr int Groups = 8;

QString groupOf(int i) { return QStringLiteral(u"گروه%1").arg(i % Groups); }
QString familyOf(int i) { return QStringLiteral(u"خانواده%1").arg(i % 20000); }

struct BenchDatabase {
    QTemporaryDir dir;
    QString path;
    BenchDatabase()
    {
        path = dir.path() + QStringLiteral("/bench.sqlite");
        db::Database::open(db::ConnectionSettings::sqlite(path));
        db::Schema::instance().apply();
        db::Transaction tx;
        for (int i = 0; i < HeaderCount; ++i)
            db::exec(QStringLiteral("INSERT INTO \"PP2\" (\"SHOMAR\", \"NOF\", \"OPRATO\", \"TARIKH\", \"NAMEBEMAR\", "
                                    "\"NAMEBEMARB\", \"NUMBARDAFTAR\", \"CODMLI\", \"grohcar\", \"BAHAKOL\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1000)"),
                     {i + 1, QStringLiteral(u"خدمات درماني"), QStringLiteral(u"علي احمدي"),
                      QStringLiteral("1403/%1/%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                      QStringLiteral(u"نام%1").arg(i % 300), familyOf(i), QString::number(100000 + i % 50000),
                      QString::number(i), groupOf(i)});
        tx.commit();
        db::exec(QStringLiteral("ANALYZE"));
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The counter's patient: every header of hers lies in one group.
BrowserFilter openingFilter()
{
    BrowserFilter f;
    f.group = groupOf(12345);
    f.booklet = QString::number(100000 + 12345 % 50000);
    f.firstName = QStringLiteral(u"نام%1").arg(12345 % 300);
    f.familyName = familyOf(12345);
    return f;
}

void OpeningSearch(benchmark::State &state)
{
    database();
    const BrowserFilter f = openingFilter();
    for (auto _ : state) {
        const auto rows = findServicePrescriptions(f);
        if (rows.isEmpty())
            state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(OpeningSearch)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void FamilyPrefixSearch(benchmark::State &state)
{
    database();
    BrowserFilter f;
    f.group = groupOf(3);
    f.familyName = QStringLiteral(u"خانواده1234");
    for (auto _ : state) {
        const auto rows = findServicePrescriptions(f);
        if (rows.isEmpty())
            state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(FamilyPrefixSearch)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The floor: the same statements through the SQLite C API.
void BareFamilyPrefixSearch(benchmark::State &state)
{
    bench::SqliteConnection c(database().path.toStdString());
    const std::string sql =
        "SELECT * FROM \"PP2\" WHERE \"NAMEBEMARB\" LIKE ? ESCAPE '\\' AND \"grohcar\" LIKE ? ESCAPE '\\' "
        "ORDER BY \"TARIKH\", \"PRIMAR\"";
    const std::string family = QStringLiteral(u"خانواده1234%").toStdString();
    const std::string group = (groupOf(3) + QLatin1Char('%')).toStdString();
    for (auto _ : state) {
        int rows = c.run(sql, {family, group}, [](const bench::Row &) {});
        if (rows == 0)
            state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BareFamilyPrefixSearch)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
