// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "purchasing/document_tables.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace purchasing_tables_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QStringList Snapshot{QStringLiteral("STO1"),   QStringLiteral("STO2"),   QStringLiteral("STO3"),
                           QStringLiteral("SUPSTO"), QStringLiteral("SUPDRU"), QStringLiteral("STODRU"),
                           QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};

using Values = std::array<double, 8>; // in Snapshot's order

// Stores the eight counters as given (totals as well, drifted or not); DRTOTA's value goes
// to DR1 too, so that the sub-pharmacy total agrees with its one component.
qint64 itemWith(const Values &v)
{
    const qint64 code = test::insertItem(QStringLiteral("ITEM"));
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < 8; ++i) {
        sets << QStringLiteral("%1 = ?").arg(db::quoted(Snapshot.at(i)));
        params << QString::number(v[i]);
    }
    sets << QStringLiteral("\"DR1\" = ?");
    params << QString::number(v[6]) << code;
    db::exec(QStringLiteral("UPDATE \"D\" SET %1 WHERE \"COD1\" = ?").arg(sets.join(QStringLiteral(", "))), params);
    return code;
}

Values valuesOf(const db::StockCounters &c)
{
    Values v{};
    for (int i = 0; i < 8; ++i)
        v[i] = c.value(Snapshot.at(i)).toString().toDouble();
    return v;
}

Values itemValues(qint64 code)
{
    return valuesOf(db::StockDocumentPosting().counters(code));
}

QString show(const Values &v)
{
    QStringList parts;
    for (double d : v)
        parts << QString::number(d);
    return parts.join(QLatin1Char(' '));
}

void addWorkingRow(const QString &op, int radef, qint64 code, const QVariant &quantity, const QVariant &location)
{
    db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\") "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {op, radef, code, QStringLiteral("ITEM"), quantity, location});
}

