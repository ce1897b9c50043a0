// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

namespace tarvan::db {

// Write transaction guard: begins at construction (SQLite: BEGIN IMMEDIATE, so a writer
// takes the write lock before it reads what it will change), rolls back at destruction
// unless commit() was called. A guard made while another is open on the same connection
// joins it: only the outermost commits, and an inner guard left without commit makes the
// outer commit fail.
//
// On PostgreSQL a COMMIT whose answer is lost with the connection may have committed all
// the same. The transaction's id is taken as it begins (in the same round trip as BEGIN);
// after such a loss the connection is made again and the server asked how that transaction
// ended. commit() then returns as after any commit when it committed (the document is
// saved: the caller goes on to its saved state with the number it holds), throws as for a
// rolled-back transaction when it did not, and throws DbError::outcomeUnknown when the
// server cannot say. It is never run again.
class Transaction
{
public:
    // Writing: a document's changes. ReadOnlySnapshot: reads that must see one state of the
    // database and change nothing (on PostgreSQL REPEATABLE READ, READ ONLY, set in BEGIN
    // itself; it takes no transaction id, and a COMMIT whose answer is lost has nothing to look up).
    enum class Kind { Writing, ReadOnlySnapshot };

    // What opens a writing transaction on PostgreSQL, in one round trip: the transaction
    // writes a mark of its own (a random text in this connection's row of the commit marks
    // table) and asks its id and the server's start time. A COMMIT whose answer was lost is
    // looked up by its id while the server has not restarted; a restarted server may have
    // given that id to another workstation's transaction, so then only the mark tells.
    static inline const QString PostgresBegin = QStringLiteral(
        "INSERT INTO \"tarvan_commit_marks\" (\"holder\", \"mark\", \"made\") "
        "VALUES (current_setting('tarvan.holder'), gen_random_uuid()::text, now()) "
        "ON CONFLICT (\"holder\") DO UPDATE SET \"mark\" = EXCLUDED.\"mark\", \"made\" = EXCLUDED.\"made\" "
        "RETURNING txid_current(), pg_postmaster_start_time()::text, \"mark\"; BEGIN");
    // The same on a database whose schema is not made yet (no commit marks table).
    static inline const QString PostgresBeginWithoutMark =
        QStringLiteral("SELECT txid_current(), pg_postmaster_start_time()::text; BEGIN");
    // The commit marks table: one row per connection of a program run.
    static inline const QString CommitMarksTable = QStringLiteral("tarvan_commit_marks");
    // After a connection was opened, or the commit marks table made: whether the table is
    // there is asked again at the next writing transaction.
    // The schema has made sure the marks table is there: the connection's first transaction
    // need not ask.
    static void noteCommitMarks(const QString &connectionName);
    static void forgetCommitMarks(const QString &connectionName);

    explicit Transaction(const QSqlDatabase &db = Database::connection());
    explicit Transaction(Kind kind, const QSqlDatabase &db = Database::connection());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isOuter() const { return m_outer; }
    const QSqlDatabase &database() const { return m_db; }

    // Whether a guard is open on this connection.
    static bool isActive(const QSqlDatabase &db = Database::connection());
    // A number that tells the connection's open transaction from every earlier one (0 when
    // none is open), for state that is only valid inside one transaction.
    static quint64 serial(const QSqlDatabase &db = Database::connection());

    // How many commits on this connection lost their answer and were then found committed.
    static quint64 confirmedAfterLoss(const QSqlDatabase &db = Database::connection());

private:
    void settleLostCommit(const DbError &error);

    QSqlDatabase m_db;
    qint64 m_id = 0; // the server's transaction id (PostgreSQL), 0 when unknown
    QString m_serverStart; // when the server that gave the id started
    QString m_mark;        // what the transaction wrote in its mark row, empty when none
    bool m_outer = false;
    bool m_done = false;
    bool m_readOnly = false;
};

} // namespace tarvan::db
