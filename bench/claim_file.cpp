// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer claim file of one month: 20,000 prescriptions of a plan and its twin with
// 100,000 lines, 500 items and a registry row per patient. Each iteration builds the whole
// file as the claims page writes it.
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "insurers/claim_file.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;

namespace {

constexpr int PrescriptionCount = 20000;
constexpr int LinesPerPrescription = 5;
constexpr int ItemCount = 500;
const QString Plan = QStringLiteral("خدمات درماني-خويش فرما");

struct BenchDatabase {
    QTemporaryDir dir;
    BenchDatabase()
    {
        db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
        db::Schema::instance().apply();
        QRandomGenerator random(7);
        db::Transaction tx;
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", \"CODBET\", "
                                "\"CODBAR\") VALUES (?, 10, 90, 10, ?, '12345', 'CLAIM', '21', 'T00N00')"),
                 {Plan, QStringLiteral("مشترک")});
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 3000"));
        for (int i = 1; i <= ItemCount; ++i)
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"COD5\") VALUES (?, ?, ?)"),
                     {i, QStringLiteral("ITEM %1").arg(i), QString::number(10000 + i)});
        for (int i = 1; i <= PrescriptionCount; ++i) {
            const QString insurance = QStringLiteral("%1").arg(1000000000LL + i);
            const QString day = QStringLiteral("140307%1").arg(1 + i % 30, 2, 10, QLatin1Char('0'));
            db::exec(QStringLiteral("INSERT INTO \"AAA\" (\"FORM1\", \"DOZ1\") VALUES (?, '1360/05/09')"), {insurance});
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", \"TARIAT\", \"NUMBEM\", "
                                    "\"NUMSAF\", \"NUNZAM\", \"JAMBEM\", \"SAHMBE\", \"SAHMSA\", \"HAGHFA\", \"NUMEBK\", \"ROWVER\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 100000, 10000, 90000, 2500, 'ALI', 1)"),
                     {i, i, i % 10 == 0 ? Plan + QLatin1Char('*') : Plan, day, day, day, insurance,
                      QStringLiteral("م-%1").arg(10000 + i % 5000)});
            for (int r = 1; r <= LinesPerPrescription; ++r)
                db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"TAGHAZ\", \"NAMBER\", \"SALTOT\", "
                                        "\"SAHMSA\", \"SAHMBE\", \"ARTICL\") VALUES (?, ?, ?, 2, 1.5, 20000, 18000, 2000, '-')"),
                         {i, r, 1 + random.bounded(ItemCount)});
        }
        tx.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void ClaimFileOfOneMonth(benchmark::State &state)
{
    database();
    insurers::ClaimFileRequest request;
    request.plan = {Plan, QStringLiteral("12345"), QStringLiteral("CLAIM"), QStringLiteral("T00N00"), QStringLiteral("مشترک"),
                    QStringLiteral("21"), QStringLiteral("90"), QStringLiteral("10")};
    request.selection = {QStringLiteral("14030701"), QStringLiteral("14030731"), Plan};
    for (auto _ : state) {
        const insurers::ClaimFile file = insurers::buildClaimFile(request);
        if (!file.ok() || file.prescriptions != PrescriptionCount)
            state.SkipWithError("the claim file was not built");
        benchmark::DoNotOptimize(file.bytes.size());
    }
}
BENCHMARK(ClaimFileOfOneMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
