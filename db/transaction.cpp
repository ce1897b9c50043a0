// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/transaction.h"

#include "db/error_text.h"
#include "db/lost_answer.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"

#include <QDeadlineTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QThread>

namespace tarvan::db {

namespace {

struct OpenState {
    int depth = 0;
    bool failed = false;
    quint64 serial = 0;
};

quint64 lastSerial = 0; // guarded by stateMutex

// Per connection: commits whose answer was lost and that the server then confirmed.
QHash<QString, quint64> &confirmedCommits() // guarded by stateMutex
{
    static QHash<QString, quint64> map;
    return map;
}

// Per connection: whether the commit marks table is there (absent: not asked yet).
QHash<QString, bool> &commitMarks() // guarded by stateMutex
{
    static QHash<QString, bool> map;
    return map;
}

QMutex stateMutex;
QHash<QString, OpenState> &states()
{
    static QHash<QString, OpenState> map;
    return map;
}

void run(const QSqlDatabase &db, const QString &sql)
{
    // On SQLite the few statements that begin and end a transaction are kept prepared on the
    // engine's own connection, as every other statement of a line or a document: a write
    // then parses none of them again. A connection that is not open goes through exec(),
    // which opens it again.
    if (Database::dialectOf(db) == Dialect::SQLite && db.isOpen()) {
        writeCached(sql, {}, db);
        return;
    }
    QSqlQuery q(db);
    countStatement();
    if (!q.exec(sql)) {
        qCWarning(lcDatabase).noquote() << "statement failed:" << textWithoutValues(q.lastError().text())
                                   << "| statement:" << sql;
        throw DbError::fromDriver(q.lastError(), Database::dialectOf(db));
    }
}

} // namespace

Transaction::Transaction(const QSqlDatabase &db) : Transaction(Kind::Writing, db) {}

Transaction::Transaction(Kind kind, const QSqlDatabase &db) : m_db(db), m_readOnly(kind == Kind::ReadOnlySnapshot)
{
    const QString name = db.connectionName();
    {
        QMutexLocker lock(&stateMutex);
        OpenState &state = states()[name];
        if (state.depth > 0) {
            ++state.depth;
            return;
        }
    }
    // exec() opens again a connection that an earlier loss left closed, and runs BEGIN once
    // more on a new connection when the old one turns out dead: nothing was open yet.
    Database::clearLoss(db);
    const bool sqlite = Database::dialectOf(db) == Dialect::SQLite;
    if (m_readOnly) {
        // SQLite's deferred BEGIN reads one state of the file until COMMIT; on PostgreSQL the
        // isolation must be given before any query of the transaction, so in BEGIN itself.
        exec(sqlite ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"), {}, db);
    } else if (sqlite && db.isOpen()) {
        writeCached(QStringLiteral("BEGIN IMMEDIATE"), {}, db); // kept prepared, as run() keeps COMMIT
    } else if (sqlite) {
        exec(QStringLiteral("BEGIN IMMEDIATE"), {}, db);
    } else {
        // The id is asked for in BEGIN's own round trip: a statement before BEGIN in one
        // message belongs to the transaction BEGIN opens, and the driver gives the first
        // statement's rows. The transaction writes, so the id it is given here it would
        // have taken at its first write anyway.
        std::optional<bool> marked;
        {
            QMutexLocker lock(&stateMutex);
            if (auto it = commitMarks().constFind(name); it != commitMarks().constEnd())
                marked = *it;
        }
        if (!marked) {
            marked = scalar(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {CommitMarksTable}, db).toBool();
            QMutexLocker lock(&stateMutex);
            commitMarks().insert(name, *marked);
        }
        QSqlQuery q = exec(*marked ? PostgresBegin : PostgresBeginWithoutMark, {}, db);
        if (q.next()) {
            m_id = q.value(0).toLongLong();
            m_serverStart = q.value(1).toString();
            if (*marked)
                m_mark = q.value(2).toString();
        }
    }
    QMutexLocker lock(&stateMutex);
    states()[name] = OpenState{1, false, ++lastSerial};
    m_outer = true;
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            rollback();
        } catch (...) {
            // The connection is gone; the server has dropped the transaction with it.
        }
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    const QString name = m_db.connectionName();
    bool failed = false;
    {
        QMutexLocker lock(&stateMutex);
        OpenState &state = states()[name];
        --state.depth;
        if (!m_outer)
            return;
        failed = state.failed;
        states().remove(name);
    }
    if (failed) {
        run(m_db, QStringLiteral("ROLLBACK"));
        throw DbError(QStringLiteral("an inner step failed; everything was rolled back"),
                      QStringLiteral("عمليات انجام نشد و هيچ تغييري ثبت نگرديد."));
    }
    try {
        run(m_db, QStringLiteral("COMMIT"));
    } catch (const DbError &e) {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("ROLLBACK")))
            throw; // the server answered: it refused the commit, and nothing was kept
        q = QSqlQuery();
        if (m_id == 0) {
            Database::recoverAfterFailure(m_db);
            throw;
        }
        settleLostCommit(e);
    }
}

