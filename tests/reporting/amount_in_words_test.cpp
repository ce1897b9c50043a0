// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/amount_in_words.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace amount_in_words_test {

using namespace tarvan;
using namespace Qt::StringLiterals;

class AmountInWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<QString>("words");
        QTest::newRow("5") << u"5"_s << true << u"پنج  ريال "_s;
        QTest::newRow("10") << u"10"_s << true << u"ده  ريال "_s;
        QTest::newRow("20") << u"20"_s << true << u"بيست  ريال "_s;
        QTest::newRow("21") << u"21"_s << true << u"بيست و يک  ريال "_s;
        QTest::newRow("75") << u"75"_s << true << u"هفتاد و پنج  ريال "_s;
        QTest::newRow("105") << u"105"_s << true << u"يکصد و پنج  ريال "_s;
        QTest::newRow("110") << u"110"_s << true << u"يکصد و ده  ريال "_s;
        QTest::newRow("120") << u"120"_s << true << u"يکصد و بيست  ريال "_s;
        QTest::newRow("250") << u"250"_s << true << u"دويست و پنجاه  ريال "_s;
        QTest::newRow("999") << u"999"_s << true << u"نهصد و نود و نه  ريال "_s;
        QTest::newRow("1000") << u"1000"_s << true << u"يک هزار    ريال "_s;
        QTest::newRow("1001") << u"1001"_s << true << u"يک هزار و  يک  ريال "_s;
        QTest::newRow("2345") << u"2345"_s << true << u"دو هزار و  سيصد و چهل و پنج  ريال "_s;
        QTest::newRow("1000000") << u"1000000"_s << true << u"يک ميليون     ريال "_s;
        // Every "and" stands apart: no two words run together.
        QTest::newRow("1000001") << u"1000001"_s << true << u"يک ميليون و   يک  ريال "_s;
        QTest::newRow("1001001") << u"1001001"_s << true << u"يک ميليون و   يک هزار و  يک  ريال "_s;
        QTest::newRow("1000000000") << u"1000000000"_s << true << u"يک  ميليارد     ريال "_s;
        QTest::newRow("1001001000") << u"1001001000"_s << true << u"يک ميليارد و  يک ميليون و  يک هزار   ريال "_s;
        QTest::newRow("999999999999") << u"999999999999"_s << true << u"نهصد و نود و نه ميليارد و   نهصد و نود و نه ميليون و   نهصد و نود و نه هزار و  نهصد و نود و نه  ريال "_s;
        QTest::newRow("012") << u"012"_s << true << u"دوازده  ريال "_s;
        QTest::newRow("01000") << u"01000"_s << true << u"يکصد  ريال "_s;
        // No words, no unit: zero and negative amounts.
        QTest::newRow("0") << u"0"_s << true << QString();
        QTest::newRow("-5") << u"-5"_s << true << QString();
        QTest::newRow("-2345") << u"-2345"_s << true << QString();
        QTest::newRow("-10^12") << u"-1000000000000"_s << true << QString();
        QTest::newRow("negative beyond 64 bits") << u"-99999999999999999999999"_s << true << QString();
        // Not a number, or beyond the largest amount: no value at all.
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("letters") << u"12a"_s << false << QString();
        QTest::newRow("separator") << u"1,000"_s << false << QString();
        QTest::newRow("minus only") << u"-"_s << false << QString();
        QTest::newRow("10^12") << u"1000000000000"_s << false << QString();
        QTest::newRow("huge") << u"99999999999999999999999"_s << false << QString();
    }
    void words()
    {
        QFETCH(QString, amount);
        QFETCH(bool, isNumber);
        QFETCH(QString, words);
        const std::optional<QString> got = reporting::amountInWords(amount);
        QCOMPARE(got.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*got, words);
    }

    void numberOverloadMatchesText()
    {
        QCOMPARE(reporting::amountInWords(Rials(2345)), *reporting::amountInWords(u"2345"_s));
        QCOMPARE(reporting::amountInWords(Rials(reporting::MaxAmountInWords + 1)), QString());
        QCOMPARE(reporting::amountInWords(Rials(-7)), QString());
    }
};

TARVAN_TEST(AmountInWordsTest)

} // namespace amount_in_words_test
} // namespace

#include "amount_in_words_test.moc"
