// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

#include <QString>

namespace tarvan::db {

// One session per user name. On PostgreSQL a session-level advisory lock held by the
// program's connection (the server frees it when the connection ends, however the program
// ends); on SQLite a lock file beside the database that names this process, taken over
// when that process no longer runs. The user name is only hashed into the lock's key; it
// never becomes SQL text or a path.
class SignInLock
{
public:
    // Takes the lock for `userName` (compared without case). False when another session
    // holds it. Holding it already in this process counts as taken.
    static bool acquire(const QString &userName, const QSqlDatabase &db = Database::connection());
    // After the connection to the server was made again (PostgreSQL: the lock died with the
    // old session): takes the held user's lock again on `db`. False, and nothing held any
    // more, when another session took the user name meanwhile. True when nothing was held.
    // Throws DbError when the server does not answer.
    static bool restore(const QSqlDatabase &db);
    // Frees the lock this process holds, if any.
    static void release(const QSqlDatabase &db = Database::connection());
    // Whether some session (this one included) holds the lock of `userName`.
    static bool isSignedIn(const QString &userName, const QSqlDatabase &db = Database::connection());
    // The user name this process holds the lock of, or empty.
    static QString heldUserName();

    // What this process's PostgreSQL session on connection `connectionName` is named on the
    // server (application_name): Database::sessionName() and a tag of the connection, so that
    // a reconnecting connection knows its own earlier session from the process's others.
    static QString sessionNameOf(const QString &connectionName);

    // The 64-bit key a user name maps to (exposed for tests).
    static qint64 keyOf(const QString &userName);
};

} // namespace tarvan::db
