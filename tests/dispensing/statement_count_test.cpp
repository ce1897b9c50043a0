// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_save.h"
#include "dispensing/prescription_totals.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/statement_cache.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace statement_count_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("COUNT OPERATOR");

LineRequest request(qint64 key)
{
    LineAmountsInput in;
    in.quantity = Quantity::fromUnits(1);
    in.saleType = coverage_texts::ArmedForcesPlans.at(0);
    in.coverageState = QStringLiteral("-");
    in.unitPrice = in.secondPrice = in.salePrice = Rials(1000);
    in.organisationPercent = Quantity::fromUnits(90);
    LineRequest r;
    r.operatorKey = Operator;
    r.itemKey = key;
    r.quantity = in.quantity;
    r.saleType = in.saleType;
    r.coverageState = in.coverageState;
    r.salePrice = in.salePrice;
    r.amounts = computeLineAmounts(in);
    r.repeatAllowed = QStringLiteral("T");
    return r;
}

void putLines(const QList<qint64> &items)
{
    int line = 0;
    for (qint64 item : items)
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                "\"ARTICL\", \"NOEFRO\", \"OPRATO\") VALUES (?, ?, 'ITEM', 2, 1000, 2000, '-', ?, ?)"),
                 {++line, item, coverage_texts::ArmedForcesPlans.at(0), Operator});
}

QList<int> numbers()
{
    QList<int> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {Operator});
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The totals of a prescription under an armed-forces plan.
TotalsRequest planTotals()
{
    TotalsRequest totals;
    totals.saleType = coverage_texts::ArmedForcesPlans.at(0);
    return totals;
}

class DispensingStatementCountTest : public QObject
{
    Q_OBJECT
private slots:
    // Registering a line costs the same statements whether the prescription holds one
    // line or many, and the lines stay numbered 1..n after a line in between went.
    void constantWhateverTheLines_data() { test::addEngineRows(); }
    void constantWhateverTheLines()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = test::insertItem(QStringLiteral("PARACETAMOL"));
        const TotalsRequest totals = planTotals();
        QList<quint64> costs;
        for (int line = 1; line <= 8; ++line) {
            const quint64 before = db::statementsRun();
            QCOMPARE(registerLine(request(key), totals).outcome, RegistrationOutcome::Registered);
            costs << db::statementsRun() - before;
        }
        // The cost is flat, the first line of a prescription included.
        for (int i = 1; i < costs.size(); ++i)
            QCOMPARE(costs.at(i), costs.at(0));

        db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ? AND \"RADEF\" IN (2, 5)"), {Operator});
        QCOMPARE(registerLine(request(key), totals).outcome, RegistrationOutcome::Registered);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        renumberWorkingLines(Operator);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));

        // A line without a number takes the place its engine orders NULL at.
        const qint64 unnumbered = db::insertReturningKey(
            QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"NAME1\", \"OPRATO\") VALUES (?, 'X', ?)"), QStringLiteral("PRIMAR"),
            {key, Operator});
        renumberWorkingLines(Operator);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        const int expected = db::Database::dialect() == db::Dialect::SQLite ? 1 : 8;
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {unnumbered}).toInt(),
                 expected);
    }

    // A line that replaces another, or comes after lines sharing a number, leaves the lines
    // numbered 1..n and reports its own place among them.
    void replacedOrSharedNumbersAreNumberedAgain_data() { test::addEngineRows(); }
    void replacedOrSharedNumbersAreNumberedAgain()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = test::insertItem(QStringLiteral("PARACETAMOL"));
        const TotalsRequest totals = planTotals();
        QList<qint64> keys;
        for (int line = 1; line <= 3; ++line)
            keys << registerLine(request(key), totals).primar;

        LineRequest middle = request(key);
        middle.replacesLine = keys.at(1);
        RegistrationResult r = registerLine(middle, totals);
        QCOMPARE(r.outcome, RegistrationOutcome::Registered);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3}));
        QCOMPARE(r.lineNumber, 3);

        LineRequest last = request(key);
        last.replacesLine = r.primar;
        r = registerLine(last, totals);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3}));
        QCOMPARE(r.lineNumber, 3);

        db::exec(QStringLiteral("UPDATE \"C\" SET \"RADEF\" = 1 WHERE \"OPRATO\" = ?"), {Operator});
        r = registerLine(request(key), totals);
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(r.lineNumber, 4);
    }

    // A save sends one more statement per extra line (its stock move) and nothing else
    // that grows with the lines; the snapshots of a repeated item follow each other.
    void saveGrowsByOneStatementPerLine_data() { test::addEngineRows(); }
    void saveGrowsByOneStatementPerLine()
    {
        DbFixture fixture(test::engineFromData());
        QList<qint64> items;
        for (int i = 0; i < 6; ++i)
            items << test::insertItem(QStringLiteral("ITEM %1").arg(i));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50"));
        NewSaveRequest request;
        request.operatorKey = Operator;
        request.header.saleType = coverage_texts::ArmedForcesPlans.at(0);
        request.header.payable = Rials(1000);
        const auto cost = [&](const QList<qint64> &lines) {
            putLines(lines);
            const quint64 before = db::statementsRun();
            const SaveResult result = saveNewPrescription(request);
            [&] { QCOMPARE(result.outcome, SaveOutcome::Saved); }();
            return db::statementsRun() - before;
        };
        const quint64 two = cost({items.at(0), items.at(1)});
        const quint64 six = cost(items);
        QCOMPARE(six - two, quint64(4));

        // The same item twice: the second line starts where the first left the stock.
        cost({items.at(2), items.at(2)});
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"SUPDRU\", \"1SUPDRU\" FROM \"C22\" WHERE \"COD1\" = ? "
                                              "ORDER BY \"PRIMAR\""),
                               {items.at(2)});
        QList<QString> seen;
        while (q.next())
            seen << Quantity::fromVariant(q.value(0))->toDisplayString() + QLatin1Char('>')
                        + Quantity::fromVariant(q.value(1))->toDisplayString();
        QCOMPARE(seen, (QList<QString>{QStringLiteral("50>48"), QStringLiteral("48>46"), QStringLiteral("46>44")}));
        QCOMPARE(Quantity::fromVariant(db::scalar(QStringLiteral("SELECT \"SUPPLY\" FROM \"D\" WHERE \"COD1\" = ?"),
                                                  {items.at(2)}))->toDisplayString(),
                 QStringLiteral("44"));

        // A long prescription (its snapshots written to the lines first): each line still
        // starts where the one before left the stock.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 1000, \"STODRU\" = 1000, \"SUPPLY\" = 1000 WHERE \"COD1\" = ?"),
                 {items.at(3)});
        cost(QList<qint64>(101, items.at(3)));
        QSqlQuery last = db::exec(QStringLiteral("SELECT COUNT(*), MIN(\"1SUPDRU\") FROM \"C22\" WHERE \"COD1\" = ? "
                                                 "AND \"NUMFA\" = (SELECT MAX(\"NUMFA\") FROM \"C22\")"),
                                  {items.at(3)});
        QVERIFY(last.next());
        QCOMPARE(last.value(0).toInt(), 101);
        QCOMPARE(Quantity::fromVariant(last.value(1))->toDisplayString(), QStringLiteral("798"));
    }
};

TARVAN_TEST(DispensingStatementCountTest)

} // namespace statement_count_test
} // namespace

#include "statement_count_test.moc"
