// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/transaction.h"

#include "db/error_text.h"
#include "db/lost_answer.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"

#include <QDeadlineTimer>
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
        QSqlQuery q = exec(PostgresBegin, {}, db);
        if (q.next())
            m_id = q.value(0).toLongLong();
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

// How the server says transaction `id` ended, on a connection made again after a loss.
Ending endingOf(const QSqlDatabase &db, qint64 id)
{
    // "in progress" lasts only while the server finishes the COMMIT a dropped connection sent
    // (after a restart it cannot be): waited for, briefly.
    QDeadlineTimer deadline(3000);
    for (;;) {
        QSqlQuery q(db);
        countStatement();
        if (!q.prepare(QStringLiteral("SELECT txid_status(?)")))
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
        // NULL: the id is too old for the server to remember.
        if (!q.next() || q.value(0).isNull())
            return Ending::Unknown;
        const QString text = q.value(0).toString();
        if (text == QLatin1String("committed"))
            return Ending::Committed;
        if (text == QLatin1String("aborted"))
            return Ending::Aborted;
        if (deadline.hasExpired())
            return Ending::Unknown;
        QThread::msleep(50);
    }
}

} // namespace

void Transaction::settleLostCommit(const DbError &error)
{
    // The COMMIT reached the server, or did not; its answer did not come back. Running it
    // again could save the document twice; the server is asked instead, on a new connection.
    Database::recoverAfterFailure(m_db);
    if (m_readOnly) {
        // Nothing was written: whichever way the transaction ended, nothing is lost.
        Database::clearLoss(m_db);
        return;
    }
    const Database::Loss loss = Database::lastLoss(m_db);
    const Ending ending = m_db.isOpen() && loss != Database::Loss::SignInTaken && loss != Database::Loss::Down
                              ? endingOf(m_db, m_id)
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
    if (!happened())
        return told;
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
