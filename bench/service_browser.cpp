// SPDX-License-Identifier: GPL-3.0-or-later
// The service prescription browser over 200,000 headers of eight work groups: the opening
// search from the counter (work group, booklet and both names) and a family-name prefix
// within the group, each against the same statement written by hand through sqlite3_*.
#include "bench/support/bare.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/scratch_database.h"
#include "clinic/service_prescription.h"
#include "db/prefix_range.h"
#include "db/transaction.h"

using namespace tarvan;

namespace {

constexpr int Headers = 200000;
constexpr int Groups = 8;

const QStringList &families()
{
    static const QStringList names{QStringLiteral(u"رضايي"), QStringLiteral(u"کريمي"), QStringLiteral(u"محمدي"),
                                   QStringLiteral(u"احمدي"), QStringLiteral(u"حسيني"), QStringLiteral(u"موسوي"),
                                   QStringLiteral(u"جعفري"), QStringLiteral(u"صادقي")};
    return names;
}

// Sixty-four family names: a stem and an ending.
QString familyOf(int i)
{
    static const QStringList endings{QString(), QStringLiteral(u"پور"), QStringLiteral(u"نژاد"), QStringLiteral(u"زاده"),
                                     QStringLiteral(u"فر"), QStringLiteral(u"نيا"), QStringLiteral(u"راد"), QStringLiteral(u"مهر")};
    return families().at((i / Groups) % families().size()) + endings.at((i / (Groups * 8)) % endings.size());
}

QString groupName(int g)
{
    return QStringLiteral(u"گروه%1").arg(g);
}

QString dateOf(int i)
{
    const int day = int(qint64(i) * 360 / Headers);
    return QStringLiteral("1403/%1/%2").arg(1 + day / 30, 2, 10, QLatin1Char('0')).arg(1 + day % 30, 2, 10, QLatin1Char('0'));
}

struct BenchDatabase : bench::ScratchDatabase {
    BenchDatabase()
    {
        db::Transaction tx;
        for (int i = 0; i < Headers; ++i)
            db::exec(QStringLiteral("INSERT INTO \"PP2\" (\"SHOMAR\", \"NOF\", \"OPRATO\", \"TARIKH\", \"NAMEBEMAR\", "
                                    "\"NAMEBEMARB\", \"NUMBARDAFTAR\", \"CODMLI\", \"grohcar\", \"BAHAKOL\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {i + 1, QStringLiteral(u"خدمات درماني"), QStringLiteral(u"علي احمدي"), dateOf(i),
                      QStringLiteral(u"نام%1").arg(i % 97), familyOf(i),
                      QString::number(100000 + (i * 7919LL) % 60000), QString::number(1000000 + i), groupName(i % Groups),
                      1000 * (1 + i % 50)});
        tx.commit();
        db::exec(QStringLiteral("ANALYZE"));
    }
};

constexpr auto database = &bench::scratch<BenchDatabase>;

bench::SqliteConnection &bare()
{
    static bench::SqliteConnection connection(database().file.toStdString());
    return connection;
}

// A booklet that the generated data holds, with its patient's names.
const clinic::BrowserFilter &openingFilter()
{
    static const clinic::BrowserFilter filter = [] {
        database();
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAMEBEMAR\", \"NAMEBEMARB\", \"NUMBARDAFTAR\", \"grohcar\" "
                                              "FROM \"PP2\" WHERE \"SHOMAR\" = 123457"));
        q.next();
        clinic::BrowserFilter f;
        f.firstName = q.value(0).toString();
        f.familyName = q.value(1).toString();
        f.booklet = q.value(2).toString();
        f.group = q.value(3).toString();
        return f;
    }();
    return filter;
}

void project(benchmark::State &state, const clinic::BrowserFilter &filter)
{
    database();
    for (auto _ : state) {
        const QList<QSqlRecord> rows = clinic::findServicePrescriptions(filter);
        if (rows.isEmpty())
            state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(rows.size());
    }
}

// The same statement as the browser's, with the same values, read by position.
void floor(benchmark::State &state, const QList<std::pair<QString, QString>> &boxes)
{
    database();
    std::string where;
    bench::Params params;
    for (const auto &[column, text] : boxes) {
        const db::PrefixRange range = db::prefixTest(QStringLiteral("PP2"), column, text);
        where += (where.empty() ? "" : " AND ") + range.sql.toStdString();
        for (const QVariant &v : range.params)
            params.emplace_back(v.toString().toStdString());
    }
    const std::string sql = "SELECT * FROM \"PP2\" WHERE " + where + " ORDER BY \"TARIKH\" || '', \"PRIMAR\"";
    for (auto _ : state) {
        int columns = 0;
        const int rows = bare().run(sql, params, [&](const bench::Row &r) { columns += r.columns(); });
        if (rows == 0)
            state.SkipWithError("the search found nothing");
        benchmark::DoNotOptimize(columns);
    }
}

void OpeningProject(benchmark::State &state)
{
    project(state, openingFilter());
}

void OpeningBare(benchmark::State &state)
{
    const clinic::BrowserFilter &f = openingFilter();
    floor(state, {{QStringLiteral("NAMEBEMAR"), f.firstName},
                  {QStringLiteral("NAMEBEMARB"), f.familyName},
                  {QStringLiteral("NUMBARDAFTAR"), f.booklet},
                  {QStringLiteral("grohcar"), f.group}});
}

clinic::BrowserFilter familyFilter()
{
    clinic::BrowserFilter f;
    f.group = groupName(3);
    f.familyName = QStringLiteral(u"کريمينژ");
    return f;
}

void FamilyPrefixProject(benchmark::State &state)
{
    project(state, familyFilter());
}

void FamilyPrefixBare(benchmark::State &state)
{
    const clinic::BrowserFilter f = familyFilter();
    floor(state, {{QStringLiteral("NAMEBEMARB"), f.familyName}, {QStringLiteral("grohcar"), f.group}});
}

BENCHMARK(OpeningProject)->Name("sqlite/200000/opening search/project")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(OpeningBare)->Name("sqlite/200000/opening search/bare")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FamilyPrefixProject)->Name("sqlite/200000/family-name prefix/project")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FamilyPrefixBare)->Name("sqlite/200000/family-name prefix/bare")->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    bench::RatioReporter reporter;
    return bench::runBenchmarks(argc, argv, &reporter);
}
