// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/signin_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <memory>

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

} // namespace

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
        if (!scalar(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {key}, db).toBool())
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
    // A plain query: this runs while the connection is being made again, where exec()'s own
    // recovery must not start over.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pg_try_advisory_lock(?)"));
    q.addBindValue(h.key);
    if (!q.exec() || !q.next())
        throw DbError(q.lastError().text());
    if (q.value(0).toBool())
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
