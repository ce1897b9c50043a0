// SPDX-License-Identifier: GPL-3.0-or-later
// The influenza triage on 200,000 saved calls with 3,000,000 answer rows: one keystroke of the
// call search (a month's range with a family-name prefix: the list and its count) and the
// save of a call with 30 answers (both counters, the record and the answers in one
// transaction).
#include "clinic/triage_calls.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "bench/support/random_words.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvan;
using namespace tarvan::clinic::triage;

namespace {

constexpr int CallCount = 200000;
constexpr int AnswersEach = 15;
constexpr int Months = 24;

QString dateOf(int i)
{
    const int month = i % Months;
    const int day = 1 + (i / Months) % 29;
    return QStringLiteral("%1/%2/%3")
        .arg(1401 + month / 12)
        .arg(1 + month % 12, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

struct BenchDatabase {
    QTemporaryDir dir;
    BenchDatabase()
    {
        db::Database::open(db::ConnectionSettings::sqlite(dir.path() + QStringLiteral("/bench.sqlite")));
        db::Schema::instance().apply();
        QRandomGenerator random(83);
        db::Transaction tx;
        QSqlQuery insert(db::Database::connection());
        insert.prepare(QStringLiteral(
            "INSERT INTO \"ANFOLANZA4\" (\"SHOMAREPERSONELY\", \"NAMEBEMAR\", \"NAMEKHANEVADGIBEMAR\", \"GENSIT\", "
            "\"TAREKHTAMAS\", \"SAATTAMAS\", \"TRYAJ\", \"SHOMARH\", \"SHOMARHDOVOM\") VALUES (?, ?, ?, ?, ?, '10:00:00', ?, ?, ?)"));
        const char *codes[] = {"A", "B", "C", "D", "D1", "D2"};
        for (int i = 0; i < CallCount; ++i) {
            insert.addBindValue(QString::number(100000 + random.bounded(900000)));
            insert.addBindValue(bench::randomWord(random, 5));
            insert.addBindValue(bench::randomWord(random, 7));
            insert.addBindValue(i % 2 ? QStringLiteral(u"زن") : QStringLiteral(u"مرد"));
            insert.addBindValue(dateOf(i));
            insert.addBindValue(QLatin1String(codes[i % 6]));
            insert.addBindValue(i + 1);
            insert.addBindValue((i + 1) % 11);
            if (!insert.exec())
                qFatal("the calls could not be written");
        }
        // Fifteen answers a call, written by the database from the calls themselves.
        QStringList rows;
        QVariantList answerNumbers;
        for (int k = 1; k <= AnswersEach; ++k) {
            rows << QStringLiteral("SELECT CAST(? AS INTEGER) AS k");
            answerNumbers << k;
        }
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA5\" (\"NAMEALAEM\", \"COD\", \"SHOMARH\", \"SHOMARHDOVOM\", "
                                "\"TAREKHTAMAS\", \"javab\") SELECT 'symptom ' || r.k, 'C' || r.k, c.\"SHOMARH\", "
                                "c.\"SHOMARHDOVOM\", c.\"TAREKHTAMAS\", CASE WHEN r.k % 3 = 0 THEN 'YES' ELSE 'N0' END "
                                "FROM \"ANFOLANZA4\" c CROSS JOIN (")
                     + rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") r"),
                 answerNumbers);
        db::exec(QStringLiteral("UPDATE \"ANFOLANZA6\" SET \"SHOMARH\" = ?"), {CallCount});
        tx.commit();
        db::exec(QStringLiteral("ANALYZE"));
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void SearchKeystroke(benchmark::State &state)
{
    database();
    CallFilter filter;
    filter.fromDate = QStringLiteral("1402/03/01");
    filter.toDate = QStringLiteral("1402/03/31");
    filter.lastName = QStringLiteral("K");
    for (auto _ : state) {
        const QList<QSqlRecord> calls = searchCalls(filter);
        if (calls.isEmpty())
            state.SkipWithError("the search found nothing");
        // The list and its count; the first call's YES answers follow it.
        benchmark::DoNotOptimize(QString::number(calls.size()));
        benchmark::DoNotOptimize(answersOfCall(calls.first().value(QStringLiteral("SHOMARH")).toLongLong(),
                                               QStringLiteral("yes")));
    }
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void SaveCall(benchmark::State &state)
{
    database();
    CallToSave call;
    call.boxes.firstName = QStringLiteral(u"سارا");
    call.boxes.lastName = QStringLiteral(u"محمدي");
    call.boxes.sex = QStringLiteral(u"زن");
    call.boxes.age = QStringLiteral("34");
    call.boxes.callDate = QStringLiteral("1402/12/15");
    call.boxes.callTime = QStringLiteral("10:20:30");
    call.triageCode = QStringLiteral("C");
    for (int k = 1; k <= 30; ++k)
        call.rows << AnsweredRow{QStringLiteral(u"علامت %1").arg(k), QString::number(1000 + k),
                                 k % 2 ? QStringLiteral("YES") : QStringLiteral("N0")};
    for (auto _ : state)
        benchmark::DoNotOptimize(saveCall(call).callNumber);
}
BENCHMARK(SaveCall)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
