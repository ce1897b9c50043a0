// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' shared data: an item master of a chosen size (6,000, 60,000 or 600,000
// items), 100,000 saved prescriptions with 500,000 lines over five months, the patient
// registry and the claim plan, 300,000 clinic admissions over 300 days and 200,000 triage
// calls over two years. The rows are written through the C APIs (COPY on PostgreSQL),
// so that even the largest set is made in minutes. Nothing of it is kept in the source tree:
// a SQLite set is made once and kept beside the benchmark program; a PostgreSQL set lives in
// a schema of its own for the run.
#include "bench/support/bare.h"

#include "db/database.h"
#include "db/item_vocabulary.h"
#include "db/planner_statistics.h"
#include "db/schema.h"
#include "db/stock_locations.h"
#include "insurers/plan_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sched.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace bench {

// Raised whenever the rows generated below change, so that kept files are made again.
constexpr int DataVersion = 7;

constexpr int SavedPrescriptions = 100000;
constexpr int LinesPerPrescription = 5; // 500,000 saved lines
constexpr int Months = 5;               // 20,000 prescriptions a month
constexpr int Patients = 30000;
// Purchase invoices already registered: a few years of a pharmacy's buying.
constexpr int SavedPurchases = 20000;
// Prescriptions name the items a pharmacy really dispenses, a few thousand of them.
constexpr int DispensedItems = 3000;

// The month whose claim file is written, and its plan (90% of the prescriptions; the rest
// carry the plan's starred twin, which the claim takes along).
inline const QString ClaimFrom = QStringLiteral("14030701");
inline const QString ClaimTo = QStringLiteral("14030731");
inline QString claimPlan() { return tarvan::insurers::plan_names::ServicesSelfEmployed; }

inline std::string utf8(const QString &s) { return s.toStdString(); }

inline std::string barcodeOf(int code)
{
    return QStringLiteral("6260000%1").arg(code, 6, 10, QLatin1Char('0')).toStdString();
}

// The family name of one of the clinic's twenty doctors.
inline QString doctorLastName(int doctor)
{
    return QStringLiteral(u"پزشک%1").arg(doctor);
}

// A made-up name of `length` letters from `first` on, the same for the same `seed`.
inline std::string madeUpName(std::uint32_t seed, int length, char first = 'A')
{
    std::string name;
    for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        name += char(first + (seed >> 16) % 26);
    }
    return name;
}

inline std::string insuranceNumberOf(int patient)
{
    return std::to_string(1000000000LL + patient);
}

