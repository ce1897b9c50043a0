// SPDX-License-Identifier: GPL-3.0-or-later
// A workstation whose network was cut for a moment: the server's session lives on with the
// user's sign-in lock, and the workstation signs in again at once instead of being told that
// another user holds the name until the server's keepalive gives up two hours later.
#include "cut_relay.h"
#include "db/database.h"
#include "db/signin_lock.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <optional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stale_session_test {

using namespace tarvan;
using test::DbFixture;

// How many sessions hold the sign-in lock of `user`, and whether this connection's is one.
std::pair<qint64, bool> holders(const QString &user)
{
    const quint64 key = quint64(db::SignInLock::keyOf(user));
    QSqlQuery q = db::exec(QStringLiteral("SELECT COUNT(*), COALESCE(bool_or(pid = pg_backend_pid()), false) FROM pg_locks "
                                          "WHERE locktype = 'advisory' AND granted AND objsubid = 1 "
                                          "AND classid::bigint = ? AND objid::bigint = ?"),
                           {qint64(key >> 32), qint64(key & 0xffffffffULL)});
    q.next();
    return {q.value(0).toLongLong(), q.value(1).toBool()};
}

class StaleSessionTest : public QObject
{
    Q_OBJECT
private slots:
    // The program was ended while its cable was out (or the workstation lost power): started
    // again, it signs the same user in at once.
    void endedProgramSignsInAgain_data() { test::addEngineRows(); }
    void endedProgramSignsInAgain()
    {
        const bool server = test::engineFromData() == test::Engine::PostgreSQL;
        std::optional<test::CutRelay> relay;
        if (server) {
            relay.emplace();
            QVERIFY2(relay->failure().isEmpty(), qPrintable(relay->failure()));
        }
        DbFixture fixture(test::engineFromData());
        QProcess earlier;
        earlier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        earlier.start(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("--child"), QStringLiteral("hold-signin")} + fixture.childArguments()
                          + QStringList{QStringLiteral("Rahimi-stale")});
        QVERIFY(earlier.waitForReadyRead(30000));
        QCOMPARE(earlier.readLine().trimmed(), QByteArray("signed-in"));
        if (server)
            QVERIFY(relay->cutClientSides() >= 1);
        earlier.kill();
        QVERIFY(earlier.waitForFinished(10000));
        if (server) {
            // The server knows nothing of it: the old session still holds the name.
            QVERIFY(relay->openServerSides() >= 1);
            QCOMPARE(holders(QStringLiteral("Rahimi-stale")).first, 1);
        }

        QElapsedTimer clock;
        clock.start();
        QVERIFY(db::SignInLock::acquire(QStringLiteral("Rahimi-stale")));
        QVERIFY(clock.elapsed() < 60000);
        if (server)
            QCOMPARE(holders(QStringLiteral("Rahimi-stale")), std::make_pair(qint64(1), true));
        db::SignInLock::release();
    }

    // The cable out for a moment while the program runs: its next statement connects again,
    // ends its own old session and goes on as the same user, without a word of another user.
    void reconnectEndsItsOwnStaleSession()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG): SQLite has no server session to outlive a cut");
        test::CutRelay relay;
        QVERIFY2(relay.failure().isEmpty(), qPrintable(relay.failure()));
        DbFixture fixture(test::Engine::PostgreSQL);
        QVERIFY(db::SignInLock::acquire(QStringLiteral("Nazari-stale")));
        const qint64 before = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        QCOMPARE(relay.cutClientSides(), 1);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(db::scalar(QStringLiteral("SELECT 1")).toInt(), 1);
        QVERIFY(clock.elapsed() < 60000);
        QCOMPARE(db::Database::lastLoss(), db::Database::Loss::None);
        QCOMPARE(db::SignInLock::heldUserName(), QStringLiteral("Nazari-stale"));
        QVERIFY(db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() != before);
        QCOMPARE(holders(QStringLiteral("Nazari-stale")), std::make_pair(qint64(1), true));
        // The old session is gone, not left to the server's keepalive.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {before}).toLongLong(), 0);
        db::Transaction tx;
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {5});
        tx.commit();

        // Another workstation's live session is never ended: the name stays refused.
        db::SignInLock::release();
        const QString otherName = QStringLiteral("other-workstation");
        db::Database::open(fixture.settings(), otherName);
        const QSqlDatabase other = db::Database::connection(otherName);
        db::exec(QStringLiteral("SET application_name TO 'tarvan 0123456789abcdef 1 00000000'"), {}, other);
        QVERIFY(db::scalar(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {db::SignInLock::keyOf(QStringLiteral("Nazari-stale"))},
                           other)
                    .toBool());
        QVERIFY(!db::SignInLock::acquire(QStringLiteral("Nazari-stale")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT 1"), {}, other).toInt(), 1);
        db::Database::close(otherName);
    }
};

TARVAN_TEST(StaleSessionTest)

} // namespace stale_session_test
} // namespace

#include "stale_session_test.moc"
