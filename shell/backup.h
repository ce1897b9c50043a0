// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan {

// "Backup-yyyy mm dd-hh mm ss" from a Persian date "yyyy/mm/dd" and a clock "hh:mm:ss".
QString backupFileName(const QString &persianDate, const QString &clockText);

struct BackupResult {
    bool ok = false;
    QString path;
    QString message; // Persian, for the user, when not ok
};

// Writes a backup of the program's database into `folder` under the name above, taken from
// the date and clock given (the moment of the click). SQLite copies itself with VACUUM INTO;
// PostgreSQL runs pg_dump in its custom format. An existing file is never overwritten.
BackupResult runBackup(const QString &folder, const QString &persianDate, const QString &clockText,
                       int timeoutMs = 600000);
// The same through the named connection (a worker thread opens its own).
BackupResult runBackupOn(const QString &connectionName, const QString &folder, const QString &persianDate,
                         const QString &clockText, int timeoutMs = 600000);

inline constexpr const char *BackupFolderSetting = "backup/folder";

} // namespace tarvan
