// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QTest>

#include <libpq-fe.h>

#include <cstdio>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_reader_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString All = QStringLiteral("SELECT * FROM \"ROWS_T\" WHERE \"K\" >= ? ORDER BY \"K\"");

void fill()
{
    db::exec(QStringLiteral("CREATE TABLE \"ROWS_T\" (\"K\" INTEGER, \"N\" BIGINT, \"R\" DOUBLE PRECISION, "
                            "\"T\" VARCHAR(40), \"E\" VARCHAR(10), \"M\" NUMERIC(19,2))"));
    const QString insert =
        QStringLiteral("INSERT INTO \"ROWS_T\" (\"K\", \"N\", \"R\", \"T\", \"E\", \"M\") VALUES (?, ?, ?, ?, ?, ?)");
    db::exec(insert, {1, qint64(9007199254740993), 2.5, QStringLiteral(u"آموکسی سیلین"), QString(), 12.25});
    db::exec(insert, {2, QVariant(), QVariant(), QStringLiteral(""), QStringLiteral("x"), QVariant()});
}

QStringList texts(db::RowReader r, int column)
{
    QStringList out;
    while (r.next())
        out << r.text(column);
    return out;
}

class RowReaderTest : public QObject
{
    Q_OBJECT
private slots:
    // Every row and column read by position carries the value, type and nullness Qt's own
    // driver gives for it, and the columns carry their names.
    void valuesAsQtGivesThem_data() { test::addEngineRows(); }
    void valuesAsQtGivesThem()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        // Qt's rows are taken first: a server connection reads one result at a time.
        QList<QVariantList> want;
        QSqlRecord columns;
        {
            QSqlQuery qt = db::exec(All, {1});
            columns = qt.record();
            while (qt.next()) {
                QVariantList row;
                for (int c = 0; c < columns.count(); ++c)
                    row << qt.value(c);
                want << row;
            }
        }
        db::RowReader read = db::readCached(All, {1});
        QCOMPARE(read.columnCount(), 6);
        QCOMPARE(read.record().count(), 6);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(read.record().fieldName(c), columns.fieldName(c));
        QCOMPARE(want.size(), 2);
        for (int row = 0; row < want.size(); ++row) {
            QVERIFY(read.next());
            for (int c = 0; c < 6; ++c) {
                const QVariant &expected = want.at(row).at(c);
                const QVariant got = read.value(c);
                QVERIFY2(got.isNull() == expected.isNull(), qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(c)));
                QCOMPARE(got.typeId(), expected.typeId());
                QCOMPARE(got, expected);
                QCOMPARE(read.isNull(c), expected.isNull());
                QCOMPARE(read.text(c), expected.toString());
                // The whole numbers (K, N) and texts (T, E) also come without a QVariant.
                const std::optional<qint64> whole = read.integer(c);
                QCOMPARE(whole.has_value(), !expected.isNull() && (c == 0 || c == 1));
                if (whole)
                    QCOMPARE(*whole, expected.toLongLong());
                const std::optional<QByteArrayView> bytes = read.utf8(c);
                QCOMPARE(bytes.has_value(), !expected.isNull() && (c == 3 || c == 4));
                if (bytes)
                    QCOMPARE(QString::fromUtf8(*bytes), expected.toString());
            }
        }
        QVERIFY(!read.next());
    }

    // A decimal column's whole value reads as a whole number on either engine, and one with
    // a fraction does not.
    void wholeDecimals_data() { test::addEngineRows(); }
    void wholeDecimals()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        db::exec(QStringLiteral("UPDATE \"ROWS_T\" SET \"M\" = ? WHERE \"K\" = 2"), {-40.0});
        db::RowReader read = db::readCached(All, {1});
        QVERIFY(read.next());
        QCOMPARE(read.integer(5), std::optional<qint64>());
        QCOMPARE(read.value(5).toDouble(), 12.25);
        QVERIFY(read.next());
        QCOMPARE(read.integer(5), std::optional<qint64>(-40));
        QCOMPARE(read.value(5).toDouble(), -40.0);
    }

    // On a server the rows come off a statement prepared under a name of its own, read
    // from the client library's result, not through Qt's driver (which spells the values
    // out in an EXECUTE the server parses at every run).
    void serverReadsItsOwnStatement()
    {
        if (!DbFixture::postgresAvailable())
            QFAIL("no PostgreSQL server is named by TARVAN_TEST_PG");
        DbFixture fixture(test::Engine::PostgreSQL);
        fill();
        QCOMPARE(texts(db::readCached(All, {2}), 0), QStringList{QStringLiteral("2")});
        const QString prepared = QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'tarvan_read_%' "
                                                "AND statement LIKE '%ROWS_T%'");
        QCOMPARE(db::scalar(prepared).toInt(), 1);
        QCOMPARE(texts(db::readCached(All, {1}), 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(db::scalar(prepared).toInt(), 1);
    }

    // Values bind as Qt binds them: a null text is NULL, numbers are numbers, and the
    // values Qt converts its own way (dates, unsigned numbers) still reach the statement.
    void boundValues_data() { test::addEngineRows(); }
    void boundValues()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        const QString byText = QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"E\" = ? OR (\"E\" IS NULL AND ? = 1)");
        QCOMPARE(texts(db::readCached(byText, {QStringLiteral("x"), 0}), 0), QStringList{QStringLiteral("2")});
        QCOMPARE(texts(db::readCached(byText, {QString(), 1}), 0), QStringList{QStringLiteral("1")});
        const QString byNumber = QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"N\" = ? OR \"R\" = ?");
        QCOMPARE(texts(db::readCached(byNumber, {qint64(9007199254740993), 0.0}), 0), QStringList{QStringLiteral("1")});
        QCOMPARE(texts(db::readCached(byNumber, {qulonglong(7), 2.5}), 0), QStringList{QStringLiteral("1")});
        QCOMPARE(texts(db::readCached(QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"K\" = ? AND CAST(? AS VARCHAR(30)) IS NOT NULL"),
                                      {1, QDate(2024, 1, 2)}),
                       0),
                 QStringList{QStringLiteral("1")});
        // Several texts and numbers of one statement each reach their own mark; an empty
        // text is a text, not NULL.
        const QString byAll = QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"T\" = ? AND \"K\" > ? AND ? < ?");
        QCOMPARE(texts(db::readCached(byAll, {QStringLiteral(u"آموکسی سیلین"), -5, QStringLiteral("a"), QStringLiteral("b")}), 0),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(texts(db::readCached(byAll, {QStringLiteral(""), qint64(-7), QStringLiteral(u"ب"),
                                              QStringLiteral(u"پ")}),
                       0),
                 QStringList{QStringLiteral("2")});
    }

    // A real value reaches the server as Qt's driver sends it: the shortest spelling that
    // reads back as the same value, so that a NUMERIC column holds 0.1 and not
    // 0.10000000000000001, and a whole number as its integer. The server reads each
    // spelling as a NUMERIC and hands it back.
    void realsSpelledAsQtSpellsThem_data() { test::addEngineRows(); }
    void realsSpelledAsQtSpellsThem()
    {
        DbFixture fixture(test::engineFromData());
        const QString echo = QStringLiteral("SELECT CAST(CAST(? AS VARCHAR(40)) AS NUMERIC)");
        const double values[] = {2.0,  -2.0,   0.0,     -0.0,   12001.0, 999999999999999.0, 1e15,
                                 -1e15, 1e20, 1.5, 0.1, -12.25, 1.0 / 3, 123456789012345.6};
        for (const double v : values) {
            const QString viaQt = db::scalar(echo, {v}).toString();
            QCOMPARE(db::scalarCached(echo, {v}).toString(), viaQt);
            db::RowReader planned = db::readPlannedForValues(echo, {v});
            QVERIFY(planned.next());
            QCOMPARE(planned.value(0).toString(), viaQt);
        }
        // A stored price of two decimals is found by the value a person typed.
        db::exec(QStringLiteral("CREATE TABLE \"PRICE_T\" (\"P\" NUMERIC(19,2))"));
        db::exec(QStringLiteral("INSERT INTO \"PRICE_T\" (\"P\") VALUES (?)"), {0.1});
        QCOMPARE(db::scalarCached(QStringLiteral("SELECT COUNT(*) FROM \"PRICE_T\" WHERE \"P\" = ?"), {0.1}).toInt(), 1);
    }

    // Reads within a transaction see its writes; a read nested in a read of the same text
    // leaves the outer one where it was; the statement is used again afterwards.
    void transactionsAndNesting_data() { test::addEngineRows(); }
    void transactionsAndNesting()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        {
            db::Transaction tx;
            db::exec(QStringLiteral("UPDATE \"ROWS_T\" SET \"T\" = ? WHERE \"K\" = ?"), {QStringLiteral("new"), 2});
            QCOMPARE(texts(db::readCached(All, {2}), 3), QStringList{QStringLiteral("new")});
        } // rolled back
        QCOMPARE(texts(db::readCached(All, {2}), 3), QStringList{QString()});

        db::RowReader outer = db::readCached(All, {1});
        QVERIFY(outer.next());
        QCOMPARE(outer.value(0).toLongLong(), 1);
        QCOMPARE(texts(db::readCached(All, {2}), 0), QStringList{QStringLiteral("2")});
        if (db::Database::dialect() == db::Dialect::SQLite) {
            QVERIFY(outer.next());
            QCOMPARE(outer.value(0).toLongLong(), 2);
        }
    }

    // A statement read through Qt's driver (to its last row, or only its first) leaves the
    // connection free: the cached read after it still runs its own kept statement on the
    // server (a Bind on the wire), not one more statement spelled out through Qt (a Query).
    void serverReadAfterAQtRead()
    {
        // The test command always has a server (scripts/with-postgres.sh); without one the
        // check cannot be made, which must not pass unnoticed.
        QVERIFY2(DbFixture::postgresAvailable(), "no PostgreSQL server: run the tests through scripts/with-postgres.sh");
        DbFixture fixture(test::Engine::PostgreSQL);
        fill();
        QCOMPARE(texts(db::readCached(All, {1}), 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        PGconn *connection = *static_cast<PGconn *const *>(db::Database::connection().driver()->handle().constData());
        for (const bool toTheEnd : {true, false}) {
            {
                db::CachedQuery qt = db::execCached(QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"K\" >= ?"), {1});
                while (qt.next() && !toTheEnd) {
                    break;
                }
            }
            std::FILE *wire = std::tmpfile();
            PQtrace(connection, wire);
            PQsetTraceFlags(connection, PQTRACE_SUPPRESS_TIMESTAMPS | PQTRACE_REGRESS_MODE);
            const QStringList read = texts(db::readCached(All, {2}), 0);
            PQuntrace(connection);
            std::rewind(wire);
            QStringList sent;
            char line[8192];
            while (std::fgets(line, sizeof line, wire))
                if (line[0] == 'F')
                    sent << QString::fromUtf8(line).trimmed();
            std::fclose(wire);
            QCOMPARE(read, QStringList{QStringLiteral("2")});
            QVERIFY2(!sent.isEmpty() && sent.first().contains(QLatin1String("\tBind\t")), qPrintable(sent.join(u'\n')));
        }
    }

    // A statement sent ahead gives the rows and values a read gives, read while the rows of
    // an earlier read are still being taken; one dropped unread, or one that fails (at its
    // first row on a server), leaves the connection free for the next. A server's result,
    // read whole, is read again from its start.
    void sentReads_data() { test::addEngineRows(); }
    void sentReads()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        const bool server = db::Database::dialect() == db::Dialect::PostgreSQL;
        const auto valuesOf = [](db::RowReader r) {
            QList<QVariantList> rows;
            while (r.next()) {
                QVariantList row;
                for (int c = 0; c < r.columnCount(); ++c)
                    row << r.value(c);
                rows << row;
            }
            return rows;
        };
        const QList<QVariantList> want = valuesOf(db::readCached(All, {1}));
        QCOMPARE(want.size(), 2);
        {
            db::RowReader earlier = db::readCached(All, {1});
            db::RowReader sent = db::sendCached(All, {1});
            db::RowReader planned = db::sendPlannedForValues(All + QStringLiteral(" "), {1});
            QCOMPARE(valuesOf(std::move(earlier)), want);
            QCOMPARE(valuesOf(std::move(sent)), want);
            QCOMPARE(valuesOf(std::move(planned)), want);
        }
        { db::RowReader dropped = db::sendPlannedForValues(All, {2}); }
        QCOMPARE(texts(db::readCached(All, {2}), 0), QStringList{QStringLiteral("2")});
        const QString missing = QStringLiteral("SELECT \"K\" FROM \"NO_SUCH_T\" WHERE \"K\" = ?");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::sendPlannedForValues(missing, {1}).next());
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::sendCached(missing, {1}).next());
        QCOMPARE(texts(db::sendCached(All, {2}), 0), QStringList{QStringLiteral("2")});

        db::RowReader twice = db::readCached(All, {1});
        QCOMPARE(texts(std::move(twice), 0).size(), 2);
        db::RowReader again = db::sendCached(All, {1});
        while (again.next()) {
        }
        QCOMPARE(again.rewind(), server);
        if (server)
            QCOMPARE(texts(std::move(again), 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

        // A statement still out on the server when its connection closes keeps the rows it
        // was sent for.
        if (server) {
            db::RowReader outlasting = db::sendCached(All, {2});
            db::Database::close();
            QCOMPARE(texts(std::move(outlasting), 0), QStringList{QStringLiteral("2")});
            db::Database::open(fixture.settings());
        }
    }

    // A statement sent ahead whose connection is opened again before its reader is first
    // asked: rows that had come are read, a failure that had come is the Persian database
    // message, and the connection that was replaced (and freed) is never asked again.
    void sentStatementAfterReconnection()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG)");
        DbFixture fixture(test::Engine::PostgreSQL);
        fill();
        const QSqlDatabase db = db::Database::connection();
        {
            db::RowReader sent = db::sendCached(All, {1});
            db::Database::reconnect(db);
            QCOMPARE(texts(std::move(sent), 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        }
        const auto failsCleanly = [](db::RowReader &reader) {
            try {
                reader.next();
                return false;
            } catch (const db::DbError &e) {
                return !e.persianMessage().isEmpty()
                       && !e.persianMessage().contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
            }
        };
        {
            db::RowReader failing = db::sendPlannedForValues(QStringLiteral("SELECT \"K\" FROM \"NO_SUCH_T\" WHERE \"K\" = ?"), {1});
            db::Database::reconnect(db);
            QVERIFY(failsCleanly(failing));
        }
        {
            // The server ends the session while the statement runs.
            const qint64 pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
            db::RowReader slow = db::sendPlannedForValues(
                QStringLiteral("SELECT \"K\" FROM \"ROWS_T\" WHERE \"K\" >= ? AND (SELECT COUNT(*) FROM pg_sleep(2)) = 1"), {1});
            db::Database::open(fixture.settings(), QStringLiteral("killer"));
            {
                const QSqlDatabase killer = db::Database::connection(QStringLiteral("killer"));
                QVERIFY(db::scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}, killer).toBool());
                QTRY_VERIFY_WITH_TIMEOUT(
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}, killer).toInt() == 0,
                    20000);
            }
            db::Database::close(QStringLiteral("killer"));
            db::Database::reconnect(db);
            QVERIFY(failsCleanly(slow));
        }
        // The new connection reads as before.
        QCOMPARE(texts(db::sendCached(All, {2}), 0), QStringList{QStringLiteral("2")});
    }

    // A failing statement is an error, not an empty result; a table that changes and a
    // connection opened again are read afresh.
    void errorsAndChanges_data() { test::addEngineRows(); }
    void errorsAndChanges()
    {
        DbFixture fixture(test::engineFromData());
        fill();
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::readCached(QStringLiteral("SELECT \"K\" FROM \"NO_SUCH_T\" WHERE \"K\" = ?"), {1}));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::readCached(All, {1, 2}).next());

        QCOMPARE(db::readCached(All, {1}).record().count(), 6);
        db::exec(QStringLiteral("ALTER TABLE \"ROWS_T\" ADD COLUMN \"W\" INTEGER"));
        {
            db::RowReader r = db::readCached(All, {1});
            QVERIFY(r.next());
            QCOMPARE(r.record().count(), 7);
            QCOMPARE(r.record().fieldName(6), QStringLiteral("W"));
        }

        db::Database::close();
        db::Database::open(fixture.settings());
        QCOMPARE(texts(db::readCached(All, {2}), 4), QStringList{QStringLiteral("x")});
    }
};

TARVAN_TEST(RowReaderTest)

} // namespace row_reader_test
} // namespace

#include "row_reader_test.moc"
