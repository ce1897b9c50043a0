// SPDX-License-Identifier: GPL-3.0-or-later
// A COMMIT whose answer the connection lost: the server is asked how the transaction ended,
// and the user is told what it said, never "not saved" for a saved document.
#include "db/database.h"
#include "db/lost_answer.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "held_commit_server.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace lost_commit_test {

using namespace tarvan;
using Hold = test::HeldCommitServer::Hold;

enum class Told { Saved, NotSaved, NotKnown };

qint64 saved()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\" WHERE \"NUMFA\" = 7")).toLongLong();
}

class LostCommitTest : public QObject
{
    Q_OBJECT
private slots:
    void outcomeIsLookedUp_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("told");
        QTest::addColumn<qint64>("rows");
        // Another workstation saves on the restarted server before this one learns of the
        // loss: the restarted server starts again from the ids its disk kept, so a transaction
        // lost with the server has its id given to one of those saves.
        QTest::addColumn<bool>("otherSaves");
        QTest::newRow("committed, answer lost") << int(Hold::Answer) << int(Told::Saved) << 1LL << false;
        QTest::newRow("COMMIT never arrived") << int(Hold::Request) << int(Told::NotSaved) << 0LL << false;
        QTest::newRow("server still down") << int(Hold::AnswerServerDown) << int(Told::NotKnown) << 1LL << false;
        QTest::newRow("committed, others saved after the restart") << int(Hold::Answer) << int(Told::Saved) << 1LL << true;
        QTest::newRow("COMMIT lost, its id reused after the restart")
            << int(Hold::Request) << int(Told::NotSaved) << 0LL << true;
    }
    // A server that answers the look-up slowly: the user is told "not known" once the
    // look-up's time is up, not after the server's answer.
    void slowLookUpIsBounded()
    {
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        test::DbFixture fixture(test::Engine::PostgreSQL);
        server.setSlowingStatement(QStringLiteral("BEGIN; LOCK TABLE \"%1\".\"tarvan_commit_marks\"; SELECT pg_sleep(25); COMMIT")
                                       .arg(fixture.settings().schema));
        QString shown;
        server.holdNextCommit(Hold::Answer);
        QElapsedTimer clock;
        try {
            db::Transaction tx;
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {7});
            clock.start(); // the server's restart in the proxy takes its own time before the look-up
            tx.commit();
        } catch (const db::DbError &e) {
            shown = db::documentFailureMessage(QStringLiteral(u"نسخه"), e);
        }
        QCOMPARE(server.heldCommits(), 1);
        QVERIFY2(shown.contains(QStringLiteral(u"معلوم نشد که نسخه ثبت شد يا نه")), qPrintable(shown));
        // The restart itself and the slowing session's start take a few seconds; the
        // look-up's own limit is ten, and the slow answer would have taken twenty-five.
        QVERIFY2(clock.elapsed() < 22000, qPrintable(QString::number(clock.elapsed())));
        db::exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                "WHERE query LIKE '%pg_sleep%' AND pid <> pg_backend_pid()"));
    }

    void outcomeIsLookedUp()
    {
        QFETCH(int, hold);
        QFETCH(int, told);
        QFETCH(qint64, rows);
        QFETCH(bool, otherSaves);
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        test::DbFixture fixture(test::Engine::PostgreSQL);
        if (otherSaves)
            server.setOtherSaves(QStringList(20, QStringLiteral("SELECT txid_current()")));

        const db::LostAnswerWatch watch;
        QString shown;
        qint64 id = 0;
        server.holdNextCommit(Hold(hold));
        try {
            db::Transaction tx;
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {7});
            id = db::scalar(QStringLiteral("SELECT txid_current()")).toLongLong();
            tx.commit();
        } catch (const db::DbError &e) {
            shown = db::documentFailureMessage(QStringLiteral(u"نسخه"), e);
        }
        QCOMPARE(server.heldCommits(), 1);
        QCOMPARE(server.otherSaved(), otherSaves);
        if (otherSaves && Hold(hold) == Hold::Request) {
            // The hazard is there: the server calls the lost transaction's id committed.
            QCOMPARE(db::scalar(QStringLiteral("SELECT txid_status(?)"), {id}).toString(), QStringLiteral("committed"));
        }
        QCOMPARE(watch.happened(), Told(told) == Told::Saved);
        switch (Told(told)) {
        case Told::Saved:
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
            QVERIFY(watch.told(QStringLiteral(u"نسخه شماره 7 ثبت شد."))
                        .startsWith(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد")));
            break;
        case Told::NotSaved:
            QVERIFY2(shown.contains(QStringLiteral(u"نسخه ثبت نشد")) && shown.contains(QStringLiteral(u"دوباره دکمه ثبت را بزنيد")),
                     qPrintable(shown));
            break;
        case Told::NotKnown:
            // Neither "saved" nor "not saved": the user is sent to look before saving again.
            QVERIFY2(shown.contains(QStringLiteral(u"معلوم نشد که نسخه ثبت شد يا نه"))
                         && !shown.contains(QStringLiteral(u"ثبت نشد و هيچ")),
                     qPrintable(shown));
            QVERIFY(server.startAgain());
            break;
        }
        // The server holds what it said, and the connection serves the next statement.
        QCOMPARE(saved(), rows);
        db::Transaction next;
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {8});
        next.commit();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")).toLongLong(), rows + 1);
    }
};

TARVAN_TEST(LostCommitTest)

} // namespace lost_commit_test
} // namespace

#include "lost_commit_test.moc"