namespace {

enum class Ending { Committed, Aborted, Unknown };

// Whether the mark row still holds what the transaction wrote in it.
Ending endingByMark(const QSqlDatabase &db, const QString &mark)
{
    if (mark.isEmpty())
        return Ending::Unknown; // nothing of its own to look for: a commit cannot be told
    QSqlQuery q(db);
    countStatement();
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"tarvan_commit_marks\" WHERE \"mark\" = ?")))
        return Ending::Unknown;
    q.addBindValue(mark);
    if (!q.exec() || !q.next())
        return Ending::Unknown;
    return q.value(0).toLongLong() > 0 ? Ending::Committed : Ending::Aborted;
}

// How the server says transaction `id` ended, on a connection made again after a loss.
// `serverStart` is when the server that gave the id had started: a server started since has
// begun again from the ids its disk kept, and may have given the same id to another
// transaction, so its "committed" is confirmed by the transaction's own mark.
Ending endingOf(const QSqlDatabase &db, qint64 id, const QString &serverStart, const QString &mark)
{
    // "in progress" lasts only while the server finishes the COMMIT a dropped connection sent
    // (after a restart it cannot be): waited for, briefly.
    QDeadlineTimer deadline(3000);
    for (;;) {
        QSqlQuery q(db);
        countStatement();
        if (!q.prepare(QStringLiteral("SELECT txid_status(?), pg_postmaster_start_time()::text")))
            return Ending::Unknown;
        q.addBindValue(id);
        if (!q.exec()) {
            // An id the server has not reached yet: it restarted without the transaction's
            // writes, so without its commit either.
            if (q.lastError().nativeErrorCode() == QLatin1String("22023"))
                return Ending::Aborted;
            qCWarning(lcDatabase).noquote() << "could not learn how a transaction ended:"
                                            << textWithoutValues(q.lastError().text());
            return Ending::Unknown;
        }
        if (!q.next())
            return Ending::Unknown;
        const QString text = q.value(0).toString();
        if (serverStart.isEmpty() || q.value(1).toString() != serverStart) {
            // A transaction that committed before the restart reached the disk and keeps
            // its id; any other state of the id (another transaction's, or none) means
            // that this one never committed.
            if (text == QLatin1String("committed") || q.value(0).isNull())
                return endingByMark(db, mark);
            return Ending::Aborted;
        }
        // NULL: the id is too old for the server to remember.
        if (q.value(0).isNull())
            return Ending::Unknown;
        if (text == QLatin1String("committed"))
            return Ending::Committed;
        if (text == QLatin1String("aborted"))
            return Ending::Aborted;
        if (deadline.hasExpired())
            return Ending::Unknown;
        QThread::msleep(50);
    }
}

// The look-up as a whole is given this long: the window waits for it, and a server or a
// network that answers slowly must not keep the user waiting past it.
constexpr qint64 LookUpLimitMs = 10000;

// endingOf() on a connection of its own, in a thread of its own, so that a slow answer holds
// the window no longer than `deadline`: a look-up not done by then is "not known", and its
// thread ends on its own when the answer, the server's statement time-out or the
// connection's own time-out comes.
Ending boundedEndingOf(const QSqlDatabase &db, qint64 id, const QString &serverStart, const QString &mark,
                       QDeadlineTimer deadline)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Ending> ending;
    };
    auto shared = std::make_shared<Shared>();
    static std::atomic<quint64> serial{0};
    const QString name = QStringLiteral("tarvan-outcome-%1").arg(++serial);
    const qint64 remaining = std::max<qint64>(1000, deadline.remainingTime());
    const QString host = db.hostName();
    const int port = db.port();
    const QString database = db.databaseName();
    const QString user = db.userName();
    const QString password = db.password();
    const QString schema = Database::settingsOf(db.connectionName()).schema;
    std::thread([=] {
        Ending ending = Ending::Unknown;
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            c.setHostName(host);
            c.setPort(port);
            c.setDatabaseName(database);
            c.setUserName(user);
            c.setPassword(password);
            c.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=5;keepalives_interval=2;"
                                               "keepalives_count=3;tcp_user_timeout=%2")
                                    .arg(std::max<qint64>(2, remaining / 1000 + 1))
                                    .arg(remaining));
            if (c.open()) {
                bool ready = true;
                {
                    QSqlQuery q(c);
                    ready = q.exec(QStringLiteral("SET statement_timeout TO %1").arg(remaining));
                    if (ready && !schema.isEmpty()) {
                        // The schema name comes from our own settings, quoted all the same.
                        QString quoted = schema;
                        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
                        ready = q.exec(QStringLiteral("SET search_path TO \"%1\"").arg(quoted));
                    }
                }
                if (ready)
                    ending = endingOf(c, id, serverStart, mark);
                c.close();
            } else {
                qCWarning(lcDatabase).noquote() << "could not connect to learn how a transaction ended:"
                                                << textWithoutValues(c.lastError().text());
            }
        }
        QSqlDatabase::removeDatabase(name);
        {
            std::lock_guard lock(shared->mutex);
            shared->ending = ending;
        }
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime())),
                               [&] { return shared->ending.has_value(); })) {
        qCWarning(lcDatabase) << "the server did not say in time how a transaction ended";
        return Ending::Unknown;
    }
    return *shared->ending;
}

} // namespace

