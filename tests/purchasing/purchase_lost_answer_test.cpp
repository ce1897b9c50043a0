// SPDX-License-Identifier: GPL-3.0-or-later
// A purchase whose COMMIT reached the server but whose answer was lost with the server's
// restart: the window says it was registered with its number and starts the next one, and
// F1 again registers nothing.
#include "db_fixture.h"
#include "held_commit_server.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace purchase_lost_answer_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;

qint64 count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toLongLong();
}

double pharmacyStock(qint64 code)
{
    return db::scalar(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toDouble();
}

class PurchaseLostAnswerTest : public QObject
{
    Q_OBJECT
private slots:
    void savedPurchaseIsToldAndNotRegisteredAgain()
    {
        test::HeldCommitServer server;
        QVERIFY2(server.failure().isEmpty(), qPrintable(server.failure()));
        DbFixture fixture(test::Engine::PostgreSQL);
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        const test::LookupItems items = test::insertLookupItems();
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        typeRow(w, "cou", "10", "900");
        typeRow(w, "pla", "2", "100");

        server.holdNextCommit();
        key(w, Qt::Key_F1);
        QCOMPARE(server.heldCommits(), 1);
        const qint64 number = db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"FA2\"")).toLongLong();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral(u"ارتباط با بانک اطلاعاتي در لحظه ثبت قطع شد"))
                     && told.first().endsWith(QStringLiteral(u"فاکتور خريد به شماره %1 ثبت شد.").arg(number)),
                 qPrintable(told.first()));
        QCOMPARE(count("FA2"), 1);
        QCOMPARE(count("HESAAB"), 1); // owed to the supplier once
        QCOMPARE(pharmacyStock(items.syrup), 10.0);
        QCOMPARE(pharmacyStock(items.percent), 2.0);

        // The window is on the next document, as after any registration: F1 adds nothing.
        told.clear();
        key(w, Qt::Key_F1);
        QCOMPARE(count("FA2"), 1);
        QCOMPARE(count("HESAAB"), 1); // owed to the supplier once
        QCOMPARE(pharmacyStock(items.syrup), 10.0);
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(PurchaseLostAnswerTest)

} // namespace purchase_lost_answer_test
} // namespace

#include "purchase_lost_answer_test.moc"
