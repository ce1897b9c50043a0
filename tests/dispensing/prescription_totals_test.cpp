// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_totals.h"

#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_totals_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Drug = QStringLiteral(u"دارو");
const QString Cosmetic = QStringLiteral("COSMETIC");
const QString Otc = QStringLiteral("OTC");
const QString FullReturn = QStringLiteral(u"مرجوعي100");
const QString FreeSale = QStringLiteral(u"نسخه آزاد");
const QString Insured = QStringLiteral(u"بيمه شده");
const QString Organisation = QStringLiteral(u"سازمان");
const QString Shared = QStringLiteral(u"مشترک");
const QString Normal = QStringLiteral(u"عادي");
const QString DayAndNight = QStringLiteral(u"شبانه روزي");
const QString SomePlan = QStringLiteral("PLAN-A");

TotalsLine line(qint64 total, qint64 organisation = 0, qint64 insured = 0, qint64 difference = 0, qint64 free = 0,
                const QString &group = Drug, const QString &compound = QStringLiteral("-"))
{
    static int number = 0;
    TotalsLine l;
    l.lineNumber = ++number;
    l.lineTotal = Rials(total);
    l.organisationShare = Rials(organisation);
    l.insuredShare = Rials(insured);
    l.priceDifference = Rials(difference);
    l.freePart = Rials(free);
    l.goodsGroup = group;
    l.compound = compound;
    return l;
}

QList<TotalsLine> drugLines(int count, qint64 each = 1000)
{
    QList<TotalsLine> lines;
    for (int i = 0; i < count; ++i)
        lines << line(each);
    return lines;
}

// Day and night bands with fixed fees; mode 2 (by amount, no floor, no OTC factor).
FeeSettings bandSettings()
{
    FeeSettings f;
    f.meghda = feeAmountOf(QStringLiteral("100000"));
    f.kamtar = feeAmountOf(QStringLiteral("5000"));
    f.beshta = feeAmountOf(QStringLiteral("30000"));
    f.dr1 = feeAmountOf(QStringLiteral("500000"));
    f.meghd1 = feeAmountOf(QStringLiteral("100000"));
    f.kamta1 = feeAmountOf(QStringLiteral("7000"));
    f.besht1 = feeAmountOf(QStringLiteral("40000"));
    f.dr2 = feeAmountOf(QStringLiteral("500000"));
    f.haght = feeAmountOf(QStringLiteral("15000"));
    f.cahgfn = QStringLiteral("0");
    f.cafotc = QStringLiteral("0.15");
    f.otc = feeAmountOf(QStringLiteral("10000"));
    f.kamtarKhas = feeAmountOf(QStringLiteral("2000"));
    f.beshtaKhas = feeAmountOf(QStringLiteral("8000"));
    f.kamtaKhas1 = QStringLiteral("50000");
    f.drgsto = Normal;
    f.b39 = QStringLiteral("2");
    for (int n : {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36})
        f.rowFees.insert(n, feeAmountOf(QString::number(n * 100)));
    return f;
}

// "KEY=value;KEY=value" over the band settings, read as stored values; keys are the column
// names.
FeeSettings settingsWith(const QString &changes)
{
    FeeSettings f = bandSettings();
    const QMap<QString, AmountText *> amounts = {
        {QStringLiteral("MEGHDA"), &f.meghda}, {QStringLiteral("KAMTAR"), &f.kamtar},
        {QStringLiteral("BESHTA"), &f.beshta}, {QStringLiteral("DR1"), &f.dr1},
        {QStringLiteral("1MEGHD"), &f.meghd1}, {QStringLiteral("1KAMTA"), &f.kamta1},
        {QStringLiteral("1BESHT"), &f.besht1}, {QStringLiteral("DR2"), &f.dr2},
        {QStringLiteral("HAGHT"), &f.haght}, {QStringLiteral("OTC"), &f.otc},
        {QStringLiteral("KAMTARKHAS"), &f.kamtarKhas}, {QStringLiteral("BESHTAKHAS"), &f.beshtaKhas},
    };
    const QMap<QString, QString *> texts = {
        {QStringLiteral("CAHGFN"), &f.cahgfn}, {QStringLiteral("CAFOTC"), &f.cafotc},
        {QStringLiteral("B39"), &f.b39}, {QStringLiteral("DRGSTO"), &f.drgsto},
        {QStringLiteral("1KAMTAKHAS"), &f.kamtaKhas1},
    };
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const QString key = change.left(eq);
        if (amounts.contains(key))
            *amounts.value(key) = feeAmountOf(change.mid(eq + 1));
        else
            *texts.value(key) = change.mid(eq + 1);
    }
    return f;
}

