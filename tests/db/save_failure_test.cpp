// SPDX-License-Identifier: GPL-3.0-or-later
// A document save that the database refuses for a full disk, a read-only file or a server
// out of reach tells the user which, keeps the document's lines and logs the driver's text.
#include "db/database.h"
#include "db_fixture.h"
#include "log_capture.h"
#include "purchasing/registration.h"
#include "test_registry.h"

#include <QSqlError>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace save_failure_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("احمدي علي");
const QString LinesKept = QStringLiteral("سطرها سر جاي خود است");

void typeRows(qint64 item)
{
    for (int radef = 1; radef <= 3; ++radef)
        db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\") VALUES (?, ?, ?, 'ITEM', 2, ?, 100, 200)"),
                 {Operator, radef, item, QStringLiteral("انبار1")});
}

purchasing::DocumentBoxes boxes(const QString &remarks = {})
{
    purchasing::DocumentBoxes b;
    b.operatorKey = Operator;
    b.supplier = QStringLiteral("S");
    b.referenceNumber = QStringLiteral("R-1");
    b.date = QStringLiteral("1404/01/05");
    b.date8 = QStringLiteral("14040105");
    b.time = QStringLiteral("10:00:00");
    b.goods = b.grand = QStringLiteral("600");
    b.remarks = remarks;
    return b;
}

int count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
}

class SaveFailureTest : public QObject
{
    Q_OBJECT
private slots:
    // Each engine's codes for the three causes; anything else stays unknown.
    void causeOfDriverCode_data()
    {
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("cause");
        const auto row = [](const char *name, db::Dialect d, const char *code, db::DbError::Cause c) {
            QTest::newRow(name) << int(d) << QString::fromLatin1(code) << int(c);
        };
        using C = db::DbError::Cause;
        row("sqlite full", db::Dialect::SQLite, "13", C::DiskFull);
        row("sqlite read-only", db::Dialect::SQLite, "8", C::ReadOnly);
        row("sqlite read-only extended", db::Dialect::SQLite, "1032", C::ReadOnly); // SQLITE_READONLY_DBMOVED
        row("sqlite write error", db::Dialect::SQLite, "778", C::Unreachable);      // SQLITE_IOERR_WRITE
        row("sqlite cannot open", db::Dialect::SQLite, "14", C::Unreachable);
        row("sqlite busy", db::Dialect::SQLite, "5", C::Unknown);
        row("sqlite constraint", db::Dialect::SQLite, "2067", C::Unknown);
        row("sqlite no code", db::Dialect::SQLite, "", C::Unknown);
        row("postgresql disk full", db::Dialect::PostgreSQL, "53100", C::DiskFull);
        row("postgresql read-only transaction", db::Dialect::PostgreSQL, "25006", C::ReadOnly);
        row("postgresql connection failure", db::Dialect::PostgreSQL, "08006", C::Unreachable);
        row("postgresql shut down", db::Dialect::PostgreSQL, "57P01", C::Unreachable);
        row("postgresql unique violation", db::Dialect::PostgreSQL, "23505", C::Unknown);
        row("postgresql out of memory", db::Dialect::PostgreSQL, "53200", C::Unknown);
    }
    void causeOfDriverCode()
    {
        QFETCH(int, dialect);
        QFETCH(QString, code);
        QFETCH(int, cause);
        const QSqlError error(QStringLiteral("driver"), QStringLiteral("text"), QSqlError::StatementError, code);
        QCOMPARE(int(db::DbError::causeOf(error, db::Dialect(dialect))), cause);
        const db::DbError e = db::DbError::fromDriver(error, db::Dialect(dialect));
        if (cause != int(db::DbError::Cause::Unknown))
            QVERIFY(e.persianMessage().startsWith(db::DbError::causeMessage(db::DbError::Cause(cause))));
        else
            QVERIFY(db::DbError::causeMessage(e.cause()).isEmpty());
    }

    void savesRefusedByTheDatabase_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("fault");
        QTest::newRow("sqlite disk full") << int(test::Engine::SQLite) << QStringLiteral("full");
        QTest::newRow("sqlite read-only") << int(test::Engine::SQLite) << QStringLiteral("read-only");
        if (DbFixture::postgresAvailable())
            QTest::newRow("postgresql read-only") << int(test::Engine::PostgreSQL) << QStringLiteral("read-only");
    }
    // A purchase registered while the database cannot take it: the message names the cause
    // and says the lines are kept, the log has the driver's own text, nothing is saved, and
    // the same lines register once the fault is gone.
    void savesRefusedByTheDatabase()
    {
        QFETCH(int, engine);
        QFETCH(QString, fault);
        DbFixture fixture{test::Engine(engine)};
        const qint64 item = test::insertItem(QStringLiteral("ITEM"));
        typeRows(item);
        QString remarks;
        db::DbError::Cause cause = db::DbError::Cause::ReadOnly;
        if (fault == QLatin1String("full")) {
            // The file may not grow, and the remarks need pages of their own.
            db::exec(QStringLiteral("PRAGMA max_page_count = %1").arg(db::scalar(QStringLiteral("PRAGMA page_count")).toInt()));
            remarks = QString(200000, QLatin1Char('x'));
            cause = db::DbError::Cause::DiskFull;
        } else if (fixture.engine() == test::Engine::SQLite) {
            db::exec(QStringLiteral("PRAGMA query_only = ON"));
        } else {
            db::exec(QStringLiteral("SET default_transaction_read_only = on"));
        }

        QString message;
        {
            test::LogCapture log("tarvan.db");
            try {
                purchasing::registerDocument(purchasing::Family::Purchase, boxes(remarks));
                QFAIL("saved on a database that cannot take it");
            } catch (const db::DbError &e) {
                QCOMPARE(int(e.cause()), int(cause));
                message = db::documentFailureMessage(QStringLiteral("فاکتور خريد"), e);
                QVERIFY2(log.all().contains(e.driverText()), qPrintable(log.all()));
                QVERIFY(!e.driverText().isEmpty());
            }
        }
        QVERIFY2(message.contains(db::DbError::causeMessage(cause)), qPrintable(message));
        QVERIFY(message.contains(LinesKept));

        if (fault == QLatin1String("full"))
            db::exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        else if (fixture.engine() == test::Engine::SQLite)
            db::exec(QStringLiteral("PRAGMA query_only = OFF"));
        else
            db::exec(QStringLiteral("SET default_transaction_read_only = off"));
        QCOMPARE(count("FA2"), 0);
        QCOMPARE(count("FA"), 3);
        QVERIFY(purchasing::registerDocument(purchasing::Family::Purchase, boxes(remarks)).registered);
        QCOMPARE(count("FA2-2"), 3);
        QCOMPARE(count("FA"), 0);
    }
};

TARVAN_TEST(SaveFailureTest)

} // namespace save_failure_test
} // namespace

#include "save_failure_test.moc"
