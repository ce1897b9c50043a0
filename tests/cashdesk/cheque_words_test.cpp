// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_words.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cheque_words_test {

using namespace Qt::StringLiterals;
using namespace tarvan::cashdesk;

// Compared code point by code point: the blanks, the Arabic yeh and the keheh all count.
QList<uint> codePoints(const QString &s)
{
    return s.toUcs4();
}

class ChequeWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("words");
        const auto row = [](const char *digits, const QString &words) {
            QTest::newRow(digits) << QString::fromLatin1(digits) << words;
        };
        row("0", QString());
        row("1", u"يک"_s);
        row("10", u"ده"_s);
        row("20", u"بيست"_s);
        row("21", u"بيست و "_s + u"يک"_s);
        row("1000", u"يک"_s + u" هزار  "_s);
        row("1001", u"يک"_s + u" هزار و  "_s + u"يک"_s);
        row("100000", u"يکصد"_s + u" هزار  "_s);
        row("1000000", u"يک"_s + u" ميليون   "_s);
        row("1000005", u"يک"_s + u" ميليون و   "_s + u"پنج"_s);
        row("1001000", u"يک"_s + u" ميليون و   "_s + u"يک"_s + u" هزار  "_s);
        row("2500000000", u"دو"_s + u" ميليارد و   "_s + u"پانصد"_s + u" ميليون   "_s);
        row("1000000000", u"يک"_s + u"  ميليارد   "_s);
        row("03", u"سه"_s);
        row("30", u"سي"_s);
        row("1390", u"يک"_s + u" هزار و  "_s + u"سيصد و "_s + u"نود"_s);
        const QString g = u"نهصد و "_s + u"نود و "_s + u"نه"_s;
        row("999999999999", g + u" ميليارد و   "_s + g + u" ميليون و   "_s + g + u" هزار و  "_s + g);
    }
    void words()
    {
        QFETCH(QString, digits);
        QFETCH(QString, words);
        const std::optional<QString> got = chequeAmountInWords(digits);
        QVERIFY(got.has_value());
        QCOMPARE(codePoints(*got), codePoints(words));
    }

    void noWords_data()
    {
        QTest::addColumn<QString>("digits");
        for (const char *text : {"1000000000000", "", "12a", "1 000", "-5", "1.5"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void noWords()
    {
        QFETCH(QString, digits);
        QVERIFY(!chequeAmountInWords(digits).has_value());
    }
};

TARVAN_TEST(ChequeWordsTest)

} // namespace cheque_words_test
} // namespace

#include "cheque_words_test.moc"
