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