void Transaction::settleLostCommit(const DbError &error)
{
    // The COMMIT reached the server, or did not; its answer did not come back. Running it
    // again could save the document twice; the server is asked instead, on a new connection.
    const QDeadlineTimer deadline(LookUpLimitMs);
    Database::recoverAfterFailure(m_db);
    if (m_readOnly) {
        // Nothing was written: whichever way the transaction ended, nothing is lost.
        Database::clearLoss(m_db);
        return;
    }
    const Database::Loss loss = Database::lastLoss(m_db);
    const Ending ending = m_db.isOpen() && loss != Database::Loss::SignInTaken && loss != Database::Loss::Down
                              ? boundedEndingOf(m_db, m_id, m_serverStart, m_mark, deadline)
                              : Ending::Unknown;
    switch (ending) {
    case Ending::Committed: {
        qCWarning(lcDatabase) << "the connection dropped as a COMMIT was answered; the server says it committed";
        Database::clearLoss(m_db);
        QMutexLocker lock(&stateMutex);
        ++confirmedCommits()[m_db.connectionName()];
        return;
    }
    case Ending::Aborted:
        qCWarning(lcDatabase) << "the connection dropped as a COMMIT was answered; the server says it rolled back";
        throw error;
    case Ending::Unknown:
        break;
    }
    qCWarning(lcDatabase) << "the connection dropped as a COMMIT was answered; whether it committed is not known";
    throw DbError::outcomeUnknown(error.driverText());
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    const QString name = m_db.connectionName();
    {
        QMutexLocker lock(&stateMutex);
        OpenState &state = states()[name];
        --state.depth;
        if (!m_outer) {
            state.failed = true;
            return;
        }
        states().remove(name);
    }
    try {
        run(m_db, QStringLiteral("ROLLBACK"));
    } catch (const DbError &) {
        // A rollback fails only when the server connection is gone, and the transaction with
        // it. Make the connection again now, so that the user's next try finds it.
        if (!Database::recoverAfterFailure(m_db))
            throw;
    }
}

quint64 Transaction::serial(const QSqlDatabase &db)
{
    QMutexLocker lock(&stateMutex);
    auto it = states().constFind(db.connectionName());
    return it != states().constEnd() && it->depth > 0 ? it->serial : 0;
}

void Transaction::noteCommitMarks(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex);
    commitMarks().insert(connectionName, true);
}

void Transaction::forgetCommitMarks(const QString &connectionName)
{
    QMutexLocker lock(&stateMutex);
    commitMarks().remove(connectionName);
}

quint64 Transaction::confirmedAfterLoss(const QSqlDatabase &db)
{
    QMutexLocker lock(&stateMutex);
    return confirmedCommits().value(db.connectionName(), 0);
}

LostAnswerWatch::LostAnswerWatch(const QSqlDatabase &db)
    : m_db(db), m_before(Transaction::confirmedAfterLoss(db))
{
}

bool LostAnswerWatch::happened() const
{
    return Transaction::confirmedAfterLoss(m_db) != m_before;
}

QString LostAnswerWatch::told(const QString &told) const
{
    return happened() ? savedAfterLoss(told) : told;
}

QString LostAnswerWatch::savedAfterLoss(const QString &told)
{
    return QStringLiteral("ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد؛ پس از برقراري دوباره بررسي شد و کار ثبت شده است. ")
           + told;
}

bool Transaction::isActive(const QSqlDatabase &db)
{
    QMutexLocker lock(&stateMutex);
    auto it = states().constFind(db.connectionName());
    return it != states().constEnd() && it->depth > 0;
}

} // namespace tarvan::db