// The prescription's visit day: months 1403/03 .. 1403/07, 20,000 prescriptions each.
inline std::string visitDayOf(int prescription)
{
    const int perMonth = SavedPrescriptions / Months;
    const int month = 3 + (prescription - 1) / perMonth;
    const int day = 1 + (prescription - 1) % 30;
    return QStringLiteral("1403%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0')).toStdString();
}

// Writes every row; the tables exist (the schema is applied) and are empty.
inline void generate(BareConnection &c, int itemCount)
{
    using namespace tarvan;
    const std::string pharmacy = utf8(locations::pharmacy());
    const std::string inUse = utf8(items::inUse());
    const QStringList groups = items::groups();
    const std::string drug = utf8(groups.at(0)), cosmetic = utf8(groups.at(1)), equipment = utf8(groups.at(2));
    const std::string nonInsured = "غيربيمه اي";
    const std::vector<std::string> counters{"SUPDRU", "STO1", "STO2", "STO3", "DR1", "DR2", "DR3", "DR4",
                                            "DR5",    "DR6",  "DR7",  "SUPSTO", "STODRU", "DRTOTA", "SUPPLY"};
    std::vector<std::string> itemColumns{"COD1", "NAME1", "NAME2", "NAME3", "FORM", "DOZ", "GROHKA", "USABLE",
                                         "BARCOD1", "COD5", "SALE1", "SALE", "BUY", "ARTICL"};
    itemColumns.insert(itemColumns.end(), counters.begin(), counters.end());
    c.load("D", itemColumns, itemCount, [&](int i) -> Params {
        const int code = i + 1;
        const std::string &group = code % 10 == 0 ? cosmetic : code % 10 == 5 ? equipment : drug;
        // Stock: 1000 in the pharmacy, 500 in the first store, nothing elsewhere.
        return {code, "ITEM " + std::to_string(code), "GENERIC " + std::to_string(code % 997), "دارو " + std::to_string(code),
                "TAB", "10", group, inUse, barcodeOf(code), std::to_string(10000 + code % 500), 1000, "1000", 800,
                code % 7 == 0 ? nonInsured : std::string("-"), 1000, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500, 1500, 0, 1500};
    });

    const std::string plan = utf8(claimPlan());
    const std::string twin = plan + "*";
    c.load("C2",
           {"NUMFA", "SHOMAR", "TARIKS", "SAATSA", "NOEFRO", "TARIWW", "TARIK1", "TARIAT", "NUMBEM", "NUMSAF",
            "NUNZAM", "NUMEBK", "NUMEBB", "JAMBEM", "SAHMBE", "SAHMSA", "HAGHFA", "GHABEL", "DRYFT", "ROWVER"},
           SavedPrescriptions, [&](int i) -> Params {
               const int number = i + 1;
               const std::string day = visitDayOf(number);
               const std::string slashed = day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2);
               return {number, number, slashed, "10:00:00", number % 10 == 0 ? twin : plan, day, day, day,
                       insuranceNumberOf(number % Patients), 1, "م-" + std::to_string(10000 + number % 5000), "ALI",
                       "RAHIMI", 100000, 10000, 90000, 2500, 12000, "-", 1};
           });
    c.load("C22",
           {"NUMFA", "RADEF", "COD1", "NAME1", "TAGHAZ", "NAMBER", "SALE", "SALTOT", "SAHMSA", "SAHMBE", "ARTICL"},
           SavedPrescriptions * LinesPerPrescription, [&](int i) -> Params {
               const int code = int(std::int64_t(i) * 7919 % std::min(itemCount, DispensedItems)) + 1;
               return {i / LinesPerPrescription + 1, i % LinesPerPrescription + 1, code, "ITEM " + std::to_string(code),
                       2, 2, 1000, 2000, 1800, 200, i % 9 == 0 ? nonInsured : std::string("-")};
           });
    // Four patients in five are in the registry.
    c.load("AAA", {"FORM1", "DOZ1", "N", "NK"}, Patients * 4 / 5, [&](int i) -> Params {
        return {insuranceNumberOf(i), "1360/05/" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1),
                "RAHIMI", "ALI"};
    });
    c.run("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", \"CODBET\", "
          "\"CODBAR\") VALUES (?, 10, 90, 10, ?, '12345', 'CLAIM', '21', 'T00N00')",
          {plan, "مشترک"});
    // The clinic: a thousand admissions a day, fifty for each of twenty doctors, numbered in
    // each doctor's day.
    constexpr int Admissions = 300000, AdmissionDays = 300, Doctors = 20;
    c.load("PPDARMANGAH",
           {"NAMEBEMAR", "NAMEBEMARB", "CODMLI", "NUMBARDAFTAR", "TRIKHP", "SAATP", "paziresh", "NUMBERPZ", "NAMEPZ",
            "NAMEPZB", "TAKHASOSPZ", "MABLAGHKOL", "grohcar", "NOF"},
           Admissions, [&](int i) -> Params {
               const int day = i / (Admissions / AdmissionDays);
               const std::string date = QStringLiteral("1403/%1/%2")
                                            .arg(1 + day / 30, 2, 10, QLatin1Char('0'))
                                            .arg(1 + day % 30, 2, 10, QLatin1Char('0'))
                                            .toStdString();
               return {"سارا", "محمدي", std::to_string(1000000 + i), std::to_string(i % 50000), date, "10:00:00",
                       "احمدي علي", (i % (Admissions / AdmissionDays)) / Doctors + 1, "علي",
                       utf8(doctorLastName(i % Doctors)), "عمومي", 5000, "پزشک عمومي", "خدمات درماني"};
           });
    // The triage: calls over 24 months, a made-up family name each.
    constexpr int Calls = 200000, CallMonths = 24;
    c.load("ANFOLANZA4",
           {"SHOMAREPERSONELY", "NAMEBEMAR", "NAMEKHANEVADGIBEMAR", "GENSIT", "TAREKHTAMAS", "SAATTAMAS", "TRYAJ",
            "SHOMARH", "SHOMARHDOVOM"},
           Calls, [&](int i) -> Params {
               static const char *const codes[] = {"A", "B", "C", "D", "D1", "D2"};
               const int month = i % CallMonths;
               const std::string date = QStringLiteral("%1/%2/%3")
                                            .arg(1401 + month / 12)
                                            .arg(1 + month % 12, 2, 10, QLatin1Char('0'))
                                            .arg(1 + (i / CallMonths) % 29, 2, 10, QLatin1Char('0'))
                                            .toStdString();
               return {std::to_string(100000 + i % 900000), madeUpName(std::uint32_t(i) * 3u + 1u, 5),
                       madeUpName(std::uint32_t(i) * 3u + 2u, 7), i % 2 ? "زن" : "مرد", date, "10:00:00",
                       codes[i % 6], i + 1, (i + 1) % 11};
           });
    c.run("UPDATE \"ANFOLANZA6\" SET \"SHOMARH\" = ?", {std::int64_t(Calls)});
    c.execute("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 3000");
    c.run("UPDATE \"CCCCC\" SET \"PRIMAR\" = ?", {std::int64_t(SavedPrescriptions)});
    // The purchase invoices of the years before, numbered by the counter up to its last; a
    // registration's number is looked up among them (imported invoices numbered ahead of the
    // counter are passed over), as it is in any pharmacy's database, never in an empty table.
    c.load("FA2", {"NUMFA", "SHOMAR", "NUMFAM", "NUMEFR", "NUMEOP", "TARIKH", "TARIK1", "SAAT", "JAMBAH", "JAMTOT",
                   "STOCKMOVED"},
           SavedPurchases, [&](int i) -> Params {
               const int number = i + 1;
               const int day = number % 300;
               const std::string date = QStringLiteral("1402/%1/%2")
                                            .arg(1 + day / 30, 2, 10, QLatin1Char('0'))
                                            .arg(1 + day % 30, 2, 10, QLatin1Char('0'))
                                            .toStdString();
               return {number, number, "F-" + std::to_string(number), "پخش البرز", "ALI", date,
                       date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2), "10:00:00", 250000, 250000, 1};
           });
    // The purchase and transfer numbers' counter rows, as the documents before left them.
    c.execute("INSERT INTO \"FFFFF\" (\"PRIMAR\") SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM \"FFFFF\")");
    c.run("UPDATE \"FFFFF\" SET \"PRIMAR\" = ?", {std::int64_t(SavedPurchases)});
    c.execute("INSERT INTO \"MMMMM\" (\"RPIMAR\") SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM \"MMMMM\")");
    // The server gathers statistics by itself soon after; asked here so that every run
    // starts from the same plans.
    if (c.postgres())
        c.execute("ANALYZE");
}

