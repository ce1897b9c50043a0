// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/quantity.h"
#include "test_registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <cmath>
#include <limits>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace quantity_test {

using namespace tarvan;

class QuantityTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("hundredths");

        const auto ok = [](const char *text, qint64 hundredths) {
            QTest::newRow(text) << QString::fromLatin1(text) << true << hundredths;
        };
        const auto bad = [](const char *name, const QString &text) {
            QTest::newRow(name) << text << false << qint64(0);
        };
        ok("3", 300);
        ok("3.5", 350);
        ok("3.50", 350);
        ok("-2.25", -225);
        ok("0.05", 5);
        ok("-0.05", -5);
        ok(".5", 50);
        ok("3.", 300);
        ok("3.500", 350);
        ok("-0", 0);
        ok("007.10", 710);
        ok("999999999999999.99", 99999999999999999);
        bad("third decimal", QStringLiteral("3.501"));
        bad("empty", QString());
        bad("sign only", QStringLiteral("-"));
        bad("point only", QStringLiteral("."));
        bad("sign and point", QStringLiteral("-."));
        bad("two points", QStringLiteral("1.2.3"));
        bad("comma", QStringLiteral("3,5"));
        bad("leading blank", QStringLiteral(" 3"));
        bad("trailing blank", QStringLiteral("3 "));
        bad("plus", QStringLiteral("+3"));
        bad("double minus", QStringLiteral("--1"));
        bad("exponent", QStringLiteral("1e3"));
        bad("letters", QStringLiteral("abc"));
        bad("persian digit", QStringLiteral(u"۳"));
        bad("arabic decimal separator", QStringLiteral(u"3٫5"));
        bad("sixteen whole digits", QStringLiteral("1000000000000000"));
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, hundredths);
        const std::optional<Quantity> q = Quantity::parse(text);
        QCOMPARE(q.has_value(), valid);
        if (valid)
            QCOMPARE(q->hundredths(), hundredths);
    }

    void text_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("display");
        QTest::newRow("3.50") << qint64(350) << QStringLiteral("3.50") << QStringLiteral("3.50");
        QTest::newRow("3") << qint64(300) << QStringLiteral("3.00") << QStringLiteral("3");
        QTest::newRow("-0.25") << qint64(-25) << QStringLiteral("-0.25")
                               << QStringLiteral("-0.25");
        QTest::newRow("0.05") << qint64(5) << QStringLiteral("0.05") << QStringLiteral("0.05");
        QTest::newRow("0") << qint64(0) << QStringLiteral("0.00") << QStringLiteral("0");
        QTest::newRow("-3") << qint64(-300) << QStringLiteral("-3.00") << QStringLiteral("-3");
        QTest::newRow("-12.07") << qint64(-1207) << QStringLiteral("-12.07")
                                << QStringLiteral("-12.07");
    }

    void text()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, plain);
        QFETCH(QString, display);
        const Quantity q = Quantity::fromHundredths(hundredths);
        QCOMPARE(q.toString(), plain);
        QCOMPARE(q.toDisplayString(), display);
        QCOMPARE(q.toSqlValue(), QVariant(plain));
    }

    // Every value near zero, where a sign or a padding fault would show, reads back.
    void textRoundTrip()
    {
        for (qint64 h = -2000; h <= 2000; ++h) {
            const Quantity q = Quantity::fromHundredths(h);
            QCOMPARE(Quantity::parse(q.toString()), std::optional<Quantity>(q));
            QCOMPARE(Quantity::parse(q.toDisplayString()), std::optional<Quantity>(q));
        }
    }

    void arithmeticIsExact()
    {
        const Quantity tenth = *Quantity::parse(u"0.1");
        QCOMPARE(tenth + *Quantity::parse(u"0.2"), *Quantity::parse(u"0.3"));
        QCOMPARE(*Quantity::parse(u"3.5") - *Quantity::parse(u"5.25"),
                 Quantity::fromHundredths(-175));
        Quantity sum;
        for (int i = 0; i < 10; ++i)
            sum += tenth;
        QCOMPARE(sum, Quantity::fromUnits(1));
        sum -= Quantity::fromUnits(2);
        QCOMPARE(sum, -Quantity::fromUnits(1));
        QVERIFY(sum.isNegative());
        QVERIFY((sum + Quantity::fromUnits(1)).isZero());
        QVERIFY(Quantity::fromHundredths(-1) < Quantity());
        QVERIFY(Quantity::fromHundredths(250) > Quantity::fromUnits(2));
        QVERIFY(Quantity::fromHundredths(200) == Quantity::fromUnits(2));
    }

    void times_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<Rials>("price");
        QTest::addColumn<Rounding>("rounding");
        QTest::addColumn<Rials>("expected");
        QTest::newRow("2.5 x 3 even") << QStringLiteral("2.5") << Rials(3) << Rounding::HalfEven << Rials(8);
        QTest::newRow("1.5 x 3 even") << QStringLiteral("1.5") << Rials(3) << Rounding::HalfEven << Rials(4);
        QTest::newRow("1.5 x 3 half-up") << QStringLiteral("1.5") << Rials(3) << Rounding::HalfUp << Rials(5);
        QTest::newRow("0.33 x 1000") << QStringLiteral("0.33") << Rials(1000) << Rounding::HalfEven
                                     << Rials(330);
        QTest::newRow("0.01 x 49 ceiling") << QStringLiteral("0.01") << Rials(49) << Rounding::Ceiling
                                           << Rials(1);
        QTest::newRow("-1.5 x 3 even") << QStringLiteral("-1.5") << Rials(3) << Rounding::HalfEven << Rials(-4);
        QTest::newRow("-1.5 x 3 half-up") << QStringLiteral("-1.5") << Rials(3) << Rounding::HalfUp
                                          << Rials(-5);
        QTest::newRow("-1.5 x 3 ceiling") << QStringLiteral("-1.5") << Rials(3) << Rounding::Ceiling
                                          << Rials(-4);
        QTest::newRow("-1.5 x 3 floor") << QStringLiteral("-1.5") << Rials(3) << Rounding::Floor << Rials(-5);
        QTest::newRow("factor 1.15 x 10010") << QStringLiteral("1.15") << Rials(10010) << Rounding::HalfEven
                                             << Rials(11512); // 11511.5
        QTest::newRow("large price") << QStringLiteral("2") << Rials(4'000'000'000'000'000'000)
                                     << Rounding::HalfEven << Rials(8'000'000'000'000'000'000);
    }

    void times()
    {
        QFETCH(QString, quantity);
        QFETCH(Rials, price);
        QFETCH(Rounding, rounding);
        QFETCH(Rials, expected);
        const std::optional<Rials> total = Quantity::parse(quantity)->times(price, rounding);
        QVERIFY(total.has_value());
        QCOMPARE(*total, expected);
    }

    void timesOverflowIsRefused()
    {
        const Quantity q = *Quantity::parse(u"999999999999999.99");
        QVERIFY(!q.times(Rials(std::numeric_limits<qint64>::max()), Rounding::HalfEven).has_value());
        QVERIFY(!Quantity::fromUnits(5).times(Rials(std::numeric_limits<qint64>::max()),
                                              Rounding::Floor).has_value());
    }

    void percentAsQuantity()
    {
        QCOMPARE(percentShare(Rials(1001), *Quantity::parse(u"12.5"), Rounding::Ceiling),
                 std::optional<Rials>(Rials(126)));
    }

    void fromVariant_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("hundredths");
        QTest::newRow("invalid") << QVariant() << false << qint64(0);
        QTest::newRow("null double") << QVariant(QMetaType(QMetaType::Double)) << false
                                     << qint64(0);
        QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << false
                                   << qint64(0);
        QTest::newRow("int") << QVariant(3) << true << qint64(300);
        QTest::newRow("long long") << QVariant(qlonglong(-2)) << true << qint64(-200);
        QTest::newRow("huge integer") << QVariant(qlonglong(1) << 60) << false << qint64(0);
        QTest::newRow("0.29") << QVariant(0.29) << true << qint64(29);
        QTest::newRow("1.1 + 2.2") << QVariant(1.1 + 2.2) << true << qint64(330);
        QTest::newRow("-0.07") << QVariant(-0.07) << true << qint64(-7);
        QTest::newRow("nan") << QVariant(std::nan("")) << false << qint64(0);
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << false
                                  << qint64(0);
        QTest::newRow("1e300") << QVariant(1e300) << false << qint64(0);
        QTest::newRow("numeric text") << QVariant(QStringLiteral("3.50")) << true
                                      << qint64(350);
        QTest::newRow("four decimals") << QVariant(QStringLiteral("3.5000")) << true
                                       << qint64(350);
        QTest::newRow("bytes") << QVariant(QByteArray("-1.5")) << true << qint64(-150);
        QTest::newRow("garbage text") << QVariant(QStringLiteral("x")) << false << qint64(0);
    }

    void fromVariant()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, valid);
        QFETCH(qint64, hundredths);
        const std::optional<Quantity> q = Quantity::fromVariant(value);
        QCOMPARE(q.has_value(), valid);
        if (valid)
            QCOMPARE(q->hundredths(), hundredths);
    }

    // The bound text works in SQL arithmetic and comparison on a two-decimal column and
    // reads back exactly, however the engine stores it.
    void sqlRoundTrip()
    {
        const QString name = QStringLiteral("quantity_test");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (X NUMERIC(19,2))")));
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO T (X) VALUES (?)")));
            q.addBindValue(Quantity::fromUnits(10).toSqlValue());
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(q.prepare(QStringLiteral("UPDATE T SET X = ROUND(X - ?, 2)")));
                q.addBindValue(Quantity::parse(u"0.1")->toSqlValue());
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            QVERIFY(q.prepare(QStringLiteral("SELECT X FROM T WHERE X = ?")));
            q.addBindValue(Quantity::parse(u"9.7")->toSqlValue());
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QVERIFY(q.next());
            QCOMPARE(Quantity::fromVariant(q.value(0)), Quantity::parse(u"9.70"));
        }
        QSqlDatabase::removeDatabase(name);
    }
};

TARVAN_TEST(QuantityTest)

} // namespace quantity_test
} // namespace

#include "quantity_test.moc"
