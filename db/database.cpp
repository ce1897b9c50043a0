// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"

#include "platform/settings.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>

namespace tarvan::db {

namespace {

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

} // namespace

DbError::DbError(const QString &driverText, const QString &persian)
    : std::runtime_error(driverText.toStdString()), m_driverText(driverText), m_persian(persian)
{
}

QString DbError::persianMessage() const
{
    if (!m_persian.isEmpty())
        return m_persian;
    return QStringLiteral("خطاي بانک اطلاعاتي: ") + m_driverText;
}

ConnectionSettings ConnectionSettings::fromSettingsFile()
{
    auto s = Settings::open();
    ConnectionSettings c;
    const QString driver = s->value(QStringLiteral("database/driver"), QStringLiteral("sqlite")).toString().toLower();
    if (driver == QLatin1String("postgresql") || driver == QLatin1String("psql")) {
        c.dialect = Dialect::PostgreSQL;
        c.host = s->value(QStringLiteral("database/host"), QStringLiteral("localhost")).toString();
        c.port = s->value(QStringLiteral("database/port"), 5432).toInt();
        c.databaseName = s->value(QStringLiteral("database/name"), QStringLiteral("Drug")).toString();
        c.user = s->value(QStringLiteral("database/user")).toString();
        c.schema = s->value(QStringLiteral("database/schema")).toString();
    } else {
        c.dialect = Dialect::SQLite;
        c.sqlitePath = s->value(QStringLiteral("database/path")).toString();
        if (c.sqlitePath.isEmpty())
            c.sqlitePath = defaultSqlitePath();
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

void Database::open(const ConnectionSettings &settings, const QString &connectionName)
{
    if (QSqlDatabase::contains(connectionName))
        close(connectionName);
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
        db.setConnectOptions(QStringLiteral("connect_timeout=30"));
    }
    if (!db.open()) {
        const QString text = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DbError(text, QStringLiteral("اتصال به بانک اطلاعاتي برقرار نشد: ") + text);
    }
    if (settings.dialect == Dialect::SQLite) {
        execOrThrow(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        execOrThrow(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        execOrThrow(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    } else {
        execOrThrow(db, QStringLiteral("SET client_encoding TO 'UTF8'"));
        execOrThrow(db, QStringLiteral("SET client_min_messages TO warning"));
        if (!settings.schema.isEmpty()) {
            // The schema name comes from our own settings, never from user input; quote it all
            // the same so that an odd name cannot change the statement.
            QString quoted = settings.schema;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            execOrThrow(db, QStringLiteral("SET search_path TO \"%1\"").arg(quoted));
        }
    }
    QMutexLocker lock(&settingsMutex);
    openSettings().insert(connectionName, settings);
}

void Database::close(const QString &connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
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

QSqlQuery exec(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen())
        throw DbError(QStringLiteral("no open database connection"),
                      QStringLiteral("اتصال به بانک اطلاعاتي برقرار نيست."));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        // Without values there is nothing to bind; statements that PostgreSQL cannot
        // prepare (DDL, SET, LOCK) run directly.
        if (!q.exec(sql))
            throw DbError(q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']'));
        return q;
    }
    if (!q.prepare(sql))
        throw DbError(q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']'));
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw DbError(q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']'));
    return q;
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
