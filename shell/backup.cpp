// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backup.h"

#include "db/database.h"
#include "platform/shown_path.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tarvan {

QString backupFileName(const QString &persianDate, const QString &clockText)
{
    return QStringLiteral("Backup-%1 %2 %3-%4 %5 %6")
        .arg(persianDate.mid(0, 4), persianDate.mid(5, 2), persianDate.mid(8, 2), clockText.mid(0, 2),
             clockText.mid(3, 2), clockText.mid(6, 2));
}

QString backupFileExtension(db::Dialect dialect)
{
    return dialect == db::Dialect::SQLite ? QStringLiteral(".sqlite") : QStringLiteral(".dump");
}

QString backupDoneMessage(const QString &path)
{
    return QStringLiteral("نسخه پشتيباني گرفته شد. فايل آن در اين مسير نوشته شد: %1").arg(shownPath(path));
}

BackupResult runBackup(const QString &folder, const QString &persianDate, const QString &clockText, int timeoutMs)
{
    return runBackupOn(QLatin1String(QSqlDatabase::defaultConnection), folder, persianDate, clockText, timeoutMs);
}

BackupResult runBackupOn(const QString &connection, const QString &folder, const QString &persianDate,
                         const QString &clockText, int timeoutMs)
{
    BackupResult result;
    const QDir dir(folder);
    if (folder.trimmed().isEmpty() || !dir.exists()) {
        result.message = QStringLiteral("پوشه نگهداري نسخه پشتيبان پيدا نشد.");
        return result;
    }
    const QSqlDatabase database = db::Database::connection(connection);
    const db::Dialect dialect = db::Database::dialectOf(database);
    result.path = dir.absoluteFilePath(backupFileName(persianDate, clockText) + backupFileExtension(dialect));
    if (QFileInfo::exists(result.path)) {
        result.message = QStringLiteral("نسخه پشتيباني با اين نام وجود دارد؛ چند لحظه بعد دوباره تلاش کنيد.");
        return result;
    }

    if (dialect == db::Dialect::SQLite) {
        try {
            db::exec(QStringLiteral("VACUUM INTO ?"), {result.path}, database);
        } catch (const db::DbError &e) {
            QFile::remove(result.path);
            result.message = e.persianMessage();
            return result;
        }
        result.ok = true;
        return result;
    }

    const db::ConnectionSettings &s = db::Database::settingsOf(connection);
    const QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (pgDump.isEmpty()) {
        result.message = QStringLiteral("برنامه pg_dump پيدا نشد.");
        return result;
    }
    QStringList args = {QStringLiteral("-Fc"), QStringLiteral("-f"), result.path};
    if (!s.host.isEmpty())
        args << QStringLiteral("-h") << s.host;
    args << QStringLiteral("-p") << QString::number(s.port);
    if (!s.user.isEmpty())
        args << QStringLiteral("-U") << s.user;
    if (!s.schema.isEmpty())
        args << QStringLiteral("-n") << s.schema;
    args << QStringLiteral("-w") << QStringLiteral("--") << s.databaseName;
    QProcess process;
    process.start(pgDump, args);
    const bool finished = process.waitForStarted() && process.waitForFinished(timeoutMs);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (!finished)
            process.kill();
        QFile::remove(result.path);
        result.message = QStringLiteral("نسخه پشتيبان گرفته نشد:\n%1")
                             .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace tarvan
