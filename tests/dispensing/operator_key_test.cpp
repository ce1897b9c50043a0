// SPDX-License-Identifier: GPL-3.0-or-later
// The operator key that names a user's working rows and the saved prescriptions.
#include "db/signin_lock.h"
#include "db_fixture.h"
#include "dispensing/working_lines.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace operator_key_test {

using namespace tarvan;
using tarvan::test::DbFixture;

QString addUser(const QVariant &family, const QVariant &name, const QString &userName)
{
    db::exec(QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, '1')"),
             {family, name, userName});
    return db::scalar(QStringLiteral("SELECT \"id\" FROM \"u\" WHERE \"username\" = ?"), {userName}).toString();
}

class OperatorKeyTest : public QObject
{
    Q_OBJECT
private slots:
    void keyOfUser_data() { test::addEngineRows(); }
    void keyOfUser()
    {
        DbFixture fixture(test::engineFromData());
        const QVariant null(QMetaType(QMetaType::QString));
        struct Case {
            QVariant family;
            QVariant name;
            QString userName;
            QString key;
        };
        const QList<Case> cases{
            {QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), QStringLiteral("ali"), QStringLiteral(u"رضايي علي")},
            // The first manager, created from a user name alone.
            {QString(), QString(), QStringLiteral("modir"), QStringLiteral("modir")},
            {null, null, QStringLiteral("admin2"), QStringLiteral("admin2")},
            {QStringLiteral("  "), QString(), QStringLiteral("blank"), QStringLiteral("blank")},
            // One of the two names is enough to keep the usual key.
            {QStringLiteral(u"رضايي"), QString(), QStringLiteral("family"), QStringLiteral(u"رضايي ")},
            {null, QStringLiteral(u"علي"), QStringLiteral("first"), QStringLiteral(u" علي")},
        };
        for (const Case &c : cases) {
            const QString id = addUser(c.family, c.name, c.userName);
            QCOMPARE(dispensing::operatorKeyOfUser(id), c.key);
            // The session that user signs in to uses the same key.
            Session::instance().signIn(id, c.family.toString(), c.name.toString(), c.userName, QStringLiteral("1"));
            QCOMPARE(Session::instance().operatorKey(), c.key);
        }
        Session::instance().resetLogin();
        QCOMPARE(dispensing::operatorKeyOfUser(QStringLiteral("999999")), QString());
        QCOMPARE(dispensing::operatorKeyOfUser(QStringLiteral("x1")), QString());
        QCOMPARE(dispensing::operatorKeyOfUser(QString()), QString());
    }

    // The edit copy of a first manager who is still signed in stays; that of a user who is
    // not signed in goes.
    void editCopiesOfSignedInFirstManagerStay()
    {
        DbFixture fixture;
        addUser(QString(), QString(), QStringLiteral("modir"));
        addUser(QString(), QString(), QStringLiteral("away"));
        for (const char *key : {"modir", "away"})
            db::exec(QStringLiteral("INSERT INTO \"CC\" (\"OPRATO\", \"NAME1\") VALUES (?, 'X')"), {QString::fromLatin1(key)});
        QVERIFY(db::SignInLock::acquire(QStringLiteral("modir")));
        QCOMPARE(dispensing::deleteEditCopiesOfSignedOutOperators(), 1);
        db::SignInLock::release();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"CC\"")).toString(), QStringLiteral("modir"));
    }
};

TARVAN_TEST(OperatorKeyTest)

} // namespace operator_key_test
} // namespace

#include "operator_key_test.moc"
