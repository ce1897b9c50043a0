// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/error_text.h"

#include "db/signin_lock.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "platform/settings.h"
#include "platform/shown_path.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>

namespace tarvan::db {

Q_LOGGING_CATEGORY(lcDatabase, "tarvan.db")

namespace {

const QString NotConnected = QStringLiteral("اتصال به بانک اطلاعاتي برقرار نيست.");
const QString CouldNotConnect =
    QStringLiteral("اتصال به بانک اطلاعاتي برقرار نشد. شبکه و روشن بودن سرور را بررسي کنيد و دوباره تلاش کنيد.");
const QString SignInTakenText =
    QStringLiteral("ارتباط با بانک اطلاعاتي قطع شد و در اين فاصله کاربر ديگري با همين نام کاربري وارد شده است؛ "
                   "برنامه را ببنديد و دوباره وارد شويد.");

QMutex settingsMutex;
QHash<QString, ConnectionSettings> &openSettings()
{
    static QHash<QString, ConnectionSettings> map;
    return map;
}

QString defaultSqlitePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/tarvan.sqlite");
}

void execOrThrow(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError().text());
}

// SQLite's primary result code of a failed statement (Qt gives it as the native code).
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

DbError sqliteFailure(const QString &path, const QString &reason, const QString &driverText = {})
{
    return DbError(QStringLiteral("cannot open database %1: %2").arg(path, driverText.isEmpty() ? reason : driverText),
                   QStringLiteral("بانک اطلاعاتي %1 باز نشد: %2").arg(shownPath(path), reason));
}

QString sqliteReason(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case 8: // SQLITE_READONLY
        return QStringLiteral("فايل فقط خواندني است و نمي توان در آن نوشت.");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("اين فايل بانک اطلاعاتي نيست يا خراب شده است.");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("فايل باز نمي شود (پوشه يا فايل اجازه خواندن و نوشتن نمي دهد).");
    default:
        return QStringLiteral("خطاي بانک اطلاعاتي: ") + error.text();
    }
}

// The file, its folder and the right to write there, checked before SQLite is asked, so
// that the user is told which file is wrong and why instead of the driver's bare text.
void checkSqliteLocation(const QString &path)
{
    if (path.isEmpty() || path == QLatin1String(":memory:") || path.startsWith(QLatin1String("file:")))
        return;
    const QFileInfo file(path);
    if (file.isDir())
        throw sqliteFailure(path, QStringLiteral("اين نام يک پوشه است، نه فايل."));
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        QString existing = folder;
        while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
            existing = QFileInfo(existing).absolutePath();
        const QString reason = QFileInfo(existing).isDir()
                                   ? QStringLiteral("پوشه %1 ساخته نشد؛ اجازه نوشتن در پوشه %2 نيست.")
                                         .arg(shownPath(folder), shownPath(existing))
                                   : QStringLiteral("پوشه %1 ساخته نشد؛ %2 يک فايل است، نه پوشه.")
                                         .arg(shownPath(folder), shownPath(existing));
        throw sqliteFailure(path, reason);
    }
    // SQLite writes its journal files beside the database, so the folder must be writable
    // even when the file already exists.
    if (!QFileInfo(folder).isWritable())
        throw sqliteFailure(path, QStringLiteral("اجازه نوشتن در پوشه %1 نيست.").arg(shownPath(folder)));
    if (file.exists() && !file.isWritable())
        throw sqliteFailure(path, QStringLiteral("فايل فقط خواندني است و نمي توان در آن نوشت."));
}

bool isWriteFault(int code)
{
    // SQLITE_READONLY, SQLITE_IOERR, SQLITE_CORRUPT, SQLITE_FULL, SQLITE_CANTOPEN, SQLITE_NOTADB
    return code == 8 || code == 10 || code == 11 || code == 13 || code == 14 || code == 26;
}

