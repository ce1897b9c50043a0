// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "dispensing/line_amounts.h"

#include "test_registry.h"

#include <QTest>

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;

namespace {

LineAmountsInput insured(const QString &saleType, const QString &quantity, const QString &sale, const QString &sale1,
                         const QString &percent)
{
    LineAmountsInput in;
    in.saleType = saleType;
    in.quantity = parseTypedQuantity(quantity);
    in.coverageState = QStringLiteral("-");
    in.unitPrice = parseAmount(sale);
    in.secondPrice = parseAmount(sale);
    in.salePrice = parseAmount(sale1);
    in.organisationPercent = parseTypedQuantity(percent);
    return in;
}

} // namespace

Q_DECLARE_METATYPE(tarvan::dispensing::LineAmountsInput)

class LineAmountsTest : public QObject
{
    Q_OBJECT

private slots:
    void amounts_data()
    {
        QTest::addColumn<LineAmountsInput>("input");
        QTest::addColumn<qint64>("lineTotal");
        QTest::addColumn<qint64>("unitPrice");
        QTest::addColumn<qint64>("basis");
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<qint64>("organisation");
        QTest::addColumn<qint64>("insured");

        const QString armed = ArmedForcesPlans.at(0);
        QTest::newRow("armed forces, second price higher")
            << insured(armed, "3", "12000", "10000", "90") << 30000LL << 10000LL << 30000LL << 6000LL << 27000LL << 3000LL;
        LineAmountsInput star = insured(QStringLiteral("PLAN*"), "3", "12000", "10000", "90");
        QTest::newRow("star plan takes the lower price") << star << 30000LL << 10000LL << 30000LL << 6000LL << 27000LL << 3000LL;
        star = insured(QStringLiteral("PLAN*"), "3", "9000", "10000", "90");
        QTest::newRow("star plan, second price lower") << star << 27000LL << 10000LL << 27000LL << 0LL << 24300LL << 2700LL;
        QTest::newRow("ceiling of the share") << insured(armed, "1", "1001", "1001", "85") << 1001LL << 1001LL << 1001LL << 0LL << 851LL << 150LL;
        QTest::newRow("half to even down") << insured(armed, "0.5", "20001", "20001", "0") << 10000LL << 20001LL << 10000LL << 0LL << 0LL << 10000LL;
        QTest::newRow("half to even up") << insured(armed, "0.5", "20003", "20003", "0") << 10002LL << 20003LL << 10002LL << 0LL << 0LL << 10002LL;

        LineAmountsInput basisPrice = insured(armed, "2", "1000", "1000", "50");
        basisPrice.insurerBasisPrice = Rials(1500);
        QTest::newRow("insurer-basis price") << basisPrice << 3000LL << 1500LL << 3000LL << 0LL << 1500LL << 1500LL;

        LineAmountsInput non = insured(armed, "2", "5000", "7000", "90");
        non.coverageState = NonInsured;
        QTest::newRow("non-insured takes the higher price") << non << 14000LL << 7000LL << 0LL << 0LL << 0LL << 0LL;
        LineAmountsInput otc = insured(UninsuredSaleTypes.at(0), "2", "8000", "7000", "90");
        QTest::newRow("OTC as non-insured") << otc << 16000LL << 8000LL << 0LL << 0LL << 0LL << 0LL;

        LineAmountsInput health = insured(HealthServicesPlans.at(0), "2", "20000", "20000", "90");
        health.listPrice = Rials(20000);
        health.listSubsidy = AmountText(Rials(5000));
        health.listPercent = Quantity::fromUnits(90);
        QTest::newRow("health-services list") << health << 40000LL << 20000LL << 40000LL << 0LL << 37000LL << 3000LL;
        // The subsidy part is rounded on its own: 2.5 x 1001 = 2502.5 -> 2502.
        health.quantity = Quantity::fromHundredths(250);
        health.listSubsidy = AmountText(Rials(1001));
        health.listPercent = Quantity();
        QTest::newRow("fractional quantity subsidy rounded") << health << 50000LL << 20000LL << 50000LL << 0LL << 2502LL << 47498LL;

        LineAmountsInput social = insured(SocialSecurityPlans.at(0), "1", "10000", "10000", "90");
        QTest::newRow("social security default 70") << social << 10000LL << 10000LL << 10000LL << 0LL << 7000LL << 3000LL;
        social.typedPercent = Quantity::fromUnits(60);
        social.listPercent = Quantity::fromUnits(60);
        QTest::newRow("social security typed 60") << social << 10000LL << 10000LL << 10000LL << 0LL << 6000LL << 4000LL;

        LineAmountsInput similar = insured(armed, "1", "12000", "10000", "90");
        similar.similarShown = true;
        similar.similarChoice = SimilarDrug;
        QTest::newRow("similar drug") << similar << 10000LL << 10000LL << 10000LL << 0LL << 9000LL << 1000LL;

        LineAmountsInput handOff = insured(HealthServicesPlans.at(0), "2", "30000", "20000", "90");
        handOff.genericCode = QStringLiteral("00077");
        handOff.handOffShown = true;
        handOff.handOffMarker = QStringLiteral("K");
        handOff.handOff = HandOffRow{QStringLiteral("00077"), Quantity::fromUnits(2), Rials(25000), QStringLiteral("0"), {}, {}};
        handOff.healthFigures = InsurerFigures{Rials(45000), Rials(5000), Rials(50000)};
        QTest::newRow("health hand-off figures") << handOff << 50000LL << 20000LL << 50000LL << 10000LL << 45000LL << 5000LL;

        // Social security takes the insurer's figures only for an approved count other than 0.
        LineAmountsInput socialHandOff = insured(SocialSecurityPlans.at(0), "2", "30000", "20000", "90");
        socialHandOff.genericCode = QStringLiteral("00077");
        socialHandOff.handOffShown = true;
        socialHandOff.handOffMarker = QStringLiteral("T");
        socialHandOff.handOff = HandOffRow{QStringLiteral("00077"), Quantity::fromUnits(2), Rials(25000), QStringLiteral("0"), {}, {}};
        socialHandOff.socialFigures = InsurerFigures{Rials(36000), Rials(4000), Rials(40000)};
        QTest::newRow("social hand-off figures") << socialHandOff << 40000LL << 20000LL << 40000LL << 20000LL << 36000LL << 4000LL;
        socialHandOff.handOff->approvedCount = Quantity();
        QTest::newRow("social hand-off, none approved") << socialHandOff << 40000LL << 20000LL << 40000LL << 20000LL << 28000LL << 12000LL;
    }
    void amounts()
    {
        QFETCH(LineAmountsInput, input);
        const LineAmounts a = computeLineAmounts(input);
        QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
        QVERIFY(a.registerEnabled);
        QTEST(a.lineTotal.value(), "lineTotal");
        QTEST(a.unitPrice.value(), "unitPrice");
        QTEST(a.insurerBasisTotal.value(), "basis");
        QTEST(a.priceDifference.value(), "difference");
        QTEST(a.organisationShare.value(), "organisation");
        QTEST(a.insuredShare.value(), "insured");
        QVERIFY(!a.insurerBasisPrice || input.coverageState == NonInsured
                || UninsuredSaleTypes.contains(input.saleType));
    }

