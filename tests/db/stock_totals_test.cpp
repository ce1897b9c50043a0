// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

using namespace tarvan;
using tarvan::test::DbFixture;

class StockTotalsTest : public QObject
{
    Q_OBJECT
private slots:
    // The totals the posting writes in SQL are the totals the rule computes in memory, for
    // a move at every location, starting from totals that had drifted.
    void sqlAndMemoryAgree_data() { test::addEngineRows(); }
    void sqlAndMemoryAgree()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("ITEM"));
        QStringList sets;
        int n = 1;
        for (const QString &location : db::locationCounters())
            sets << QStringLiteral("%1 = %2.25").arg(db::quoted(location)).arg(n++);
        for (const db::StockTotal &total : db::stockTotals())
            sets << QStringLiteral("%1 = 999").arg(db::quoted(total.column)); // drifted
        test::setItem(item, sets.join(QStringLiteral(", ")));

        QHash<QString, Quantity> expected;
        n = 1;
        for (const QString &location : db::locationCounters())
            expected.insert(location, Quantity::fromHundredths(n++ * 100 + 25));
        for (const QString &location : db::locationCounters()) {
            db::Transaction tx;
            QVariantList after;
            QVERIFY(db::changeCounters(item, {{location, {db::CounterChange::Kind::Add, Quantity::fromHundredths(-50)}}},
                                       db::Database::connection(), &after));
            tx.commit();
            expected[location] -= Quantity::fromHundredths(50);
            db::recomputeStockTotals(expected);
            const QStringList columns = db::stockCounterColumns();
            for (int i = 0; i < columns.size(); ++i)
                QVERIFY2(Quantity::fromVariant(after.at(i)) == expected.value(columns.at(i)),
                         qPrintable(QStringLiteral("%1 after a move at %2").arg(columns.at(i), location)));
        }
    }

    // Moves of different shapes one after another on one connection: several counters at
    // once, the same counters added to and then set, with and without a written column.
    // Each must bind its own values to its own counters, whatever ran before it.
    void movesOfEveryShapeKeepTheirValues_data() { test::addEngineRows(); }
    void movesOfEveryShapeKeepTheirValues()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 item = test::insertItem(QStringLiteral("ITEM"));
        using Kind = db::CounterChange::Kind;
        const QString pharmacy = db::pharmacyCounter(), store1 = QStringLiteral("STO1"), sub7 = QStringLiteral("DR7");
        struct Step {
            QHash<QString, db::CounterChange> changes;
            QString buy; // written beside the counters when not empty
        };
        const QList<Step> steps{
            {{{pharmacy, {Kind::Add, Quantity::fromUnits(10)}}, {store1, {Kind::Add, Quantity::fromUnits(3)}}}, {}},
            {{{store1, {Kind::Add, Quantity::fromUnits(-1)}}, {pharmacy, {Kind::Add, Quantity::fromUnits(5)}}}, {}},
            {{{pharmacy, {Kind::Set, Quantity::fromUnits(7)}}, {store1, {Kind::Add, Quantity::fromUnits(2)}}}, {}},
            {{{pharmacy, {Kind::Add, Quantity::fromUnits(1)}}, {store1, {Kind::Set, Quantity::fromUnits(9)}}}, {}},
            {{{sub7, {Kind::Add, Quantity::fromHundredths(250)}}, {store1, {Kind::Add, Quantity::fromUnits(1)}}},
             QStringLiteral("1200")},
            {{{sub7, {Kind::Add, Quantity::fromHundredths(250)}}, {store1, {Kind::Add, Quantity::fromUnits(1)}}}, {}},
            {{{sub7, {Kind::Set, Quantity()}}}, QStringLiteral("900")},
        };
        QHash<QString, Quantity> expected;
        for (const QString &location : db::locationCounters())
            expected.insert(location, Quantity());
        QString buy;
        for (qsizetype s = 0; s < steps.size(); ++s) {
            const Step &step = steps.at(s);
            QList<db::ItemAssignment> extra;
            if (!step.buy.isEmpty()) {
                extra << db::ItemAssignment{QStringLiteral("BUY"), QStringLiteral("?"), {step.buy.toLongLong()}};
                buy = step.buy;
            }
            db::Transaction tx;
            QVariantList after;
            QVERIFY(db::changeCounters(item, step.changes, db::Database::connection(), &after, extra));
            tx.commit();
            for (auto it = step.changes.cbegin(); it != step.changes.cend(); ++it)
                expected[it.key()] = it->kind == Kind::Set ? it->value : expected.value(it.key()) + it->value;
            db::recomputeStockTotals(expected);
            const QStringList columns = db::stockCounterColumns();
            for (int i = 0; i < columns.size(); ++i)
                QVERIFY2(Quantity::fromVariant(after.at(i)).value_or(Quantity()) == expected.value(columns.at(i)),
                         qPrintable(QStringLiteral("%1 after step %2").arg(columns.at(i)).arg(s + 1)));
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"BUY\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toLongLong(),
                     buy.toLongLong());
        }
    }

    // The totals sum exactly their locations; the location list is the table's.
    void totalsSumTheirLocations()
    {
        QHash<QString, Quantity> counters;
        for (const QString &location : db::locationCounters())
            counters.insert(location, Quantity::fromUnits(1));
        counters.insert(db::pharmacyCounter(), Quantity::fromUnits(100));
        db::recomputeStockTotals(counters);
        QCOMPARE(counters.value(QStringLiteral("SUPSTO")), Quantity::fromUnits(3));
        QCOMPARE(counters.value(QStringLiteral("STODRU")), Quantity::fromUnits(103));
        QCOMPARE(counters.value(QStringLiteral("DRTOTA")), Quantity::fromUnits(7));
        QCOMPARE(counters.value(QStringLiteral("SUPPLY")), Quantity::fromUnits(110));
        QCOMPARE(db::locationCounters().size() + db::stockTotals().size(), db::stockCounterColumns().size());
    }
};

TARVAN_TEST(StockTotalsTest)
#include "stock_totals_test.moc"
