// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/signin_lock.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "log_capture.h"
#include "test_registry.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace connection_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString Killer = QStringLiteral("killer");

// A second session on the same server, as another workstation or an administrator.
struct OtherSession {
    explicit OtherSession(const DbFixture &fixture) { db::Database::open(fixture.settings(), Killer); }
    ~OtherSession() { db::Database::close(Killer); }
    QSqlDatabase db() const { return db::Database::connection(Killer); }
};

qint64 backendPid()
{
    return db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
}

// Ends our session from the server's side and waits until it is gone, with its locks.
void terminate(const OtherSession &other, qint64 pid)
{
    QVERIFY(db::scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}, other.db()).toBool());
    QDeadlineTimer deadline(20000);
    while (db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}, other.db()).toInt() > 0) {
        QVERIFY(!deadline.hasExpired());
        QThread::msleep(50);
    }
}

bool hasLatinLetters(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

class ConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    // The user is told in Persian only; the statement and the driver's text go to the log,
    // the bound values nowhere.
    void failedStatementShownInPersianAndLogged_data() { test::addEngineRows(); }
    void failedStatementShownInPersianAndLogged()
    {
        DbFixture fixture(test::engineFromData());
        test::LogCapture log("tarvan.db");
        try {
            db::exec(QStringLiteral("SELECT \"NAME1\" FROM \"NO_SUCH_TABLE\" WHERE \"COD1\" = ?"),
                     {QStringLiteral("secret-value-42")});
            QFAIL("the statement ran");
        } catch (const db::DbError &e) {
            QVERIFY(!e.persianMessage().isEmpty());
            QVERIFY2(!hasLatinLetters(e.persianMessage()), qPrintable(e.persianMessage()));
            const QString shown = db::documentFailureMessage(QStringLiteral("نسخه"), e);
            QVERIFY2(!hasLatinLetters(shown), qPrintable(shown));
            QVERIFY(shown.startsWith(QStringLiteral("نسخه ثبت نشد")));
        }
        const QString logged = log.all();
        QVERIFY2(logged.contains(QStringLiteral("SELECT \"NAME1\" FROM \"NO_SUCH_TABLE\"")), qPrintable(logged));
        QVERIFY(logged.contains(QStringLiteral("NO_SUCH_TABLE"), Qt::CaseInsensitive));
        QVERIFY(!logged.contains(QStringLiteral("secret-value-42")));
    }

    // A SQLite connection reports a save only once its commit is on the disk, and every
    // connection the program opens (the default one and a named one) is set up alike.
    void sqliteCommitsAreDurable()
    {
        DbFixture fixture(test::Engine::SQLite);
        db::Database::open(fixture.settings(), Killer);
        for (const QSqlDatabase &db : {db::Database::connection(), db::Database::connection(Killer)}) {
            QCOMPARE(db::scalar(QStringLiteral("PRAGMA synchronous"), {}, db).toInt(), 2); // FULL
            QCOMPARE(db::scalar(QStringLiteral("PRAGMA journal_mode"), {}, db).toString(), QStringLiteral("wal"));
        }
        db::Database::close(Killer);
    }

    // After the server dropped the connection, a statement outside a transaction runs on a
    // new one, and the sign-in lock is held again.
    void reconnectsAfterServerDroppedConnection()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG)");
        DbFixture fixture(test::Engine::PostgreSQL);
        OtherSession other(fixture);
        QVERIFY(db::SignInLock::acquire(QStringLiteral("Tehrani")));
        const qint64 first = backendPid();

        terminate(other, first);
        test::LogCapture log("tarvan.db");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")).toInt(), 0);
        QVERIFY(backendPid() != first);
        QVERIFY(log.all().contains(QStringLiteral("reconnected")));
        // The user's name is still this session's.
        QVERIFY(!db::scalar(QStringLiteral("SELECT pg_try_advisory_lock(?)"),
                            {db::SignInLock::keyOf(QStringLiteral("Tehrani"))}, other.db())
                     .toBool());
        QCOMPARE(db::SignInLock::heldUserName(), QStringLiteral("Tehrani"));

        // Dropped between two transactions: the next one begins on a new connection.
        terminate(other, backendPid());
        {
            db::Transaction tx;
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {7});
            tx.commit();
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\""), {}, other.db()).toInt(), 1);

        // Dropped inside a transaction: its work is lost, the statement is not run again, the
        // user is told to save again, and the connection is back for that.
        try {
            db::Transaction tx;
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {8});
            terminate(other, backendPid());
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {9});
            tx.commit();
            QFAIL("the transaction went on");
        } catch (const db::DbError &e) {
            QCOMPARE(db::Database::lastLoss(), db::Database::Loss::Restored);
            const QString shown = db::documentFailureMessage(QStringLiteral("نسخه"), e);
            QVERIFY2(shown.contains(QStringLiteral("دوباره دکمه ثبت را بزنيد")), qPrintable(shown));
            QVERIFY(!hasLatinLetters(shown));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")).toInt(), 1);
        db::SignInLock::release();
    }

    // Another workstation took the user name while the connection was down: this session
    // must not go on as that user.
    void reconnectRefusedWhenNameTakenMeanwhile()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG)");
        DbFixture fixture(test::Engine::PostgreSQL);
        OtherSession other(fixture);
        QVERIFY(db::SignInLock::acquire(QStringLiteral("Tehrani")));
        terminate(other, backendPid());
        QVERIFY(db::scalar(QStringLiteral("SELECT pg_try_advisory_lock(?)"),
                           {db::SignInLock::keyOf(QStringLiteral("Tehrani"))}, other.db())
                    .toBool());

        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                db::scalar(QStringLiteral("SELECT 1"));
                QFAIL("went on as a user signed in elsewhere");
            } catch (const db::DbError &e) {
                QVERIFY2(e.persianMessage().contains(QStringLiteral("نام کاربري")), qPrintable(e.persianMessage()));
            }
        }
        QVERIFY(db::SignInLock::heldUserName().isEmpty());
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction());
    }
};

TARVAN_TEST(ConnectionTest)

} // namespace connection_test
} // namespace

#include "connection_test.moc"