// A database that opens but cannot be written (a read-only file system, a file that SQLite
// itself treats as read-only) would let the program start and fail at the first sale. A
// write that is rolled back at once finds that out (in WAL mode even the write lock is
// granted on such a file); a lock held by another program is not a fault and is not
// waited for.
void probeSqliteWrite(QSqlDatabase &db, const QString &path)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    QSqlError error;
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        // The statement is let go before the rollback by leaving its scope: an empty
        // QSqlQuery() assigned over it would look up the default connection, which belongs
        // to another thread when a worker opens its own connection.
        {
            QSqlQuery write(db);
            if (!write.exec(QStringLiteral("CREATE TABLE \"tarvan_write_probe\" (\"x\" INTEGER)")))
                error = write.lastError();
        }
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        error = q.lastError();
    }
    q.exec(QStringLiteral("PRAGMA busy_timeout=30000"));
    if (isWriteFault(sqliteCode(error)))
        throw sqliteFailure(path, sqliteReason(error), error.text());
}

// This process's random part of its session name and mark holder: two runs of the program
// on one workstation are told apart even when the system gives them the same process id.
QString processNonce()
{
    static const QString nonce = QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    return nonce;
}

// The row of the commit marks table a connection's transactions write: this process and
// connection only, so that no other session overwrites it before a lost commit is looked up.
QString commitMarkHolder(const QString &connectionName)
{
    const QByteArray name = QCryptographicHash::hash(connectionName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1-%2-%3")
        .arg(QString::fromLatin1(Database::workstationId()))
        .arg(QCoreApplication::applicationPid())
        .arg(processNonce() + QLatin1Char('-') + QString::fromLatin1(name));
}

QString persianHost(const ConnectionSettings &settings)
{
    return settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host;
}

// The session settings of a PostgreSQL connection, at open and at reconnection.
void preparePostgresSession(QSqlDatabase &db, const ConnectionSettings &settings)
{
    execOrThrow(db, QStringLiteral("SET client_encoding TO 'UTF8'"));
    execOrThrow(db, QStringLiteral("SET client_min_messages TO warning"));
    // Every statement of the program answers someone waiting at a window. The server compiles
    // a statement whose plan it estimates as large (the claim file's month, read prescription
    // by prescription), which takes longer than the statement itself.
    execOrThrow(db, QStringLiteral("SET jit TO off"));
    // Who this session is, for the sign-in lock (a reconnecting workstation ends its own
    // stale session, never another's) and for a lost commit's look-up (the mark row this
    // connection writes). Both texts are made here of hex digits and numbers only.
    execOrThrow(db, QStringLiteral("SET application_name TO '%1'").arg(SignInLock::sessionNameOf(db.connectionName())));
    execOrThrow(db, QStringLiteral("SET tarvan.holder TO '%1'").arg(commitMarkHolder(db.connectionName())));
    // A cable pulled out leaves the server's session waiting for a peer that is gone, and
    // with it the user's sign-in lock: the system's keepalive would notice only after two
    // hours. The server probes an idle client after 15 s and gives up after three unanswered
    // probes; unacknowledged data is given up after 30 s. An older server without one of
    // these settings keeps its own.
    for (const char *setting : {"SET tcp_keepalives_idle TO 15", "SET tcp_keepalives_interval TO 5",
                                "SET tcp_keepalives_count TO 3", "SET tcp_user_timeout TO 30000"}) {
        QSqlQuery q(db);
        if (!q.exec(QLatin1String(setting)))
            qCInfo(lcDatabase).noquote() << "server keeps its own:" << setting;
    }
    if (!settings.schema.isEmpty()) {
        // The schema name comes from our own settings, never from user input; quote it all
        // the same so that an odd name cannot change the statement.
        QString quoted = settings.schema;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        execOrThrow(db, QStringLiteral("SET search_path TO \"%1\"").arg(quoted));
    }
}

QMutex lossMutex;
QHash<QString, Database::Loss> &losses()
{
    static QHash<QString, Database::Loss> map;
    return map;
}

void setLoss(const QSqlDatabase &db, Database::Loss loss)
{
    QMutexLocker lock(&lossMutex);
    if (loss == Database::Loss::None)
        losses().remove(db.connectionName());
    else
        losses().insert(db.connectionName(), loss);
}

// Closes and opens the connection again in place; the outcome as a loss.
Database::Loss reopen(const QSqlDatabase &handle)
{
    QSqlDatabase db = handle;
    // Prepared statements die with the server session.
    clearStatementCache(db.connectionName());
    db.close();
    if (!db.open()) {
        qCWarning(lcDatabase).noquote() << "reconnection failed:" << textWithoutValues(db.lastError().text());
        return Database::Loss::Down;
    }
    try {
        preparePostgresSession(db, Database::settingsOf(db.connectionName()));
        if (!SignInLock::restore(db)) {
            qCWarning(lcDatabase) << "reconnected, but another session holds this user's sign-in; connection closed";
            db.close();
            return Database::Loss::SignInTaken;
        }
    } catch (const DbError &e) {
        qCWarning(lcDatabase).noquote() << "reconnection failed:" << e.driverText();
        db.close();
        return Database::Loss::Down;
    }
    qCInfo(lcDatabase) << "reconnected to the database server";
    return Database::Loss::Restored;
}

bool mayReopen(const QSqlDatabase &db)
{
    if (!db.isValid() || Database::dialectOf(db) != Dialect::PostgreSQL)
        return false;
    {
        QMutexLocker lock(&settingsMutex);
        if (!openSettings().contains(db.connectionName()))
            return false; // closed on purpose
    }
    return Database::lastLoss(db) != Database::Loss::SignInTaken;
}

// A connection that an earlier failure left closed is opened again on the next use.
void ensureOpen(const QSqlDatabase &db)
{
    if (db.isValid() && db.isOpen())
        return;
    if (mayReopen(db)) {
        const Database::Loss loss = reopen(db);
        if (loss == Database::Loss::Restored) {
            setLoss(db, Database::Loss::None);
            return;
        }
        setLoss(db, loss);
    }
    if (db.isValid() && Database::lastLoss(db) == Database::Loss::SignInTaken)
        throw DbError(QStringLiteral("user name signed in elsewhere"), SignInTakenText);
    throw DbError(QStringLiteral("no open database connection"), NotConnected);
}

bool changesTables(const QString &sql)
{
    const QStringView head = QStringView(sql).trimmed().left(4);
    return head.compare(QLatin1String("CREA"), Qt::CaseInsensitive) == 0
           || head.compare(QLatin1String("ALTE"), Qt::CaseInsensitive) == 0
           || head.compare(QLatin1String("DROP"), Qt::CaseInsensitive) == 0;
}

// Runs the statement once; a failure is logged with the statement and the driver's text
// (the bound values stay out of the log) and thrown without the statement.
QSqlQuery execOnce(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    countStatement();
    const auto fail = [&]() -> DbError {
        const QSqlError error = q.lastError();
        qCWarning(lcDatabase).noquote() << "statement failed:" << textWithoutValues(error.text()) << "| statement:" << sql;
        return DbError::fromDriver(error, Database::dialectOf(db));
    };
    if (params.isEmpty()) {
        // Without values there is nothing to bind; statements that PostgreSQL cannot
        // prepare (DDL, SET, LOCK) run directly.
        if (!q.exec(sql))
            throw fail();
        // A changed table can make a prepared statement stale (PostgreSQL refuses a cached
        // "SELECT *" whose columns changed).
        if (changesTables(sql))
            clearStatementCache(db.connectionName());
        return q;
    }
    countPrepared();
    if (!q.prepare(sql))
        throw fail();
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw fail();
    return q;
}

} // namespace

