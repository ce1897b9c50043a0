// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/bank_accounts.h"
#include "control_steps.h"
#include "cashdesk/ledger_payments.h"
#include "cashdesk/windows/finance_cheque_bank_part.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/ledger_refusals.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/access_code.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace bank_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;

// A click on a choice's round mark, which right to left stands at the right.
void choose(TForm71 &window, const char *name)
{
    auto *b = child<QRadioButton>(&window, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 8, b->height() / 2));
}

QString text(TForm71 &w, const char *name)
{
    return child<QLineEdit>(&w, name)->text();
}

QString chequeState(qint64 key)
{
    QSqlQuery q = db::exec(u"SELECT \"PASS\", \"BANK\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"_s, {key});
    return q.next() ? q.value(0).toString() + u'|' + q.value(1).toString() : u"gone"_s;
}

void enterCode(TForm71 &window, const QString &code)
{
    QTest::mouseClick(child(&window, "Edit72"), Qt::LeftButton);
    QTest::keyClicks(focused(), code);
    press(Qt::Key_Return);
}

class BankWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { signInAtPharmacy(); }

    void cashesReversesAndPostsFreely()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const qint64 invoice = addInvoice({ledger::Purchase, u"البرز"_s, u"1399/01/05"_s, 5000, {}, 5000, 12});
        const qint64 cheque = registerPayment({invoice, {}, u"1000"_s, u"1399/02/01"_s, u"چک"_s}).key;
        const QString melli = bank::names().at(0);
        TForm71 window;
        window.openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        press(Qt::Key_F12);
        QVERIFY(child(&window, "Panel7")->isVisible());
        // The linked mode shows the current cheque.
        QCOMPARE(text(window, "Edit31"), u"1000"_s);
        QCOMPARE(text(window, "Edit33"), u"البرز"_s);
        QCOMPARE(text(window, "Edit30"), u"0"_s);

        // F1 cashes it; a second F1 is refused with the message window.
        press(Qt::Key_F1);
        QCOMPARE(chequeState(cheque), ledger::Passed + u'|' + melli);
        QCOMPARE(text(window, "Edit30"), u"-1000"_s);
        QCOMPARE(window.chequeBank()->bankRows().size(), 1);
        press(Qt::Key_F1);
        QVERIFY(messages.texts().contains(TForm80::Text));
        QCOMPARE(window.chequeBank()->bankRows().size(), 1);

        // The reversal sets the cheque back, once.
        QTest::mouseClick(child(&window, "Button28"), Qt::LeftButton);
        QCOMPARE(chequeState(cheque), u"-|-"_s);
        QCOMPARE(text(window, "Edit30"), u"0"_s);
        QCOMPARE(window.chequeBank()->bankRows().size(), 2);
        auto *grid = child<QTableView>(&window, "DBGrid5");
        QCOMPARE(grid->model()->data(grid->model()->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(170, 0, 0));
        // The counter-row is a deposit, which the linked mode leaves; the cashing row itself is
        // reversed already.
        QTest::mouseClick(child(&window, "Button28"), Qt::LeftButton);
        QVERIFY(!messages.texts().contains(bank::AlreadyReversed));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QTest::mouseClick(child(&window, "Button28"), Qt::LeftButton);
        QVERIFY(messages.texts().contains(bank::AlreadyReversed));
        QCOMPARE(window.chequeBank()->bankRows().size(), 2);

        // The free mode: the amount, the date by its pickers, the name; F5 deposits.
        choose(window, "RadioButton5");
        QVERIFY(text(window, "Edit31").isEmpty());
        QVERIFY(child(&window, "Button27")->isEnabled());
        QTest::mouseClick(child(&window, "Edit31"), Qt::LeftButton);
        QTest::keyClicks(focused(), u"500"_s);
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"1399"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"03"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"10"_s));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit33"));
        QVERIFY(typeText(u"اجاره"_s));
        press(Qt::Key_F5);
        QCOMPARE(window.chequeBank()->bankRows().size(), 3);
        QCOMPARE(window.chequeBank()->bankRows().last().deposited, Rials(500));
        QCOMPARE(window.chequeBank()->bankRows().last().dueDate, u"1399/03/10"_s);
        QCOMPARE(window.chequeBank()->bankRows().last().counterparty, u"اجاره"_s);
        QCOMPARE(text(window, "Edit30"), u"500"_s);
        QVERIFY(text(window, "Edit31").isEmpty());
        // A withdrawal without an amount only takes the user to the amount.
        press(Qt::Key_F1);
        QCOMPARE(focused(), child(&window, "Edit31"));
        QCOMPARE(window.chequeBank()->bankRows().size(), 3);

        // F3: the loaded rows under the operator's header.
        press(Qt::Key_F3);
        const auto &report = Form70()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, u"H\\C-EN1"_s);
        for (const QString &t : {u"اجاره"_s, u"-1000"_s, u"داروخانه"_s, Session::instance().persianDate()})
            QVERIFY2(report->html.contains(t), qPrintable(t));
        Form70()->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Another bank has its own, empty ledger.
        choose(window, "RadioButton15");
        QVERIFY(window.chequeBank()->bankRows().isEmpty());
        QCOMPARE(text(window, "Edit30"), u"0"_s);
        choose(window, "RadioButton1");
        QCOMPARE(window.chequeBank()->bankRows().size(), 3);
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    void emptyingNeedsTheManagementCode()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QString melli = bank::names().at(0);
        const QString tejarat = bank::names().at(2);
        postFreeOperation({melli, u"100"_s, u"1399/01/01"_s, {}, {}, true});
        postFreeOperation({tejarat, u"100"_s, u"1399/01/01"_s, {}, {}, true});
        TForm71 window;
        window.openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        press(Qt::Key_F12);
        auto *empty = child<QPushButton>(&window, "Button32");
        // No stored code: nothing opens it.
        enterCode(window, u"123"_s);
        QVERIFY(!empty->isEnabled());
        QVERIFY(text(window, "Edit72").isEmpty());
        setManagementAccessCode(u"123"_s);
        enterCode(window, u"123"_s);
        QVERIFY(empty->isEnabled());
        QVERIFY(text(window, "Edit72").isEmpty());
        QTest::mouseClick(empty, Qt::LeftButton);
        QVERIFY(!empty->isEnabled());
        QVERIFY(messages.texts().last().contains(melli));
        QVERIFY(bankRows(melli).isEmpty());
        QCOMPARE(bankRows(tejarat).size(), 1);
        // A wrong code leaves it shut.
        enterCode(window, u"124"_s);
        QVERIFY(!empty->isEnabled());
        QVERIFY(text(window, "Edit72").isEmpty());
    }
};

TARVAN_TEST(BankWindowTest)

} // namespace bank_window_test
} // namespace

#include "bank_window_test.moc"
