// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "health_insurance_check_lines.h"
#include "insurers/health_insurance_checks.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_checks_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("a b");

qint64 addLine(const QVariantMap &values, const QString &op = Operator)
{
    return test::addHealthLine(op, values);
}

QVariant column(qint64 key, const char *name)
{
    return test::healthLineColumn(key, name);
}

IrcProduct product(const QString &irc, qint32 price)
{
    IrcProduct p;
    p.nationalNumber = irc;
    p.basePrice = price;
    return p;
}

// The checks' rules that need no service: the free-sale mark, the
// co-family choice, the paper request, the line check's message column and the totals.
class HealthInsuranceChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void freeSaleMark_data()
    {
        QTest::addColumn<QString>("a12");
        QTest::addColumn<int>("mark"); // -1: no Boolean
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << 1;
        QTest::newRow("False") << QStringLiteral("False") << 0;
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("-1") << QStringLiteral("-1") << 1;
        QTest::newRow("2.5") << QStringLiteral("2.5") << 1;
        QTest::newRow("yes") << QStringLiteral("yes") << -1;
    }
    void freeSaleMark()
    {
        QFETCH(QString, a12);
        QFETCH(int, mark);
        const std::optional<bool> read = insurers::freeSaleMark(a12);
        QCOMPARE(read.has_value(), mark >= 0);
        if (read)
            QCOMPARE(int(*read), mark);
    }

    void cofamilyChoice()
    {
        QCOMPARE(cheapestCofamilyIrc({product(QStringLiteral("A"), 0), product(QStringLiteral("B"), 500),
                                      product(QStringLiteral("C"), 500), product(QStringLiteral("D"), 700)}),
                 QStringLiteral("B"));
        QCOMPARE(cheapestCofamilyIrc({product(QStringLiteral("A"), 0), product(QStringLiteral("B"), 0)}),
                 QStringLiteral("0"));
        QCOMPARE(cheapestCofamilyIrc({}), QStringLiteral("0"));

        // Ten characters or more are checked as they are, a leading "-" or not.
        QCOMPARE(cofamilyLookupCode(QStringLiteral("-123456789")), std::nullopt);
        QCOMPARE(cofamilyLookupCode(QStringLiteral("6260012345678")), std::nullopt);
        QCOMPARE(cofamilyLookupCode(QStringLiteral("-1234567")), QStringLiteral("1234567"));
        QCOMPARE(cofamilyLookupCode(QStringLiteral("-12345678")), QStringLiteral("1234567"));
        QCOMPARE(cofamilyLookupCode(QStringLiteral(" 20481")), QStringLiteral("20481"));
    }

    void paperRequestOfEachLine()
    {
        DbFixture fixture;
        addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("a1"), QStringLiteral("S")},
                 {QStringLiteral("TEDADROZE"), 0}, {QStringLiteral("a10"), QStringLiteral("K1")},
                 {QStringLiteral("NAMBER"), 2}, {QStringLiteral("SALEINTERNET"), 2}});
        addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("a1"), QStringLiteral("T")},
                 {QStringLiteral("a3"), QStringLiteral("5 mg")}, {QStringLiteral("TEDADROZE"), QStringLiteral("x")},
                 {QStringLiteral("b5"), QStringLiteral("BID Twice a day")}, {QStringLiteral("a10"), QStringLiteral("K2")}});
        addLine({{QStringLiteral("RADEF"), 3}, {QStringLiteral("a1"), QStringLiteral("S")},
                 {QStringLiteral("a3"), QStringLiteral("5 ml")}, {QStringLiteral("TEDADROZE"), 2},
                 {QStringLiteral("a12"), QStringLiteral("yes")}});
        const QList<CheckLine> lines = readCheckLines(Operator);
        QCOMPARE(lines.size(), 3);

        const TSubInfoWrapper first = paperCheckRequest(lines, 0).record;
        QCOMPARE(first.amountPerDose, QStringLiteral("2.5 ml"));
        QCOMPARE(first.consumption, QStringLiteral("As directed"));
        QCOMPARE(first.numberOfPeriod, 1.0);
        QCOMPARE(first.checkCodes, QStringList{QString()});
        QCOMPARE(first.lineCount, 3);
        QCOMPARE(first.numberOfDelivery, 2);

        const TSubInfoWrapper second = paperCheckRequest(lines, 1).record;
        QCOMPARE(second.amountPerDose, QString());
        QCOMPARE(second.consumption, QStringLiteral("BID Twice a day"));
        QCOMPARE(second.numberOfPeriod, 1.0);
        QCOMPARE(second.checkCodes, (QStringList{QString(), QStringLiteral("K1")}));

        // A mark that is no Boolean refuses the check before any call.
        const auto third = paperCheckRequest(lines, 2);
        QVERIFY(third.refused());
        QVERIFY(third.refusal.contains(QStringLiteral("yes")));
    }

    void lineCheckKeepsTheNewestMessages_data() { test::addEngineRows(); }
    void lineCheckKeepsTheNewestMessages()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = addLine({{QStringLiteral("SALEINTERNET"), 3}, {QStringLiteral("SALE"), 700}});
        TCheckSubscriptionDeliverResult answer;
        answer.maxCoveredCount = 2;
        answer.priceInfo.calculated.total = 1000;
        answer.priceInfo.calculated.insuredAmount = 300;
        answer.priceInfo.calculated.totalSubsidy = 40;
        answer.priceInfo.tariffInfo.unitSubsidy = 20;
        answer.priceInfo.tariffInfo.basePrice = 500;
        for (int i = 1; i <= 20; ++i) {
            answer.messages = {QStringLiteral("message %1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(20, u'.')};
            writeDeliverCheck(Operator, *readCheckLine(Operator, key), answer, false);
        }
        const QString name3 = column(key, "NAME3").toString();
        QCOMPARE(name3.size(), 500);
        QVERIFY(name3.endsWith(QStringLiteral(" message 20 ") + QString(20, u'.')));
        QCOMPARE(column(key, "a9").toDouble(), 700.0);
        QCOMPARE(column(key, "TEDADJAM").toInt(), 500);
        QCOMPARE(column(key, "b4").toInt(), 40);
        QCOMPARE(column(key, "b2").toInt(), 20);
        QCOMPARE(column(key, "SALEINTERNET").toDouble(), 2.0);

        // A line the insurer does not cover keeps its own count and price.
        writeDeliverCheck(Operator, *readCheckLine(Operator, key), answer, true);
        QCOMPARE(column(key, "a7").toDouble(), 2.0);
        QCOMPARE(column(key, "SALE1").toInt(), 700);
        QCOMPARE(column(key, "CONTOROL1").toDouble(), 1400.0);
    }

    void totals_data() { test::addEngineRows(); }
    void totals()
    {
        struct Case {
            const char *name;
            QList<QVariantList> lines; // SALE, SALE1, a7, CONTOROL1, CONTOROL2, a9
            QList<int> prices;         // SALE after the totals
            QStringList shown;         // three sums and the difference
        };
        const QList<Case> cases{
            {"below SALE1 raised, SALE1 0 and a7 0 left out",
             {{900, 1000, 2, 2000, 600, 1400}, {1200, 1000, 1, 1200, 300, 900}, {500, 0, 3, 9999, 9999, 9999},
              {100, 800, 0, 7777, 7777, 7777}},
             {1000, 1200, 500, 800},
             {QStringLiteral("3200"), QStringLiteral("900"), QStringLiteral("2300"), QStringLiteral("2300")}},
            {"sums with fractions shown in whole rials",
             {{0, 1000, 1, 1000.4, 300.6, 699.8}},
             {1000},
             {QStringLiteral("1000"), QStringLiteral("301"), QStringLiteral("700"), QStringLiteral("699")}},
            {"nothing priced shows 0",
             {{500, 0, 3, 100, 50, 50}},
             {500},
             {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}},
        };
        for (const Case &c : cases) {
            DbFixture fixture(test::engineFromData());
            QList<qint64> keys;
            int radef = 0;
            for (const QVariantList &l : c.lines)
                keys << addLine({{QStringLiteral("RADEF"), ++radef}, {QStringLiteral("SALE"), l.at(0)},
                                 {QStringLiteral("SALE1"), l.at(1)}, {QStringLiteral("a7"), l.at(2)},
                                 {QStringLiteral("CONTOROL1"), l.at(3)}, {QStringLiteral("CONTOROL2"), l.at(4)},
                                 {QStringLiteral("a9"), l.at(5)}});
            // Another operator's lines count nowhere.
            addLine({{QStringLiteral("SALE"), 1}, {QStringLiteral("SALE1"), 5000}, {QStringLiteral("a7"), 1},
                     {QStringLiteral("CONTOROL1"), 5000}},
                    QStringLiteral("a bc"));
            const HealthTotals t = recomputeTotals(Operator);
            const QStringList shown{t.total.toString(), t.insured.toString(), t.organisation.toString(),
                                    t.difference.toString()};
            QVERIFY2(shown == c.shown, c.name);
            for (int i = 0; i < keys.size(); ++i)
                QVERIFY2(column(keys.at(i), "SALE").toInt() == c.prices.at(i), c.name);
        }
    }

    void secondPassPicksChangedCounts()
    {
        DbFixture fixture;
        addLine({{QStringLiteral("RADEF"), 1}, {QStringLiteral("NAMBER"), 10}, {QStringLiteral("SALEINTERNET"), 10}});
        const qint64 fewer = addLine({{QStringLiteral("RADEF"), 2}, {QStringLiteral("NAMBER"), 10},
                                      {QStringLiteral("SALEINTERNET"), 4}});
        addLine({{QStringLiteral("RADEF"), 3}, {QStringLiteral("NAMBER"), 10}, {QStringLiteral("SALEINTERNET"), 0}});
        addLine({{QStringLiteral("RADEF"), 4}, {QStringLiteral("NAMBER"), 2}, {QStringLiteral("SALEINTERNET"), 2.5}});
        const QList<qint64> keys = secondPassKeys(Operator);
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.first(), fewer);
    }
};

TARVAN_TEST(HealthInsuranceChecksTest)

} // namespace health_insurance_checks_test
} // namespace

#include "health_insurance_checks_test.moc"