QString textWithoutValues(const QString &driverText)
{
    // Lines of PostgreSQL's report that carry values; the first line is the message.
    static const QStringList valueLines{QStringLiteral("DETAIL:"), QStringLiteral("CONTEXT:"), QStringLiteral("HINT:"),
                                        QStringLiteral("WHERE:"), QStringLiteral("QUERY:")};
    // A quoted text after a colon is the value the message complains of.
    static const QRegularExpression quotedValue(QStringLiteral(R"(:\s*("[^"]*"|'[^']*'))"));
    QStringList kept;
    for (const QString &line : driverText.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        bool carriesValues = false;
        for (const QString &head : valueLines)
            carriesValues = carriesValues || trimmed.startsWith(head);
        // The driver sends a prepared statement's values inlined in an EXECUTE, which the
        // server quotes back on a "LINE n:" line with a caret line under it.
        static const QRegularExpression statementLine(QStringLiteral(R"(^LINE \d+:|^\^$)"));
        if (trimmed.isEmpty() || carriesValues || statementLine.match(trimmed).hasMatch())
            continue;
        QString cut = trimmed;
        cut.replace(quotedValue, QStringLiteral(": (...)"));
        kept << cut;
    }
    return kept.join(QLatin1Char(' '));
}

DbError::DbError(const QString &driverText, const QString &persian)
    : std::runtime_error(textWithoutValues(driverText).toStdString()), m_driverText(textWithoutValues(driverText)),
      m_persian(persian)
{
}

DbError DbError::fromDriver(const QSqlError &error, Dialect dialect)
{
    DbError e(error.text());
    e.m_cause = causeOf(error, dialect);
    return e;
}

DbError DbError::outcomeUnknown(const QString &driverText)
{
    DbError e(driverText, QStringLiteral("ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد و معلوم نشد که کار ثبت شد يا نه. "
                                         "پيش از آنکه دوباره آن را انجام دهيد، بررسي کنيد که ثبت شده است يا نه."));
    e.m_cause = Cause::OutcomeUnknown;
    return e;
}

DbError::Cause DbError::causeOf(const QSqlError &error, Dialect dialect)
{
    const QString code = error.nativeErrorCode();
    if (dialect == Dialect::SQLite) {
        bool ok = false;
        const int primary = code.toInt(&ok) & 0xff;
        if (!ok)
            return Cause::Unknown;
        switch (primary) {
        case 13: // SQLITE_FULL: the disk, or a size limit of the file
            return Cause::DiskFull;
        case 8: // SQLITE_READONLY
            return Cause::ReadOnly;
        case 10: // SQLITE_IOERR: the file's medium or share no longer answers
        case 14: // SQLITE_CANTOPEN
            return Cause::Unreachable;
        default:
            return Cause::Unknown;
        }
    }
    // PostgreSQL's SQLSTATE.
    if (code == QLatin1String("53100"))
        return Cause::DiskFull;
    if (code == QLatin1String("25006"))
        return Cause::ReadOnly;
    if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
        || code == QLatin1String("57P03"))
        return Cause::Unreachable;
    return Cause::Unknown;
}

QString DbError::causeMessage(Cause cause)
{
    switch (cause) {
    case Cause::DiskFull:
        return QStringLiteral("ديسک بانک اطلاعاتي پر است و جايي براي نوشتن نمانده است.");
    case Cause::ReadOnly:
        return QStringLiteral("بانک اطلاعاتي فقط خواندني است و نمي توان در آن نوشت.");
    case Cause::Unreachable:
        return QStringLiteral("بانک اطلاعاتي در دسترس نيست.");
    case Cause::OutcomeUnknown:
    case Cause::Unknown:
        break;
    }
    return {};
}

QString DbError::persianMessage() const
{
    if (!m_persian.isEmpty())
        return m_persian;
    if (m_cause != Cause::Unknown)
        return causeMessage(m_cause) + QStringLiteral(" کار انجام نشد و چيزي تغيير نکرد. به مسئول سيستم خبر دهيد.");
    return QStringLiteral("خطاي بانک اطلاعاتي: کار انجام نشد و چيزي تغيير نکرد. دوباره تلاش کنيد و اگر باز هم انجام نشد "
                          "به مسئول سيستم خبر دهيد.");
}

ConnectionSettings ConnectionSettings::fromSettingsFile()
{
    const QString file = Settings::filePath();
    auto s = Settings::open();
    if (s->status() != QSettings::NoError)
        throw DbError(QStringLiteral("settings file %1 cannot be read").arg(file),
                      QStringLiteral("فايل تنظيمات %1 خوانده نشد؛ برنامه بدون آن به بانک اطلاعاتي وصل نمي شود.")
                          .arg(file));
    const auto text = [&](const char *key) {
        return s->value(QLatin1String(key)).toString().trimmed();
    };
    ConnectionSettings c;
    const QString driver = text("database/driver").toLower();
    const bool namesServer = !text("database/host").isEmpty() || !text("database/port").isEmpty()
                             || !text("database/name").isEmpty() || !text("database/user").isEmpty()
                             || !text("database/schema").isEmpty();
    if (driver == QLatin1String("postgresql") || driver == QLatin1String("postgres")
        || driver == QLatin1String("psql")) {
        c.dialect = Dialect::PostgreSQL;
        c.host = text("database/host");
        if (c.host.isEmpty())
            c.host = QStringLiteral("localhost");
        const QString port = text("database/port");
        if (!port.isEmpty()) {
            bool ok = false;
            c.port = port.toInt(&ok);
            if (!ok || c.port < 1 || c.port > 65535)
                throw DbError(QStringLiteral("bad database/port \"%1\" in %2").arg(port, file),
                              QStringLiteral("شماره درگاه «%1» (database/port) در فايل تنظيمات %2 درست نيست.")
                                  .arg(port, file));
        }
        c.databaseName = text("database/name");
        if (c.databaseName.isEmpty())
            c.databaseName = QStringLiteral("Drug");
        c.user = text("database/user");
        c.schema = text("database/schema");
    } else if (driver.isEmpty() || driver == QLatin1String("sqlite")) {
        // A server named without the driver is most likely a half-written PostgreSQL
        // section; a silent local database would split the pharmacy's data in two.
        if (driver.isEmpty() && namesServer)
            throw DbError(QStringLiteral("%1 names a database server but no database/driver").arg(file),
                          QStringLiteral("فايل تنظيمات %1 سرور بانک اطلاعاتي را نام مي برد ولي "
                                         "driver=postgresql در بخش [database] آن نيست.")
                              .arg(file));
        c.dialect = Dialect::SQLite;
        c.sqlitePath = s->value(QStringLiteral("database/path")).toString();
        if (c.sqlitePath.isEmpty())
            c.sqlitePath = defaultSqlitePath();
    } else {
        throw DbError(QStringLiteral("unknown database/driver \"%1\" in %2").arg(driver, file),
                      QStringLiteral("نوع بانک اطلاعاتي «%1» (database/driver) در فايل تنظيمات %2 "
                                     "شناخته نشد؛ sqlite يا postgresql بنويسيد.")
                          .arg(driver, file));
    }
    return c;
}

ConnectionSettings ConnectionSettings::fromPostgresDescription(const QString &description)
{
    ConnectionSettings c;
    c.dialect = Dialect::PostgreSQL;
    c.databaseName = QStringLiteral("postgres");
    const QStringList parts = description.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = part.left(eq);
        const QString value = part.mid(eq + 1);
        if (key == QLatin1String("host"))
            c.host = value;
        else if (key == QLatin1String("port"))
            c.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            c.databaseName = value;
        else if (key == QLatin1String("user"))
            c.user = value;
        else if (key == QLatin1String("schema"))
            c.schema = value;
    }
    return c;
}

