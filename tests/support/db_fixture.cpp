// SPDX-License-Identifier: GPL-3.0-or-later
#include "db_fixture.h"

#include "shell/guess_delay.h"

#include "db/doctor_fields.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "shell/password_hash.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <cstdio>

namespace tarvan::test {

namespace {

QString newSchemaName()
{
    return QStringLiteral("t_%1_%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 0, 16);
}

void runAdmin(const db::ConnectionSettings &server, const QString &sql)
{
    const QString name = QStringLiteral("fixture_admin");
    db::Database::open(server, name);
    try {
        db::exec(sql, {}, db::Database::connection(name));
    } catch (...) {
        db::Database::close(name);
        throw;
    }
    db::Database::close(name);
}

// Another workstation signs in under a name ("--child hold-signin <db args> <user>"),
// prints "signed-in" and stays until it is killed.
int holdSignIn(const QStringList &args)
{
    try {
        connectChild(args);
        if (!db::SignInLock::acquire(args.at(2)))
            return 3;
        std::printf("signed-in\n");
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    } catch (const std::exception &e) {
        qWarning("hold failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("hold-signin", holdSignIn)

} // namespace

bool DbFixture::postgresAvailable()
{
    return !qEnvironmentVariableIsEmpty("TARVAN_TEST_PG");
}

DbFixture::DbFixture(Engine engine, Plans plans) : m_engine(engine)
{
    qputenv("TARVAN_SETTINGS", (m_dir.path() + QStringLiteral("/tarvan.ini")).toUtf8());
    useLowestHashCost(true);
    // A fresh database starts without waits left by an earlier test's wrong codes.
    setGuessClock({});
    if (engine == Engine::SQLite) {
        m_settings = db::ConnectionSettings::sqlite(m_dir.path() + QStringLiteral("/tarvan.sqlite"));
    } else {
        db::ConnectionSettings server =
            db::ConnectionSettings::fromPostgresDescription(qEnvironmentVariable("TARVAN_TEST_PG"));
        m_settings = server;
        m_settings.schema = newSchemaName();
        runAdmin(server, QStringLiteral("CREATE SCHEMA \"%1\"").arg(m_settings.schema));
    }
    db::Database::open(m_settings);
    db::Schema::instance().apply();
    if (plans == Plans::None)
        db::exec(QStringLiteral("DELETE FROM \"CNOEFR\""));
}

DbFixture::~DbFixture()
{
    db::Database::close();
    if (m_engine == Engine::PostgreSQL) {
        db::ConnectionSettings server = m_settings;
        server.schema.clear();
        try {
            runAdmin(server, QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(m_settings.schema));
        } catch (const db::DbError &e) {
            qWarning("could not drop test schema: %s", e.what());
        }
    }
}

QStringList DbFixture::childArguments() const
{
    if (m_engine == Engine::SQLite)
        return {QStringLiteral("sqlite"), m_settings.sqlitePath};
    return {QStringLiteral("postgresql"),
            QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 schema=%5")
                .arg(m_settings.host)
                .arg(m_settings.port)
                .arg(m_settings.databaseName, m_settings.user, m_settings.schema)};
}

void connectChild(const QStringList &args)
{
    if (args.size() < 2)
        throw db::DbError(QStringLiteral("child needs an engine and a database"));
    if (args.at(0) == QLatin1String("sqlite"))
        db::Database::open(db::ConnectionSettings::sqlite(args.at(1)));
    else
        db::Database::open(db::ConnectionSettings::fromPostgresDescription(args.at(1)));
}

void addEngineRows()
{
    QTest::addColumn<int>("engine");
    QTest::newRow("sqlite") << int(Engine::SQLite);
    if (DbFixture::postgresAvailable())
        QTest::newRow("postgresql") << int(Engine::PostgreSQL);
    else if (qEnvironmentVariable("CI") == QLatin1String("true"))
        qFatal("TARVAN_TEST_PG is not set: CI must run the PostgreSQL tests");
}

Engine engineFromData()
{
    QFETCH(int, engine);
    return Engine(engine);
}

QList<int> runChildren(const QString &name, const QStringList &args, int count, int timeoutMs)
{
    QList<QProcess *> processes;
    for (int i = 0; i < count; ++i) {
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--child"), name} + args + QStringList{QString::number(i)});
        processes << p;
    }
    QList<int> codes;
    for (QProcess *p : processes) {
        if (!p->waitForFinished(timeoutMs)) {
            p->kill();
            p->waitForFinished();
            codes << -1;
        } else {
            codes << (p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2);
        }
        delete p;
    }
    return codes;
}

qint64 insertItem(const QString &name1, const QString &form, const QString &dose, qint64 sale1)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"D\" (\"NAME1\", \"FORM\", \"DOZ\", \"SALE1\", \"GROHKA\", \"USABLE\") "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        QStringLiteral("COD1"), {name1, form, dose, sale1, QStringLiteral("دارو"), QStringLiteral("دارد")});
}

qint64 freshRowCount(const db::TableDecl &table)
{
    if (table.name == QLatin1String("CNEZAT") || table.name == QLatin1String("CNEZAG"))
        return db::doctorFieldSeed().size();
    return table.seedRows.size();
}

void insertRow(const QString &table, const QVariantMap &values)
{
    db::exec(db::insertStatement(table, values.keys()), values.values());
}

} // namespace tarvan::test
