// SPDX-License-Identifier: GPL-3.0-or-later
// A COMMIT whose answer the connection lost: the server is asked how the transaction ended,
// and the user is told what it said, never "not saved" for a saved document.
#include "db/database.h"
#include "db/lost_answer.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "held_commit_server.h"
#include "test_registry.h"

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
        QTest::newRow("committed, answer lost") << int(Hold::Answer) << int(Told::Saved) << 1LL;
        QTest::newRow("COMMIT never arrived") << int(Hold::Request) << int(Told::NotSaved) << 0LL;
        QTest::newRow("server still down") << int(Hold::AnswerServerDown) << int(Told::NotKnown) << 1LL;
    }
    void outcomeIsLookedUp()
    {
        QFETCH(int, hold);
        QFETCH(int, told);
        QFETCH(qint64, rows);
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        test::DbFixture fixture(test::Engine::PostgreSQL);

        const db::LostAnswerWatch watch;
        QString shown;
        server.holdNextCommit(Hold(hold));
        try {
            db::Transaction tx;
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (?)"), {7});
            tx.commit();
        } catch (const db::DbError &e) {
            shown = db::documentFailureMessage(QStringLiteral(u"نسخه"), e);
        }
        QCOMPARE(server.heldCommits(), 1);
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
