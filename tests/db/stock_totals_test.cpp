// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_counters.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_totals_test {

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

        db::CounterValues expected{};
        for (int i = 0; i < db::LocationCounterCount; ++i)
            expected[std::size_t(i)] = Quantity::fromHundredths((i + 1) * 100 + 25);
        for (const QString &location : db::locationCounters()) {
            db::Transaction tx;
            QVariantList after;
            QVERIFY(db::changeCounters(item, {{location, {db::CounterChange::Kind::Add, Quantity::fromHundredths(-50)}}},
                                       db::Database::connection(), &after));
            tx.commit();
            expected[std::size_t(*db::counterNamed(location))] -= Quantity::fromHundredths(50);
            db::recomputeStockTotals(expected);
            const QStringList columns = db::stockCounterColumns();
            for (int i = 0; i < columns.size(); ++i)
                QVERIFY2(Quantity::fromVariant(after.at(i)) == expected[std::size_t(*db::counterNamed(columns.at(i)))],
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
        db::CounterValues expected{};
        const auto at = [&expected](const QString &column) -> Quantity & {
            return expected[std::size_t(*db::counterNamed(column))];
        };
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
                at(it.key()) = it->kind == Kind::Set ? it->value : at(it.key()) + it->value;
            db::recomputeStockTotals(expected);
            const QStringList columns = db::stockCounterColumns();
            for (int i = 0; i < columns.size(); ++i)
                QVERIFY2(Quantity::fromVariant(after.at(i)).value_or(Quantity()) == at(columns.at(i)),
                         qPrintable(QStringLiteral("%1 after step %2").arg(columns.at(i)).arg(s + 1)));
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"BUY\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toLongLong(),
                     buy.toLongLong());
        }
    }

    // The totals sum exactly their locations; the counters are the table's columns, in order.
    void totalsSumTheirLocations()
    {
        db::CounterValues counters{};
        for (int i = 0; i < db::LocationCounterCount; ++i)
            counters[std::size_t(i)] = Quantity::fromUnits(1);
        counters[std::size_t(db::Counter::SUPDRU)] = Quantity::fromUnits(100);
        db::recomputeStockTotals(counters);
        QCOMPARE(counters[std::size_t(db::Counter::SUPSTO)], Quantity::fromUnits(3));
        QCOMPARE(counters[std::size_t(db::Counter::STODRU)], Quantity::fromUnits(103));
        QCOMPARE(counters[std::size_t(db::Counter::DRTOTA)], Quantity::fromUnits(7));
        QCOMPARE(counters[std::size_t(db::Counter::SUPPLY)], Quantity::fromUnits(110));
        const QStringList columns = db::stockCounterColumns();
        QCOMPARE(columns.size(), db::CounterCount);
        for (int i = 0; i < db::CounterCount; ++i) {
            QCOMPARE(db::counterName(db::Counter(i)), columns.at(i));
            QVERIFY(db::counterNamed(columns.at(i)) == db::Counter(i));
        }
        QVERIFY(!db::counterNamed(u"supdru"));
    }
};

TARVAN_TEST(StockTotalsTest)

} // namespace stock_totals_test
} // namespace

#include "stock_totals_test.moc"