ConnectionSettings ConnectionSettings::sqlite(const QString &path)
{
    ConnectionSettings c;
    c.dialect = Dialect::SQLite;
    c.sqlitePath = path;
    return c;
}

QString Database::openingText(const ConnectionSettings &settings)
{
    if (settings.dialect == Dialect::SQLite)
        return QStringLiteral("در حال باز کردن بانک اطلاعاتي %1 ...").arg(shownPath(settings.sqlitePath));
    return QStringLiteral("در حال اتصال به بانک اطلاعاتي %1 روي سرور %2، درگاه %3 ...")
        .arg(settings.databaseName, persianHost(settings), QString::number(settings.port));
}

void Database::open(const ConnectionSettings &settings, const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName))
        close(connectionName);
    if (settings.dialect == Dialect::SQLite)
        checkSqliteLocation(settings.sqlitePath);
    QSqlDatabase db;
    if (settings.dialect == Dialect::SQLite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(settings.sqlitePath);
        // Writers wait for each other instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.databaseName);
        db.setUserName(settings.user);
        // Keepalives and a user time-out on our side too: a server or a cable that went away
        // is noticed within about half a minute instead of leaving a window waiting.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=15;"
                                            "keepalives_interval=5;keepalives_count=3;tcp_user_timeout=30000")
                                 .arg(qMax(2, settings.connectTimeoutSeconds)));
    }
    const auto fail = [&](const DbError &error) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        return error;
    };
    QElapsedTimer clock;
    clock.start();
    if (!db.open()) {
        const QSqlError error = db.lastError();
        if (settings.dialect == Dialect::SQLite)
            throw fail(sqliteFailure(settings.sqlitePath, sqliteReason(error), error.text()));
        const bool timedOut = clock.elapsed() >= qMax(2, settings.connectTimeoutSeconds) * 1000 - 500;
        const QString reason = timedOut
                                   ? QStringLiteral("سرور در %1 ثانيه پاسخ نداد.").arg(qMax(2, settings.connectTimeoutSeconds))
                                   : error.text().trimmed();
        throw fail(DbError(error.text(),
                           QStringLiteral("اتصال به بانک اطلاعاتي %1 روي سرور %2، درگاه %3 برقرار نشد: %4")
                               .arg(settings.databaseName, persianHost(settings), QString::number(settings.port),
                                    reason)));
    }
    if (settings.dialect == Dialect::SQLite) {
        // A page cache of 64 MiB (SQLite's own is 2 MiB) keeps what the busy reads go over (a
        // month of prescriptions and their lines, the lists' indexes, the items in use) in
        // memory from one read to the next, instead of copying it from the file again each time.
        // synchronous=FULL makes each commit reach the disk before the save is reported: with
        // NORMAL a sale or admission already said to be saved could be lost to a power cut.
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON", "PRAGMA synchronous=FULL",
                                   "PRAGMA cache_size=-65536"}) {
            QSqlQuery q(db);
            if (!q.exec(QLatin1String(pragma))) {
                const QSqlError error = q.lastError();
                q.clear();
                db.close();
                throw fail(sqliteFailure(settings.sqlitePath, sqliteReason(error), error.text()));
            }
        }
        try {
            probeSqliteWrite(db, settings.sqlitePath);
        } catch (const DbError &e) {
            db.close();
            throw fail(e);
        }
    } else {
        preparePostgresSession(db, settings);
    }
    Transaction::forgetCommitMarks(connectionName);
    QMutexLocker lock(&settingsMutex);
    openSettings().insert(connectionName, settings);
    setLoss(db, Loss::None);
}

