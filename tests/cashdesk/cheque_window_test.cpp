// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_register.h"
#include "control_steps.h"
#include "cashdesk/ledger_payments.h"
#include "cashdesk/windows/finance_window.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cheque_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;
using tarvan::test::ledger_fixture::ScriptedMessages; // another of its name is in sight as well

// Turns the picker that has the focus to an item with the arrow keys.
bool clickAndTurn(QComboBox *box, const QString &item)
{
    QTest::mouseClick(box, Qt::LeftButton);
    return turnFocusedTo(item);
}

QString text(TForm71 &w, const char *name)
{
    return child<QLineEdit>(&w, name)->text();
}

// The colour a box shows behind its text.
QColor shownColour(QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

void openWindow(TForm71 &window)
{
    window.openFromMain();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Cheques due in January, February and March; the February one was set back by its bank.
// The later invoice (current at opening) also has a cash part and no reference number.
QList<qint64> chequeLedger()
{
    const qint64 a = addInvoice({ledger::Purchase, u"البرز"_s, u"1399/01/05"_s, 900, {}, 900, 12, u"R-1"_s});
    const qint64 b = addInvoice({ledger::Purchase, u"پخش"_s, u"1399/01/06"_s, 900, {}, 900, 13});
    registerPayment({a, {}, u"300"_s, u"1399/03/01"_s, u"سوم"_s});
    registerPayment({b, {}, u"200"_s, u"1399/01/05"_s, {}});
    registerPayment({b, u"100"_s, {}, {}, {}});
    const qint64 reversed = registerPayment({a, {}, u"150"_s, u"1399/02/01"_s, {}}).key;
    db::exec(u"UPDATE \"HESSA1\" SET \"PASS\" = '-', \"BANK\" = '-' WHERE \"PRIMAR\" = ?"_s, {reversed});
    return {a, b};
}

class ChequeWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { signInAtPharmacy(); }

    void registerListsFiltersAndReports()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        chequeLedger();
        TForm71 window;
        openWindow(window);
        press(Qt::Key_F12);
        QVERIFY(child(&window, "Panel6")->isVisible());
        QVERIFY(!child(&window, "Panel1")->isVisible());
        auto *grid = child<QTableView>(&window, "DBGrid4");
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->currentIndex().row(), 2);
        QCOMPARE(grid->model()->data(grid->model()->index(2, 4)).toString(), u"1399/03/01"_s);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), u"مبلغ چک"_s);
        // The reversed cheque in dark red, the others in the grid's colour.
        QCOMPARE(grid->model()->data(grid->model()->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(170, 0, 0));
        QVERIFY(!grid->model()->data(grid->model()->index(0, 0), Qt::ForegroundRole).isValid());

        // The from date alone filters nothing; the from-day's Enter starts the to date.
        QVERIFY(clickAndTurn(child<QComboBox>(&window, "ComboBox13"), u"1399"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"01"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"05"_s));
        press(Qt::Key_Return);
        QCOMPARE(text(window, "Edit27"), u"1399/01/05"_s);
        QCOMPARE(focused(), child(&window, "ComboBox14"));
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(turnFocusedTo(u"01"_s));
        press(Qt::Key_Return);
        QCOMPARE(text(window, "Edit28"), u"1399/01/01"_s);
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(text(window, "Edit29"), u"0"_s);
        // Both ends included.
        QVERIFY(clickAndTurn(child<QComboBox>(&window, "ComboBox15"), u"02"_s));
        press(Qt::Key_Return);
        QCOMPARE(text(window, "Edit28"), u"1399/02/01"_s);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(text(window, "Edit29"), u"2"_s);

        // The report of the listed cheques with the operator's header.
        press(Qt::Key_F2);
        const auto &report = Form70()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, u"H\\B-EN1"_s);
        for (const QString &t : {u"1399/01/05"_s, u"1399/02/01"_s, u"داروخانه"_s, Session::instance().persianDate()})
            QVERIFY2(report->html.contains(t), qPrintable(t));
        QVERIFY(!report->html.contains(u"1399/03/01"_s));
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HPRIN3\" WHERE \"OPRATO\" = ?"_s, {Session::instance().operatorKey()}), 1);
        Form70()->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Reopening lists every cheque again; F9 goes back to the ledger.
        press(Qt::Key_F9);
        QVERIFY(!child(&window, "Panel6")->isVisible());
        QVERIFY(child(&window, "Panel1")->isVisible());
        press(Qt::Key_F12);
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(messages.texts().isEmpty());
    }

    void printsACheque()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QList<qint64> keys = chequeLedger();
        TForm71 window;
        openWindow(window);
        QCOMPARE(window.currentKey(), keys.at(1));
        press(Qt::Key_F12);
        press(Qt::Key_F4);
        QVERIFY(child(&window, "Panel12")->isVisible());
        QCOMPARE(focused(), child(&window, "ComboBox20"));
        // The ledger's payment list holds the parts of the invoice chosen before, though it
        // has no reference number.
        QCOMPARE(child<QTableView>(&window, "DBGrid2")->model()->rowCount(), 2);
        // Without its date the cheque is not printed, and the person is told why.
        press(Qt::Key_F1);
        QVERIFY(messages.texts().contains(ledger::ChequeWithoutDate));
        QVERIFY(!Form70()->isVisible());
        QCOMPARE(focused(), child(&window, "ComboBox20"));

        QVERIFY(turnFocusedTo(u"1390"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"01"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"03"_s));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit54"));
        QCOMPARE(text(window, "Edit61"), chequeDateWords(u"1390"_s, u"01"_s, u"03"_s));
        QTest::keyClicks(focused(), u"25x00"_s);
        QCOMPARE(text(window, "Edit54"), u"2500"_s);
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit62"));
        QVERIFY(typeText(u"پخش"_s));
        // Other keys wait while the print panel is shown.
        press(Qt::Key_F2);
        QVERIFY(!Form70()->isVisible());
        press(Qt::Key_F1);
        const auto row = [] {
            QSqlQuery q = db::exec(u"SELECT \"TARIK1\", \"TARIK2\", \"MABGA1\", \"MABGA2\", \"TOZEH\" FROM \"HCHECH\""
                                   " WHERE \"OPRATO\" = ?"_s,
                                   {Session::instance().operatorKey()});
            QStringList cells;
            while (q.next())
                for (int i = 0; i < 5; ++i)
                    cells << q.value(i).toString();
            return cells;
        };
        const QStringList printed{u"1390/01/03"_s, chequeDateWords(u"1390"_s, u"01"_s, u"03"_s), u"#2500RLS"_s,
                                  chequeAmount(u"2500"_s, u"#"_s).guarded, chequeGuard() + u"پخش"_s};
        QCOMPARE(row(), printed);
        QCOMPARE(Form70()->currentReport()->templateName, u"S\\B-CH1"_s);
        Form70()->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The tenth bank's layout.
        // A click on its round mark, which right to left stands at the right.
        auto *tenth = child<QRadioButton>(&window, "RadioButton22");
        QTest::mouseClick(tenth, Qt::LeftButton, {}, QPoint(tenth->width() - 8, tenth->height() / 2));
        QVERIFY(tenth->isChecked());
        press(Qt::Key_F1);
        QCOMPARE(Form70()->currentReport()->templateName, u"S\\B-CH10"_s);
        Form70()->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // An amount beyond the words clears them, says why in their place while the keys
        // stay in the amount box, and the print is refused with that reason.
        QTest::mouseClick(child(&window, "Edit54"), Qt::LeftButton);
        const int toldBefore = int(messages.texts().size());
        QTest::keyClicks(focused(), u"000000000"_s);
        QCOMPARE(text(window, "Edit54"), u"2500000000000"_s);
        QCOMPARE(focused(), child(&window, "Edit54"));
        QVERIFY(text(window, "Edit56").isEmpty());
        QCOMPARE(child<QLineEdit>(&window, "Edit56")->placeholderText(), ledger::ChequeAmountTooLarge);
        QCOMPARE(int(messages.texts().size()), toldBefore);
        press(Qt::Key_F1);
        QCOMPARE(messages.texts().mid(toldBefore), QStringList{ledger::ChequeAmountTooLarge});
        QCOMPARE(row(), printed);

        press(Qt::Key_F9);
        QVERIFY(!child(&window, "Panel12")->isVisible());
        QVERIFY(child(&window, "Panel6")->isVisible());
    }

    // The print and bank boxes light up while focused; only the payee asks for the Persian
    // keyboard; the day picker, however left, hands the focus to the amount.
    void printAndBankBoxesFollowTheFocus()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        chequeLedger();
        TForm71 window;
        openWindow(window);
        const QColor resting(231, 238, 245), lit(244, 239, 138);
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        press(Qt::Key_F12);
        for (const char *name : {"Edit31", "Edit33", "Memo2"}) {
            QWidget *box = child(&window, name);
            QCOMPARE(shownColour(box), resting);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QCOMPARE(focused(), box);
            QCOMPARE(shownColour(box), lit);
            QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        }
        QTest::mouseClick(child(&window, "Edit31"), Qt::LeftButton);
        for (const char *name : {"Edit33", "Memo2"})
            QCOMPARE(shownColour(child(&window, name)), resting);

        press(Qt::Key_F4);
        auto *amount = child(&window, "Edit54");
        auto *payee = child(&window, "Edit62");
        QCOMPARE(shownColour(amount), resting);
        QCOMPARE(shownColour(payee), resting);
        QVERIFY(turnFocusedTo(u"1390"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"01"_s));
        press(Qt::Key_Return);
        QVERIFY(turnFocusedTo(u"03"_s));
        // Left by a click on the payee: the date is written and the amount comes next.
        QTest::mouseClick(payee, Qt::LeftButton);
        QCOMPARE(focused(), amount);
        QCOMPARE(text(window, "Edit55"), u"1390/01/03"_s);
        QCOMPARE(shownColour(amount), lit);
        QCOMPARE(shownColour(payee), resting);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);

        press(Qt::Key_Return);
        QCOMPARE(focused(), payee);
        QCOMPARE(shownColour(payee), lit);
        QCOMPARE(shownColour(amount), resting);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        QTest::mouseClick(amount, Qt::LeftButton);
        QCOMPARE(shownColour(payee), resting);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);

        // The month picker left by a click stays left: only the day leads to the amount.
        QVERIFY(clickAndTurn(child<QComboBox>(&window, "ComboBox21"), u"02"_s));
        QTest::mouseClick(payee, Qt::LeftButton);
        QCOMPARE(focused(), payee);
        QCOMPARE(text(window, "Edit55"), u"1390/02/03"_s);
        QVERIFY(clickAndTurn(child<QComboBox>(&window, "ComboBox22"), u"05"_s));
        QTest::mouseClick(payee, Qt::LeftButton);
        QCOMPARE(focused(), amount);
        QCOMPARE(text(window, "Edit55"), u"1390/02/05"_s);
        // F9 from the day closes the panel without pulling the focus back into it.
        QTest::mouseClick(child(&window, "ComboBox22"), Qt::LeftButton);
        press(Qt::Key_F9);
        QVERIFY(!child(&window, "Panel12")->isVisible());
        QVERIFY(!child(&window, "Panel12")->isAncestorOf(focused()));
        QVERIFY(messages.texts().isEmpty());
    }
};

TARVAN_TEST(ChequeWindowTest)

} // namespace cheque_window_test
} // namespace

#include "cheque_window_test.moc"
