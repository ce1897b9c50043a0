// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Secrets the program must send to a service (an insurer account's password) and so cannot
// keep as a hash. They are stored encrypted with libsodium's secret-key encryption under a
// key derived from the database's own code key, so that every workstation of the database
// reads them. This keeps them out of the tables in the clear, out of a dump's rows, logs
// and the screen; whoever holds the whole database holds the key too.
#include "db/database.h"

#include <QString>
#include <optional>

namespace tarvan::db {

// True when `stored` has the form sealSecret writes.
bool isSealedSecret(const QString &stored);

// The stored form of `plain` (a fresh nonce each time). An empty text stays empty.
// Throws DbError when the database has no code key or libsodium cannot start.
QString sealSecret(const QString &plain, const QSqlDatabase &db = Database::connection());

// The plain text of a stored form; nothing when it is not one or fails to open (changed,
// or sealed under another database's key). Throws as sealSecret.
std::optional<QString> openSealedSecret(const QString &stored, const QSqlDatabase &db = Database::connection());

} // namespace tarvan::db