// Where each side's work runs on PostgreSQL. Left to the system, a server process is placed
// wherever it finds room: on a loaded machine one side's process could sit on a busy core
// for a whole run, or share its client's core (a statement's answer then costs a switch
// between two processes) while the other side's woke another core for every answer, and
// that, not the statements, decided a step's ratio. With two cores or more this program
// runs on the first and both server processes on the second, so that every statement of
// either side crosses the same two cores; with one, all three share it.
class ServerCores
{
public:
    static ServerCores &instance()
    {
        static ServerCores cores;
        return cores;
    }
    // Moves a server process to the server's core. A server this program may not move
    // (another user's, or on another machine) is left where it is, and said so.
    void place(int serverProcess)
    {
        if (serverProcess <= 0 || sched_setaffinity(serverProcess, sizeof m_server, &m_server) != 0)
            std::fprintf(stderr, "the server process %d could not be moved to the server's core; "
                                 "PostgreSQL ratios may then depend on where the system placed it\n",
                         serverProcess);
        sched_setaffinity(0, sizeof m_client, &m_client);
    }
    // Gives this program back all the cores it was started on (for the workstations).
    void release() { sched_setaffinity(0, sizeof m_all, &m_all); }

private:
    ServerCores()
    {
        CPU_ZERO(&m_all);
        sched_getaffinity(0, sizeof m_all, &m_all);
        CPU_ZERO(&m_client);
        CPU_ZERO(&m_server);
        int found = 0;
        for (int core = 0; core < CPU_SETSIZE && found < 2; ++core) {
            if (!CPU_ISSET(core, &m_all))
                continue;
            CPU_SET(core, found == 0 ? &m_client : &m_server);
            ++found;
        }
        if (found < 2)
            m_server = m_client;
    }
    cpu_set_t m_all;
    cpu_set_t m_client;
    cpu_set_t m_server;
};

