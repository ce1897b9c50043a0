// SPDX-License-Identifier: GPL-3.0-or-later
// The clinic reception on 300,000 admissions: a registration (the doctor's next queue number,
// the admission and its first fee row in one transaction, then the day's list reloaded) and
// the day's search by queue number.
#include "clinic/admission_registration.h"
#include "clinic/reception_lookups.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::clinic;

namespace {

constexpr int AdmissionCount = 300000;
constexpr int Days = 300;
constexpr int Doctors = 20;
const QString Day = QStringLiteral("1403/10/30"); // the last day: 1,000 admissions

QString dayOf(int i)
{
    const int d = i / (AdmissionCount / Days);
    return QStringLiteral("1403/%1/%2").arg(1 + d / 30, 2, 10, QLatin1Char('0')).arg(1 + d % 30, 2, 10, QLatin1Char('0'));
}

QString doctorLast(int doctor)
{
    return QStringLiteral(u"پزشک%1").arg(doctor);
}

struct BenchDatabase {
    QTemporaryDir dir;
    BenchDatabase()
    {
        db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
        db::Schema::instance().apply();
        db::Transaction tx;
        QList<int> next(Doctors * Days, 1);
        for (int i = 0; i < AdmissionCount; ++i) {
            const int doctor = i % Doctors;
            const int d = i / (AdmissionCount / Days);
            const qint64 key = db::insertReturningKey(
                QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"NAMEBEMAR\", \"NAMEBEMARB\", \"CODMLI\", \"NUMBARDAFTAR\", "
                               "\"TRIKHP\", \"SAATP\", \"paziresh\", \"NUMBERPZ\", \"NAMEPZ\", \"NAMEPZB\", \"TAKHASOSPZ\", "
                               "\"MABLAGHKOL\", \"grohcar\", \"NOF\") VALUES (?, ?, ?, ?, ?, '10:00:00', ?, ?, ?, ?, ?, 5000, ?, ?)"),
                QStringLiteral("PRIMAR"),
                {QStringLiteral(u"سارا"), QStringLiteral(u"محمدي"), QString::number(1000000 + i), QString::number(i % 50000),
                 dayOf(i), QStringLiteral(u"احمدي علي"), next[doctor * Days + d]++, QStringLiteral(u"علي"),
                 doctorLast(doctor), QStringLiteral(u"عمومي"), QStringLiteral(u"پزشک عمومي"), QStringLiteral(u"خدمات درماني")});
            db::exec(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"MABLAG\", \"HAGHTANI\", \"grohcar\", "
                                    "\"MABLAGKOL\", \"SAATS\", \"SHOMAR\") VALUES (?, 5000, 0, ?, 0, '10:00:01', ?)"),
                     {key, QStringLiteral(u"پزشک عمومي"), QString::number(key)});
        }
        tx.commit();
        db::exec(QStringLiteral("ANALYZE"));
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void Registration(benchmark::State &state)
{
    database();
    AdmissionEntry e;
    e.firstName = QStringLiteral(u"نرگس");
    e.lastName = QStringLiteral(u"کريمي");
    e.date = Day;
    e.time = QStringLiteral("11:00:00");
    e.receptionist = QStringLiteral(u"احمدي علي");
    e.doctorFirstName = QStringLiteral(u"علي");
    e.doctorLastName = doctorLast(7);
    e.specialty = QStringLiteral(u"عمومي");
    e.amount = QStringLiteral("5000");
    e.planName = QStringLiteral(u"خدمات درماني");
    e.operatorFamily = QStringLiteral(u"احمدي");
    e.operatorFirstName = QStringLiteral(u"علي");
    for (auto _ : state) {
        const RegistrationResult r = registerAdmission(e, [] { return QStringLiteral("11:00:01"); });
        if (r.outcome != Registration::Registered)
            state.SkipWithError("the registration was refused");
        benchmark::DoNotOptimize(admissionsOn(Day, ListOrder::ByKey).size());
    }
}
BENCHMARK(Registration)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void QueueNumberSearch(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        const auto rows = admissionsWithNumber(Day, QStringLiteral("25"));
        if (!rows || rows->isEmpty())
            state.SkipWithError("the search found nothing");
        else
            benchmark::DoNotOptimize(rows->size());
    }
}
BENCHMARK(QueueNumberSearch)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
