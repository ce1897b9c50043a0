// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_amounts.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_amounts_test {

using namespace tarvan;
using namespace tarvan::purchasing;

Quantity q(const char *text)
{
    return *Quantity::parse(QString::fromLatin1(text));
}

FooterBoxes footer(const char *goods, const char *discount, const char *duties, const char *services)
{
    FooterBoxes b;
    b.goods = QString::fromLatin1(goods);
    b.discount = QString::fromLatin1(discount);
    b.duties = QString::fromLatin1(duties);
    b.services = QString::fromLatin1(services);
    return b;
}

class RowAmountsTest : public QObject
{
    Q_OBJECT
private slots:
    void rowTotalRoundsHalfToEven_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<qint64>("total");
        QTest::newRow("whole") << "3" << qint64(1250) << qint64(3750);
        QTest::newRow("half down to even") << "0.5" << qint64(1001) << qint64(500);
        QTest::newRow("half up to even") << "1.5" << qint64(1001) << qint64(1502);
        QTest::newRow("bonus at zero") << "2" << qint64(0) << qint64(0);
    }
    void rowTotalRoundsHalfToEven()
    {
        QFETCH(QString, quantity);
        QFETCH(qint64, unit);
        QFETCH(qint64, total);
        QCOMPARE(rowTotal(*Quantity::parse(quantity), Rials(unit)), std::optional<Rials>(Rials(total)));
    }

    void unitPriceFromTypedTotal()
    {
        QCOMPARE(unitFromTotal(Rials(1000), q("3")), std::optional<Rials>(Rials(333)));
        QCOMPARE(unitFromTotal(Rials(1000), q("0.5")), std::optional<Rials>(Rials(2000)));
        QCOMPARE(unitFromTotal(Rials(5), q("2")), std::optional<Rials>(Rials(2))); // 2.5 to the even 2
        QVERIFY(!unitFromTotal(Rials(1000), q("0")));
    }

    void markupBothWays_data()
    {
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<qint64>("sale");
        QTest::newRow("12 on 1000") << qint64(1000) << "12" << qint64(1120);
        QTest::newRow("10 on 1005, half to even") << qint64(1005) << "10" << qint64(1105);
        QTest::newRow("derived fraction") << qint64(300) << "33.3333333333333" << qint64(400);
        QTest::newRow("bonus row at 0") << qint64(0) << "15" << qint64(0);
    }
    void markupBothWays()
    {
        QFETCH(qint64, unit);
        QFETCH(QString, markup);
        QFETCH(qint64, sale);
        QCOMPARE(saleFromMarkup(Rials(unit), markup), std::optional<Rials>(Rials(sale)));
    }

    void markupDerivedFromSalePrice()
    {
        QCOMPARE(markupFromSale(Rials(1200), Rials(1000)), std::optional<QString>(QStringLiteral("20")));
        QCOMPARE(markupFromSale(Rials(1125), Rials(1000)), std::optional<QString>(QStringLiteral("12.5")));
        QCOMPARE(markupFromSale(Rials(1001), Rials(1000)), std::optional<QString>(QStringLiteral("0.1")));
        // The derived text gives the typed sale price back.
        QCOMPARE(saleFromMarkup(Rials(300), *markupFromSale(Rials(400), Rials(300))), std::optional<Rials>(Rials(400)));
        QVERIFY(!markupFromSale(Rials(1000), Rials(0)));
        QVERIFY(!saleFromMarkup(Rials(1000), QStringLiteral("1 2")));
    }

    void unitPriceFromItemSalePrice_data()
    {
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("sale1");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<qint64>("unit");
        QTest::newRow("second price 0: main price") << "0" << "2000" << "10" << qint64(1800);
        QTest::newRow("second price set") << "3000" << "2000" << "10" << qint64(2700);
        QTest::newRow("half to even") << "" << "1005" << "10" << qint64(905); // 100.5 -> 100
        QTest::newRow("empty everything") << "" << "" << "" << qint64(0);
        QTest::newRow("second price not a number") << "12 5" << "2000" << "50" << qint64(1000);
        QTest::newRow("decimal percentage") << "0" << "2000" << "12.5" << qint64(1750);
    }
    void unitPriceFromItemSalePrice()
    {
        QFETCH(QString, sale);
        QFETCH(QString, sale1);
        QFETCH(QString, percent);
        QFETCH(qint64, unit);
        QCOMPARE(unitFromSalePrice(sale, sale1, percent), Rials(unit));
    }

    void footerGrandTotal()
    {
        FooterBoxes b = footer("900", "50", "20", "10");
        QVERIFY(!recalcFooter(b));
        QCOMPARE(b.grand, QStringLiteral("880"));

        // Zeros and empty boxes: shown empty, counted 0; no rows at all gives 0.
        b = footer("", "", "0", "");
        QVERIFY(!recalcFooter(b));
        QCOMPARE(b.grand, QStringLiteral("0"));
        QVERIFY(b.duties.isEmpty() && b.discount.isEmpty() && b.services.isEmpty());
    }

    void footerDiscountLimit_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("keptDiscount");
        QTest::addColumn<QString>("grand");
        QTest::newRow("equal to goods: accepted") << "1000" << "1000" << "30";
        QTest::newRow("one rial more: emptied") << "1001" << "" << "1030";
        QTest::newRow("below") << "50" << "50" << "980";
        QTest::newRow("empty") << "" << "" << "1030";
    }
    void footerDiscountLimit()
    {
        QFETCH(QString, discount);
        QFETCH(QString, keptDiscount);
        QFETCH(QString, grand);
        FooterBoxes b = footer("1000", "", "20", "10");
        b.discount = discount;
        QVERIFY(!leaveDiscount(b));
        QCOMPARE(b.discount, keptDiscount);
        QCOMPARE(b.grand, grand);
    }

    void footerPercentage()
    {
        FooterBoxes b = footer("975", "", "", "");
        b.percent = QStringLiteral("5");
        QVERIFY(!leavePercent(b));
        QCOMPARE(b.discount, QStringLiteral("49"));

        b = footer("1005", "", "", "");
        b.percent = QStringLiteral("10");
        QVERIFY(!leavePercent(b));
        QCOMPARE(b.discount, QStringLiteral("100"));

        // 150 % gives more than the goods; leaving the discount box refuses it.
        b = footer("1000", "", "", "");
        b.percent = QStringLiteral("150");
        QVERIFY(!leavePercent(b));
        QCOMPARE(b.discount, QStringLiteral("1500"));
        QVERIFY(b.grand.isEmpty()); // the grand total waits for the discount box
        QVERIFY(!leaveDiscount(b));
        QVERIFY(b.discount.isEmpty());
        QCOMPARE(b.grand, QStringLiteral("1000"));
    }

    void footerRefusesTextThatIsNoWholeNumber()
    {
        for (const char *bad : {"1 000", "12a", "-5"}) {
            FooterBoxes b = footer("900", "50", "20", "10");
            b.grand = QStringLiteral("880");
            b.duties = QString::fromLatin1(bad);
            const FooterBoxes before = b;
            QVERIFY2(recalcFooter(b).has_value(), bad);
            QVERIFY2(leaveDiscount(b).has_value(), bad);
            QCOMPARE(b.duties, before.duties);
            QCOMPARE(b.grand, before.grand);
            QCOMPARE(b.discount, before.discount);
        }
        FooterBoxes b = footer("900", "", "", "");
        b.percent = QStringLiteral("1 0");
        QVERIFY(leavePercent(b).has_value());
        QVERIFY(b.discount.isEmpty());
    }
};

TARVAN_TEST(RowAmountsTest)

} // namespace row_amounts_test
} // namespace

#include "row_amounts_test.moc"