// One data set open on both sides: the program's connection (Qt) and the bare one.
class DataSet
{
public:
    DataSet(bool onServer, int itemCount) : m_items(itemCount)
    {
        using namespace tarvan;
        if (onServer) {
            const QString description = qEnvironmentVariable("TARVAN_TEST_PG");
            m_settings = db::ConnectionSettings::fromPostgresDescription(description);
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(m_settings, admin);
            m_settings.schema = QStringLiteral("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(itemCount);
            db::exec(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(m_settings.schema), {},
                     db::Database::connection(admin));
            db::exec(QStringLiteral("CREATE SCHEMA \"%1\"").arg(m_settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
            use();
            db::Schema::instance().apply();
            m_bare = std::make_unique<PostgresConnection>(description.toStdString(), m_settings.schema.toStdString());
            ServerCores::instance().place(m_bare->serverProcess());
            generate(*m_bare, itemCount);
            // A server that has been running gathers its planner statistics and marks its
            // settled pages (what lets an index answer alone) by itself; the freshly written
            // set has not had that time yet.
            m_bare->execute("VACUUM ANALYZE");
            return;
        }
        const QString kept = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/bench_data_v%1_%2.sqlite").arg(DataVersion).arg(itemCount);
        if (!QFile::exists(kept))
            makeKept(kept, itemCount);
        m_settings = db::ConnectionSettings::sqlite(m_dir.path() + QStringLiteral("/bench.sqlite"));
        if (!QFile::copy(kept, m_settings.sqlitePath))
            throw BareError("cannot copy " + kept.toStdString());
        use();
        db::Schema::instance().apply(); // indexes declared since the file was made
        db::refreshPlannerStatistics(); // as the program's start does
        m_bare = std::make_unique<SqliteConnection>(m_settings.sqlitePath.toStdString());
    }

    ~DataSet()
    {
        using namespace tarvan;
        m_bare.reset();
        if (db::Database::settingsOf().schema == m_settings.schema && db::Database::connection().isOpen())
            db::Database::close();
        if (!m_settings.schema.isEmpty()) {
            db::ConnectionSettings server = m_settings;
            server.schema.clear();
            const QString admin = QStringLiteral("bench_admin");
            db::Database::open(server, admin);
            db::exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(m_settings.schema), {}, db::Database::connection(admin));
            db::Database::close(admin);
        }
    }

    // Makes this set the program's connection.
    void use()
    {
        tarvan::db::Database::open(m_settings);
        if (m_settings.dialect == tarvan::db::Dialect::PostgreSQL)
            ServerCores::instance().place(tarvan::db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt());
    }
    bool current() const
    {
        using namespace tarvan;
        return db::Database::connection().isOpen() && db::Database::settingsOf().dialect == m_settings.dialect
               && db::Database::settingsOf().sqlitePath == m_settings.sqlitePath
               && db::Database::settingsOf().schema == m_settings.schema;
    }

    BareConnection &bare() { return *m_bare; }
    const tarvan::db::ConnectionSettings &settings() const { return m_settings; }
    int items() const { return m_items; }

private:
    static void makeKept(const QString &kept, int itemCount)
    {
        using namespace tarvan;
        const QString making = kept + QStringLiteral(".making");
        QFile::remove(making);
        db::Database::open(db::ConnectionSettings::sqlite(making));
        db::Schema::instance().apply();
        {
            SqliteConnection c(making.toStdString());
            generate(c, itemCount);
            c.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        db::Database::close();
        QFile::remove(making + QStringLiteral("-wal"));
        QFile::remove(making + QStringLiteral("-shm"));
        if (!QFile::rename(making, kept))
            throw BareError("cannot keep " + kept.toStdString());
    }

    int m_items;
    QTemporaryDir m_dir;
    tarvan::db::ConnectionSettings m_settings;
    std::unique_ptr<BareConnection> m_bare;
};

} // namespace bench
