// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_lines.h"
#include "db_fixture.h"
#include "service_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_lines_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::service;
using tarvan::test::DbFixture;
using namespace Qt::StringLiterals;

class ServiceLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void sharesOfALine_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<qint64>("insurer");
        QTest::addColumn<qint64>("insured");
        QTest::newRow("25 at 0.5: the half goes to the even 12") << QStringLiteral("1") << QStringLiteral("25") << 5 << qint64(12) << qint64(13);
        QTest::newRow("35 at 0.5: the half goes to the even 18") << QStringLiteral("5") << QStringLiteral("7") << 5 << qint64(18) << qint64(17);
        QTest::newRow("at 1 the insurer pays all") << QStringLiteral("2") << QStringLiteral("4000") << 10 << qint64(8000) << qint64(0);
        QTest::newRow("at 0 the patient pays all") << QStringLiteral("2") << QStringLiteral("4000") << 0 << qint64(0) << qint64(8000);
        QTest::newRow("Persian digits") << u"۳"_s << u"۱۰۰"_s << 7 << qint64(210) << qint64(90);
    }
    void sharesOfALine()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(int, tenths);
        const PricedLine line = priceLine(quantity, unit, QString(), tenths);
        QCOMPARE(line.outcome, PricedLine::Outcome::Priced);
        QTEST(line.amounts.insurerShare.value(), "insurer");
        QTEST(line.amounts.insuredShare.value(), "insured");
        QCOMPARE(line.amounts.freeTotal.value(), 0);
    }

    void badLines_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("insured");
        QTest::addColumn<QString>("free");
        QTest::addColumn<int>("outcome");
        QTest::newRow("quantity 2a") << QStringLiteral("2a") << QStringLiteral("100") << QStringLiteral("") << int(PricedLine::Outcome::QuantityNotNumber);
        QTest::newRow("a specialty text as quantity") << u"عمومي"_s << QStringLiteral("100") << QStringLiteral("") << int(PricedLine::Outcome::QuantityNotNumber);
        QTest::newRow("empty quantity") << QStringLiteral("") << QStringLiteral("100") << QStringLiteral("") << int(PricedLine::Outcome::QuantityNotNumber);
        QTest::newRow("insured price") << QStringLiteral("1") << QStringLiteral("1x") << QStringLiteral("") << int(PricedLine::Outcome::PriceNotNumber);
        QTest::newRow("free price") << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("9.5") << int(PricedLine::Outcome::PriceNotNumber);
        QTest::newRow("product beyond 64 bits") << QStringLiteral("1000000000") << QStringLiteral("900000000000000") << QString()
                                                << int(PricedLine::Outcome::TooLarge);
    }
    void badLines()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, insured);
        QFETCH(QString, free);
        QFETCH(int, outcome);
        QCOMPARE(int(priceLine(quantity, insured, free, 5).outcome), outcome);
    }

    void coefficientOfThePlan_data() { test::addEngineRows(); }
    void coefficientOfThePlan()
    {
        DbFixture fixture(test::engineFromData());
        addPlans();
        QCOMPARE(coefficientText(10), QStringLiteral("1"));
        QCOMPARE(coefficientText(7), QStringLiteral("0.7"));
        QCOMPARE(coefficientText(0), QStringLiteral("0"));
        PlanCoefficient c = coefficientFromPlan(Plan90, FullShare);
        QCOMPARE(c.outcome, PlanCoefficient::Outcome::Set);
        QCOMPARE(c.tenths, 9);
        // A second patient on the plan of 70 gets 0.7, not the first patient's 0.9.
        QCOMPARE(coefficientFromPlan(Plan70, c.tenths).tenths, 7);
        c = coefficientFromPlan(Plan65, 7);
        QCOMPARE(c.outcome, PlanCoefficient::Outcome::Kept);
        QCOMPARE(c.tenths, 7);
        c = coefficientFromPlan(QStringLiteral(u"بي نام"), 7);
        QCOMPARE(c.outcome, PlanCoefficient::Outcome::UnknownPlan);
        QCOMPARE(c.tenths, 7);
    }

    void totals_data()
    {
        QTest::addColumn<qint64>("insured");
        QTest::addColumn<qint64>("insurer");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<qint64>("payable");
        QTest::newRow("free above insured") << qint64(800) << qint64(560) << qint64(1000) << qint64(200) << qint64(440);
        QTest::newRow("free below insured") << qint64(800) << qint64(560) << qint64(700) << qint64(0) << qint64(240);
        QTest::newRow("free lines only") << qint64(0) << qint64(0) << qint64(900) << qint64(900) << qint64(900);
    }
    void totals()
    {
        QFETCH(qint64, insured);
        QFETCH(qint64, insurer);
        QFETCH(qint64, free);
        const Totals t = completedTotals(Rials(insured), Rials(insurer), Rials(insured - insurer), Rials(free));
        QTEST(t.difference.value(), "difference");
        QTEST(t.payable.value(), "payable");
    }

    void workingLinesOfAnOperator_data() { test::addEngineRows(); }
    void workingLinesOfAnOperator()
    {
        DbFixture fixture(test::engineFromData());
        QVERIFY(!workingTotals(Operator));
        addLineOrFail(QStringLiteral("2"), QStringLiteral("400"), QStringLiteral("500"), 7);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("900"), 10, true);
        addLineOrFail(QStringLiteral("1"), QStringLiteral("5"), QString(), 10, false, OtherOperator);
        std::optional<Totals> t = workingTotals(Operator);
        QVERIFY(t);
        // Insured sums over the insured line only; the free total over both.
        QCOMPARE(t->insured.value(), 800);
        QCOMPARE(t->insurerShare.value(), 560);
        QCOMPARE(t->insuredShare.value(), 240);
        QCOMPARE(t->free.value(), 1900);
        QCOMPARE(t->difference.value(), 1100);
        QCOMPARE(t->payable.value(), 1340);
        const QList<QSqlRecord> lines = workingLines(Operator);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value("a9").toString(), service_texts::InsuredLine);
        QCOMPARE(lines[1].value("a9").toString(), service_texts::FreeLine);
        QCOMPARE(lines[0].value("b2").toLongLong(), 500);
        QCOMPARE(lines[0].value("b1").toLongLong(), 1000);
        QCOMPARE(lines[0].value("GROHKAREI").toString(), Dentist);
        QCOMPARE(lines[0].value("NOEFRO").toString(), Plan90);
        QCOMPARE(lines[0].value("COD2").toString(), QStringLiteral("12"));

        // Deleting one of two recomputes from the rest; deleting the last leaves no totals.
        deleteWorkingLine(Operator, lines[0].value("PRIMAR").toLongLong());
        t = workingTotals(Operator);
        QCOMPARE(t->insured.value(), 0);
        QCOMPARE(t->free.value(), 900);
        QCOMPARE(t->payable.value(), 900);
        deleteWorkingLine(Operator, lines[1].value("PRIMAR").toLongLong());
        QVERIFY(!workingTotals(Operator));
        QCOMPARE(workingLines(OtherOperator).size(), 1);

        QCOMPARE(addLine(entry(), QStringLiteral("2a"), QStringLiteral("1"), {}, 10), LineAdded::QuantityNotNumber);
        QVERIFY(workingLines(Operator).isEmpty());
        discardWorkingLines(OtherOperator);
        QVERIFY(workingLines(OtherOperator).isEmpty());
    }

    void totalsThatWouldOverflowAddNothing_data() { test::addEngineRows(); }
    void totalsThatWouldOverflowAddNothing()
    {
        DbFixture fixture(test::engineFromData());
        // Each line fits 64 bits (10,000 x 900,000,000,000,000); their sum does not.
        addLineOrFail(QStringLiteral("10000"), QStringLiteral("900000000000000"), QString(), 10);
        QCOMPARE(addLine(entry(), QStringLiteral("10000"), QStringLiteral("900000000000000"), {}, 10),
                 LineAdded::TooLarge);
        QCOMPARE(workingLines(Operator).size(), 1);
    }
};

TARVAN_TEST(ServiceLinesTest)

} // namespace service_lines_test
} // namespace

#include "service_lines_test.moc"
