// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital invoice browser's combined filter over 100,000 posted sheet headers: a
// two-letter family-name prefix with the other boxes as the browser leaves them when it
// opens (today's date, discharge "-", kind "عادي"). Measured beside its floor: the same
// statement with the same values run through SQLite's C API on the same file.
#include "bench/support/random_words.h"
#include "bench/support/scratch_database.h"
#include "db/transaction.h"
#include "hospital/posted_sheets.h"

#include <QRandomGenerator>
#include <sqlite3.h>

using namespace tarvan;

namespace {

constexpr int SheetCount = 100000;
const QString Today = QStringLiteral("1403/07/15");

QString word(QRandomGenerator &random, int length)
{
    return bench::randomWord(random, length, 'a');
}

struct BenchDatabase : bench::ScratchDatabase {
    sqlite3 *bare = nullptr;
    BenchDatabase()
    {
        QRandomGenerator random(88);
        const QString normal = QStringLiteral(u"عادي");
        const QString returned = QStringLiteral(u"مرجوعي");
        db::Transaction tx;
        // A year of sheets, about 270 a day, one in ten discharged, one in twenty a return.
        for (int i = 1; i <= SheetCount; ++i) {
            const int day = i * 365 / SheetCount;
            const QString date = QStringLiteral("1403/%1/%2")
                                     .arg(day / 30 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
            const QString family = word(random, 2 + random.bounded(6));
            db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", "
                                    "\"NUMEOP\", \"NBKHSH\", \"RNOSHK\", \"P\", \"NK\", \"N\", \"TB\", \"TT\", \"GHABEL\", "
                                    "\"LEISTJ\", \"MARJOO\", \"TAKNOS\", \"BB\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A')"),
                     {i, QString::number(i), date, QString(date).remove(QLatin1Char('/')),
                      QStringLiteral("%1:00:00").arg(random.bounded(24), 2, 10, QLatin1Char('0')),
                      QStringLiteral("op ") + QString::number(random.bounded(8)),
                      QStringLiteral("ward ") + QString::number(random.bounded(12)), QString::number(random.bounded(1, 9)),
                      QString::number(random.bounded(100000)), family, word(random, 5), QStringLiteral("1403/01/01"),
                      random.bounded(10) ? QStringLiteral("-") : date, qint64(random.bounded(5000000)),
                      QString::number(random.bounded(1, 16)), random.bounded(20) ? normal : returned, normal});
        }
        tx.commit();
        if (sqlite3_open_v2(file.toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("the bare connection did not open");
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

hospital::SheetFilter afterOpening()
{
    hospital::SheetFilter f;
    f.date = Today;
    f.discharge = QStringLiteral("-");
    f.lineKind = QStringLiteral(u"عادي");
    f.familyName = QStringLiteral("ab");
    return f;
}

void FamilyNamePrefixAfterOpening(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        const QList<hospital::PostedSheet> rows = hospital::filterPostedSheets(afterOpening());
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(FamilyNamePrefixAfterOpening)->Unit(benchmark::kMillisecond);

// The floor: the statement prepared once and run with its values through the C API, every
// column of every row read.
void FamilyNamePrefixAfterOpeningFloor(benchmark::State &state)
{
    database();
    const hospital::SheetQuery query = hospital::sheetFilterQuery(afterOpening());
    const QByteArray sql = query.sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database().bare, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(database().bare));
    QList<QByteArray> texts;
    for (const QVariant &v : query.params)
        texts << v.toString().toUtf8();
    for (auto _ : state) {
        sqlite3_reset(statement);
        for (int i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(statement, i + 1, texts.at(i).constData(), int(texts.at(i).size()), SQLITE_STATIC);
        const int columns = sqlite3_column_count(statement);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(FamilyNamePrefixAfterOpeningFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
