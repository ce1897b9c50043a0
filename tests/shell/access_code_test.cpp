// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/access_codes.h"
#include "shell/access_code.h"
#include "shell/hidden_settings_code.h"
#include "shell/stock_zeroing.h"
#include "shell/password_hash.h"
#include "test_registry.h"

#include <QScopeGuard>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace access_code_test {

using namespace tarvan;
using tarvan::test::DbFixture;

QString storedCode()
{
    return db::scalar(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).toString();
}

qint64 codeRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ADASTR\"")).toLongLong();
}

class AccessCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoredCodeNeverUnlocks_data() { test::addEngineRows(); }
    void emptyStoredCodeNeverUnlocks()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(storedCode(), QString());
        QVERIFY(!checkManagementAccessCode(QString()));
        QVERIFY(!checkManagementAccessCode(QStringLiteral(" ")));
        QVERIFY(!checkManagementAccessCode(QStringLiteral("1234")));
    }

    // A code left in clear text by an older installation is no hash and unlocks nothing,
    // not even when the typed text equals it.
    void clearTextStoredCodeNeverUnlocks_data() { test::addEngineRows(); }
    void clearTextStoredCodeNeverUnlocks()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ?"), {QStringLiteral("1234")});
        QVERIFY(!checkManagementAccessCode(QStringLiteral("1234")));
    }

    void rightCodeUnlocks_data() { test::addEngineRows(); }
    void rightCodeUnlocks()
    {
        DbFixture fixture(test::engineFromData());
        const QString code = QStringLiteral("Mg'7 مدير");
        setManagementAccessCode(code);

        const QString stored = storedCode();
        QVERIFY(looksHashed(stored));
        QVERIFY(!stored.contains(code));
        QCOMPARE(codeRows(), 1);
        QVERIFY(checkManagementAccessCode(code));
        QVERIFY(checkManagementAccessCode(code)); // a success starts no delay

        // A new code replaces the old one in the same row.
        setManagementAccessCode(QStringLiteral("5678"));
        QCOMPARE(codeRows(), 1);
        QVERIFY(checkManagementAccessCode(QStringLiteral("5678")));
    }

    void emptyNewCodeChangesNothing_data() { test::addEngineRows(); }
    void emptyNewCodeChangesNothing()
    {
        DbFixture fixture(test::engineFromData());
        setManagementAccessCode(QStringLiteral("5678"));
        const QString before = storedCode();
        setManagementAccessCode(QString());
        QCOMPARE(storedCode(), before);
        QVERIFY(checkManagementAccessCode(QStringLiteral("5678")));
    }

    void codeIsStoredWhenTheRowIsMissing_data() { test::addEngineRows(); }
    void codeIsStoredWhenTheRowIsMissing()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("DELETE FROM \"ADASTR\""));
        QVERIFY(!checkManagementAccessCode(QStringLiteral("5678")));
        setManagementAccessCode(QStringLiteral("5678"));
        QCOMPARE(codeRows(), 1);
        QVERIFY(checkManagementAccessCode(QStringLiteral("5678")));
    }

    void unreadableTableRefuses_data() { test::addEngineRows(); }
    void unreadableTableRefuses()
    {
        DbFixture fixture(test::engineFromData());
        setManagementAccessCode(QStringLiteral("5678"));
        db::exec(QStringLiteral("DROP TABLE \"ADASTR\""));
        QVERIFY(!checkManagementAccessCode(QStringLiteral("5678")));
    }

    // After a wrong code even the right one is refused for a moment; then it works again.
    void retryRightAfterFailureIsRefused_data() { test::addEngineRows(); }
    void retryRightAfterFailureIsRefused()
    {
        DbFixture fixture(test::engineFromData());
        // The delay runs on a clock the test moves, so a loaded machine cannot stretch it.
        qint64 now = 1'000'000;
        setAccessCodeClock([&now] { return now; });
        const auto restore = qScopeGuard([] { setAccessCodeClock({}); });
        setManagementAccessCode(QStringLiteral("5678"));

        QVERIFY(!checkManagementAccessCode(QStringLiteral("5679")));
        QVERIFY(!checkManagementAccessCode(QStringLiteral("5678")));
        now += AccessCodeRetryDelayMs / 2;
        QVERIFY(!checkManagementAccessCode(QStringLiteral("5678")));

        // Refused checks do not stretch the delay: it runs from the wrong code.
        now += AccessCodeRetryDelayMs / 2 - 1;
        QVERIFY(!checkManagementAccessCode(QStringLiteral("5678")));
        now += 1;
        QVERIFY(checkManagementAccessCode(QStringLiteral("5678")));
    }

    // Each wrong code in a row doubles the wait before the next check looks at a code; a
    // right one ends it. Every guarded code keeps its own count.
    void wrongCodesMakeGuessingSlower()
    {
        DbFixture fixture;
        qint64 now = 1'000'000;
        setAccessCodeClock([&now] { return now; });
        const auto restore = qScopeGuard([] { setAccessCodeClock({}); });
        QCOMPARE(guessDelayMs(0), 0);
        QCOMPARE(guessDelayMs(1), 1000);
        QCOMPARE(guessDelayMs(3), 4000);
        QCOMPARE(guessDelayMs(40), GuessDelayCapMs);

        QVERIFY(!maintenanceCodeMatches(QStringLiteral("0000a")));
        QVERIFY(!maintenanceCodeMatches(QStringLiteral("6284k"))); // within the wait: unseen
        now += 1000;
        QVERIFY(!maintenanceCodeMatches(QStringLiteral("1111b"))); // the second wrong one
        now += 1999;
        QVERIFY(!maintenanceCodeMatches(QStringLiteral("6284k")));
        now += 1;
        QVERIFY(maintenanceCodeMatches(QStringLiteral("6284k")));
        QVERIFY(!maintenanceCodeMatches(QStringLiteral("2222c"))); // the count started again
        now += 1000;
        QVERIFY(maintenanceCodeMatches(QStringLiteral("6284k")));

        // A wrong guess of one code leaves the others open.
        QVERIFY(!insurers::wipeCodeMatches(QStringLiteral("1")));
        QVERIFY(insurers::planGridCodeMatches(QStringLiteral("8697")));
        QVERIFY(hiddenSettingsCodeMatches(QStringLiteral("51846295")));
        QVERIFY(!insurers::wipeCodeMatches(QStringLiteral("597326")));
        now += 1000;
        QVERIFY(insurers::wipeCodeMatches(QStringLiteral("597326")));
    }
};

TARVAN_TEST(AccessCodeTest)

} // namespace access_code_test
} // namespace

#include "access_code_test.moc"