TotalsInput inputFor(const QList<TotalsLine> &lines, const FeeSettings &fees, const QString &saleType = SomePlan,
                     const QString &payer = Insured)
{
    TotalsInput in;
    in.lines = lines;
    in.fees = fees;
    in.plan.saleType = saleType;
    in.plan.feePayer = payer;
    in.plan.insuredPercent = 30;
    return in;
}

class PrescriptionTotalsTest : public QObject
{
    Q_OBJECT
private slots:
    void feeByAmount_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("night");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<qint64>("fee");

        QTest::newRow("day, one rial below the lower threshold") << QString() << false << 99999LL << 5000LL;
        QTest::newRow("day, at the lower threshold") << QString() << false << 100000LL << 15000LL;
        QTest::newRow("day, at the upper threshold") << QString() << false << 500000LL << 15000LL;
        QTest::newRow("day, one rial above the upper threshold") << QString() << false << 500001LL << 30000LL;
        QTest::newRow("normal pharmacy on a holiday uses the day set") << QString() << true << 99999LL << 5000LL;
        QTest::newRow("night, below") << QStringLiteral("DRGSTO=%1").arg(DayAndNight) << true << 99999LL << 7000LL;
        QTest::newRow("night, middle 1000 plus 15 percent")
            << QStringLiteral("DRGSTO=%1;HAGHT=1000").arg(DayAndNight) << true << 200000LL << 1150LL;
        QTest::newRow("night, middle 10 gives 12 (1.5 to even)")
            << QStringLiteral("DRGSTO=%1;HAGHT=10").arg(DayAndNight) << true << 200000LL << 12LL;
        QTest::newRow("night, above") << QStringLiteral("DRGSTO=%1").arg(DayAndNight) << true << 500001LL << 40000LL;
        QTest::newRow("day-and-night pharmacy by day") << QStringLiteral("DRGSTO=%1").arg(DayAndNight) << false
                                                        << 500001LL << 30000LL;
        QTest::newRow("percent 100 gives the base") << QStringLiteral("KAMTAR=100") << false << 777LL << 777LL;
        QTest::newRow("101 is a fixed fee") << QStringLiteral("KAMTAR=101") << false << 777LL << 101LL;
        QTest::newRow("5 percent of 50 is 2 (2.5 to even)") << QStringLiteral("KAMTAR=5") << false << 50LL << 2LL;
        QTest::newRow("5 percent of 70 is 4 (3.5 to even)") << QStringLiteral("KAMTAR=5") << false << 70LL << 4LL;
        QTest::newRow("night percent decided by the day value")
            << QStringLiteral("DRGSTO=%1;KAMTAR=5;1KAMTA=10").arg(DayAndNight) << true << 50LL << 5LL;
        QTest::newRow("night fixed when the day value is above 100")
            << QStringLiteral("DRGSTO=%1;KAMTAR=500;1KAMTA=10").arg(DayAndNight) << true << 50LL << 10LL;
        QTest::newRow("two bands by day, at the threshold") << QStringLiteral("DR1=100000") << false << 100000LL
                                                            << 30000LL;
        QTest::newRow("two bands by day, below") << QStringLiteral("DR1=100000") << false << 99999LL << 5000LL;
        QTest::newRow("two bands by night")
            << QStringLiteral("DRGSTO=%1;DR2=100000").arg(DayAndNight) << true << 100000LL << 40000LL;
        QTest::newRow("mode 0: below the no-fee floor") << QStringLiteral("B39=0;CAHGFN=99999.5") << false << 99999LL
                                                         << 0LL;
        QTest::newRow("mode 0: at the floor") << QStringLiteral("B39=0;CAHGFN=99999") << false << 99999LL << 5000LL;
        QTest::newRow("empty mode is mode 0") << QStringLiteral("B39=;CAHGFN=200000") << false << 150000LL << 0LL;
        QTest::newRow("other modes have no floor") << QStringLiteral("CAHGFN=200000") << false << 150000LL
                                                    << 15000LL;
        QTest::newRow("empty upper threshold unread below the lower one") << QStringLiteral("DR1=") << false
                                                                          << 10LL << 5000LL;
    }
    void feeByAmount()
    {
        QFETCH(QString, settings);
        QFETCH(bool, night);
        QFETCH(qint64, base);
        QFETCH(qint64, fee);
        TotalsInput in = inputFor({line(base)}, settingsWith(settings));
        in.nightOrHoliday = night;
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.feeBase, Rials(base));
        QCOMPARE(t.fee, Rials(fee));
        QCOMPARE(t.texts.fee, fee == 0 ? QString() : QString::number(fee));
    }

    void feeByRowCount_data()
    {
        QTest::addColumn<int>("drugRows");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("pharmacy");
        QTest::addColumn<bool>("night");
        QTest::addColumn<qint64>("fee");

        const int exit = int(TotalsCaller::DiscountExit);
        const int reg = int(TotalsCaller::RegisterLine);
        QTest::newRow("1 day") << 1 << SomePlan << exit << Normal << false << 300LL;
        QTest::newRow("2 day") << 2 << SomePlan << exit << Normal << false << 600LL;
        QTest::newRow("4 day uses three or more") << 4 << SomePlan << exit << Normal << false << 900LL;
        QTest::newRow("1 night") << 1 << SomePlan << exit << DayAndNight << true << 1200LL;
        QTest::newRow("2 night") << 2 << SomePlan << exit << DayAndNight << true << 1500LL;
        QTest::newRow("3 night") << 3 << SomePlan << exit << DayAndNight << true << 3300LL;
        QTest::newRow("normal pharmacy at night uses day") << 3 << SomePlan << exit << Normal << true << 900LL;
        QTest::newRow("OTC 1 day") << 1 << Otc << exit << Normal << false << 1800LL;
        QTest::newRow("OTC 2 day") << 2 << Otc << exit << Normal << false << 2100LL;
        QTest::newRow("OTC 3 day") << 3 << Otc << exit << Normal << false << 2400LL;
        QTest::newRow("OTC 1 night") << 1 << Otc << exit << DayAndNight << true << 2700LL;
        QTest::newRow("OTC 2 night") << 2 << Otc << exit << DayAndNight << true << 3000LL;
        QTest::newRow("OTC 3 night") << 3 << Otc << exit << DayAndNight << true << 3600LL;
        QTest::newRow("return sale as OTC on registering") << 1 << FullReturn << reg << Normal << false << 1800LL;
        QTest::newRow("return sale as prescription on leaving the discount")
            << 1 << FullReturn << exit << Normal << false << 300LL;
        QTest::newRow("no drug row keeps the previous fee") << 0 << SomePlan << exit << Normal << false << 4444LL;
    }
    void feeByRowCount()
    {
        QFETCH(int, drugRows);
        QFETCH(QString, saleType);
        QFETCH(int, caller);
        QFETCH(QString, pharmacy);
        QFETCH(bool, night);
        QFETCH(qint64, fee);
        QList<TotalsLine> lines = drugLines(drugRows);
        lines << line(5000, 0, 0, 0, 0, Cosmetic); // other groups count in neither rule
        TotalsInput in = inputFor(lines, settingsWith(QStringLiteral("B39=1;DRGSTO=") + pharmacy), saleType);
        in.caller = TotalsCaller(caller);
        in.nightOrHoliday = night;
        in.previousFee = Rials(4444);
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.feeMode, 1);
        QCOMPARE(t.texts.feeMode, QStringLiteral("1"));
        QCOMPARE(t.feeBase, Rials(drugRows * 1000));
        QCOMPARE(t.fee, Rials(fee));
    }

    void otcFactorAndCap_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("capLifted");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<qint64>("base");

        const int exit = int(TotalsCaller::DiscountExit);
        // Lines: drug 40000, compound drug 20000; base 60000, or 40000 without the compound.
        QTest::newRow("factor below the cap") << Otc << exit << QStringLiteral("B39=0;CAFOTC=0.2") << false << 8000LL
                                              << 40000LL;
        QTest::newRow("capped") << Otc << exit << QStringLiteral("B39=0;CAFOTC=0.5") << false << 10000LL << 40000LL;
        QTest::newRow("cap lifted") << Otc << exit << QStringLiteral("B39=0;CAFOTC=0.5") << true << 20000LL
                                    << 40000LL;
        QTest::newRow("slash as separator, half to even")
            << Otc << exit << QStringLiteral("B39=0;CAFOTC=0/0000625") << false << 2LL << 40000LL;
        QTest::newRow("return sale: compound rows counted, capped")
            << FullReturn << exit << QStringLiteral("B39=0;CAFOTC=0.2") << false << 10000LL << 60000LL;
        QTest::newRow("floor does not apply to OTC")
            << Otc << exit << QStringLiteral("B39=0;CAFOTC=0.2;CAHGFN=900000") << false << 8000LL << 40000LL;
        QTest::newRow("row-amounts editor: no factor, compound rows counted")
            << Otc << int(TotalsCaller::RowAmountsEdited) << QStringLiteral("B39=0;CAFOTC=0.2") << false << 5000LL
            << 60000LL;
        QTest::newRow("mode 2: band fee") << Otc << exit << QStringLiteral("CAFOTC=0.2") << false << 5000LL << 40000LL;
    }
    void otcFactorAndCap()
    {
        QFETCH(QString, saleType);
        QFETCH(int, caller);
        QFETCH(QString, settings);
        QFETCH(bool, capLifted);
        QFETCH(qint64, fee);
        QFETCH(qint64, base);
        TotalsInput in = inputFor({line(40000), line(20000, 0, 0, 0, 0, Drug, QStringLiteral("*"))},
                                  settingsWith(settings), saleType);
        in.caller = TotalsCaller(caller);
        in.otcCapLifted = capLifted;
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.feeBase, Rials(base));
        QCOMPARE(t.fee, Rials(fee));
        QCOMPARE(t.grandTotal, Rials(60000 + fee));
        QCOMPARE(t.payable, std::optional<Rials>(60000 + fee)); // uninsured: the grand total
    }

    // Goods 900, organisation 600, insured 300, difference 20, fee 50 (one drug row, mode 1).
    void payerRules_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("payer");
        QTest::addColumn<int>("caller");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<qint64>("goods");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<qint64>("grand");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QString>("insuredFeePart");
        QTest::addColumn<QString>("payable");

        const int exit = int(TotalsCaller::DiscountExit);
        const int reg = int(TotalsCaller::RegisterLine);
        const QString keep = QStringLiteral("keep");
        QTest::newRow("insured pays") << SomePlan << Insured << exit << 0LL << 0LL << 900LL << 50LL << 970LL
                                      << QString() << keep << QStringLiteral("370");
        QTest::newRow("organisation pays: own fee shown, none paid")
            << SomePlan << Organisation << exit << 0LL << 0LL << 900LL << 2000LL << 970LL << QString() << keep
            << QStringLiteral("320");
        QTest::newRow("organisation pays: registering in mode 1 keeps the fee")
            << SomePlan << Organisation << reg << 0LL << 0LL << 900LL << 50LL << 970LL << QString() << keep
            << QStringLiteral("320");
        QTest::newRow("shared 30 percent") << SomePlan << Shared << exit << 0LL << 0LL << 900LL << 50LL << 970LL
                                           << QString() << QStringLiteral("15") << QStringLiteral("335");
        QTest::newRow("free part leaves goods and grand total")
            << SomePlan << Insured << exit << 100LL << 0LL << 900LL << 50LL << 970LL << QString() << keep
            << QStringLiteral("370");
        QTest::newRow("free part stays in for an uninsured sale")
            << FreeSale << Insured << exit << 100LL << 0LL << 1000LL << 50LL << 1070LL << keep << keep
            << QStringLiteral("1070");
        QTest::newRow("discount on an uninsured sale") << FreeSale << Insured << exit << 0LL << 50LL << 900LL << 50LL
                                                       << 920LL << keep << keep << QStringLiteral("920");
        QTest::newRow("discount for the insured") << SomePlan << Insured << exit << 0LL << 50LL << 900LL << 50LL
                                                  << 920LL << QString() << keep << QStringLiteral("320");
        QTest::newRow("unknown payer keeps the payable") << SomePlan << QStringLiteral("?") << exit << 0LL << 0LL
                                                         << 900LL << 50LL << 970LL << keep << keep << keep;
    }
    void payerRules()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, payer);
        QFETCH(int, caller);
        QFETCH(qint64, free);
        QFETCH(qint64, discount);
        QFETCH(qint64, goods);
        QFETCH(qint64, fee);
        QFETCH(qint64, grand);
        QFETCH(QString, remainder);
        QFETCH(QString, insuredFeePart);
        QFETCH(QString, payable);
        const qint64 total = 900 + free;
        TotalsInput in = inputFor({line(total, 600, 300, 20, free)},
                                  settingsWith(QStringLiteral("B39=1;1KAMTAKHAS=5000")), saleType, payer);
        in.fees.rowFees[3] = feeAmountOf(QStringLiteral("50"));
        in.caller = TotalsCaller(caller);
        in.discount = Rials(discount);
        const PrescriptionTotals t = computePrescriptionTotals(in);
        const auto orKeep = [](const std::optional<QString> &s) { return s.value_or(QStringLiteral("keep")); };
        QCOMPARE(t.error, QString());
        QCOMPARE(t.goodsSum, Rials(goods));
        QCOMPARE(t.fee, Rials(fee));
        QCOMPARE(t.grandTotal, Rials(grand));
        QCOMPARE(orKeep(t.texts.remainder), remainder);
        QCOMPARE(orKeep(t.texts.insuredFeePart), insuredFeePart);
        QCOMPARE(orKeep(t.texts.payable), payable);
        QCOMPARE(t.texts.priceDifference, QStringLiteral("20"));
        QCOMPARE(t.sharesTotal, Rials(900));
    }

    void organisationFeeBoundary()
    {
        // Base below the boundary takes KAMTARKHAS, at it BESHTAKHAS; registering a line in
        // mode 0 replaces the fee too.
        TotalsInput in = inputFor({line(49999)}, settingsWith(QStringLiteral("B39=0;1KAMTAKHAS=49999.5")), SomePlan,
                                  Organisation);
        in.caller = TotalsCaller::RegisterLine;
        QCOMPARE(computePrescriptionTotals(in).fee, Rials(2000));
        in.lines = {line(50000)};
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.fee, Rials(8000));
        QCOMPARE(t.grandTotal, Rials(50000 + 5000)); // the grand total keeps the band fee
    }

    void sharedWithoutFee()
    {
        TotalsInput in = inputFor({line(900, 600, 300)}, settingsWith(QStringLiteral("B39=0;CAHGFN=1000000")),
                                  SomePlan, Shared);
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.texts.fee, QString());
        QCOMPARE(t.texts.insuredFeePart, std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(t.payable, std::optional<Rials>(300));
    }

    // Insured, free, non-insured, similar-drug (price difference) and return lines together.
    void mixedLines()
    {
        const QList<TotalsLine> lines = {
            line(50000, 35000, 15000),                  // insured drug
            line(20000, 0, 0, 0, 20000),                // free: out of the commitment
            line(12000, 0, 12000, 0, 0, Cosmetic),      // non-insured goods
            line(30000, 21000, 9000, 4000),             // similar drug with a price difference
            line(-10000, -7000, -3000),                 // returned drug
        };
        TotalsInput in = inputFor(lines, settingsWith(QStringLiteral("B39=0;CAHGFN=0;MEGHDA=1000")));
        in.discount = Rials(1500);
        in.roundPayable = true;
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.highestLineNumber, std::optional<int>(lines.last().lineNumber));
        QCOMPARE(t.feeBase, Rials(90000));                  // drug rows only
        QCOMPARE(t.fee, Rials(15000));                      // middle band
        QCOMPARE(t.texts.freePart, QStringLiteral("20000"));
        QCOMPARE(t.differencePlusGoods, Rials(4000 + 102000));
        QCOMPARE(t.goodsSum, Rials(102000 - 20000));
        QCOMPARE(t.organisationShare, Rials(49000));
        QCOMPARE(t.insuredShare, Rials(33000));
        QCOMPARE(t.remainder, std::optional<Rials>(0));
        QCOMPARE(t.grandTotal, Rials(102000 + 4000 + 15000 - 1500 - 20000));
        // 33000 + 0 + 4000 + 15000 - 1500 = 50500, already a multiple of 500
        QCOMPARE(t.payableBeforeRounding, std::optional<Rials>(50500));
        QCOMPARE(t.texts.payableDisplay, std::optional<QString>(QStringLiteral("50,500")));
        QCOMPARE(t.texts.sharesTotal, QStringLiteral("82000"));
    }

    void payableRounding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<QString>("rounded");
        QTest::addColumn<QString>("display"); // "keep": the display keeps its text

        QTest::newRow("120") << "120" << true << "0" << "0";
        QTest::newRow("250") << "250" << true << "500" << "500";
        QTest::newRow("999") << "999" << true << "1000" << "1,000";
        QTest::newRow("45678") << "45678" << true << "45500" << "45,500";
        QTest::newRow("98249") << "98249" << true << "98000" << "98,000";
        QTest::newRow("12750") << "12750" << true << "13000" << "13,000";
        QTest::newRow("12749") << "12749" << true << "12500" << "12,500";
        QTest::newRow("999750") << "999750" << true << "1000000" << "1,000,000";
        QTest::newRow("85 too short") << "85" << true << "85" << "85";
        QTest::newRow("-300") << "-300" << true << "0" << "0";
        QTest::newRow("not ticked") << "45678" << false << "45678" << "45,678";
        QTest::newRow("negative not ticked") << "-456789" << false << "-456789" << "-456,789";
        QTest::newRow("ten digits") << "1234567890" << true << "1234567890" << "keep";
        QTest::newRow("nine digits") << "123456789" << true << "123457000" << "123,457,000";
        QTest::newRow("empty") << "" << true << "" << "keep";
    }
    void payableRounding()
    {
        QFETCH(QString, text);
        QFETCH(bool, rounding);
        QFETCH(QString, rounded);
        QFETCH(QString, display);
        const QString r = roundPayableText(text, rounding);
        QCOMPARE(r, rounded);
        QCOMPARE(roundPayableText(r, rounding), r); // a second run changes nothing
        QCOMPARE(payableDisplayText(r).value_or(QStringLiteral("keep")), display);
    }

    void payableRoundedThroughTotals()
    {
        TotalsInput in = inputFor({line(45678)}, settingsWith(QStringLiteral("B39=1")), FreeSale);
        in.fees.rowFees[3] = feeAmountOf(QStringLiteral("0"));
        in.roundPayable = true;
        PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.payableBeforeRounding, std::optional<Rials>(45678));
        QCOMPARE(t.payable, std::optional<Rials>(45500));
        QCOMPARE(t.texts.payable, std::optional<QString>(QStringLiteral("45500")));
        QCOMPARE(t.grandTotal, Rials(45678)); // only the payable is rounded
        in.discount = Rials(50000);
        t = computePrescriptionTotals(in);
        QCOMPARE(t.payable, std::optional<Rials>(0));
        in.roundPayable = false;
        t = computePrescriptionTotals(in);
        QCOMPARE(t.texts.payable, std::optional<QString>(QStringLiteral("-4322")));
        QCOMPARE(t.texts.payableDisplay, std::optional<QString>(QStringLiteral("-4,322")));
    }

    void thousandsSeparators_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("5") << "4,567" << "4567";
        QTest::newRow("6") << "45,678" << "45678";
        QTest::newRow("7") << "456,789" << "456789";
        QTest::newRow("9") << "4,567,890" << "4567890";
        QTest::newRow("10") << "45,678,901" << "45678901";
        QTest::newRow("11 trimmed") << " 456,789,012 " << "456789012";
        QTest::newRow("misplaced") << "45,67" << "45,67";
        QTest::newRow("8 is never separated") << "4567,890" << "4567,890";
        QTest::newRow("plain") << "45678" << "45678";
    }
    void thousandsSeparators()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(removeThousandsSeparators(typed), result);
    }

    void discountExit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("run");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty is 0") << "" << true << 0LL << "";
        QTest::newRow("amount") << "1500" << true << 1500LL << "";
        QTest::newRow("nine nines") << "999999999" << true << 999999999LL << "";
        QTest::newRow("above as text") << "9999999999" << false << 0LL << "";
        QTest::newRow("blank inside") << "12 3" << false << 0LL << notAWholeNumberMessage(QStringLiteral(u"تخفيف"), QStringLiteral("12 3"));
    }
    void discountExit()
    {
        QFETCH(QString, text);
        QFETCH(bool, run);
        QFETCH(qint64, discount);
        QFETCH(QString, error);
        const DiscountEntry e = discountOnExit(text);
        QCOMPARE(e.run, run);
        QCOMPARE(e.discount, Rials(discount));
        QCOMPARE(e.error, error);
    }

    void callerSteps_data()
    {
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("flags"); // guard, panel68, delete, edit20, panel61, compound, return, otc, org
        QTest::addColumn<char>("ending");
        QTest::addColumn<bool>("renumber");
        QTest::addColumn<bool>("clear");
        QTest::newRow("discount exit") << int(TotalsCaller::DiscountExit) << "110111010" << 'A' << true << true;
        QTest::newRow("delete row") << int(TotalsCaller::DeleteRow) << "011111010" << 'B' << true << true;
        QTest::newRow("register line") << int(TotalsCaller::RegisterLine) << "000011111" << 'C' << true << false;
        QTest::newRow("row amounts") << int(TotalsCaller::RowAmountsEdited) << "010100000" << 'B' << true << false;
        QTest::newRow("row amounts, second") << int(TotalsCaller::RowAmountsSecond) << "000001111" << 'D' << false
                                             << false;
    }
    void callerSteps()
    {
        QFETCH(int, caller);
        QFETCH(QString, flags);
        QFETCH(char, ending);
        QFETCH(bool, renumber);
        QFETCH(bool, clear);
        const TotalsCallerSteps s = stepsFor(TotalsCaller(caller));
        const bool got[] = {s.discountGuard, s.hideEntryPanel, s.deleteCurrentRow, s.refreshHighestLineNumber,
                            s.hideQuantityPanel, s.otcBaseLeavesOutCompound, s.returnCountsAsOtc, s.otcFactorAndCap,
                            s.organisationFeeOnlyInModeZero};
        QString gotFlags;
        for (bool b : got)
            gotFlags += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(gotFlags, flags);
        QCOMPARE(s.ending, ending);
        QCOMPARE(s.renumber, renumber);
        QCOMPARE(s.clearWhenEmpty, clear);
    }

    void noLines_data()
    {
        QTest::addColumn<int>("caller");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("delete the last row") << int(TotalsCaller::DeleteRow) << true;
        QTest::newRow("discount exit") << int(TotalsCaller::DiscountExit) << true;
        QTest::newRow("row amounts: no clearing") << int(TotalsCaller::RowAmountsEdited) << false;
    }
    void noLines()
    {
        QFETCH(int, caller);
        QFETCH(bool, cleared);
        TotalsInput in = inputFor({}, settingsWith(QStringLiteral("B39=0;CAHGFN=0;MEGHDA=0")));
        in.caller = TotalsCaller(caller);
        in.discount = Rials(50);
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.cleared, cleared);
        QCOMPARE(t.texts.highestLineNumber, QString());
        QCOMPARE(t.texts.organisationShare, QString());
        QCOMPARE(t.texts.insuredShare, QString());
        QCOMPARE(t.texts.freePart, QString());
        QCOMPARE(t.texts.feeBase, QStringLiteral("0"));
        QCOMPARE(t.texts.goodsSum, QStringLiteral("0")); // the payer rule wrote it
        QCOMPARE(t.texts.fee, cleared ? QString() : QStringLiteral("15000"));
        QCOMPARE(t.texts.discount, cleared ? QString() : QStringLiteral("50"));
        // With no line nothing is payable, whoever ran the totals: the payable and its large
        // display are emptied, never showing the fee alone.
        QCOMPARE(t.texts.payable, std::optional<QString>(QString()));
        QCOMPARE(t.texts.payableDisplay, std::optional<QString>(QString()));
        QCOMPARE(t.payable, std::optional<Rials>(Rials(0)));
    }

    void badSettingStops_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty upper threshold") << "DR1=" << 200000LL << notAWholeNumberMessage(QStringLiteral(u"تنظيمات حق فني"), QString());
        QTest::newRow("text fee") << "HAGHT=abc" << 200000LL << notAWholeNumberMessage(QStringLiteral(u"تنظيمات حق فني"), QStringLiteral("abc"));
        QTest::newRow("mode") << "B39=x" << 200000LL << notAWholeNumberMessage(QStringLiteral(u"تنظيمات حق فني"), QStringLiteral("x"));
        QTest::newRow("empty floor") << "B39=0;CAHGFN=" << 200000LL << notADecimalNumberMessage(QStringLiteral(u"تنظيمات حق فني"), QString());
        QTest::newRow("empty row fee") << "B39=1" << 1LL << notAWholeNumberMessage(QStringLiteral(u"تنظيمات حق فني"), QString());
    }
    void badSettingStops()
    {
        QFETCH(QString, settings);
        QFETCH(qint64, base);
        QFETCH(QString, error);
        TotalsInput in = inputFor({line(base, 0, 0, 700)}, settingsWith(settings));
        in.fees.rowFees[3] = feeAmountOf(QString());
        const PrescriptionTotals t = computePrescriptionTotals(in);
        QCOMPARE(t.error, error);
        QCOMPARE(t.feeBase, Rials(base));                 // worked out before the failing step
        QCOMPARE(t.texts.priceDifference, QStringLiteral("700"));
        QVERIFY(!t.payable);
    }

    void fromWorkingTable_data() { test::addEngineRows(); }
    void fromWorkingTable()
    {
        DbFixture fixture(test::engineFromData());
        const QString me = QStringLiteral(u"احمدي علي");
        const QString other = QStringLiteral("OTHER OPERATOR");
        const auto insert = [](const QString &op, int radef, qint64 total, qint64 org, qint64 ins, qint64 diff, qint64 free,
                               const QString &group) {
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"OPRATO\", \"RADEF\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\", "
                                    "\"AKHTEL\", \"SATOTM\", \"GROHKA\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {op, radef, total, org, ins, diff, free, group});
        };
        insert(me, 1, 60000, 42000, 18000, 0, 0, Drug);
        insert(me, 3, 20000, 0, 20000, 0, 0, Cosmetic);
        insert(me, 4, 30000, 21000, 9000, 2000, 0, Drug);
        insert(other, 7, 99999, 0, 0, 0, 0, Drug);

        test::addPlan({.name = SomePlan, .organisationShare = 70, .insuredShare = 30, .feePayer = Shared});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CHAGHF\"")).toInt(), 1);
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = 10000, \"KAMTAR\" = 3000, \"BESHTA\" = 20000, "
                                "\"HAGHT\" = 12000, \"CAHGFN\" = 0, \"DRGSTO\" = ?"),
                 {Normal});
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 500000, \"DR2\" = 500000"));
        db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B39\" = '0'"));

        TotalsRequest request;
        request.caller = TotalsCaller::DeleteRow;
        request.operatorKey = me;
        request.saleType = SomePlan;
        request.roundPayable = true;
        const PrescriptionTotals t = recalcPrescriptionTotals(request);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.highestLineNumber, std::optional<int>(4));
        QCOMPARE(t.feeBase, Rials(90000));
        QCOMPARE(t.fee, Rials(12000));
        QCOMPARE(t.insuredFeePart, std::optional<Rials>(3600));
        QCOMPARE(t.goodsSum, Rials(110000));
        QCOMPARE(t.remainder, std::optional<Rials>(110000 - 63000 - 47000));
        // 47000 + 0 + 2000 + 3600 = 52600 -> 52500
        QCOMPARE(t.payableBeforeRounding, std::optional<Rials>(52600));
        QCOMPARE(t.payable, std::optional<Rials>(52500));
        QCOMPARE(t.grandTotal, Rials(110000 + 2000 + 12000));

        // Renumbered 1..n without touching the other operator's rows.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
                               {me});
        QList<int> numbers;
        while (q.next())
            numbers << q.value(0).toInt();
        QCOMPARE(numbers, (QList<int>{1, 2, 3}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"OPRATO\" = ?"), {other}).toInt(), 7);

        // The last row gone: the totals are cleared and nothing is renumbered.
        db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {me});
        const PrescriptionTotals empty = recalcPrescriptionTotals(request);
        QVERIFY(empty.cleared);
        QCOMPARE(empty.texts.highestLineNumber, QString());
        QCOMPARE(empty.texts.payable, std::optional<QString>(QString()));
    }

    void freshSettingsRows_data() { test::addEngineRows(); }
    void freshSettingsRows()
    {
        // A new database: mode 0 and no fee anywhere, so that lines register before the fee
        // settings are entered.
        DbFixture fixture(test::engineFromData());
        const FeeSettings f = readFeeSettings();
        QCOMPARE(f.b39, QStringLiteral("0"));
        QCOMPARE(f.dr1, AmountText(Rials(0)));
        QCOMPARE(f.rowFees.size(), 12);
        const PrescriptionTotals t = recalcPrescriptionTotals(TotalsRequest{});
        QCOMPARE(t.error, QString());
        QCOMPARE(t.fee, Rials(qint64(0)));
        QCOMPARE(t.texts.feeBase, QStringLiteral("0"));

        // The settings are read together: a sale type without a plan row leaves only the
        // payer empty, and a table without its row only its own values.
        TotalsRequest unknownPlan;
        unknownPlan.saleType = QStringLiteral("NO SUCH PLAN");
        unknownPlan.caller = TotalsCaller::RegisterLine;
        const PrescriptionTotals planless = recalcPrescriptionTotals(unknownPlan);
        QCOMPARE(planless.error, QString());
        QCOMPARE(planless.texts.feeMode, QStringLiteral("0"));
        db::exec(QStringLiteral("DELETE FROM \"insurers_AAA\""));
        const FeeSettings partial = readFeeSettings();
        QCOMPARE(partial.dr1, AmountText());
        QCOMPARE(partial.b39, QStringLiteral("0"));
        QCOMPARE(partial.drgsto, f.drgsto);
        QCOMPARE(partial.rowFees, f.rowFees);
    }
};

TARVAN_TEST(PrescriptionTotalsTest)

} // namespace prescription_totals_test
} // namespace

#include "prescription_totals_test.moc"
