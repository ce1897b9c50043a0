// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/insert_statement.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_posting_test {

using namespace tarvan;
using tarvan::test::DbFixture;

constexpr int Workstations = 8;
constexpr int DocumentsEach = 25;

const QString NumbersTable = QStringLiteral("drawn_numbers");

Quantity q(const char *text)
{
    return *Quantity::parse(QString::fromLatin1(text));
}

// One workstation: each document draws a number and moves two items in one transaction.
int postDocuments(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 itemA = args.at(2).toLongLong();
        const qint64 itemB = args.at(3).toLongLong();
        {
        db::StockDocumentPosting posting;
        for (int i = 0; i < DocumentsEach; ++i) {
            db::Transaction tx;
            posting.lockItems({itemA, itemB});
            const qint64 number = posting.nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR"));
            posting.move(itemA, db::Location::Pharmacy, -q("1.25"));
            posting.move(itemB, db::Location::Store2, q("2"));
            posting.move(itemB, db::Location::SubPharmacy3, q("0.5"));
            db::exec(QStringLiteral("INSERT INTO \"drawn_numbers\" (\"number\") VALUES (?)"), {number});
            tx.commit();
        }
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("post-documents", postDocuments)

// One of two workstations drawing the first number of an empty counter table at once: both
// have run the number's UPDATE (which found no row) before either goes on.
int drawFirstNumber(const QStringList &args)
{
    try {
        test::connectChild(args);
        const QString folder = args.at(2);
        {
            db::Transaction tx;
            db::exec(QStringLiteral("UPDATE \"CCCCC\" SET \"PRIMAR\" = \"PRIMAR\" + 1"));
            QFile ready(folder + QStringLiteral("/ready-") + args.at(3));
            if (!ready.open(QIODevice::WriteOnly))
                return 4;
            ready.close();
            QDeadlineTimer deadline(30000);
            while (QDir(folder).entryList({QStringLiteral("ready-*")}, QDir::Files).size() < 2) {
                if (deadline.hasExpired())
                    return 5;
                QThread::msleep(10);
            }
            const qint64 number = db::StockDocumentPosting().nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR"));
            db::exec(QStringLiteral("INSERT INTO \"drawn_numbers\" (\"number\") VALUES (?)"), {number});
            tx.commit();
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("first number failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("draw-first-number", drawFirstNumber)

// A workstation registering the rows of operator "ORDER" (in FA): it tells its server
// process in the file args[2]/pid, then locks the rows' items and gives them up.
int lockRowsItems(const QStringList &args)
{
    try {
        test::connectChild(args);
        QFile pid(args.at(2) + QStringLiteral("/pid"));
        if (!pid.open(QIODevice::WriteOnly))
            return 4;
        pid.write(db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toString().toLatin1());
        pid.close();
        {
            db::Transaction tx;
            db::StockDocumentPosting().lockItemsOfRows(QStringLiteral("FA"), {QStringLiteral("NAME1")},
                                                       QStringLiteral("OPRATO"), QStringLiteral("ORDER"),
                                                       [](const db::RowReader &) {});
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("locking the rows' items failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("lock-rows-items", lockRowsItems)

void checkTotals(const db::StockCounters &c)
{
    QCOMPARE(c.value(QStringLiteral("SUPSTO")),
             c.value(QStringLiteral("STO1")) + c.value(QStringLiteral("STO2")) + c.value(QStringLiteral("STO3")));
    QCOMPARE(c.value(QStringLiteral("STODRU")), c.value(QStringLiteral("SUPSTO")) + c.value(QStringLiteral("SUPDRU")));
    Quantity subs;
    for (int i = 1; i <= 7; ++i)
        subs += c.value(QStringLiteral("DR%1").arg(i));
    QCOMPARE(c.value(QStringLiteral("DRTOTA")), subs);
    QCOMPARE(c.value(QStringLiteral("SUPPLY")), c.value(QStringLiteral("STODRU")) + c.value(QStringLiteral("DRTOTA")));
}

class StockPostingTest : public QObject
{
    Q_OBJECT
private slots:
    void moveRecomputesTotals_data() { test::addEngineRows(); }
    void moveRecomputesTotals()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("AMOXICILLIN"));
        db::StockDocumentPosting posting;
        db::Transaction tx;
        posting.lockItems({item});
        posting.move(item, db::Location::Store1, q("10"));
        posting.move(item, db::Location::Store3, q("0.1"));
        posting.move(item, db::Location::SubPharmacy7, q("0.2"));
        const db::StockMove sale = posting.move(item, db::Location::Pharmacy, -q("3.35"));
        tx.commit();

        QCOMPARE(sale.before.value(QStringLiteral("SUPDRU")), Quantity());
        QCOMPARE(sale.after.value(QStringLiteral("SUPDRU")), -q("3.35"));
        QCOMPARE(sale.before.value(QStringLiteral("SUPPLY")), q("10.30"));
        QCOMPARE(sale.after.value(QStringLiteral("SUPPLY")), q("6.95"));
        QCOMPARE(sale.after.value(QStringLiteral("SUPSTO")), q("10.1"));
        QCOMPARE(sale.after.value(QStringLiteral("DRTOTA")), q("0.2"));
        checkTotals(sale.before);
        checkTotals(sale.after);
    }

    void staleTotalsAreRepairedByTheNextMove()
    {
        DbFixture fixture;
        const qint64 item = test::insertItem(QStringLiteral("STALE"));
        // Totals written wrongly by an older program are recomputed from the counters.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"DR2\" = 4, \"SUPPLY\" = 99, \"DRTOTA\" = 0"));
        db::Transaction tx;
        db::StockDocumentPosting posting;
        posting.lockItems({item});
        const db::StockMove m = posting.move(item, db::Location::Pharmacy, q("1"));
        tx.commit();
        QCOMPARE(m.after.value(QStringLiteral("SUPPLY")), q("5"));
        checkTotals(m.after);
    }

    void refusesOutsideTransactionAndMissingItem_data() { test::addEngineRows(); }
    void refusesOutsideTransactionAndMissingItem()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("X"));
        db::StockDocumentPosting posting;
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(item, db::Location::Pharmacy, q("1")));
        {
            db::Transaction tx;
            posting.lockItems({item, item + 1000});
            QVERIFY(!posting.storedCounters(item + 1000));
            posting.move(item, db::Location::Pharmacy, q("5"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(item + 1000, db::Location::Pharmacy, q("1")));
            // The caller gives up: nothing of the document stays.
        }
        QCOMPARE(db::StockDocumentPosting().counters(item).value(QStringLiteral("SUPDRU")), Quantity());
        db::Transaction tx;
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.nextNumber(QStringLiteral("D"), QStringLiteral("NO_SUCH")));
    }

    // A document moves only items it locked first, in code order, in its own transaction;
    // the locked counters are those its moves start from.
    void movesFollowTheLockOrder_data() { test::addEngineRows(); }
    void movesFollowTheLockOrder()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        const qint64 c = test::insertItem(QStringLiteral("C"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO2\" = 4 WHERE \"COD1\" = ?"), {b});
        db::StockDocumentPosting posting;
        {
            db::Transaction tx;
            QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(a, db::Location::Pharmacy, q("1")));
            posting.lockItems({b, a, b});
            QVERIFY(posting.isLocked(a) && posting.isLocked(b) && !posting.isLocked(c));
            QCOMPARE(posting.storedCounters(b)->value(db::stockCounterColumns().indexOf(QStringLiteral("STO2"))).toInt(), 4);
            QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(c, db::Location::Pharmacy, q("1")));
            // More items may follow only above those locked so far.
            posting.lockItems({c});
            QVERIFY_THROWS_EXCEPTION(db::DbError, posting.lockItems({a - 1000}));
            posting.move(b, db::Location::Store2, q("1"));
            const db::StockMove second = posting.move(b, db::Location::Store2, q("1"));
            QCOMPARE(second.before.value(QStringLiteral("STO2")), q("5"));
            QCOMPARE(second.after.value(QStringLiteral("STO2")), q("6"));
            tx.commit();
        }
        // The locks of a committed document are gone with it: the next one locks again.
        db::Transaction tx;
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(b, db::Location::Store2, q("1")));
    }

    // A document's typed rows and the items they name come together: the rows in
    // their order, every item they name locked (one missing from the master locked as not
    // found), no other; on PostgreSQL another workstation cannot take those items until the
    // document ends. It must be the document's first lock.
    void rowsAndTheirItemsTogether_data() { test::addEngineRows(); }
    void rowsAndTheirItemsTogether()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(QStringLiteral("A"));
        const qint64 b = test::insertItem(QStringLiteral("B"));
        const qint64 c = test::insertItem(QStringLiteral("C"));
        const qint64 missing = c + 1000;
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO2\" = 4 WHERE \"COD1\" = ?"), {b});
        const QString insert = db::insertStatement(QStringLiteral("FA"), {QStringLiteral("OPRATO"), QStringLiteral("RADEF"),
                                                                        QStringLiteral("COD1"), QStringLiteral("NAME1")});
        db::exec(insert, {QStringLiteral("OP"), 2, a, QStringLiteral("A")});
        db::exec(insert, {QStringLiteral("OP"), 1, b, QStringLiteral("B")});
        db::exec(insert, {QStringLiteral("OP"), 3, missing, QStringLiteral("GONE")});
        db::exec(insert, {QStringLiteral("OP"), 4, b, QStringLiteral("B AGAIN")});
        db::exec(insert, {QStringLiteral("OTHER"), 1, c, QStringLiteral("C")});

        db::Transaction tx;
        db::StockDocumentPosting posting;
        QStringList names;
        const quint64 before = db::statementsRun();
        posting.lockItemsOfRows(QStringLiteral("FA"), {QStringLiteral("NAME1")}, QStringLiteral("OPRATO"),
                                QStringLiteral("OP"), [&](const db::RowReader &row) { names << row.value(0).toString(); });
        // One round trip to a server; inside the program, two plain reads.
        QCOMPARE(db::statementsRun() - before, quint64(db::Database::dialect() == db::Dialect::PostgreSQL ? 1 : 2));
        QCOMPARE(names, (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("GONE"), QStringLiteral("B AGAIN")}));
        QVERIFY(posting.isLocked(a) && posting.isLocked(b) && posting.isLocked(missing) && !posting.isLocked(c));
        QVERIFY(!posting.storedCounters(missing));
        QCOMPARE(posting.storedCounters(b)->value(db::stockCounterColumns().indexOf(QStringLiteral("STO2"))).toInt(), 4);
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.move(missing, db::Location::Pharmacy, q("1")));
        QCOMPARE(posting.move(b, db::Location::Store2, q("1")).before.value(QStringLiteral("STO2")), q("4"));
        // Later items only above those locked; no second reading of rows.
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.lockItems({a - 1000}));
        posting.lockItems({missing + 1});
        QVERIFY_THROWS_EXCEPTION(db::DbError, posting.lockItemsOfRows(QStringLiteral("FA"), {QStringLiteral("NAME1")},
                                                                      QStringLiteral("OPRATO"), QStringLiteral("OTHER"),
                                                                      [](const db::RowReader &) {}));
        if (db::Database::dialect() == db::Dialect::PostgreSQL) {
            const QString other = QStringLiteral("other workstation");
            db::Database::open(fixture.settings(), other);
            const QString lockNow = QStringLiteral("SELECT \"COD1\" FROM \"D\" WHERE \"COD1\" = ? FOR UPDATE NOWAIT");
            bool refused = false;
            try {
                db::exec(lockNow, {a}, db::Database::connection(other));
            } catch (const db::DbError &) {
                refused = true;
            }
            QVERIFY(refused);
            db::exec(lockNow, {c}, db::Database::connection(other));
            db::Database::close(other);
        }
        tx.commit();
    }

    // The items of a document's rows are locked in code order, whatever the rows' order: a
    // workstation whose first row names the higher code waits for the lower one before it
    // takes the higher, so that two documents naming the same items never deadlock.
    void rowsItemsLockedInCodeOrder()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG): on SQLite the write lock orders them");
        DbFixture fixture(test::Engine::PostgreSQL);
        const qint64 low = test::insertItem(QStringLiteral("LOW"));
        const qint64 high = test::insertItem(QStringLiteral("HIGH"));
        const QString insert = db::insertStatement(QStringLiteral("FA"), {QStringLiteral("OPRATO"), QStringLiteral("RADEF"),
                                                                        QStringLiteral("COD1"), QStringLiteral("NAME1")});
        db::exec(insert, {QStringLiteral("ORDER"), 1, high, QStringLiteral("HIGH")});
        db::exec(insert, {QStringLiteral("ORDER"), 2, low, QStringLiteral("LOW")});
        const QString lockNow = QStringLiteral("SELECT \"COD1\" FROM \"D\" WHERE \"COD1\" = ? FOR UPDATE NOWAIT");

        db::Transaction holding;
        db::exec(lockNow, {low});
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), QStringLiteral("lock-rows-items")} + fixture.childArguments()
                        + QStringList{fixture.folder()});
        const QString observer = QStringLiteral("observer");
        db::Database::open(fixture.settings(), observer);
        {
            const QSqlDatabase watch = db::Database::connection(observer);
            // Until the child's server process waits for a lock (the low item, held here).
            QDeadlineTimer deadline(30000);
            bool waiting = false;
            while (!waiting && !deadline.hasExpired() && child.state() != QProcess::NotRunning) {
                QFile pid(fixture.folder() + QStringLiteral("/pid"));
                if (pid.open(QIODevice::ReadOnly))
                    waiting = db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? "
                                                        "AND wait_event_type = 'Lock'"),
                                         {pid.readAll().toInt()}, watch)
                                  .toInt()
                              == 1;
                if (!waiting)
                    QThread::msleep(20);
            }
            QVERIFY(waiting);
            // It has not taken the high item, though its first row names it.
            db::exec(lockNow, {high}, watch);
        }
        db::Database::close(observer);
        holding.rollback();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
    }

    void numbersFollowEachOther_data() { test::addEngineRows(); }
    void numbersFollowEachOther()
    {
        DbFixture fixture(test::engineFromData());
        db::StockDocumentPosting posting;
        for (qint64 expected = 1; expected <= 3; ++expected) {
            db::Transaction tx;
            QCOMPARE(posting.nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")), expected);
            tx.commit();
        }
        {
            db::Transaction tx;
            QCOMPARE(posting.nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")), qint64(4));
        } // rolled back: the number is given again
        db::Transaction tx;
        QCOMPARE(posting.nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")), qint64(4));
        // A counter table that lost its row starts again at 1.
        db::exec(QStringLiteral("DELETE FROM \"CCCCC\""));
        QCOMPARE(posting.nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")), qint64(1));
    }

    // Two first numbers of a counter table without its row (an imported database) at once:
    // one waits for the other, neither fails, and the numbers follow each other.
    void firstNumbersOfEmptyCounterAtOnce()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG): on SQLite the write lock orders them");
        DbFixture fixture(test::Engine::PostgreSQL);
        db::exec(QStringLiteral("DELETE FROM \"CCCCC\""));
        db::exec(QStringLiteral("CREATE TABLE \"drawn_numbers\" (\"number\" BIGINT NOT NULL)"));
        const QList<int> codes = test::runChildren(QStringLiteral("draw-first-number"),
                                                   fixture.childArguments() + QStringList{fixture.folder()}, 2);
        QCOMPARE(codes, QList<int>(2, 0));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CCCCC\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"CCCCC\"")).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MIN(\"number\") FROM \"drawn_numbers\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(\"number\") FROM \"drawn_numbers\"")).toInt(), 2);
    }

    // A counter table that an imported database left with several rows keeps the highest.
    void counterKeptToOneRow_data() { test::addEngineRows(); }
    void counterKeptToOneRow()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("DROP INDEX IF EXISTS \"ux_CCCCC_one_row\""));
        db::exec(QStringLiteral("INSERT INTO \"CCCCC\" (\"PRIMAR\") VALUES (41), (7)"));
        {
            db::Transaction tx;
            db::StockDocumentPosting::keepCounterToOneRow(db::Database::connection(), QStringLiteral("CCCCC"),
                                                          QStringLiteral("PRIMAR"));
            QCOMPARE(db::StockDocumentPosting().nextNumber(QStringLiteral("CCCCC"), QStringLiteral("PRIMAR")), qint64(42));
            tx.commit();
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CCCCC\"")).toInt(), 1);
        if (fixture.engine() == test::Engine::PostgreSQL)
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(QStringLiteral("INSERT INTO \"CCCCC\" (\"PRIMAR\") VALUES (1)")));
    }

    void workstationsPostAtOnce_data() { test::addEngineRows(); }
    void workstationsPostAtOnce()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 itemA = test::insertItem(QStringLiteral("A"));
        const qint64 itemB = test::insertItem(QStringLiteral("B"));
        db::exec(QStringLiteral("CREATE TABLE \"drawn_numbers\" (\"number\" BIGINT NOT NULL)"));
        Q_UNUSED(NumbersTable);

        const QList<int> codes = test::runChildren(
            QStringLiteral("post-documents"),
            fixture.childArguments() + QStringList{QString::number(itemA), QString::number(itemB)}, Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));

        const int documents = Workstations * DocumentsEach;
        db::StockDocumentPosting posting;
        const db::StockCounters a = posting.counters(itemA);
        const db::StockCounters b = posting.counters(itemB);
        QCOMPARE(a.value(QStringLiteral("SUPDRU")), Quantity::fromHundredths(-125 * documents));
        QCOMPARE(b.value(QStringLiteral("STO2")), Quantity::fromUnits(2 * documents));
        QCOMPARE(b.value(QStringLiteral("DR3")), Quantity::fromHundredths(50 * documents));
        checkTotals(a);
        checkTotals(b);

        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"number\") FROM \"drawn_numbers\"")).toInt(), documents);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(\"number\") FROM \"drawn_numbers\"")).toInt(), documents);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"CCCCC\"")).toInt(), documents);
    }
};

TARVAN_TEST(StockPostingTest)

} // namespace stock_posting_test
} // namespace

#include "stock_posting_test.moc"
