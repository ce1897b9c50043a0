// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

namespace tarvan::db {

// Write transaction guard: begins at construction (SQLite: BEGIN IMMEDIATE, so a writer
// takes the write lock before it reads what it will change), rolls back at destruction
// unless commit() was called. A guard made while another is open on the same connection
// joins it: only the outermost commits, and an inner guard left without commit makes the
// outer commit fail.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &db = Database::connection());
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

private:
    QSqlDatabase m_db;
    bool m_outer = false;
    bool m_done = false;
};

} // namespace tarvan::db
