// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>

namespace tarvan::db {

enum class Dialect { SQLite, PostgreSQL };

// A failed statement. `what()` carries the driver's text; `persianMessage()` is what the
// user is told. Callers either handle it or let it reach the window, which tells the user.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &driverText, const QString &persian = {});
    QString driverText() const { return m_driverText; }
    QString persianMessage() const;

private:
    QString m_driverText;
    QString m_persian;
};

// Where the program's database lives. Read from the settings file ("database/driver" =
// "sqlite" (default) or "postgresql"; "database/path" for SQLite, otherwise the user's data
// folder; "database/host", "database/port" (empty: 5432), "database/name" (default "Drug"),
// "database/user", "database/schema" for PostgreSQL; the password comes from PostgreSQL's
// own password file or peer authentication, never from our files).
struct ConnectionSettings {
    Dialect dialect = Dialect::SQLite;
    QString sqlitePath;
    QString host;
    int port = 5432;
    QString databaseName = QStringLiteral("Drug");
    QString user;
    QString schema; // PostgreSQL search path (tests use one schema each)
    // A server that does not answer is given up after this long, so the user is not left
    // without a window.
    int connectTimeoutSeconds = 10;

    // Throws DbError (naming the file) when the settings file cannot be read or names a
    // server in a way that cannot be used: a file that names PostgreSQL never falls back to
    // a local SQLite file.
    static ConnectionSettings fromSettingsFile();
    // "host=... port=... dbname=... user=... schema=..." (as TARVAN_TEST_PG gives it)
    static ConnectionSettings fromPostgresDescription(const QString &description);
    static ConnectionSettings sqlite(const QString &path);
};

// The program's one connection (per thread: Qt connections belong to the thread that made
// them). `open` makes it the default connection.
class Database
{
public:
    // Throws DbError whose Persian text names the file, or the server, port and database,
    // and the reason.
    static void open(const ConnectionSettings &settings,
                     const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));
    static void close(const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));
    // What the user is shown while `open` runs ("connecting to ...").
    static QString openingText(const ConnectionSettings &settings);
    static QSqlDatabase connection(const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));
    static Dialect dialectOf(const QSqlDatabase &db);
    static Dialect dialect() { return dialectOf(connection()); }
    static const ConnectionSettings &settingsOf(const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));
};

// Prepares `sql`, binds `params` positionally ("?" placeholders) and runs it; throws DbError
// when preparing or running fails. Values are always bound, never spliced into the text.
QSqlQuery exec(const QString &sql, const QVariantList &params = {},
               const QSqlDatabase &db = Database::connection());
// The first column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString &sql, const QVariantList &params = {},
                const QSqlDatabase &db = Database::connection());
// Runs an INSERT and returns the generated key of `keyColumn` (RETURNING on PostgreSQL,
// last insert id on SQLite).
qint64 insertReturningKey(const QString &insertSql, const QString &keyColumn,
                          const QVariantList &params = {},
                          const QSqlDatabase &db = Database::connection());

} // namespace tarvan::db
