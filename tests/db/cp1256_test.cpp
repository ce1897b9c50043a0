// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/cp1256.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cp1256_test {

using namespace tarvan;

class Cp1256Test : public QObject
{
    Q_OBJECT

private slots:
    // Letters that peers' files carry, with the byte each must take.
    void knownBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("arabic yeh") << QStringLiteral(u"ي") << QByteArray("\xED");
        QTest::newRow("persian kaf") << QStringLiteral(u"ک") << QByteArray("\x98");
        QTest::newRow("arabic kaf") << QStringLiteral(u"ك") << QByteArray("\xDF");
        QTest::newRow("alef maksura") << QStringLiteral(u"ى") << QByteArray("\xEC");
        QTest::newRow("zwnj") << QStringLiteral(u"\u200C") << QByteArray("\x9D");
        QTest::newRow("zwj") << QStringLiteral(u"\u200D") << QByteArray("\x9E");
        QTest::newRow("jeh") << QStringLiteral(u"ژ") << QByteArray("\x8E");
        QTest::newRow("peh") << QStringLiteral(u"پ") << QByteArray("\x81");
        QTest::newRow("tcheh") << QStringLiteral(u"چ") << QByteArray("\x8D");
        QTest::newRow("gaf") << QStringLiteral(u"گ") << QByteArray("\x90");
        QTest::newRow("euro") << QStringLiteral(u"\u20AC") << QByteArray("\x80");
        QTest::newRow("heh doachashmee") << QStringLiteral(u"ھ") << QByteArray("\xAA");
        QTest::newRow("yeh barree") << QStringLiteral(u"ے") << QByteArray("\xFF");
        QTest::newRow("ascii") << QStringLiteral("AZ 09/") << QByteArray("AZ 09/");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void knownBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QString error;
        const std::optional<QByteArray> encoded = encodeCp1256(text, &error);
        QVERIFY2(encoded.has_value(), qPrintable(error));
        QCOMPARE(*encoded, bytes);
        QCOMPARE(decodeCp1256(bytes), text);
    }

    void persianTextRoundTrip()
    {
        // Arabic yeh, Persian kaf, a zero-width non-joiner, an Arabic comma and digits.
        const QString text = QStringLiteral(
                u"کتاب مي\u200Cخواهيم"
                u"، ژاله 1403/01/01");
        const std::optional<QByteArray> encoded = encodeCp1256(text);
        QVERIFY(encoded.has_value());
        QCOMPARE(encoded->size(), text.size());
        QCOMPARE(decodeCp1256(*encoded), text);
    }

    // Every byte has a character, and that character encodes back to the same byte.
    void everyByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            const QString decoded = decodeCp1256(byte);
            QCOMPARE(decoded.size(), 1);
            QVERIFY2(decoded.at(0) != QChar(QChar::ReplacementCharacter), qPrintable(QString::number(b)));
            QCOMPARE(encodeCp1256(decoded), std::optional<QByteArray>(byte));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::newRow("persian yeh") << QStringLiteral(u"علی") << 3
                                     << QStringLiteral("U+06CC");
        QTest::newRow("persian digit") << QStringLiteral(u"۱") << 1
                                       << QStringLiteral("U+06F1");
        QTest::newRow("arabic-indic digit") << QStringLiteral(u"12٣") << 3
                                            << QStringLiteral("U+0663");
        QTest::newRow("emoji") << QStringLiteral(u"ab\U0001F600c") << 3
                               << QStringLiteral("U+1F600");
        QTest::newRow("after a pair") << QStringLiteral(u"\U0001F600ی") << 1
                                      << QStringLiteral("U+1F600");
        QTest::newRow("cjk") << QStringLiteral(u"x\u4E2D") << 2 << QStringLiteral("U+4E2D");
        // Characters ICU would drop without a word: they must be refused as well.
        QTest::newRow("right-to-left embedding") << QStringLiteral(u"ab\u202Bc") << 3
                                                 << QStringLiteral("U+202B");
        QTest::newRow("byte order mark") << QStringLiteral(u"\uFEFFab") << 1
                                         << QStringLiteral("U+FEFF");
        QTest::newRow("variation selector at end") << QStringLiteral(u"ab\uFE0F") << 3
                                                   << QStringLiteral("U+FE0F");
        QTest::newRow("arabic letter mark after pair") << QStringLiteral(u"a\u200C؜") << 3
                                                       << QStringLiteral("U+061C");
        // A skipped character before the one the conversion stops at is the first refused.
        QTest::newRow("skipped before a stop") << QStringLiteral(u"a\uFEFF\uE43B") << 2
                                               << QStringLiteral("U+FEFF");
        QTest::newRow("two skipped before a stop") << QStringLiteral(u"\u202B\uFEFF\u4E2D") << 1
                                                   << QStringLiteral("U+202B");
        QTest::newRow("lone surrogate") << QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                        << 2 << QStringLiteral("U+D800");
        QTest::newRow("lone surrogate at end") << QString(QStringLiteral("ab") + QChar(0xD83D))
                                               << 3 << QStringLiteral("U+D83D");
    }

    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, code);
        QString error;
        QVERIFY(!encodeCp1256(text, &error).has_value());
        QVERIFY2(error.contains(code), qPrintable(error));
        QVERIFY2(error.contains(QLatin1Char(' ') + QString::number(position) + QLatin1Char(' ')),
                 qPrintable(error));
        QVERIFY(!encodeCp1256(text).has_value()); // no message wanted: still refused
    }
};

TARVAN_TEST(Cp1256Test)

} // namespace cp1256_test
} // namespace

#include "cp1256_test.moc"
