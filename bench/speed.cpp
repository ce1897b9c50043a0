// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own steps side by side with the floor: statements written by hand on the
// engines' C APIs (sqlite3_*, libpq) doing the same reads and writes, in the same run on the
// same data (see bench/support/bench_data.h), on SQLite and, when TARVAN_TEST_PG names a
// server, on PostgreSQL. Each step runs as "<engine>/<items>/<step>/project" and ".../bare"
// in alternating rounds, each side first in every other round, so that a change in the
// machine's load weighs on both sides alike;
// the end of the run prints a Markdown table of the medians, their ratio and the statements
// each side sent. Under PostgreSQL four workstations (four processes) then save five-line
// prescriptions at once for five seconds.
//
//   bench_speed [--items=6000,60000,600000] [--program=path/to/tarvan] [benchmark flags]
//
// Without --items the item master holds 60,000 items. The start-up step starts the program
// itself (beside this one in the build folder, or --program) on the data set and times it
// to the painted sign-in window.
#include "bench/support/counter_steps.h"
#include "bench/support/document_steps.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/reception_steps.h"
#include "bench/support/report_steps.h"

#include "db/process_heap.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace tarvan;
using namespace bench::steps;
using bench::DataSet;

namespace {

QString programPath;

// ---- data sets -----------------------------------------------------------------------------

std::map<std::pair<bool, int>, std::unique_ptr<DataSet>> dataSets;

DataSet *useData(benchmark::State &state, bool onServer, int items)
{
    if (onServer && qEnvironmentVariableIsEmpty("TARVAN_TEST_PG")) {
        state.SkipWithError("TARVAN_TEST_PG is not set");
        return nullptr;
    }
    try {
        std::unique_ptr<DataSet> &d = dataSets[{onServer, items}];
        if (!d)
            d = std::make_unique<DataSet>(onServer, items);
        else if (!d->current())
            d->use();
        return d.get();
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
    }
    return nullptr;
}

// ---- start-up --------------------------------------------------------------------------------

// The program started on the data set, timed from its start to its painted sign-in window
// (which the program writes to its log when asked to).
void loginWindowPainted(benchmark::State &state, DataSet &data, bool)
{
    if (!QFile::exists(programPath)) {
        state.SkipWithError("the program is not built (--program=...)");
        return;
    }
    QTemporaryDir home;
    const QString ini = home.filePath(QStringLiteral("tarvan.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        const db::ConnectionSettings &c = data.settings();
        if (c.dialect == db::Dialect::SQLite) {
            s.setValue(QStringLiteral("database/path"), c.sqlitePath);
        } else {
            s.setValue(QStringLiteral("database/driver"), QStringLiteral("postgresql"));
            s.setValue(QStringLiteral("database/host"), c.host);
            s.setValue(QStringLiteral("database/port"), c.port);
            s.setValue(QStringLiteral("database/name"), c.databaseName);
            s.setValue(QStringLiteral("database/user"), c.user);
            s.setValue(QStringLiteral("database/schema"), c.schema);
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVAN_SETTINGS"), ini);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvan.startup.info=true"));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        program.start(programPath, {});
        QByteArray log;
        bool painted = false;
        QDeadlineTimer deadline(30000);
        while (!painted && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(20);
            log += program.readAllStandardError();
            painted = log.contains("TForm8 painted");
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        program.kill();
        program.waitForFinished(5000);
        if (!painted) {
            state.SkipWithError(("no sign-in window: " + log.right(400).toStdString()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// ---- four workstations -------------------------------------------------------------------

// A child process: one workstation saving five-line prescriptions for `seconds`.
int workstation(const QStringList &args)
{
    db::ConnectionSettings settings = db::ConnectionSettings::fromPostgresDescription(args.value(0));
    settings.schema = args.value(1);
    const int seconds = args.value(2).toInt();
    const QString operatorKey = args.value(3);
    nextItem = args.value(4).toInt();
    const int items = args.value(5).toInt();
    db::Database::open(settings);
    const NewSaveRequest request = saveRequest(operatorKey);
    int saved = 0;
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        putFiveLines(operatorKey, items);
        if (saveNewPrescription(request).outcome != SaveOutcome::Saved)
            return 1;
        ++saved;
    }
    std::printf("%d\n", saved);
    db::Database::close();
    return 0;
}

void fourWorkstations(int items)
{
    if (qEnvironmentVariableIsEmpty("TARVAN_TEST_PG"))
        return;
    std::unique_ptr<DataSet> &data = dataSets[{true, items}];
    if (!data)
        data = std::make_unique<DataSet>(true, items);
    constexpr int Seconds = 5;
    // The workstations and their server processes find their own cores among all of ours.
    bench::ServerCores::instance().release();
    QList<QProcess *> children;
    for (int i = 0; i < 4; ++i) {
        auto *p = new QProcess;
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--workstation"), qEnvironmentVariable("TARVAN_TEST_PG"), data->settings().schema,
                  QString::number(Seconds), QStringLiteral("WS%1").arg(i + 1), QString::number(1 + i * (items / 4)),
                  QString::number(items)});
        children << p;
    }
    int total = 0;
    bool ok = true;
    for (QProcess *p : std::as_const(children)) {
        p->waitForFinished(120000);
        ok = ok && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        total += QString::fromLatin1(p->readAllStandardOutput()).trimmed().toInt();
        delete p;
    }
    std::printf("\nfour workstations saving at once on PostgreSQL (%d items): %s%.0f prescriptions per second "
                "(%d in %d s)\n",
                items, ok ? "" : "(a workstation failed) ", double(total) / Seconds, total, Seconds);
    std::fflush(stdout);
}

// ---- registration --------------------------------------------------------------------------

using Step = void (*)(benchmark::State &, DataSet &, bool bare);

struct StepKind {
    const char *name;
    Step step;
    int rounds;
    bool hasBare;
};

void registerAll(const std::vector<int> &sizes)
{
    const StepKind steps[] = {
        {"strip_one_letter_first_screen", stripOneLetter, 15, true},
        {"catalogue_one_letter_first_screen", catalogueOneLetter, 15, true},
        {"item_details_of_a_current_item", itemDetails, 15, true},
        {"barcode_look_up_hit", barcodeHit, 15, true},
        {"barcode_look_up_miss", barcodeMiss, 15, true},
        {"scan_to_registered_line", scanToRegisteredLine, 15, true},
        {"save_of_five_lines", saveOfFiveLines, 15, true},
        {"purchase_invoice_of_ten_rows", purchaseOfTenRows, 15, true},
        {"transfer_of_ten_rows", transferOfTenRows, 15, true},
        {"hospital_sheet_of_ten_lines", hospitalSheetOfTenLines, 15, true},
        {"hospital_sheet_on_a_stay_of_4000_sheets", hospitalSheetOnALongStay, 15, true},
        {"eprescription_import_of_ten_lines", eprescriptionImportOfTenLines, 15, true},
        {"clinic_admission", clinicAdmission, 15, true},
        {"triage_search", triageSearch, 15, true},
        {"stock_report", stockReport, 5, true},
        {"claim_file_of_a_month", claimFileOfAMonth, 5, true},
        {"transfer_selection_of_a_day", transferSelectionOfADay, 15, true},
        {"login_window_painted", loginWindowPainted, 5, false},
    };
    for (const int items : sizes) {
        for (const bool onServer : {false, true}) {
            for (const StepKind &kind : steps) {
                for (int round = 0; round < kind.rounds; ++round) {
                    // Each side runs first in every other round, so that neither always
                    // finds the caches as the other left them.
                    const bool bareFirst = round % 2 == 1;
                    for (const bool bare : {bareFirst, !bareFirst}) {
                        if (bare && !kind.hasBare)
                            continue;
                        const std::string name = std::string(onServer ? "postgresql/" : "sqlite/") + std::to_string(items)
                                                 + "/" + kind.name + (bare ? "/bare" : "/project");
                        auto *b = benchmark::RegisterBenchmark(
                            name.c_str(), [step = kind.step, onServer, items, bare](benchmark::State &s) {
                                if (DataSet *data = useData(s, onServer, items))
                                    step(s, *data, bare);
                            });
                        b->Unit(benchmark::kMillisecond);
                        if (kind.hasBare)
                            b->MinTime(0.05);
                        else
                            b->Iterations(1)->UseManualTime();
                    }
                }
            }
        }
    }
}

// Takes this program's own options out of the arguments Google Benchmark reads.
std::vector<int> takeOptions(int &argc, char **argv)
{
    std::vector<int> sizes;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--items="))) {
            for (const QString &n : arg.mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts))
                sizes.push_back(n.toInt());
        } else if (arg.startsWith(QLatin1String("--program="))) {
            programPath = arg.mid(10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (sizes.empty())
        sizes.push_back(60000);
    return sizes;
}

} // namespace

int main(int argc, char **argv)
{
    tarvan::db::keepFreedHeap();
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--workstation") == 0)
        return workstation(app.arguments().mid(2));
    const std::vector<int> sizes = takeOptions(argc, argv);
    if (programPath.isEmpty())
        programPath = QCoreApplication::applicationDirPath() + QStringLiteral("/../tarvan");
    registerAll(sizes);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (std::find(sizes.begin(), sizes.end(), 60000) != sizes.end())
        fourWorkstations(60000);
    benchmark::Shutdown();
    dataSets.clear();
    return 0;
}
