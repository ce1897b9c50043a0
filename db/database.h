// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QLoggingCategory>
#include <QVariantList>
#include <stdexcept>

namespace tarvan::db {

enum class Dialect { SQLite, PostgreSQL };

// Failed statements, with their statement text and the driver's text, and reconnections
// go to the program's log under this category. Bound values never do: they may hold
// names, codes or secrets.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// A failed statement. `what()` carries the driver's text (never the statement); that text is
// for the log only. `persianMessage()` is what the user is told: the specific Persian
// message given at the throw, otherwise a general one. Callers either handle it or let it
// reach the window, which tells the user.
class DbError : public std::runtime_error
{
public:
    // Why a statement failed, where the database said so: the user is told the cause, since
    // pressing save again cannot help until someone frees the disk or fixes the file.
    // OutcomeUnknown: the connection dropped while a COMMIT's answer was on its way and the
    // server could not be asked afterwards whether it committed; the document may be saved.
    enum class Cause { Unknown, DiskFull, ReadOnly, Unreachable, OutcomeUnknown };

    explicit DbError(const QString &driverText, const QString &persian = {});
    // A failed statement: the driver's text and the cause its error code names.
    static DbError fromDriver(const QSqlError &error, Dialect dialect);
    // A COMMIT whose answer was lost and whose outcome could not be learnt.
    static DbError outcomeUnknown(const QString &driverText);
    static Cause causeOf(const QSqlError &error, Dialect dialect);

    QString driverText() const { return m_driverText; }
    // The specific Persian message given at the throw; otherwise the cause's message, or a
    // general one.
    QString persianMessage() const;
    bool hasPersianMessage() const { return !m_persian.isEmpty(); }
    Cause cause() const { return m_cause; }
    // What the user is told about a known cause (empty for Unknown).
    static QString causeMessage(Cause cause);

private:
    QString m_driverText;
    QString m_persian;
    Cause m_cause = Cause::Unknown;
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

    // This workstation, as 16 hex digits that stay the same from one run of the program to
    // the next (made from the machine's own id, never shown).
    static QByteArray workstationId();
    // This process as its PostgreSQL sessions name it on the server (the start of their
    // application_name, see SignInLock::sessionNameOf): "tarvan <workstation> <process id>
    // <random part of this run>".
    static QString sessionName();

    // Whether the server still answers on this connection. Meant for when no transaction is
    // open (inside a failed one every statement fails).
    static bool isAlive(const QSqlDatabase &db);
    // Closes the connection to the server and makes it again in place (every handle of the
    // connection stays valid), sets the session up as open() did and takes this program's
    // sign-in lock again. Throws DbError with a Persian message when the server cannot be
    // reached, or when another workstation signed in under the user's name meanwhile (the
    // connection is then closed: this session must not go on as that user).
    static void reconnect(const QSqlDatabase &db);

    // How the last transaction on a connection ended when the server connection dropped
    // during it; reset when the next transaction begins.
    enum class Loss { None, Restored, Down, SignInTaken };
    static Loss lastLoss(const QSqlDatabase &db = Database::connection());
    // After a statement or rollback failed: when the connection is dead, reconnects and
    // records the outcome for lastLoss(). Never throws. True when the connection had dropped.
    static bool recoverAfterFailure(const QSqlDatabase &db);
    static void clearLoss(const QSqlDatabase &db);
};

// What the user is told when a document's save (and so its transaction) failed: which
// document (`document`, e.g. "نسخه"), that nothing of it was saved, and what to do. When the
// server connection dropped and has been made again, the user is asked to press save
// again: the document's working lines are still there. When the connection dropped as the
// save's COMMIT was answered and its outcome could not be learnt, the user is told just that
// and asked to look before saving again.
QString documentFailureMessage(const QString &document, const DbError &error,
                               const QSqlDatabase &db = Database::connection());

// Prepares `sql`, binds `params` positionally ("?" placeholders) and runs it; throws DbError
// when preparing or running fails. Values are always handed to the driver apart from the
// statement, never joined into it by our code: SQLite binds them; on PostgreSQL Qt's driver
// prepares the statement once and sends each value as a literal it quotes itself in the
// EXECUTE of every run. The busiest paths (db/row_reader.h) send their values to the server
// as bound parameters instead.
// On PostgreSQL a statement that failed because the server connection dropped, while no
// transaction was open, is run once more on a new connection; inside a transaction the
// error goes up (the transaction is lost with the connection) and the connection is made
// again when the transaction rolls back.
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
