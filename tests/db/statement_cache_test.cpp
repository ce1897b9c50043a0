// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace statement_cache_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString ByKey = QStringLiteral("SELECT \"V\" FROM \"CACHE_T\" WHERE \"K\" >= ? ORDER BY \"K\"");

void fill()
{
    db::exec(QStringLiteral("CREATE TABLE \"CACHE_T\" (\"K\" INTEGER, \"V\" VARCHAR(10))"));
    for (int k = 1; k <= 3; ++k)
        db::exec(QStringLiteral("INSERT INTO \"CACHE_T\" (\"K\", \"V\") VALUES (?, ?)"), {k, QStringLiteral("v%1").arg(k)});
}

QStringList valuesFrom(db::CachedQuery &q)
{
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

class StatementCacheTest : public QObject
{
    Q_OBJECT
private slots:
    // The same text with other values, again and again, read in full or not, and the same
    // text asked for while its first result is still being read.
    void reusedAndNested_data() { test::addEngineRows(); }
    void reusedAndNested()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        for (int round = 0; round < 3; ++round) {
            {
                db::CachedQuery q = db::execCached(ByKey, {2});
                QCOMPARE(valuesFrom(q), (QStringList{QStringLiteral("v2"), QStringLiteral("v3")}));
            }
            {
                db::CachedQuery partly = db::execCached(ByKey, {1});
                QVERIFY(partly.next()); // dropped half read: the next caller starts afresh
            }
            QCOMPARE(db::scalarCached(ByKey, {3}).toString(), QStringLiteral("v3"));
        }

        // The text asked for again while its first result is read: the first result is not
        // the one that runs again. (On PostgreSQL another statement ends the reading of a
        // forward-only result, so only its current row is compared there.)
        {
            db::CachedQuery outer = db::execCached(ByKey, {1});
            QVERIFY(outer.next());
            {
                db::CachedQuery inner = db::execCached(ByKey, {3});
                QVERIFY(inner.next());
                QCOMPARE(inner.value(0).toString(), QStringLiteral("v3"));
            }
            QCOMPARE(outer.value(0).toString(), QStringLiteral("v1"));
            if (db::Database::dialect() == db::Dialect::SQLite) {
                QStringList rest = valuesFrom(outer);
                QCOMPARE(rest, (QStringList{QStringLiteral("v2"), QStringLiteral("v3")}));
            }
        }

        const quint64 before = db::statementsRun();
        db::scalarCached(ByKey, {1});
        db::exec(ByKey, {1});
        QCOMPARE(db::statementsRun() - before, quint64(2));
    }

    // A table that changes under a prepared "SELECT *" (PostgreSQL refuses the old plan),
    // and a write through a cached statement that rolls back with its transaction.
    void tableChangesAndRollback_data() { test::addEngineRows(); }
    void tableChangesAndRollback()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        const QString all = QStringLiteral("SELECT * FROM \"CACHE_T\" WHERE \"K\" = ?");
        QCOMPARE(db::execCached(all, {1}).record().count(), 2);
        db::exec(QStringLiteral("ALTER TABLE \"CACHE_T\" ADD COLUMN \"W\" INTEGER"));
        {
            db::CachedQuery q = db::execCached(all, {1});
            QCOMPARE(q.record().count(), 3);
            QVERIFY(q.next());
            QCOMPARE(q.value(QStringLiteral("V")).toString(), QStringLiteral("v1"));
        }

        const QString update = QStringLiteral("UPDATE \"CACHE_T\" SET \"V\" = ? WHERE \"K\" = ?");
        {
            db::Transaction tx;
            QCOMPARE(db::execCached(update, {QStringLiteral("x"), 1}).numRowsAffected(), 1);
        }
        QCOMPARE(db::scalarCached(ByKey, {1}).toString(), QStringLiteral("v1"));
        QCOMPARE(db::execCached(update, {QStringLiteral("y"), 1}).numRowsAffected(), 1);
        QCOMPARE(db::scalarCached(ByKey, {1}).toString(), QStringLiteral("y"));
    }

    // A server connection that dropped between two uses of a prepared statement: the next
    // use outside a transaction reconnects and prepares it again.
    void preparedAcrossReconnection()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("no PostgreSQL server named");
        DbFixture fixture(test::Engine::PostgreSQL);
        fill();
        QCOMPARE(db::scalarCached(ByKey, {2}).toString(), QStringLiteral("v2"));
        const qint64 pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        const QString other = QStringLiteral("other");
        db::Database::open(fixture.settings(), other);
        const QSqlDatabase otherDb = db::Database::connection(other);
        QVERIFY(db::scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}, otherDb).toBool());
        QDeadlineTimer deadline(20000);
        while (db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}, otherDb).toInt() > 0) {
            QVERIFY(!deadline.hasExpired());
            QThread::msleep(50);
        }
        db::Database::close(other);
        QCOMPARE(db::scalarCached(ByKey, {2}).toString(), QStringLiteral("v2"));
        QCOMPARE(db::scalarCached(ByKey, {3}).toString(), QStringLiteral("v3"));
    }
};

TARVAN_TEST(StatementCacheTest)

} // namespace statement_cache_test
} // namespace

#include "statement_cache_test.moc"
