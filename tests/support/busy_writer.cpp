// SPDX-License-Identifier: GPL-3.0-or-later
#include "busy_writer.h"

#include "db/transaction.h"
#include "db_fixture.h"
#include "purchasing/registration.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace tarvan::test {

namespace {

qint64 parentProcess()
{
#if defined(Q_OS_UNIX)
    return qint64(::getppid());
#else
    return 0;
#endif
}

const QString Saver = QStringLiteral("WS SAVER");
constexpr unsigned long TypingMs = 15;
constexpr unsigned long GapMs = 4;

// The other workstation ("--child steady-saver <engine> <db> <item> <stop file>").
int saveSteadily(const QStringList &args)
{
    try {
        connectChild(args);
        const qint64 item = args.at(2).toLongLong();
        const QString stop = args.at(3);
        // Ends on its own when the test that started it is gone.
        QDeadlineTimer limit(300000);
        const qint64 parent = parentProcess();
        while (!QFile::exists(stop) && !limit.hasExpired() && parentProcess() == parent) {
            // The rows are typed in one write that keeps the database for a while, as a
            // slow disk or a long document would; the registration follows at once. The
            // write lock is thus held most of the time, with short gaps that a waiting
            // workstation gets its turn in.
            {
                db::Transaction typing;
                typePurchaseRows(Saver, item);
                QThread::msleep(TypingMs);
                typing.commit();
            }
            if (!purchasing::registerDocument(purchasing::Family::Purchase, purchaseBoxes(Saver)).registered)
                return 2;
            QThread::msleep(GapMs);
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("saving workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("steady-saver", saveSteadily)

// The database file of the writer that runs now, empty when none does.
QString &runningWriterPath()
{
    static QString path;
    return path;
}

const QString ProbeConnection = QStringLiteral("busy-writer-probe");

} // namespace

void typePurchaseRows(const QString &op, qint64 item)
{
    for (int r = 1; r <= 3; ++r)
        db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\") VALUES (?, ?, ?, 'ITEM', 1, ?, 100, 100)"),
                 {op, r, item, QStringLiteral("انبار1")});
}

purchasing::DocumentBoxes purchaseBoxes(const QString &op)
{
    purchasing::DocumentBoxes b;
    b.operatorKey = op;
    b.supplier = QStringLiteral("S");
    b.date = QStringLiteral("1404/01/05");
    b.goods = b.grand = QStringLiteral("300");
    return b;
}

BusyDatabase::BusyDatabase()
    : m_fixture(std::make_unique<DbFixture>(Engine::SQLite)), m_writer(std::make_unique<BusyWriter>(*m_fixture))
{
    m_savedAtStart = BusyWriter::savedPurchases();
}

BusyDatabase::~BusyDatabase()
{
    m_writer.reset();
}

bool BusyDatabase::started() const
{
    return m_writer->started();
}

bool BusyDatabase::finish()
{
    const qint64 saved = BusyWriter::savedPurchases();
    return m_writer->stop() && saved > m_savedAtStart;
}

BusyStepsTest::~BusyStepsTest() = default;

void BusyStepsTest::init()
{
    m_database = std::make_unique<BusyDatabase>();
    QVERIFY(m_database->started());
}

void BusyStepsTest::cleanup()
{
    const bool finished = m_database->finish();
    m_database.reset();
    QVERIFY(finished);
}

void BusyWriter::awaitItsWrite()
{
    const QString path = runningWriterPath();
    if (path.isEmpty())
        return;
    {
        QSqlDatabase probe = QSqlDatabase::contains(ProbeConnection) ? QSqlDatabase::database(ProbeConnection)
                                                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                                                 ProbeConnection);
        if (probe.databaseName() != path) {
            probe.close();
            probe.setDatabaseName(path);
            probe.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        }
        if (!probe.isOpen() && !probe.open())
            return;
        // The lock is free when this side connection can take it at once; then it gives it
        // back and looks again.
        QDeadlineTimer limit(2000);
        while (!limit.hasExpired()) {
            QSqlQuery q(probe);
            if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
                return;
            q.exec(QStringLiteral("ROLLBACK"));
            QThread::usleep(300);
        }
    }
}

BusyWriter::BusyWriter(const DbFixture &fixture)
    : m_path(fixture.settings().sqlitePath), m_stopFile(fixture.folder() + QStringLiteral("/stop-writer"))
{
    const qint64 item = insertItem(QStringLiteral("BUSY ITEM"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), QStringLiteral("steady-saver")} + fixture.childArguments()
                        + QStringList{QString::number(item), m_stopFile});
    if (!m_process.waitForStarted())
        return;
    QDeadlineTimer limit(30000);
    while (savedPurchases() == 0 && !limit.hasExpired() && m_process.state() == QProcess::Running)
        QTest::qWait(20);
    m_started = savedPurchases() > 0;
    if (m_started)
        runningWriterPath() = m_path;
}

BusyWriter::~BusyWriter()
{
    stop();
}

qint64 BusyWriter::savedPurchases()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toLongLong();
}

bool BusyWriter::stop()
{
    if (m_stopped)
        return true;
    m_stopped = true;
    runningWriterPath().clear();
    if (QSqlDatabase::contains(ProbeConnection)) {
        QSqlDatabase::database(ProbeConnection).close();
        QSqlDatabase::removeDatabase(ProbeConnection);
    }
    QFile(m_stopFile).open(QIODevice::WriteOnly);
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(60000)) {
        m_process.kill();
        m_process.waitForFinished();
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

} // namespace tarvan::test