    void similarDrugAmount()
    {
        LineAmountsInput in = insured(ArmedForcesPlans.at(0), "1", "12000", "10000", "90");
        in.similarShown = true;
        in.similarChoice = SimilarDrug;
        QCOMPARE(computeLineAmounts(in).similarAmount, Rials(10000));
        in.coverageState = NonInsured;
        const LineAmounts a = computeLineAmounts(in);
        QCOMPARE(a.similarAmount, Rials(0));
        QVERIFY(a.similarChoice.isEmpty());
        QVERIFY(a.nonInsured);
    }

    void emptyListPercentStops()
    {
        LineAmountsInput health = insured(HealthServicesPlans.at(0), "2", "20000", "20000", "90");
        health.listPrice = Rials(20000);
        const LineAmounts a = computeLineAmounts(health);
        QCOMPARE(a.error, QStringLiteral(u"«درصد فهرست خدمات درماني» خالي است؛ در آن عدد بنويسيد."));
        QVERIFY(!a.registerEnabled);
    }

    // A percent or subsidy stored as text that is no number stops the line, named, only
    // where the rule reads it.
    void unreadableTextStopsWhereRead()
    {
        LineAmountsInput health = insured(HealthServicesPlans.at(0), "2", "20000", "20000", "90");
        health.listPrice = Rials(20000);
        health.listPercent = Quantity::fromUnits(90);
        health.listSubsidy = readAmountText(QStringLiteral("abc"));
        LineAmounts a = computeLineAmounts(health);
        QCOMPARE(a.error, notAFloatMessage(box_captions::ListSubsidy, QStringLiteral("abc")));
        QVERIFY(!a.registerEnabled);
        QCOMPARE(shownText(a.listSubsidy), QStringLiteral("abc"));

        LineAmountsInput social = insured(SocialSecurityPlans.at(0), "1", "10000", "10000", "90");
        social.listSubsidy = health.listSubsidy;
        a = computeLineAmounts(social);
        QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
        QCOMPARE(a.organisationShare, Rials(7000));
        social.socialPercent = readNumberText(QStringLiteral("7o"));
        QCOMPARE(computeLineAmounts(social).error, notAFloatMessage(box_captions::ExceptionPercent, QStringLiteral("7o")));
    }

    void socialSecurityClearsTypedPercent()
    {
        LineAmountsInput social = insured(SocialSecurityPlans.at(1), "1", "10000", "10000", "90");
        social.typedPercent = Quantity::fromUnits(60);
        social.listPercent = Quantity::fromUnits(60);
        social.priceEdited = true;
        const LineAmounts a = computeLineAmounts(social);
        QVERIFY(a.typedPercent.isEmpty());
        QVERIFY(!a.priceEdited);
    }

    void emptyQuantityOnlyMarks()
    {
        LineAmountsInput in;
        in.coverageState = NonInsured;
        const LineAmounts a = computeLineAmounts(in);
        QVERIFY(!a.hasQuantity);
        QVERIFY(a.nonInsured);
        QVERIFY(!a.registerEnabled);
    }
};

TARVAN_TEST(LineAmountsTest)
#include "line_amounts_test.moc"
