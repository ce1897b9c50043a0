// SPDX-License-Identifier: GPL-3.0-or-later
// A workstation's work on a SQLite database that another workstation writes to all the
// time: every step that writes waits its turn within the busy time-out, none fails at once
// because a read of its own was left open across the write.
#include "busy_writer.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "purchasing/document_delete.h"
#include "purchasing/document_edit.h"
#include "purchasing/registration.h"
#include "purchasing/transfer_registration.h"
#include "shell/password_hash.h"
#include "shell/session.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace busy_database_test {

using namespace tarvan;
using tarvan::test::DbFixture;
using tarvan::test::timed;

const QString Operator = QStringLiteral("احمدي علي");

class BusyDatabaseTest : public QObject
{
    Q_OBJECT
private slots:
    void workWhileAnotherWorkstationSaves()
    {
        DbFixture fixture(test::Engine::SQLite);
        // Gives the sign-in up while the database's folder still exists.
        struct SignOut {
            ~SignOut() { db::SignInLock::release(); }
        } signOut;
        const qint64 item = test::insertItem(QStringLiteral("ITEM"));
        // Sign-in checks a hash of the real cost, as long as it takes at the counter, while
        // the other workstation goes on writing.
        useLowestHashCost(false);
        UserRow user;
        user.family = QStringLiteral("احمدي");
        user.name = QStringLiteral("علي");
        user.userName = QStringLiteral("ahmadi");
        user.jobCode = QStringLiteral("1");
        QVERIFY(registerUser(user, QStringLiteral("secret")).done);
        useLowestHashCost(true);

        test::BusyWriter writer(fixture);
        QVERIFY(writer.started());

        for (int i = 0; i < 4; ++i) {
            timed("sign-in", [] {
                SignIn signIn;
                QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("secret")).status, SignInStatus::SignedIn);
            });
            db::SignInLock::release();
        }
        timed("wrong password", [] {
            SignIn signIn;
            QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("wrong")).status, SignInStatus::Wrong);
        });
        timed("password change", [] {
            QVERIFY(changePassword(QStringLiteral("ahmadi"), QStringLiteral("secret"), QStringLiteral("new")).done);
        });
        timed("sign-in with the new password", [] {
            SignIn signIn;
            QCOMPARE(signIn.attempt(QStringLiteral("ahmadi"), QStringLiteral("new")).status, SignInStatus::SignedIn);
        });
        // A workstation that starts again meanwhile opens the database and brings its
        // schema up to date.
        timed("start", [&] {
            db::Database::open(fixture.settings(), QStringLiteral("restart"));
            db::Schema::instance().apply(db::Database::connection(QStringLiteral("restart")));
            db::Database::close(QStringLiteral("restart"));
        });

        // The documents of this workstation, each step after a read of its own.
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("احمدي"), QStringLiteral("علي"),
                                   QStringLiteral("ahmadi"), QStringLiteral("1"));
        qint64 number = 0;
        timed("purchase", [&] {
            test::typePurchaseRows(Operator, item);
            number = purchasing::registerDocument(purchasing::Family::Purchase, test::purchaseBoxes(Operator)).number;
        });
        qint64 version = 0;
        timed("edit load", [&] { version = purchasing::loadForEdit(purchasing::Family::Purchase, number, Operator).version; });
        timed("edit save", [&] {
            purchasing::EditBoxes b;
            b.operatorKey = Operator;
            b.goods = b.grand = QStringLiteral("300");
            QVERIFY(purchasing::saveEdit(purchasing::Family::Purchase, number, version, b).saved);
        });
        timed("deletion", [&] {
            const qint64 listed = *purchasing::headerVersion(purchasing::Family::Purchase).current(number);
            QVERIFY(purchasing::deleteDocument(purchasing::Family::Purchase, number, listed,
                                               {Operator, Operator, QStringLiteral("1404/01/05"), QStringLiteral("10:00:00")})
                    == purchasing::Deletion::Deleted);
        });
        timed("transfer", [&] {
            db::exec(QStringLiteral("INSERT INTO \"M\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\", \"ANTGAL\", \"1ANTGA\") "
                                    "VALUES (?, 1, ?, 1, ?, ?)"),
                     {Operator, item, QStringLiteral("انبار1"), QStringLiteral("داروخانه")});
            QVERIFY(purchasing::registerTransfer({Operator, QStringLiteral("M-1"), QStringLiteral("1404/01/05"),
                                                  QStringLiteral("14040105"), QStringLiteral("10:00:00"), QString()})
                        .registered);
        });

        QVERIFY(writer.stop());
    }
};

TARVAN_TEST(BusyDatabaseTest)

} // namespace busy_database_test
} // namespace

#include "busy_database_test.moc"
