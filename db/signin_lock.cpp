// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/signin_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace tarvan::db {

namespace {

struct Held {
    QString userName;
    qint64 key = 0;
    std::unique_ptr<QLockFile> file;
};

Held &held()
{
    static Held h;
    return h;
}

QString normalised(const QString &userName)
{
    return userName.trimmed().toCaseFolded();
}

QString lockFilePath(const QString &userName, const QSqlDatabase &db)
{
    const QFileInfo dbFile(db.databaseName());
    const QString dir = dbFile.absolutePath() + QLatin1Char('/') + dbFile.fileName() + QStringLiteral(".signin");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QString::number(quint64(SignInLock::keyOf(userName)), 16) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> tryLockFile(const QString &path)
{
    auto file = std::make_unique<QLockFile>(path);
    // Never stale by age: a signed-in user may stay for days. A lock whose process is gone
    // is taken over by QLockFile's own process check.
    file->setStaleLockTime(0);
    if (!file->tryLock(0))
        return nullptr;
    return file;
}

// The advisory lock's key as the two halves pg_locks shows (classid, objid).
std::pair<qint64, qint64> halves(qint64 key)
{
    const quint64 k = quint64(key);
    return {qint64(k >> 32), qint64(k & 0xffffffffULL)};
}

// A plain query that throws when the server does not answer: it also runs while the
// connection is being made again, where exec()'s own recovery must not start over.
QSqlQuery ask(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DbError(q.lastError().text());
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec())
        throw DbError(q.lastError().text());
    return q;
}

bool tryLock(qint64 key, const QSqlDatabase &db)
{
    QSqlQuery q = ask(db, QStringLiteral("SELECT pg_try_advisory_lock(?)"), {key});
    return q.next() && q.value(0).toBool();
}

bool processRuns(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
#else
    Q_UNUSED(pid);
    return true; // not known here: the session is taken for a live one
#endif
}

// Whether a session named `name` (its application_name) is a stale one of this workstation:
// an earlier connection of this very run (its network cut, the server not told), or one of
// a run of the program that no longer runs here. Another workstation's session, or one of a
// run that still runs, is never taken for stale.
bool staleOwnSession(const QString &name, const QSqlDatabase &db)
{
    const QStringList parts = name.split(QLatin1Char(' '));
    const QStringList mine = SignInLock::sessionNameOf(db.connectionName()).split(QLatin1Char(' '));
    if (parts.size() != 5 || mine.size() != 5 || parts.at(0) != mine.at(0) || parts.at(1) != mine.at(1))
        return false;
    if (parts.at(2) == mine.at(2) && parts.at(3) == mine.at(3))
        return parts.at(4) == mine.at(4); // this run: only this connection's own earlier session
    if (parts.at(2) == mine.at(2))
        return true; // an earlier run whose process id this run was given: it is over
    bool ok = false;
    const qint64 pid = parts.at(2).toLongLong(&ok);
    return ok && !processRuns(pid);
}

// Takes the lock of `key`, ending first the stale sessions of this workstation that hold it
// (the server would keep them until its own keepalive gives up on them).
bool takeLock(qint64 key, const QSqlDatabase &db)
{
    if (tryLock(key, db))
        return true;
    const auto [classId, objId] = halves(key);
    QSqlQuery holders = ask(db,
                            QStringLiteral("SELECT a.pid, a.application_name FROM pg_locks l "
                                           "JOIN pg_stat_activity a ON a.pid = l.pid "
                                           "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 "
                                           "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                                           "AND l.classid::bigint = ? AND l.objid::bigint = ? AND a.pid <> pg_backend_pid()"),
                            {classId, objId});
    QList<qint64> stale;
    while (holders.next()) {
        if (!staleOwnSession(holders.value(1).toString(), db))
            return false; // a live session, most likely another workstation's
        stale << holders.value(0).toLongLong();
    }
    if (stale.isEmpty())
        return tryLock(key, db); // its holder ended meanwhile
    for (const qint64 pid : stale) {
        qCWarning(lcDatabase) << "ending this workstation's stale database session that held the sign-in";
        ask(db, QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    }
    // The lock is freed as the ended session leaves; that takes a moment after its end.
    QDeadlineTimer deadline(5000);
    while (!tryLock(key, db)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

QString SignInLock::sessionNameOf(const QString &connectionName)
{
    return Database::sessionName() + QLatin1Char(' ')
           + QString::fromLatin1(QCryptographicHash::hash(connectionName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

qint64 SignInLock::keyOf(const QString &userName)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayLiteral("tarvan-signin:") + normalised(userName).toUtf8(), QCryptographicHash::Sha256);
    return qFromBigEndian<qint64>(digest.constData()) & 0x7fffffffffffffffLL;
}

bool SignInLock::acquire(const QString &userName, const QSqlDatabase &db)
{
    Held &h = held();
    const qint64 key = keyOf(userName);
    if (!h.userName.isEmpty()) {
        if (h.key == key)
            return true;
        release(db);
    }
    if (Database::dialectOf(db) == Dialect::PostgreSQL) {
        // A statement outside a transaction: one whose connection had dropped runs again.
        scalar(QStringLiteral("SELECT 1"), {}, db);
        if (!takeLock(key, db))
            return false;
    } else {
        h.file = tryLockFile(lockFilePath(userName, db));
        if (!h.file)
            return false;
    }
    h.userName = userName;
    h.key = key;
    return true;
}

bool SignInLock::restore(const QSqlDatabase &db)
{
    Held &h = held();
    if (h.userName.isEmpty() || h.file || Database::dialectOf(db) != Dialect::PostgreSQL)
        return true;
    // The old session may live on at the server (a cable out for a moment): it is this
    // workstation's own and is ended, rather than taken for another user's.
    if (takeLock(h.key, db))
        return true;
    h.userName.clear();
    h.key = 0;
    return false;
}

void SignInLock::release(const QSqlDatabase &db)
{
    Held &h = held();
    if (h.userName.isEmpty())
        return;
    if (h.file) {
        h.file->unlock();
        h.file.reset();
    } else if (db.isValid() && db.isOpen() && Database::dialectOf(db) == Dialect::PostgreSQL) {
        scalar(QStringLiteral("SELECT pg_advisory_unlock(?)"), {h.key}, db);
    }
    h.userName.clear();
    h.key = 0;
}

bool SignInLock::isSignedIn(const QString &userName, const QSqlDatabase &db)
{
    const qint64 key = keyOf(userName);
    if (!held().userName.isEmpty() && held().key == key)
        return true;
    if (Database::dialectOf(db) == Dialect::PostgreSQL) {
        const auto [classId, objId] = halves(key);
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' "
                                     "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                                     "AND classid::bigint = ? AND objid::bigint = ? AND objsubid = 1 AND granted"),
                      {classId, objId}, db)
                   .toLongLong()
            > 0;
    }
    auto probe = tryLockFile(lockFilePath(userName, db));
    if (!probe)
        return true;
    probe->unlock();
    return false;
}

QString SignInLock::heldUserName()
{
    return held().userName;
}

} // namespace tarvan::db
