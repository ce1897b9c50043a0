// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

#include <QString>

namespace tarvan {

// "Backup-yyyy mm dd-hh mm ss" from a Persian date "yyyy/mm/dd" and a clock "hh:mm:ss".
QString backupFileName(const QString &persianDate, const QString &clockText);

// The backup file's extension, by the engine: an SQLite backup is a database file of its own
// (".sqlite", opened as any SQLite database is); a PostgreSQL backup is pg_dump's archive in
// its custom format (".dump", read back with pg_restore).
QString backupFileExtension(db::Dialect dialect);

// What the user is told once the backup is written: that it was taken, and where the file is.
QString backupDoneMessage(const QString &path);

struct BackupResult {
    bool ok = false;
    QString path;
    QString message; // Persian, for the user, when not ok
};

// Writes a backup of the program's database into `folder` under the name above and the
// engine's extension, taken from the date and clock given (the moment of the click). SQLite copies itself with VACUUM INTO;
// PostgreSQL runs pg_dump in its custom format. An existing file is never overwritten.
BackupResult runBackup(const QString &folder, const QString &persianDate, const QString &clockText,
                       int timeoutMs = 600000);
// The same through the named connection (a worker thread opens its own).
BackupResult runBackupOn(const QString &connectionName, const QString &folder, const QString &persianDate,
                         const QString &clockText, int timeoutMs = 600000);

inline constexpr const char *BackupFolderSetting = "backup/folder";

} // namespace tarvan