class PurchasingTablesTest : public QObject
{
    Q_OBJECT
private slots:
    void headerAndRowsThroughQuotedNames_data() { test::addEngineRows(); }
    void headerAndRowsThroughQuotedNames()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FFFFF\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"FFFFF\"")).toInt(), 0);

        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"NUMFAM\", \"NUMEFR\", \"JAMTOT\") "
                                "VALUES (7, 7, 'X-1', 'پخش البرز', 9000000000)"));
        db::exec(QStringLiteral("INSERT INTO \"FA2-2\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"1SUPPLY\", \"SALEUNI\") "
                                "VALUES (7, 1, 12, 2.5, 10.25, 5000)"));
        QSqlQuery h = db::exec(QStringLiteral("SELECT \"VRAISH\", \"JAMTOT\" FROM \"FA2\" WHERE \"NUMFA\" = ?"), {7});
        QVERIFY(h.next());
        QCOMPARE(h.value(0).toString(), QStringLiteral("عدم ويرايش"));
        QCOMPARE(h.value(1).toLongLong(), 9000000000LL);
        QSqlQuery r = db::exec(QStringLiteral("SELECT \"NAMBER\", \"1SUPPLY\" FROM \"FA2-2\" WHERE \"NUMFA\" = ?"), {7});
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toDouble(), 2.5);
        QCOMPARE(r.value(1).toDouble(), 10.25);

        // A second purchase header with the same number is refused.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\") VALUES (7, 8)")));
        // Return numbers are unique as well.
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\") VALUES (1000)"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\") VALUES (1000)")));
    }

    // A database whose saved headers were written before their version was kept: the
    // schema's upgrade gives every header version 0, which edit loads read and edit saves
    // and deletions claim like any other.
    void headersFromBeforeTheVersion_data() { test::addEngineRows(); }
    void headersFromBeforeTheVersion()
    {
        DbFixture fixture(test::engineFromData());
        for (const char *table : {"FA2", "BA2", "M2"})
            db::exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"ROWVER\"").arg(QString::fromLatin1(table)));
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\") VALUES (7, 7)"));
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\") VALUES (1000)"));
        db::exec(QStringLiteral("INSERT INTO \"M2\" (\"NUMFA\", \"SHOMAR\") VALUES (3, 3)"));
        db::Schema::instance().apply();
        for (const char *table : {"FA2", "BA2", "M2"}) {
            const QVariant version = db::scalar(QStringLiteral("SELECT \"ROWVER\" FROM \"%1\"").arg(QString::fromLatin1(table)));
            QVERIFY(!version.isNull());
            QCOMPARE(version.toLongLong(), qint64(0));
        }
        db::Transaction tx;
        QVERIFY(purchasing::headerVersion(purchasing::Family::Purchase).updateIfUnchanged(7, 0));
        QCOMPARE(purchasing::headerVersion(purchasing::Family::Purchase).current(7), std::optional<qint64>(1));
        tx.commit();
    }

    // Each workstation reads back the key of its own return header, whatever the other
    // inserts meanwhile.
    void returnHeaderReadsBackItsOwnKey_data() { test::addEngineRows(); }
    void returnHeaderReadsBackItsOwnKey()
    {
        DbFixture fixture(test::engineFromData());
        db::Database::open(fixture.settings(), QStringLiteral("second"));
        {
        const QSqlDatabase other = db::Database::connection(QStringLiteral("second"));
        const QString insert = QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\", \"NUMEFR\") VALUES (?, ?)");
        const qint64 mine = db::insertReturningKey(insert, QStringLiteral("NUMFA"), {1000, QStringLiteral("mine")});
        const qint64 theirs =
            db::insertReturningKey(insert, QStringLiteral("NUMFA"), {1001, QStringLiteral("theirs")}, other);
        const qint64 mineAgain = db::insertReturningKey(insert, QStringLiteral("NUMFA"), {1002, QStringLiteral("mine")});
        QVERIFY(mine != theirs && theirs != mineAgain);
        for (const qint64 key : {mine, mineAgain})
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEFR\" FROM \"BA2\" WHERE \"NUMFA\" = ?"), {key}).toString(),
                     QStringLiteral("mine"));
        }
        db::Database::close(QStringLiteral("second"));
    }

    // The step of one row, one case per line: direction, location, quantity, the counters
    // stored before, the counters expected after.
    void rowStockEffect_data() { test::addEngineRows(); }
    void rowStockEffect()
    {
        DbFixture fixture(test::engineFromData());
        struct Case {
            const char *label;
            int direction;
            QString location;
            const char *quantity;
            Values stored;
            Values after;
        };
        const Values usual{5, 0, 0, 5, 7, 12, 3, 15};
        const Values drifted{5, 0, 0, 9, 7, 99, 3, 1};
        const QList<Case> cases{
            {"purchase into store 1", +1, QStringLiteral("انبار1"), "10", usual, {15, 0, 0, 15, 7, 22, 3, 25}},
            {"return from the pharmacy", -1, QStringLiteral("داروخانه"), "2", usual, {5, 0, 0, 5, 5, 10, 3, 13}},
            {"sub-pharmacy moves nothing", +1, QStringLiteral("داروخانه فرعي1"), "4", drifted, {5, 0, 0, 5, 7, 12, 3, 15}},
            {"empty location moves nothing", +1, QString(), "4", drifted, {5, 0, 0, 5, 7, 12, 3, 15}},
            {"blank around the name is no location", +1, QStringLiteral(" انبار1"), "4", usual, usual},
            {"drifted store total repaired", +1, QStringLiteral("داروخانه"), "1", {50, 40, 0, 100, 7, 107, 3, 110},
             {50, 40, 0, 90, 8, 98, 3, 101}},
            {"decimals added exactly", +1, QStringLiteral("انبار3"), "2.5", {0, 0, 0.25, 0.25, 0, 0.25, 0, 0.25},
             {0, 0, 2.75, 2.75, 0, 2.75, 0, 2.75}},
            {"a return may go below zero", -1, QStringLiteral("انبار2"), "3", usual, {5, -3, 0, 2, 7, 9, 3, 12}},
        };
        for (const Case &c : cases) {
            const qint64 code = itemWith(c.stored);
            db::Transaction tx;
            db::StockDocumentPosting posting;
            posting.lockItems({code});
            const db::StockMove m =
                posting.applyRowStockEffect(code, c.location, *Quantity::parse(QString::fromLatin1(c.quantity)), c.direction);
            tx.commit();
            QVERIFY2(valuesOf(m.before) == c.stored, qPrintable(QLatin1String(c.label) + QLatin1String(": before ") + show(valuesOf(m.before))));
            QVERIFY2(valuesOf(m.after) == c.after, qPrintable(QLatin1String(c.label) + QLatin1String(": after ") + show(valuesOf(m.after))));
            QVERIFY2(itemValues(code) == c.after, qPrintable(QLatin1String(c.label) + QLatin1String(": D ") + show(itemValues(code))));
        }
    }

    // Rows as read from the working rows: two rows of one item chain, the snapshot lands on
    // each row, an empty location or quantity is kept as "0", and a row of a missing item
    // refuses before anything moves.
    void workingRowsChainAndRefuse_data() { test::addEngineRows(); }
    void workingRowsChainAndRefuse()
    {
        DbFixture fixture(test::engineFromData());
        const QString op = QStringLiteral("a b");
        const qint64 code = itemWith({5, 0, 0, 5, 7, 12, 3, 15});
        addWorkingRow(op, 1, code, QStringLiteral("10"), QStringLiteral("انبار1"));
        addWorkingRow(op, 2, code, QStringLiteral("4"), QStringLiteral("داروخانه"));
        addWorkingRow(op, 3, code, QVariant(), QVariant());
        const auto snapshot = [](const purchasing::DocumentRow &row, bool after) {
            Values v{};
            for (int i = 0; i < 8; ++i)
                v[i] = row.value(((after ? QStringLiteral("1") : QString()) + Snapshot.at(i)).toLatin1().constData()).toDouble();
            return v;
        };
        QList<purchasing::DocumentRow> rows =
            purchasing::operatorRows(purchasing::Family::Purchase, QStringLiteral("FA"), op);
        QCOMPARE(rows.size(), 3);
        {
            db::Transaction tx;
            db::StockDocumentPosting posting;
            posting.lockItems(purchasing::itemCodes(rows));
            for (purchasing::DocumentRow &row : rows)
                purchasing::postRow(posting, row, +1);
            tx.commit();
        }
        QCOMPARE(snapshot(rows[0], false), (Values{5, 0, 0, 5, 7, 12, 3, 15}));
        QCOMPARE(snapshot(rows[0], true), (Values{15, 0, 0, 15, 7, 22, 3, 25}));
        QCOMPARE(snapshot(rows[1], false), snapshot(rows[0], true));
        QCOMPARE(snapshot(rows[1], true), (Values{15, 0, 0, 15, 11, 26, 3, 29}));
        QCOMPARE(snapshot(rows[2], true), snapshot(rows[1], true));
        QCOMPARE(rows[2].value("ANTGAL").toString(), QStringLiteral("0"));
        QCOMPARE(rows[2].value("NAMBER").toDouble(), 0.0);
        QCOMPARE(itemValues(code), (Values{15, 0, 0, 15, 11, 26, 3, 29}));

        const qint64 missing = code + 1000;
        addWorkingRow(op, 4, missing, QStringLiteral("1"), QStringLiteral("انبار1"));
        rows = purchasing::operatorRows(purchasing::Family::Purchase, QStringLiteral("FA"), op);
        const auto itemsBefore = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt();
        try {
            db::Transaction tx;
            db::StockDocumentPosting posting;
            posting.lockItems(purchasing::itemCodes(rows));
            purchasing::postRow(posting, rows[3], +1);
            tx.commit();
            QFAIL("a row of a missing item was posted");
        } catch (const db::DbError &e) {
            QVERIFY(e.persianMessage().contains(QString::number(missing)));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), itemsBefore);
        QCOMPARE(itemValues(code), (Values{15, 0, 0, 15, 11, 26, 3, 29}));
    }

    // Deleting the working rows of "a b" leaves those of "a bc".
    void workingRowsDeletedByExactKey_data() { test::addEngineRows(); }
    void workingRowsDeletedByExactKey()
    {
        DbFixture fixture(test::engineFromData());
        for (const purchasing::Family f : {purchasing::Family::Purchase, purchasing::Family::Return}) {
            const QString insert = QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\") VALUES (?, 1)")
                                       .arg(db::quoted(purchasing::workingTable(f)));
            for (const char *op : {"a b", "a bc", "a b%"})
                db::exec(insert, {QString::fromLatin1(op)});
            purchasing::deleteWorkingRows(f, QStringLiteral("a b"));
            QCOMPARE(purchasing::workingRowCount(f, QStringLiteral("a b")), 0);
            QCOMPARE(purchasing::workingRowCount(f, QStringLiteral("a bc")), 1);
            QCOMPARE(purchasing::workingRowCount(f, QStringLiteral("a b%")), 1);
        }
    }
};

TARVAN_TEST(PurchasingTablesTest)

} // namespace purchasing_tables_test
} // namespace

#include "purchasing_tables_test.moc"
