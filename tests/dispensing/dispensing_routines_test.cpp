// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/dispensing_routines.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace dispensing_routines_test {

using namespace tarvan::dispensing;

class DispensingRoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    void nationalCode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid, remainder 2 or more") << "0013542419" << true;
        QTest::newRow("valid, remainder 0 or 1") << "1234567891" << true;
        QTest::newRow("valid, check digit 6") << "4987654326" << true;
        QTest::newRow("wrong check digit") << "0013542418" << false;
        QTest::newRow("dashes and blanks") << " 001-354241-9 " << true;
        QTest::newRow("nine digits get a leading zero") << "013542419" << true;
        QTest::newRow("more than ten: the first ten count") << "00135424195" << true;
        QTest::newRow("ten equal digits with a fitting check digit") << "1111111111" << false;
        QTest::newRow("ten equal twos") << "2222222222" << false;
        QTest::newRow("zeros") << "0000000000" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no digits") << "abc" << false;
        QTest::newRow("Persian digits are not digits here") << QString::fromUtf8("۰۰۱۳۵۴۲۴۱۹") << false;
        QTest::newRow("one digit: zeros in front, check digit 9") << "19" << true;
    }
    void nationalCode()
    {
        QFETCH(QString, input);
        QFETCH(bool, valid);
        QCOMPARE(CheckNationalCode(input), valid);
    }

    void digitFilters()
    {
        QCOMPARE(KeepDigits(QStringLiteral("a1-2 3b")), QStringLiteral("123"));
        QVERIFY(IsDigitsOnly(QString()));
        QVERIFY(IsDigitsOnly(QStringLiteral("0123")));
        QVERIFY(!IsDigitsOnly(QStringLiteral("12a")));
        QVERIFY(!IsDigitsOnly(QStringLiteral("1.5")));
    }

    void percent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("readable");
        QTest::newRow("zero") << "0" << true << true;
        QTest::newRow("100.5") << "100.5" << true << true;
        QTest::newRow("101") << "101" << false << true;
        QTest::newRow("negative") << "-20" << false << true;
        QTest::newRow("not a number") << "x" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void percent()
    {
        QFETCH(QString, text);
        QFETCH(bool, percent);
        QFETCH(bool, readable);
        bool ok = true;
        QCOMPARE(IsPercent(text, &ok), percent);
        QCOMPARE(ok, readable);
    }
};

TARVAN_TEST(DispensingRoutinesTest)

} // namespace dispensing_routines_test
} // namespace

#include "dispensing_routines_test.moc"
