// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/password_hash.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace password_hash_test {

using namespace tarvan;

class PasswordHashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useLowestHashCost(true); }

    void hashVerifies_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("latin") << "Secret123" << "secret123";
        QTest::newRow("persian") << QString::fromUtf8("رمز عبور") << QString::fromUtf8("رمز عبو");
        // Same look, other code point: the hash is over the exact characters.
        QTest::newRow("yeh variants") << QString::fromUtf8("ي") << QString::fromUtf8("ی");
        QTest::newRow("quote and blank") << "a' OR '1'='1" << "a' OR '1'='1 ";
        QTest::newRow("empty") << "" << " ";
        QTest::newRow("long") << QString(500, QLatin1Char('x')) << QString(499, QLatin1Char('x'));
    }

    void hashVerifies()
    {
        QFETCH(QString, plain);
        QFETCH(QString, wrong);
        const QString stored = hashSecret(plain);
        QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(tarvan::looksHashed(stored));
        QVERIFY(verifySecret(plain, stored));
        QVERIFY(!verifySecret(wrong, stored));
    }

    void twoHashesOfOneSecretDiffer()
    {
        const QString first = hashSecret(QStringLiteral("1234"));
        const QString second = hashSecret(QStringLiteral("1234"));
        QVERIFY(first != second);
        QVERIFY(verifySecret(QStringLiteral("1234"), first));
        QVERIFY(verifySecret(QStringLiteral("1234"), second));
    }

    // A hash written at the full cost verifies whatever cost new hashes use now.
    void costFollowsTheSwitchAndAnyCostVerifies()
    {
        const QString fast = hashSecret(QStringLiteral("code"));
        QVERIFY2(fast.contains(QLatin1String("$m=8,t=1,")), qPrintable(fast));

        useLowestHashCost(false);
        // The old switch in the environment no longer lowers the cost.
        qputenv("TARVAN_FAST_HASH", "1");
        const QString full = hashSecret(QStringLiteral("code"));
        qunsetenv("TARVAN_FAST_HASH");
        useLowestHashCost(true);
        QVERIFY2(full.contains(QLatin1String("$m=65536,")), qPrintable(full));

        QVERIFY(verifySecret(QStringLiteral("code"), full));
        QVERIFY(!verifySecret(QStringLiteral("Code"), full));
    }

    void badStoredValueNeverMatches_data()
    {
        const QString good = hashSecret(QStringLiteral("pw"));
        QString flipped = good;
        flipped[flipped.size() - 2] = flipped.at(flipped.size() - 2) == QLatin1Char('A')
            ? QLatin1Char('B')
            : QLatin1Char('A');

        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty, empty typed") << "" << "";
        QTest::newRow("empty") << "" << "pw";
        QTest::newRow("clear text equal to typed") << "pw" << "pw";
        QTest::newRow("prefix only") << "$argon2id$" << "";
        QTest::newRow("malformed") << "$argon2id$v=19$m=8,t=1,p=1$garbage" << "pw";
        QTest::newRow("truncated") << good.left(good.size() - 5) << "pw";
        QTest::newRow("altered") << flipped << "pw";
        QTest::newRow("trailing blank") << good + QLatin1Char(' ') << "pw";
        QTest::newRow("embedded NUL") << good.left(20) + QChar(0) + good.mid(20) << "pw";
        QTest::newRow("non-latin") << good.left(20) + QString::fromUtf8("ی") + good.mid(21)
                                   << "pw";
        QTest::newRow("too long") << good + QString(200, QLatin1Char('A')) << "pw";
    }

    void badStoredValueNeverMatches()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QVERIFY(!verifySecret(typed, stored));
    }

    void recognisesHashForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hashed");
        QTest::newRow("argon2id") << hashSecret(QStringLiteral("x")) << true;
        QTest::newRow("argon2i form") << "$argon2i$v=19$m=32768,t=4,p=1$c2FsdA$aGFzaA" << true;
        QTest::newRow("clear text") << "1234" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other scheme") << "$2y$10$abcdefghijklmnopqrstuv" << false;
        QTest::newRow("too long") << "$argon2id$" + QString(200, QLatin1Char('A')) << false;
    }

    void recognisesHashForm()
    {
        QFETCH(QString, value);
        QFETCH(bool, hashed);
        QCOMPARE(tarvan::looksHashed(value), hashed);
    }
};

TARVAN_TEST(PasswordHashTest)

} // namespace password_hash_test
} // namespace

#include "password_hash_test.moc"
