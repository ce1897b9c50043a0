// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cstdio>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace signin_lock_test {

using namespace tarvan;
using tarvan::test::DbFixture;


bool eventually(const std::function<bool()> &condition, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(100);
    }
    return condition();
}

class SignInLockTest : public QObject
{
    Q_OBJECT
private slots:
    void secondHolderRefusedUntilFirstDies_data() { test::addEngineRows(); }
    void secondHolderRefusedUntilFirstDies()
    {
        DbFixture fixture(test::engineFromData());
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), QStringLiteral("hold-signin")} + fixture.childArguments()
                        + QStringList{QStringLiteral("Sadeghi")});
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("signed-in"));

        // The same name in another case is the same user.
        QVERIFY(db::SignInLock::isSignedIn(QStringLiteral("sadeghi")));
        QVERIFY(!db::SignInLock::acquire(QStringLiteral("SADEGHI")));
        QVERIFY(db::SignInLock::heldUserName().isEmpty());
        // Another user is not held up.
        QVERIFY(!db::SignInLock::isSignedIn(QStringLiteral("karimi")));
        QVERIFY(db::SignInLock::acquire(QStringLiteral("karimi")));
        QVERIFY(db::SignInLock::isSignedIn(QStringLiteral("karimi")));
        db::SignInLock::release();
        QVERIFY(!db::SignInLock::isSignedIn(QStringLiteral("karimi")));

        other.kill();
        QVERIFY(other.waitForFinished(10000));
        QVERIFY(eventually([] { return !db::SignInLock::isSignedIn(QStringLiteral("Sadeghi")); }));
        QVERIFY(db::SignInLock::acquire(QStringLiteral("Sadeghi")));
        db::SignInLock::release();
    }

    void keyIgnoresCaseAndBlanks()
    {
        QCOMPARE(db::SignInLock::keyOf(QStringLiteral(" Ali ")), db::SignInLock::keyOf(QStringLiteral("ALI")));
        QVERIFY(db::SignInLock::keyOf(QStringLiteral("ali")) != db::SignInLock::keyOf(QStringLiteral("alı")));
        QVERIFY(db::SignInLock::keyOf(QStringLiteral("ali")) >= 0);
    }
};

TARVAN_TEST(SignInLockTest)

} // namespace signin_lock_test
} // namespace

#include "signin_lock_test.moc"
