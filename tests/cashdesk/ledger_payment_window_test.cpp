// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/ledger_payments.h"
#include "control_steps.h"
#include "cashdesk/windows/finance_payment_part.h"
#include "cashdesk/windows/finance_window.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace ledger_payment_window_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;
using tarvan::test::ledger_fixture::ScriptedMessages; // another of its name is in sight as well

QString text(TForm71 &w, const char *name)
{
    return child<QLineEdit>(&w, name)->text();
}

QString invoiceColumns(qint64 key)
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT \"BEDHKR\", \"SABT\", \"VRAESH\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {key});
    if (!q.next())
        return QStringLiteral("gone");
    return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join(QLatin1Char('|'));
}

QStringList dueDates()
{
    QStringList dates;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"TARCHK\" FROM \"HESSA1\" ORDER BY \"PRIMAR\""));
    while (q.next())
        dates << q.value(0).toString();
    return dates;
}

// Two purchases of 900; the later one is current when the window opens.
QList<qint64> twoPurchases()
{
    return {addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/05"), 700, {}, 700, 11}),
            addInvoice({ledger::Purchase, QStringLiteral("پخش"), QStringLiteral("1399/01/06"), 900, {}, 900, 12})};
}

void openWindow(TForm71 &window)
{
    window.openFromMain();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

class LedgerPaymentWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                                   QStringLiteral("1"));
        Session::instance().refreshDate();
        QCOMPARE(Session::instance().persianDate().size(), 10);
    }

    void entryRegistersAgainstTheInvoice()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QList<qint64> keys = twoPurchases();
        TForm71 window;
        openWindow(window);
        QCOMPARE(window.currentKey(), keys.at(1));

        press(Qt::Key_F4);
        QCOMPARE(window.mode(), TForm71::Mode::PaymentEntry);
        QCOMPARE(focused(), child(&window, "Edit5"));
        // The invoice shows read-only over the search boxes; nothing can change the list.
        QVERIFY(child(&window, "DBEdit4")->isVisible());
        QVERIFY(!child(&window, "Edit4")->isVisible());
        QCOMPARE(text(window, "DBEdit4"), QStringLiteral("900"));
        QCOMPARE(text(window, "DBEdit1"), QStringLiteral("پخش"));
        QVERIFY(child<QLineEdit>(&window, "DBEdit1")->isReadOnly());
        QVERIFY(!child(&window, "ComboBox2")->isEnabled());
        QVERIFY(!child(&window, "MaskEdit2")->isEnabled());
        QVERIFY(child(&window, "Panel4")->isVisible());
        press(Qt::Key_F10);
        QVERIFY(!child(&window, "DBGrid3")->isVisible());
        press(Qt::Key_F11);
        QCOMPARE(window.mode(), TForm71::Mode::PaymentEntry);
        // The range waits for the payment, and says so.
        QCOMPARE(messages.texts(), QStringList{finance_keys::WaitsForTask});
        messages.requests.clear();

        // A part of nothing is refused and the mode stays.
        press(Qt::Key_F1);
        QCOMPARE(messages.texts(), QStringList{ledger::EmptyPayment});
        QCOMPARE(window.mode(), TForm71::Mode::PaymentEntry);

        // Cash, then the cheque confirmed with Enter: today's due date.
        QTest::keyClicks(focused(), QStringLiteral("2x00"));
        QCOMPARE(text(window, "Edit5"), QStringLiteral("200"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit6"));
        QTest::keyClicks(focused(), QStringLiteral("300"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "ComboBox9"));
        const QString today = Session::instance().persianDate();
        QCOMPARE(text(window, "Edit7"), today);
        QCOMPARE(child<QComboBox>(&window, "ComboBox8")->currentText(), today.left(4));
        press(Qt::Key_F1);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        QCOMPARE(invoiceColumns(keys.at(1)), QStringLiteral("500|ثبت گرديد|"));
        QCOMPARE(invoiceColumns(keys.at(0)), QStringLiteral("|بلاتکليف|"));
        QCOMPARE(dueDates(), QStringList{today});
        QCOMPARE(window.currentKey(), keys.at(1));
        QCOMPARE(child<QTableView>(&window, "DBGrid2")->model()->rowCount(), 1);
        QVERIFY(!child(&window, "Panel4")->isVisible());
        QVERIFY(child<QLineEdit>(&window, "Edit5")->isReadOnly());
        QVERIFY(text(window, "Edit7").isEmpty());

        // F1 from the cash box before the cheque box was ever left: no due date.
        press(Qt::Key_F4);
        QTest::keyClicks(focused(), QStringLiteral("100"));
        press(Qt::Key_F1);
        QCOMPARE(dueDates(), (QStringList{today, QStringLiteral("0")}));
        QCOMPARE(invoiceColumns(keys.at(1)), QStringLiteral("600|ثبت گرديد|"));
    }

    void deletionTakesThePartBack()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QList<qint64> keys = twoPurchases();
        const qint64 cheque = registerPayment({keys.at(1), {}, QStringLiteral("300"), {}, {}}).key;
        const qint64 cash = registerPayment({keys.at(1), QStringLiteral("100"), {}, {}, {}}).key;
        db::exec(QStringLiteral("UPDATE \"HESSA1\" SET \"PASS\" = ? WHERE \"PRIMAR\" = ?"), {ledger::Passed, cheque});
        TForm71 window;
        openWindow(window);
        auto *parts = child<QTableView>(&window, "DBGrid2");
        QCOMPARE(parts->model()->rowCount(), 2);

        // The passed cheque (the first part) stays, with the reason, and the mode stays.
        QCOMPARE(window.payments()->currentPartKey(), cheque);
        press(Qt::Key_F3);
        QCOMPARE(window.mode(), TForm71::Mode::PaymentDeletion);
        QCOMPARE(parts->model()->rowCount(), 1);
        press(Qt::Key_F4);
        QCOMPARE(window.mode(), TForm71::Mode::PaymentDeletion);
        QCOMPARE(messages.texts(), QStringList{finance_keys::WaitsForTask});
        messages.requests.clear();
        press(Qt::Key_F1);
        QCOMPARE(messages.texts(), QStringList{ledger::PassedCheque});
        QCOMPARE(window.mode(), TForm71::Mode::PaymentDeletion);
        press(Qt::Key_F9);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        QCOMPARE(parts->model()->rowCount(), 2);

        // The cash part goes: the list shows that invoice alone, the count stays.
        QTest::mouseClick(parts->viewport(), Qt::LeftButton, {}, parts->visualRect(parts->model()->index(1, 1)).center());
        QCOMPARE(window.payments()->currentPartKey(), cash);
        press(Qt::Key_F3);
        press(Qt::Key_F1);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        QCOMPARE(invoiceColumns(keys.at(1)), QStringLiteral("300|ثبت گرديد|1"));
        QCOMPARE(window.ledgerRows().size(), 1);
        QCOMPARE(window.currentKey(), keys.at(1));
        QCOMPARE(text(window, "Edit11"), QStringLiteral("2"));
        QCOMPARE(parts->model()->rowCount(), 1);
    }

    void remarksOfAPart()
    {
        DbFixture fixture;
        const QList<qint64> keys = twoPurchases();
        registerPayment({keys.at(1), QStringLiteral("50"), {}, {}, QStringLiteral("a")});
        const qint64 second = registerPayment({keys.at(1), QStringLiteral("60"), {}, {}, QStringLiteral("b")}).key;
        TForm71 window;
        openWindow(window);
        auto *parts = child<QTableView>(&window, "DBGrid2");
        QTest::mouseClick(parts->viewport(), Qt::LeftButton, {}, parts->visualRect(parts->model()->index(1, 1)).center());
        auto *memo = child<QPlainTextEdit>(&window, "DBMemo1");
        QCOMPARE(memo->toPlainText(), QStringLiteral("b"));
        QVERIFY(memo->isReadOnly());
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(parts->model()->rowCount(), 1);
        QTest::keyClicks(focused(), QStringLiteral("c"));
        QTest::mouseClick(child(&window, "Edit2"), Qt::LeftButton);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOZCHK\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"), {second}).toString(),
                 QStringLiteral("bc"));
        QCOMPARE(parts->model()->rowCount(), 2);
        QCOMPARE(window.payments()->currentPartKey(), second);
    }
};

TARVAN_TEST(LedgerPaymentWindowTest)

} // namespace ledger_payment_window_test
} // namespace

#include "ledger_payment_window_test.moc"
