// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statements prepared once per connection and reused. Preparing costs a round trip on
// PostgreSQL and a parse on SQLite each time; the hot paths (look-ups, line registration,
// saves, searches) run the same few statements over and over.
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace tarvan::db {

// A statement's result, borrowed from its connection's cache. Read it while it lives: on
// destruction the statement is finished (a SQLite read releases its snapshot, a PostgreSQL
// result is dropped) and goes back to the cache for the next caller. Move-only.
class CachedQuery
{
public:
    CachedQuery(CachedQuery &&other) noexcept;
    CachedQuery &operator=(CachedQuery &&other) = delete;
    CachedQuery(const CachedQuery &) = delete;
    CachedQuery &operator=(const CachedQuery &) = delete;
    ~CachedQuery();

    bool next() { return m_slot->query.next(); }
    QVariant value(int index) const { return m_slot->query.value(index); }
    QVariant value(const QString &column) const { return m_slot->query.value(column); }
    QSqlRecord record() const { return m_slot->query.record(); }
    int numRowsAffected() const { return m_slot->query.numRowsAffected(); }
    QVariant lastInsertId() const { return m_slot->query.lastInsertId(); }

    // A prepared statement and whether a handle is reading it.
    struct Slot {
        QSqlQuery query;
        bool inUse = false;
    };

private:
    friend CachedQuery execCached(const QString &, const QVariantList &, const QSqlDatabase &);
    explicit CachedQuery(std::shared_ptr<Slot> slot);

    std::shared_ptr<Slot> m_slot;
};

// As exec(), with the statement prepared once per connection (keyed by its text). While a
// result of the same text is still being read (a nested call), a fresh statement is used
// instead of the cached one. The text must not splice outside values: bind them.
CachedQuery execCached(const QString &sql, const QVariantList &params = {},
                       const QSqlDatabase &db = Database::connection());
// The first column of the first row, or an invalid QVariant when there is no row.
QVariant scalarCached(const QString &sql, const QVariantList &params = {},
                      const QSqlDatabase &db = Database::connection());

// As insertReturningKey(), with the statement cached.
qint64 insertReturningKeyCached(const QString &insertSql, const QString &keyColumn, const QVariantList &params,
                                const QSqlDatabase &db = Database::connection());

// Inserts `rows` (each one value per column) into `table` with one multi-row INSERT, or as
// few as the bound values a statement may carry allow; each number of rows has its cached
// statement. `table` and `columns` are declared names, never outside text.
void insertRowsCached(const QString &table, const QStringList &columns, const QList<QVariantList> &rows,
                      const QSqlDatabase &db = Database::connection());

// Forgets the cached statements of a connection (it closes, reconnects or its tables change).
void clearStatementCache(const QString &connectionName);

// How many statements this thread has sent to a database, cached or not; for tests and
// benchmarks that check a step's statement count.
quint64 statementsRun();
// Counts one statement run outside exec()/execCached() (a list model's query).
void countStatement();
// How many statements this thread has prepared (a round trip on PostgreSQL each): a step
// whose statements all come from the cache prepares none the second time it runs.
quint64 statementsPrepared();
void countPrepared();

} // namespace tarvan::db
