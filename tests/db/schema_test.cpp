// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/quantity.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSet>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace schema_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTableWithSeedRows_data() { test::addEngineRows(); }
    void everyTableWithSeedRows()
    {
        DbFixture fixture(test::engineFromData(), DbFixture::Plans::Fresh);
        for (const db::TableDecl &t : db::Schema::instance().tables()) {
            const qint64 rows = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(t.name))).toLongLong();
            QCOMPARE(rows, test::freshRowCount(t));
        }
        QCOMPARE(db::Schema::storedVersion(), db::Schema::CurrentVersion);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"CCCCC\"")).toInt(), 0);
        // A second start changes nothing.
        db::Schema::instance().apply();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CCCCC\"")).toInt(), 1);
    }

    void itemDefaultsAndIncreasingKeys_data() { test::addEngineRows(); }
    void itemDefaultsAndIncreasingKeys()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 first = test::insertItem(QStringLiteral("ASPIRIN"));
        db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {first});
        const qint64 second = test::insertItem(QStringLiteral("ACETAMINOPHEN"));
        QVERIFY2(second > first, "a new item never reuses a code");

        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME2\", \"NAME3\", \"COD2\", \"COD5\", \"PRODUC\", \"ARTICL\", "
                                              "\"MINTOT\", \"MINDUR\", \"MASRAF\", \"DATAAN\", \"SUPPLY\" "
                                              "FROM \"D\" WHERE \"COD1\" = ?"),
                               {second});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("0"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("-"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("-"));
        QCOMPARE(Quantity::fromVariant(q.value(6)), Quantity::fromUnits(1));
        QCOMPARE(Quantity::fromVariant(q.value(7)), Quantity::fromUnits(1));
        QCOMPARE(Quantity::fromVariant(q.value(8)), Quantity::fromUnits(100000));
        QCOMPARE(q.value(9).toString(), QStringLiteral("0"));
        QCOMPARE(Quantity::fromVariant(q.value(10)), Quantity());
    }

    void quotedNamesAndCaseInsensitiveText_data() { test::addEngineRows(); }
    void quotedNamesAndCaseInsensitiveText()
    {
        DbFixture fixture(test::engineFromData());
        // A column whose name starts with a digit is usable through quoting.
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"NAME1\", \"1SUPPLY\", \"OPRATO\") VALUES (?, ?, ?)"),
                 {QStringLiteral("x"), Quantity::fromUnits(3).toSqlValue(), QStringLiteral("a b")});
        QCOMPARE(Quantity::fromVariant(db::scalar(QStringLiteral("SELECT \"1SUPPLY\" FROM \"C\""))), Quantity::fromUnits(3));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"FORM1\" FROM \"C\"")).toString(), QStringLiteral("-"));
    }

    void upgradeAddsMissingColumnsAndTables_data() { test::addEngineRows(); }
    void upgradeAddsMissingColumnsAndTables()
    {
        DbFixture fixture(test::engineFromData());
        // An older database: CCCCC and the version table missing, D without NAME3.
        db::exec(QStringLiteral("DROP TABLE \"CCCCC\""));
        db::exec(QStringLiteral("DROP TABLE \"schema_version\""));
        db::exec(QStringLiteral("DROP TABLE \"D\""));
        db::exec(QStringLiteral("CREATE TABLE \"D\" (\"COD1\" INTEGER PRIMARY KEY, \"NAME1\" VARCHAR(100))"));
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\") VALUES (7, 'OLD')"));
        db::Schema::instance().apply();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAME3\" FROM \"D\" WHERE \"COD1\" = 7")).toString(), QStringLiteral("-"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CCCCC\"")).toInt(), 1);
        QCOMPARE(db::Schema::storedVersion(), db::Schema::CurrentVersion);
    }

    // On a database that is up to date a start reads the catalogue at once, not table by
    // table; an index that went missing is made again.
    void applyOnACurrentDatabase_data() { test::addEngineRows(); }
    void applyOnACurrentDatabase()
    {
        DbFixture fixture(test::engineFromData());
        const quint64 before = db::statementsRun();
        db::Schema::instance().apply();
        const quint64 sent = db::statementsRun() - before;
        QVERIFY2(sent < quint64(db::Schema::instance().tables().size() / 4), qPrintable(QString::number(sent)));

        const bool pg = fixture.engine() == test::Engine::PostgreSQL;
        const QString indexed = pg ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() "
                                                    "AND indexname = 'ix_C22_prescription_lines'")
                                   : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                                    "AND name = 'ix_C22_prescription_lines'");
        QCOMPARE(db::scalar(indexed).toInt(), 1);
        db::exec(QStringLiteral("DROP INDEX \"ix_C22_prescription_lines\""));
        QCOMPARE(db::scalar(indexed).toInt(), 0);
        db::Schema::instance().apply();
        QCOMPARE(db::scalar(indexed).toInt(), 1);
    }

    // Tables that were edited by physical row address get a key of their own: existing rows
    // are numbered in their order and keep their values; new rows get higher keys.
    void upgradeGivesKeylessTablesTheirKey_data() { test::addEngineRows(); }
    void upgradeGivesKeylessTablesTheirKey()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("DROP TABLE \"AA\""));
        db::exec(QStringLiteral("CREATE TABLE \"AA\" (\"NAME3\" TEXT, \"NAME1\" TEXT, \"SALE\" BIGINT, \"SALTOT\" BIGINT)"));
        for (const char *name : {"one", "two", "three"})
            db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\") VALUES ('1', ?, 5)"),
                     {QString::fromLatin1(name)});
        db::Schema::instance().apply();
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"ROWKEY\", \"NAME1\", \"SALE\" FROM \"AA\" ORDER BY \"ROWKEY\""));
        QStringList names;
        QSet<qint64> keys;
        while (q.next()) {
            keys << q.value(0).toLongLong();
            names << q.value(1).toString();
            QCOMPARE(q.value(2).toLongLong(), qint64(5));
        }
        QCOMPARE(names, (QStringList{u"one"_qs, u"two"_qs, u"three"_qs}));
        QCOMPARE(keys.size(), 3);
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME1\") VALUES ('four')"));
        const qint64 newest = db::scalar(QStringLiteral("SELECT \"ROWKEY\" FROM \"AA\" WHERE \"NAME1\" = 'four'")).toLongLong();
        for (qint64 k : keys)
            QVERIFY(newest > k);
        // The indexes are back after the rebuild.
        db::Schema::instance().apply();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA\"")).toInt(), 4);
    }

    // A table declared twice is refused in every build, not only where assertions run.
    void tableDeclaredTwiceIsRefused()
    {
        db::Schema &schema = db::Schema::instance();
        const qsizetype before = schema.tables().size();
        db::TableDecl again = *schema.table(QStringLiteral("AA"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, schema.add(again));
        again.name = QStringLiteral("aa"); // SQLite names ignore case
        QVERIFY_THROWS_EXCEPTION(db::DbError, schema.add(again));
        QCOMPARE(schema.tables().size(), before);
    }

    void transactionGuard_data() { test::addEngineRows(); }
    void transactionGuard()
    {
        DbFixture fixture(test::engineFromData());
        {
            db::Transaction tx;
            test::insertItem(QStringLiteral("ROLLED BACK"));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), 0);
        {
            db::Transaction outer;
            test::insertItem(QStringLiteral("KEPT"));
            {
                db::Transaction inner;
                QVERIFY(!inner.isOuter());
                inner.commit();
            }
            outer.commit();
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), 1);
        // An inner step left without commit makes the whole document fail.
        bool refused = false;
        {
            db::Transaction outer;
            test::insertItem(QStringLiteral("LOST"));
            { db::Transaction inner; }
            try {
                outer.commit();
            } catch (const db::DbError &) {
                refused = true;
            }
        }
        QVERIFY(refused);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), 1);
        QVERIFY(!db::Transaction::isActive());
    }

    void failedStatementIsAnError()
    {
        DbFixture fixture;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(QStringLiteral("SELECT * FROM \"NO_SUCH_TABLE\"")));
        // Bound text is never read as SQL.
        const QString hostile = QStringLiteral("x'); DROP TABLE \"D\"; --");
        test::insertItem(hostile);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAME1\" FROM \"D\"")).toString(), hostile);
    }
};

TARVAN_TEST(SchemaTest)

} // namespace schema_test
} // namespace

#include "schema_test.moc"