void Database::close(const QString &connectionName)
{
    clearStatementCache(connectionName);
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    {
        QMutexLocker lock(&lossMutex);
        losses().remove(connectionName);
    }
    QMutexLocker lock(&settingsMutex);
    openSettings().remove(connectionName);
}

QSqlDatabase Database::connection(const QString &connectionName)
{
    return QSqlDatabase::database(connectionName, false);
}

Dialect Database::dialectOf(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Dialect::PostgreSQL : Dialect::SQLite;
}

const ConnectionSettings &Database::settingsOf(const QString &connectionName)
{
    QMutexLocker lock(&settingsMutex);
    static const ConnectionSettings none;
    auto it = openSettings().constFind(connectionName);
    return it == openSettings().constEnd() ? none : *it;
}

QByteArray Database::workstationId()
{
    static const QByteArray id = [] {
        QByteArray machine = QSysInfo::machineUniqueId();
        if (machine.isEmpty())
            machine = QSysInfo::machineHostName().toUtf8();
        return QCryptographicHash::hash(QByteArrayLiteral("tarvan-workstation:") + machine, QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    }();
    return id;
}

QString Database::sessionName()
{
    return QStringLiteral("tarvan %1 %2 %3")
        .arg(QString::fromLatin1(workstationId()))
        .arg(QCoreApplication::applicationPid())
        .arg(processNonce());
}

bool Database::isAlive(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen())
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1"));
}

