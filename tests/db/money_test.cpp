// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/money.h"
#include "test_registry.h"

#include <QTest>
#include <limits>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace money_test {

using namespace tarvan;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

class MoneyTest : public QObject
{
    Q_OBJECT

private slots:
    void mulDivRounded_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<Rounding>("rounding");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("expected");

        const auto row = [](const char *name, qint64 a, qint64 b, qint64 d, Rounding r,
                            qint64 expected) {
            QTest::newRow(name) << a << b << d << r << true << expected;
        };
        // Halves: the even neighbour, away from zero, and the two directed roundings.
        row("2.5 half-even", 5, 1, 2, Rounding::HalfEven, 2);
        row("3.5 half-even", 7, 1, 2, Rounding::HalfEven, 4);
        row("-2.5 half-even", -5, 1, 2, Rounding::HalfEven, -2);
        row("-3.5 half-even", -7, 1, 2, Rounding::HalfEven, -4);
        row("2.5 half-up", 5, 1, 2, Rounding::HalfUp, 3);
        row("-2.5 half-up", -5, 1, 2, Rounding::HalfUp, -3);
        row("2.5 ceiling", 5, 1, 2, Rounding::Ceiling, 3);
        row("-2.5 ceiling", -5, 1, 2, Rounding::Ceiling, -2);
        row("2.5 floor", 5, 1, 2, Rounding::Floor, 2);
        row("-2.5 floor", -5, 1, 2, Rounding::Floor, -3);
        // Just off the half: every nearest mode agrees.
        row("2.49 half-up", 249, 1, 100, Rounding::HalfUp, 2);
        row("2.51 half-even", 251, 1, 100, Rounding::HalfEven, 3);
        row("-2.51 half-even", -251, 1, 100, Rounding::HalfEven, -3);
        // A third: ceiling and floor of small fractions on both sides of zero.
        row("1/3 ceiling", 1, 1, 3, Rounding::Ceiling, 1);
        row("-1/3 ceiling", -1, 1, 3, Rounding::Ceiling, 0);
        row("-1/3 floor", -1, 1, 3, Rounding::Floor, -1);
        row("1/3 floor", 1, 1, 3, Rounding::Floor, 0);
        // Exact results are untouched by every mode.
        row("exact ceiling", 12, 5, 3, Rounding::Ceiling, 20);
        row("exact floor negative", -12, 5, 3, Rounding::Floor, -20);
        // Signs of the divisor and of the factor.
        row("negative divisor", 5, 1, -2, Rounding::HalfEven, -2);
        row("two negatives", -5, -3, 2, Rounding::Floor, 7);
        // Exact although a * b leaves 64 bits.
        row("max times 3 over 3", kMax, 3, 3, Rounding::HalfEven, kMax);
        row("big factors swapped", 3, 9'000'000'000'000'000'000, 5'000'000'000'000'000'000,
            Rounding::HalfEven, 5);
        row("min over 1", kMin, 1, 1, Rounding::Floor, kMin);
        row("min over 2", kMin, 1, 2, Rounding::Ceiling, kMin / 2);
        // Both factors and the divisor large: 2^124 = (2^62 + 1)(2^62 - 1) + 1.
        constexpr qint64 k62 = qint64(1) << 62;
        row("2^62 * 2^62 / (2^62 + 1) half-even", k62, k62, k62 + 1, Rounding::HalfEven, k62 - 1);
        row("2^62 * 2^62 / (2^62 + 1) ceiling", k62, k62, k62 + 1, Rounding::Ceiling, k62);
        row("max * max / max", kMax, kMax, kMax, Rounding::HalfEven, kMax);
        row("min * min / min", kMin, kMin, kMin, Rounding::Floor, kMin);
        row("max * (max - 1) / max", kMax, kMax - 1, kMax, Rounding::HalfEven, kMax - 1);

