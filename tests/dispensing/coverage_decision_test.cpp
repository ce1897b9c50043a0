// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "insurers/midwife_formulary.h"

#include "test_registry.h"

#include <QSet>
#include <QTest>

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;

namespace {

const QString Insured = QStringLiteral("-");
const QString ArmedForces = ArmedForcesPlans.at(0);
const QString ArmedDuty = ArmedForcesPlans.at(2);
const QString GovernmentStaff = PriceListPlans.at(0);
const QString Iranians = PriceListPlans.at(10);
const QString Otc = UninsuredSaleTypes.at(0);

CoverageInput base(const QString &saleType)
{
    CoverageInput in;
    in.item.key = QStringLiteral("12");
    in.item.name = QStringLiteral("AMOXI");
    in.item.genericCode = QStringLiteral("01292");
    in.item.condition = Insured;
    in.item.group = GroupDrug;
    in.item.salePrice = Rials(1000);
    in.item.secondPrice = Rials(1000);
    in.saleType = saleType;
    in.plan = PlanRow{Quantity::fromUnits(70), Quantity::fromUnits(30), QStringLiteral("X")};
    return in;
}

} // namespace

Q_DECLARE_METATYPE(tarvan::dispensing::CoverageInput)

class CoverageDecisionTest : public QObject
{
    Q_OBJECT

private slots:
    void midwifeListsHoldTheirCounts()
    {
        QCOMPARE(midwifeListCodes(MidwifeList::A).size(), 149);
        QCOMPARE(midwifeListCodes(MidwifeList::B).size(), 147);
        QCOMPARE(midwifeListCodes(MidwifeList::C).size(), 175);
        QCOMPARE(midwifeListCodes(MidwifeList::D).size(), 138);
        const QStringList all = allMidwifeCodes();
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 181);
        int onAll = 0;
        for (const QString &code : all)
            onAll += onMidwifeList(MidwifeList::A, code) && onMidwifeList(MidwifeList::B, code)
                && onMidwifeList(MidwifeList::C, code) && onMidwifeList(MidwifeList::D, code);
        QCOMPARE(onAll, 115);
    }

    void midwifeMembership_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lists");
        QTest::newRow("01292") << "01292" << "ABCD";
        QTest::newRow("no leading zero") << "1292" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("six digits") << "970095" << "ABCD";
        QTest::newRow("99908") << "99908" << "D";
        QTest::newRow("03590") << "03590" << "A";
        QTest::newRow("52098") << "52098" << "A";
        QTest::newRow("01311") << "01311" << "B";
        QTest::newRow("51866") << "51866" << "B";
        QTest::newRow("04863") << "04863" << "ACD";
        QTest::newRow("04907") << "04907" << "BCD";
    }
    void midwifeMembership()
    {
        QFETCH(QString, code);
        QFETCH(QString, lists);
        QString found;
        const char names[] = "ABCD";
        for (int i = 0; i < 4; ++i)
            if (onMidwifeList(static_cast<MidwifeList>(i), code))
                found += QLatin1Char(names[i]);
        QCOMPARE(found, lists);
    }

    void noCurrentItemChangesNothing()
    {
        CoverageInput in = base(ArmedForces);
        in.item.key.clear();
        in.conditionText = QStringLiteral("kept");
        const CoverageDecision d = decideCoverage(in);
        QVERIFY(!d.itemCurrent);
        QVERIFY(!d.quantityReady);
        QCOMPARE(d.conditionText, QStringLiteral("kept"));
        QVERIFY(d.coverageState.isEmpty());
    }

    // One row per rule of the decision: plan family, contract code, midwife, exception,
    // override letter; the state, the shares and the basis price they leave.
    void decision_data()
    {
        QTest::addColumn<CoverageInput>("input");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("coverage");
        QTest::addColumn<QString>("orgPercent");
        QTest::addColumn<QString>("insuredPercent");
        QTest::addColumn<QString>("basisPrice");
        QTest::addColumn<QString>("conditionText");

        const int ins = int(Coverage::Insured), non = int(Coverage::NonInsured), free = int(Coverage::Free);
        QTest::newRow("plain plan, item condition kept") << base(ArmedDuty) << Insured << ins << "70" << "30" << "" << "";

        CoverageInput c = base(ArmedDuty);
        c.item.condition = QStringLiteral("COND");
        QTest::newRow("condition text charged as insured") << c << "COND" << ins << "70" << "30" << "" << "";

        c = base(ArmedDuty);
        c.item.salePrice = Rials(1000);
        c.item.secondPrice = Rials(1200);
        QTest::newRow("second price higher: basis price") << c << Insured << ins << "70" << "30" << "1200" << "";
        c.item.salePrice = Rials(1200);
        c.item.secondPrice = Rials(1000);
        QTest::newRow("second price lower: no basis price") << c << Insured << ins << "70" << "30" << "" << "";

        c = base(ArmedForces);
        c.item.condition = NonInsured;
        c.contractCode = QStringLiteral("1818");
        QTest::newRow("1818 drug insured") << c << Insured << ins << "70" << "30" << "" << NonInsured;
        c.item.group = QStringLiteral("COSMETIC");
        QTest::newRow("1818 other group unchanged") << c << NonInsured << non << "0" << "0" << "" << NonInsured;

        c = base(ArmedForces);
        c.contractCode = QStringLiteral("1515");
        QTest::newRow("1515 non-insured") << c << NonInsured << non << "0" << "0" << "" << Insured;
        c.overrideLetter = QStringLiteral("B");
        QTest::newRow("1515 with letter B") << c << Insured << ins << "70" << "30" << "" << Insured;
        c.overrideLetter.clear();
        c.exception = CoverageException{Insured, {}, QStringLiteral("TK"), readNumberText(QStringLiteral("80"))};
        QTest::newRow("1515 with exception -") << c << Insured << ins << "80" << "20" << "" << "TK";

        c = base(GovernmentStaff);
        c.priceList = PriceListRow{Rials(0), QStringLiteral("F")};
        QTest::newRow("price list 0") << c << NonInsured << non << "0" << "0" << "0" << NonInsured;
        c.priceEdited = true;
        QTest::newRow("price list 0, price edited") << c << NonInsured << non << "0" << "0" << "1000" << NonInsured;
        c = base(GovernmentStaff);
        QTest::newRow("price list no row") << c << NonInsured << non << "0" << "0" << "" << NonInsured;
        c.priceList = PriceListRow{Rials(900), QStringLiteral("FORMTEXT")};
        QTest::newRow("price list priced") << c << Insured << ins << "70" << "30" << "900" << "FORMTEXT";

        c = base(QStringLiteral("PLAN."));
        c.item.secondPrice = Rials(5000);
        c.priceList = PriceListRow{Rials(900), QStringLiteral("F")};
        QTest::newRow("dot plan like price list, no price check") << c << Insured << ins << "70" << "30" << "900" << "F";
        c = base(Iranians);
        c.item.secondPrice = Rials(5000);
        c.priceList = PriceListRow{Rials(900), QStringLiteral("F")};
        QTest::newRow("universal cover skips the price check") << c << Insured << ins << "70" << "30" << "900" << "F";

        c = base(ArmedForces);
        c.overrideLetter = QStringLiteral("A");
        QTest::newRow("letter A is free") << c << NonInsured << free << "0" << "0" << "" << Insured;
        c.exception = CoverageException{Insured, {}, QStringLiteral("TK"), {}};
        QTest::newRow("letter A beats exception -") << c << NonInsured << free << "0" << "0" << "" << "TK";

        c = base(ArmedForces);
        c.exception = CoverageException{Insured, Rials(777), QStringLiteral("TK"), {}};
        QTest::newRow("exception empty PRODUC") << c << Insured << ins << "100" << "0" << "777" << "TK";
        c.exception->percent = readNumberText(QStringLiteral("150"));
        QTest::newRow("exception PRODUC 150") << c << Insured << ins << "70" << "30" << "777" << "TK";
        c.exception->percent = readNumberText(QStringLiteral("-20"));
        QTest::newRow("exception negative PRODUC") << c << Insured << ins << "70" << "30" << "777" << "TK";
        c.exception->percent = readNumberText(QStringLiteral("70"));
        c.exception->kharej = NonInsured;
        QTest::newRow("exception non-insured") << c << NonInsured << non << "0" << "0" << "777" << "TK";

        c = base(ArmedForces);
        c.typedPercent = readNumberText(QStringLiteral("150"));
        QTest::newRow("typed 150 cleared") << c << Insured << ins << "70" << "30" << "" << Insured;
        c.typedPercent = readNumberText(QStringLiteral("30"));
        QTest::newRow("typed 30") << c << Insured << ins << "30" << "70" << "" << Insured;
        c.typedPercent = readNumberText(QStringLiteral("12/5"));
        QTest::newRow("typed 12/5") << c << Insured << ins << "12.5" << "87.5" << "" << Insured;

        c = base(Otc);
        QTest::newRow("OTC") << c << Insured << non << "0" << "0" << "" << "";

        // Midwife: list B not listed is final; list A still takes the later rules.
        c = base(SaleTypeSocialNormal);
        c.doctorGroup = Midwife;
        c.item.genericCode = QStringLiteral("03590");
        c.overrideLetter = QStringLiteral("B");
        c.contractCode = QStringLiteral("1818");
        c.exception = CoverageException{Insured, {}, QStringLiteral("TK"), {}};
        c.item.supdru = Quantity::fromUnits(0);
        c.item.mindur = Quantity::fromUnits(5);
        QTest::newRow("midwife list B not listed") << c << NonInsured << non << "0" << "0" << "" << "";
        c = base(SaleTypeMidwifeSocial);
        c.doctorGroup = Midwife;
        c.item.genericCode = QStringLiteral("99908");
        QTest::newRow("midwife list A not listed") << c << NonInsured << non << "0" << "0" << "" << "";
        c.contractCode = QStringLiteral("1818");
        QTest::newRow("midwife list A, 1818 drug") << c << Insured << ins << "70" << "30" << "" << "";
        c = base(ArmedForces);
        c.doctorGroup = Midwife;
        c.item.condition = NonInsured;
        c.item.genericCode = QStringLiteral("02069");
        QTest::newRow("midwife list C listed") << c << Insured << ins << "70" << "30" << "" << NonInsured;
    }
    void decision()
    {
        QFETCH(CoverageInput, input);
        const CoverageDecision d = decideCoverage(input);
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        QTEST(d.coverageState, "state");
        QTEST(int(d.coverage), "coverage");
        QTEST(numberText(d.organisationPercent), "orgPercent");
        QTEST(numberText(d.insuredPercent), "insuredPercent");
        QTEST(amountText(d.insurerBasisPrice), "basisPrice");
        QTEST(d.conditionText, "conditionText");
    }

    void midwifeFinalTouchesNoWarningOrLetter()
    {
        CoverageInput c = base(SaleTypeSocialNormal);
        c.doctorGroup = Midwife;
        c.item.genericCode = QStringLiteral("03590");
        c.overrideLetter = QStringLiteral("A");
        c.item.supdru = Quantity::fromUnits(0);
        c.item.mindur = Quantity::fromUnits(5);
        const CoverageDecision d = decideCoverage(c);
        QVERIFY(!d.showRequestGoods);
        QVERIFY(!d.quantityReady);
        QCOMPARE(d.overrideLetter, QStringLiteral("A"));
        QCOMPARE(d.coverage, Coverage::NonInsured);
    }

    void exceptionConsumesLetterAndWarnsStock()
    {
        CoverageInput c = base(ArmedForces);
        c.overrideLetter = QStringLiteral("A");
        c.exception = CoverageException{Insured, {}, {}, {}};
        c.item.supdru = Quantity(); // an empty counter counts as 0
        c.item.mindur = Quantity::fromUnits(1);
        c.item.stodru = Quantity::fromUnits(5);
        c.item.mintot = Quantity::fromUnits(2);
        const CoverageDecision d = decideCoverage(c);
        QVERIFY(d.overrideLetter.isEmpty());
        QVERIFY(d.showRequestGoods);
        QVERIFY(!d.showPurchaseOrder);
        QVERIFY(d.quantityReady);
    }

    void percentNotANumberStops()
    {
        CoverageInput c = base(ArmedForces);
        c.typedPercent = readNumberText(QStringLiteral("abc"));
        const CoverageDecision d = decideCoverage(c);
        QCOMPARE(d.error, QStringLiteral(u"«abc» در «درصد» عدد نيست؛ آن را درست کنيد."));
        QCOMPARE(numberText(d.organisationPercent), QStringLiteral("70"));

        // An exception row's percent is stored as text: one that is no number stops the
        // decision too, rather than counting as the 100 of an empty one.
        c = base(ArmedForces);
        c.exception = CoverageException{Insured, {}, QStringLiteral("TK"), readNumberText(QStringLiteral("8O"))};
        const CoverageDecision e = decideCoverage(c);
        QCOMPARE(e.error, notAFloatMessage(box_captions::ExceptionPercent, QStringLiteral("8O")));
        QCOMPARE(numberText(e.organisationPercent), QStringLiteral("70"));
        QCOMPARE(numberText(e.insuredPercent), QStringLiteral("30"));
    }

    // The boxes' texts become amounts and counters once, where they enter the logic.
    void boxReaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("counterHundredths");
        QTest::newRow("whole") << "12000" << true << 12000LL << 1200000LL;
        QTest::newRow("Persian digits") << QStringLiteral(u"۱۲۰") << true << 120LL << 12000LL;
        QTest::newRow("slash as decimal point") << "2/5" << true << 2LL << 250LL;
        QTest::newRow("half rial to even, down") << "1000.5" << true << 1000LL << 100050LL;
        QTest::newRow("half rial to even, up") << "1001.5" << true << 1002LL << 100150LL;
        QTest::newRow("negative") << "-3" << true << -3LL << -300LL;
        QTest::newRow("empty") << "" << false << 0LL << 0LL;
        QTest::newRow("no number") << "12a" << false << 0LL << 0LL;
        QTest::newRow("three decimals") << "1.234" << false << 0LL << 0LL;
    }
    void boxReaders()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(qint64, amount);
        QFETCH(qint64, counterHundredths);
        const std::optional<Rials> a = parseAmount(text);
        QCOMPARE(a.has_value(), read);
        if (a)
            QCOMPARE(*a, Rials(amount));
        // A counter that does not read counts as 0, so that it warns of nothing.
        QCOMPARE(readCounter(text).hundredths(), counterHundredths);
        QCOMPARE(amountText(a), read ? QString::number(amount) : QString());
    }

    // Enter in the quantity box: which question or button follows.
    void enterRouting_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("conditionText");
        QTest::addColumn<QString>("noPrice");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("prompt");
        const QString specialistOnly = SpecialistTexts.at(3);
        QTest::newRow("GP, specialist item: free") << GeneralPractitioner << specialistOnly << "" << "" << ArmedForces << int(EnterAction::ChargeFree) << "";
        QTest::newRow("specialist: register") << Specialist << specialistOnly << "" << "" << ArmedForces << int(EnterAction::RegisterNow) << "";
        QTest::newRow("midwife: ask") << Midwife << specialistOnly << "" << "" << ArmedForces << int(EnterAction::AskInsuredOrFree) << specialistOnly;
        QTest::newRow("OTC: no question") << Midwife << specialistOnly << "" << "" << Otc << int(EnterAction::FocusRegister) << "";
        QTest::newRow("plain condition text") << Midwife << Insured << PlainConditionTexts.at(1) << "" << ArmedForces << int(EnterAction::FocusRegister) << "";
        QTest::newRow("condition text asks") << Midwife << Insured << "COND" << "" << ArmedForces << int(EnterAction::AskInsuredOrFree) << "COND";
        QTest::newRow("no-price flag asks") << Midwife << Insured << "COND" << "1" << ArmedForces << int(EnterAction::AskInsuredOrFree) << "COND";
        QTest::newRow("no-price, specialist text, specialist") << Specialist << Insured << specialistOnly << "1" << ArmedForces << int(EnterAction::RegisterNow) << "";
    }
    void enterRouting()
    {
        QFETCH(QString, group);
        QFETCH(QString, condition);
        QFETCH(QString, conditionText);
        QFETCH(QString, noPrice);
        QFETCH(QString, saleType);
        QuantityEnterInput in;
        in.quantity = QStringLiteral("2");
        in.priceBox = QStringLiteral("100");
        in.itemName = QStringLiteral("AMOXI");
        in.itemCondition = condition;
        in.conditionText = conditionText;
        in.noPriceFlag = noPrice;
        in.doctorGroup = group;
        in.saleType = saleType;
        const QuantityEnterResult r = routeQuantityEnter(in);
        QTEST(int(r.action), "action");
        QTEST(r.promptText, "prompt");
    }

    void enterPlaceholderAndMarkers()
    {
        QuantityEnterInput in;
        in.quantity = QStringLiteral("2");
        in.priceBox = QStringLiteral("0");
        in.itemName = QStringLiteral("AMOXI");
        in.itemCondition = SpecialistTexts.at(0);
        in.doctorGroup = GeneralPractitioner;
        in.saleType = ArmedForces;
        in.freeMarkers[0] = QStringLiteral("1");
        QuantityEnterResult r = routeQuantityEnter(in);
        QCOMPARE(r.priceBox, QStringLiteral("1"));
        QCOMPARE(r.freeMarkers[1], QStringLiteral("1"));
        QVERIFY(r.freeMarkers[2].isEmpty());
        in.familyName = Waste;
        QCOMPARE(routeQuantityEnter(in).priceBox, QStringLiteral("0"));
        in.quantity.clear();
        QCOMPARE(routeQuantityEnter(in).action, EnterAction::Nothing);
        in.quantity = QStringLiteral("1");
        in.itemCondition = Insured;
        in.sixDigitCode = QStringLiteral("7");
        QCOMPARE(routeQuantityEnter(in).action, EnterAction::PressInsured);
        QVERIFY(needsNoPricePrompt(QStringLiteral("X"), QString()));
        QVERIFY(!needsNoPricePrompt(QString(), QStringLiteral("0")));
    }

    void prescribingCap()
    {
        CapCheckInput in;
        in.saleType = SaleTypeSocialNormal;
        in.quantity = QStringLiteral("3");
        in.masraf = QStringLiteral("2");
        auto cap = checkPrescribingCap(in);
        QVERIFY(cap);
        QCOMPARE(cap->requested, Quantity::fromUnits(3));
        QCOMPARE(cap->cap, Quantity::fromUnits(2));
        in.quantity = QStringLiteral("2.5");
        QVERIFY(checkPrescribingCap(in)); // decimals are checked, not refused
        in.quantity = QStringLiteral("2");
        QVERIFY(!checkPrescribingCap(in));
        in.saleType = ArmedForces;
        in.quantity = QStringLiteral("3");
        in.sto3 = QStringLiteral("5");
        QVERIFY(!checkPrescribingCap(in)); // the armed forces use STO3
        in.sto3 = QString();
        QVERIFY(!checkPrescribingCap(in)); // cap 0: no check
        in.saleType = Otc;
        in.masraf = QStringLiteral("1");
        QVERIFY(!checkPrescribingCap(in));
    }
};

TARVAN_TEST(CoverageDecisionTest)
#include "coverage_decision_test.moc"