void Database::reconnect(const QSqlDatabase &db)
{
    const Loss loss = reopen(db);
    setLoss(db, loss == Loss::Restored ? Loss::None : loss);
    if (loss == Loss::SignInTaken)
        throw DbError(QStringLiteral("user name signed in elsewhere"), SignInTakenText);
    if (loss == Loss::Down)
        throw DbError(QStringLiteral("reconnection failed"), CouldNotConnect);
}

Database::Loss Database::lastLoss(const QSqlDatabase &db)
{
    QMutexLocker lock(&lossMutex);
    return losses().value(db.connectionName(), Loss::None);
}

void Database::clearLoss(const QSqlDatabase &db)
{
    if (lastLoss(db) != Loss::SignInTaken)
        setLoss(db, Loss::None);
}

bool Database::recoverAfterFailure(const QSqlDatabase &db)
{
    // Reconnecting runs statements of its own; a failure among them is not recovered again.
    static thread_local bool recovering = false;
    if (recovering || !db.isValid() || dialectOf(db) != Dialect::PostgreSQL)
        return false;
    // The driver closes the connection itself when it sees the server gone.
    if ((db.isOpen() && isAlive(db)) || !mayReopen(db))
        return false;
    qCWarning(lcDatabase) << "the database server connection dropped; reconnecting";
    recovering = true;
    const Loss loss = reopen(db);
    recovering = false;
    setLoss(db, loss);
    return true;
}