        QTest::newRow("divide by zero") << qint64(5) << qint64(1) << qint64(0)
                                        << Rounding::HalfEven << false << qint64(0);
        QTest::newRow("max times 2") << kMax << qint64(2) << qint64(1) << Rounding::HalfEven
                                     << false << qint64(0);
        QTest::newRow("min over -1") << kMin << qint64(1) << qint64(-1) << Rounding::HalfEven
                                     << false << qint64(0);
        // (2^64 - 1) / 2 is max + 0.5: rounding up leaves 64 bits on the positive side
        // only; on the negative side it reaches min exactly.
        constexpr qint64 kFactor = 281479271743489; // (2^64 - 1) / 65535
        QTest::newRow("max + 0.5 floor") << kFactor << qint64(65535) << qint64(2)
                                         << Rounding::Floor << true << kMax;
        QTest::newRow("max + 0.5 ceiling") << kFactor << qint64(65535) << qint64(2)
                                           << Rounding::Ceiling << false << qint64(0);
        QTest::newRow("-(max + 0.5) half-even") << -kFactor << qint64(65535) << qint64(2)
                                                << Rounding::HalfEven << true << kMin;
    }

    void mulDivRounded()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, d);
        QFETCH(Rounding, rounding);
        QFETCH(bool, fits);
        QFETCH(qint64, expected);
        const std::optional<qint64> result = tarvan::mulDivRounded(a, b, d, rounding);
        QCOMPARE(result.has_value(), fits);
        if (fits)
            QCOMPARE(*result, expected);
    }

    void percentShare_data()
    {
        QTest::addColumn<Rials>("amount");
        QTest::addColumn<qint64>("percentHundredths");
        QTest::addColumn<Rounding>("rounding");
        QTest::addColumn<Rials>("expected");

        QTest::newRow("10% of 45 even") << Rials(45) << qint64(1000) << Rounding::HalfEven
                                        << Rials(4);
        QTest::newRow("10% of 55 even") << Rials(55) << qint64(1000) << Rounding::HalfEven
                                        << Rials(6);
        QTest::newRow("10% of 45 half-up") << Rials(45) << qint64(1000) << Rounding::HalfUp
                                           << Rials(5);
        QTest::newRow("12.5% of 1000") << Rials(1000) << qint64(1250) << Rounding::Ceiling
                                       << Rials(125);
        QTest::newRow("12.5% of 1001 even") << Rials(1001) << qint64(1250)
                                            << Rounding::HalfEven << Rials(125);
        QTest::newRow("12.5% of 1001 ceiling") << Rials(1001) << qint64(1250)
                                               << Rounding::Ceiling << Rials(126);
        QTest::newRow("30% of 12345 ceiling") << Rials(12345) << qint64(3000)
                                              << Rounding::Ceiling << Rials(3704);
        QTest::newRow("0.01% of 1") << Rials(1) << qint64(1) << Rounding::Ceiling << Rials(1);
        QTest::newRow("100% unchanged") << Rials(987654321) << qint64(10000)
                                        << Rounding::Floor << Rials(987654321);
        QTest::newRow("negative even") << Rials(-45) << qint64(1000) << Rounding::HalfEven
                                       << Rials(-4);
        QTest::newRow("negative half-up") << Rials(-45) << qint64(1000) << Rounding::HalfUp
                                          << Rials(-5);
        QTest::newRow("negative ceiling") << Rials(-45) << qint64(1000) << Rounding::Ceiling
                                          << Rials(-4);
        QTest::newRow("negative floor") << Rials(-45) << qint64(1000) << Rounding::Floor
                                        << Rials(-5);
        QTest::newRow("large amount") << Rials(9'000'000'000'000'000'000) << qint64(1250)
                                      << Rounding::HalfEven << Rials(1'125'000'000'000'000'000);
    }

    void percentShare()
    {
        QFETCH(Rials, amount);
        QFETCH(qint64, percentHundredths);
        QFETCH(Rounding, rounding);
        QFETCH(Rials, expected);
        const std::optional<Rials> share = amount.percent(percentHundredths, rounding);
        QVERIFY(share.has_value());
        QCOMPARE(*share, expected);
    }

    void roundToMultiple_data()
    {
        QTest::addColumn<Rials>("amount");
        QTest::addColumn<Rials>("step");
        QTest::addColumn<Rounding>("rounding");
        QTest::addColumn<Rials>("expected");

        const auto row = [](const char *name, qint64 amount, qint64 step, Rounding r,
                            qint64 expected) {
            QTest::newRow(name) << Rials(amount) << Rials(step) << r << Rials(expected);
        };
        row("120 half-up", 120, 500, Rounding::HalfUp, 0);
        row("249 half-up", 249, 500, Rounding::HalfUp, 0);
        row("250 half-up", 250, 500, Rounding::HalfUp, 500);
        row("749 half-up", 749, 500, Rounding::HalfUp, 500);
        row("750 half-up", 750, 500, Rounding::HalfUp, 1000);
        row("999 half-up", 999, 500, Rounding::HalfUp, 1000);
        row("45678 half-up", 45678, 500, Rounding::HalfUp, 45500);
        row("98249 half-up", 98249, 500, Rounding::HalfUp, 98000);
        row("250 half-even", 250, 500, Rounding::HalfEven, 0);
        row("750 half-even", 750, 500, Rounding::HalfEven, 1000);
        row("1 up", 1, 500, Rounding::Ceiling, 500);
        row("1000 up", 1000, 500, Rounding::Ceiling, 1000);
        row("499 down", 499, 500, Rounding::Floor, 0);
        row("-250 half-up", -250, 500, Rounding::HalfUp, -500);
        row("-1 up", -1, 500, Rounding::Ceiling, 0);
        row("-1 down", -1, 500, Rounding::Floor, -500);
        row("zero step", 1234, 0, Rounding::Ceiling, 1234);
        row("negative step", 1234, -500, Rounding::Ceiling, 1234);
        row("max up falls back toward zero", kMax, 500, Rounding::Ceiling,
            (kMax / 500) * 500);
        row("min down falls back toward zero", kMin, 500, Rounding::Floor, (kMin / 500) * 500);
    }

    void roundToMultiple()
    {
        QFETCH(Rials, amount);
        QFETCH(Rials, step);
        QFETCH(Rounding, rounding);
        QFETCH(Rials, expected);
        QCOMPARE(amount.roundedTo(step, rounding), expected);
    }

    void namedMultiples()
    {
        QCOMPARE(Rials(501).roundedUpTo(Rials(500)), Rials(1000));
        QCOMPARE(Rials(250).roundedHalfUpTo(Rials(500)), Rials(500));
        QCOMPARE(Rials(999).roundedDownTo(Rials(500)), Rials(500));
    }

    void formatRials_data()
    {
        QTest::addColumn<Rials>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << Rials(0) << QStringLiteral("0");
        QTest::newRow("three digits") << Rials(999) << QStringLiteral("999");
        QTest::newRow("negative three digits") << Rials(-999) << QStringLiteral("-999");
        QTest::newRow("thousand") << Rials(1000) << QStringLiteral("1,000");
        QTest::newRow("negative") << Rials(-12500) << QStringLiteral("-12,500");
        QTest::newRow("millions") << Rials(1234567) << QStringLiteral("1,234,567");
        QTest::newRow("six digits") << Rials(100000) << QStringLiteral("100,000");
        QTest::newRow("min") << Rials(kMin) << QStringLiteral("-9,223,372,036,854,775,808");
    }

    void formatRials()
    {
        QFETCH(Rials, amount);
        QFETCH(QString, expected);
        QCOMPARE(tarvan::formatRials(amount), expected);
    }

    void parseRials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Rials>("expected");
        QTest::newRow("plain") << QStringLiteral("12500") << true << Rials(12500);
        QTest::newRow("negative") << QStringLiteral("-5") << true << Rials(-5);
        QTest::newRow("leading zeros") << QStringLiteral("007") << true << Rials(7);
        QTest::newRow("max") << QStringLiteral("9223372036854775807") << true << Rials(kMax);
        QTest::newRow("min") << QStringLiteral("-9223372036854775808") << true << Rials(kMin);
        QTest::newRow("past max") << QStringLiteral("9223372036854775808") << false << Rials(0);
        QTest::newRow("past min") << QStringLiteral("-9223372036854775809") << false
                                  << Rials(0);
        QTest::newRow("empty") << QString() << false << Rials(0);
        QTest::newRow("sign only") << QStringLiteral("-") << false << Rials(0);
        QTest::newRow("plus") << QStringLiteral("+5") << false << Rials(0);
        QTest::newRow("separators") << QStringLiteral("1,000") << false << Rials(0);
        QTest::newRow("blank") << QStringLiteral(" 5") << false << Rials(0);
        QTest::newRow("decimals") << QStringLiteral("5.0") << false << Rials(0);
        QTest::newRow("persian digits") << QStringLiteral(u"۱۲") << false << Rials(0);
    }

    void parseRials()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(Rials, expected);
        const std::optional<Rials> value = tarvan::parseRials(text);
        QCOMPARE(value.has_value(), valid);
        if (valid)
            QCOMPARE(*value, expected);
    }
};

TARVAN_TEST(MoneyTest)

} // namespace money_test
} // namespace

#include "money_test.moc"
