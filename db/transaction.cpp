// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/transaction.h"

#include "db/error_text.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>

namespace tarvan::db {

namespace {

struct OpenState {
    int depth = 0;
    bool failed = false;
    quint64 serial = 0;
};

quint64 lastSerial = 0; // guarded by stateMutex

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

Transaction::Transaction(const QSqlDatabase &db) : m_db(db)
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
    if (sqlite && db.isOpen())
        writeCached(QStringLiteral("BEGIN IMMEDIATE"), {}, db); // kept prepared, as run() keeps COMMIT
    else
        exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), {}, db);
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
    } catch (...) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("ROLLBACK")))
            Database::recoverAfterFailure(m_db);
        throw;
    }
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

bool Transaction::isActive(const QSqlDatabase &db)
{
    QMutexLocker lock(&stateMutex);
    auto it = states().constFind(db.connectionName());
    return it != states().constEnd() && it->depth > 0;
}

} // namespace tarvan::db