QString documentFailureMessage(const QString &document, const DbError &error, const QSqlDatabase &db)
{
    // The user's text names the cause only; what the database said goes to the log.
    qCWarning(lcDatabase).noquote() << "saving failed:" << error.driverText();
    if (error.cause() == DbError::Cause::OutcomeUnknown) {
        // Telling "not saved" here could make the user save the same document twice.
        const QString unknown = QStringLiteral("ارتباط با بانک اطلاعاتي در لحظه ثبت %1 قطع شد و معلوم نشد که %1 ثبت شد يا نه. "
                                               "پيش از آنکه دوباره دکمه ثبت را بزنيد، بررسي کنيد که %1 ثبت شده است يا نه.")
                                    .arg(document);
        return Database::lastLoss(db) == Database::Loss::SignInTaken ? unknown + QLatin1Char(' ') + SignInTakenText
                                                                      : unknown;
    }
    const QString notSaved = QStringLiteral("%1 ثبت نشد و هيچ چيز از آن ذخيره نشده است").arg(document);
    switch (Database::lastLoss(db)) {
    case Database::Loss::Restored:
        return QStringLiteral("ارتباط با بانک اطلاعاتي قطع شد؛ %1. ارتباط دوباره برقرار شد و سطرها سر جاي خود است: "
                              "دوباره دکمه ثبت را بزنيد.").arg(notSaved);
    case Database::Loss::Down:
        return QStringLiteral("ارتباط با بانک اطلاعاتي قطع است؛ %1. سطرها سر جاي خود است: وقتي ارتباط برقرار شد "
                              "دوباره دکمه ثبت را بزنيد.").arg(notSaved);
    case Database::Loss::SignInTaken:
        return notSaved + QStringLiteral(". ") + SignInTakenText;
    case Database::Loss::None:
        break;
    }
    if (error.hasPersianMessage())
        return notSaved + QStringLiteral(". ") + error.persianMessage();
    if (error.cause() != DbError::Cause::Unknown)
        return notSaved + QStringLiteral(". ") + DbError::causeMessage(error.cause())
               + QStringLiteral(" سطرها سر جاي خود است: به مسئول سيستم خبر دهيد و پس از رفع مشکل دوباره دکمه ثبت را بزنيد.");
    return notSaved + QStringLiteral(". خطاي بانک اطلاعاتي رخ داد: دوباره دکمه ثبت را بزنيد و اگر باز هم ثبت نشد "
                                     "به مسئول سيستم خبر دهيد.");
}

QSqlQuery exec(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    ensureOpen(db);
    try {
        return execOnce(sql, params, db);
    } catch (const DbError &) {
        // Only a statement outside a transaction may run again: inside one, the work done
        // before it went with the connection.
        if (Transaction::isActive(db) || !Database::recoverAfterFailure(db))
            throw;
        const Database::Loss loss = Database::lastLoss(db);
        if (loss == Database::Loss::SignInTaken)
            throw DbError(QStringLiteral("user name signed in elsewhere"), SignInTakenText);
        if (loss != Database::Loss::Restored)
            throw DbError(QStringLiteral("no database connection"), NotConnected);
        Database::clearLoss(db);
        return execOnce(sql, params, db);
    }
}

QVariant scalar(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    QSqlQuery q = exec(sql, params, db);
    if (!q.next())
        return {};
    return q.value(0);
}

qint64 insertReturningKey(const QString &insertSql, const QString &keyColumn,
                          const QVariantList &params, const QSqlDatabase &db)
{
    if (Database::dialectOf(db) == Dialect::PostgreSQL) {
        QString sql = insertSql;
        sql += QStringLiteral(" RETURNING \"") + keyColumn + QLatin1Char('"');
        QSqlQuery q = exec(sql, params, db);
        if (!q.next())
            throw DbError(QStringLiteral("insert returned no key"));
        return q.value(0).toLongLong();
    }
    QSqlQuery q = exec(insertSql, params, db);
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DbError(QStringLiteral("insert returned no key"));
    return id.toLongLong();
}

} // namespace tarvan::db
