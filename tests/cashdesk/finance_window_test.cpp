// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/supplier_ledger.h"
#include "control_steps.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/ledger_refusals.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "app/windows/openers.h"
#include "test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace finance_window_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;
using tarvan::test::ledger_fixture::ScriptedMessages; // another of its name is in sight as well

void typeInto(QWidget *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(focused(), text);
}

// Turns a picker to an item with the arrow keys, as a person does without opening its list.
bool turnTo(QComboBox *box, const QString &item)
{
    QTest::mouseClick(box, Qt::LeftButton);
    if (focused() != box && focused() != box->lineEdit())
        return false;
    for (int i = 0; i < 60 && box->currentText() != item; ++i)
        QTest::keyClick(focused(), Qt::Key_Down);
    return box->currentText() == item;
}

void openWindow(TForm71 &window)
{
    window.openFromMain();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString edit(TForm71 &w, const char *name)
{
    return child<QLineEdit>(&w, name)->text();
}

void signIn()
{
    Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                               QStringLiteral("1"));
    Session::instance().setPharmacyName(QStringLiteral("داروخانه"));
}

// Three invoices of January and one of March: debit 800 against credit 500 in January.
QList<qint64> standardLedger()
{
    return {addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/05"), 500, {}, 500, 12}),
            addInvoice({ledger::Sale, QStringLiteral("پخش"), QStringLiteral("1399/01/06"), 800, 800, {}, 120}),
            addInvoice({ledger::PurchaseReturn, QStringLiteral("O'Neil"), QStringLiteral("1399/01/31"), 125, {}, {}, 125}),
            addInvoice({ledger::Expense, QStringLiteral("هزينه"), QStringLiteral("1399/03/01"), 7, {}, 7, 9})};
}

class FinanceWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { signIn(); }

    void keyTable_data()
    {
        QTest::addColumn<QList<Qt::Key>>("before");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<bool>("rangeKept");
        using M = TForm71::Mode;
        const auto row = [](const char *name, QList<Qt::Key> before, Qt::Key key, M mode, bool picker, bool rangeKept) {
            QTest::newRow(name) << before << key << int(mode) << picker << rangeKept;
        };
        row("F8 browsing: new invoice", {}, Qt::Key_F8, M::NewInvoice, false, true);
        row("F8 on the strip: nothing", {Qt::Key_F5}, Qt::Key_F8, M::Balance, false, true);
        row("F7 browsing: edit", {}, Qt::Key_F7, M::Edit, false, true);
        row("F7 in new invoice: nothing", {Qt::Key_F8}, Qt::Key_F7, M::NewInvoice, false, true);
        row("F6 browsing: deletion", {}, Qt::Key_F6, M::Deletion, false, true);
        row("F6 on the strip: nothing", {Qt::Key_F5}, Qt::Key_F6, M::Balance, false, true);
        row("F5 browsing: strip", {}, Qt::Key_F5, M::Balance, false, true);
        row("F5 in edit: nothing", {Qt::Key_F7}, Qt::Key_F5, M::Edit, false, true);
        row("F9 strip: closes it", {Qt::Key_F5}, Qt::Key_F9, M::Browsing, false, true);
        row("F9 new invoice: leaves", {Qt::Key_F8}, Qt::Key_F9, M::Browsing, false, true);
        row("F9 edit: cancels", {Qt::Key_F7}, Qt::Key_F9, M::Browsing, false, true);
        row("F9 deletion: leaves", {Qt::Key_F6}, Qt::Key_F9, M::Browsing, false, true);
        row("F1 browsing: nothing", {}, Qt::Key_F1, M::Browsing, false, true);
        row("F2 browsing: nothing", {}, Qt::Key_F2, M::Browsing, false, true);
        row("F10 browsing: picker", {}, Qt::Key_F10, M::Browsing, true, true);
        row("F10 new invoice: picker", {Qt::Key_F8}, Qt::Key_F10, M::NewInvoice, true, true);
        row("F10 edit: nothing", {Qt::Key_F7}, Qt::Key_F10, M::Edit, false, true);
        row("F10 deletion: nothing", {Qt::Key_F6}, Qt::Key_F10, M::Deletion, false, true);
        row("F10 strip: nothing", {Qt::Key_F5}, Qt::Key_F10, M::Balance, false, true);
        row("F11 browsing: clears the range", {}, Qt::Key_F11, M::Browsing, false, false);
        row("F11 new invoice: nothing", {Qt::Key_F8}, Qt::Key_F11, M::NewInvoice, false, true);
        row("F11 edit: nothing", {Qt::Key_F7}, Qt::Key_F11, M::Edit, false, true);
        row("F11 deletion: nothing", {Qt::Key_F6}, Qt::Key_F11, M::Deletion, false, true);
        row("F12 browsing: nothing yet", {}, Qt::Key_F12, M::Browsing, false, true);
    }
    void keyTable()
    {
        QFETCH(QList<Qt::Key>, before);
        QFETCH(Qt::Key, key);
        QFETCH(int, mode);
        QFETCH(bool, picker);
        QFETCH(bool, rangeKept);
        DbFixture fixture;
        standardLedger();
        TForm71 window;
        openWindow(window);
        // The focus starts in the from-date box; a from date alone leaves the list whole.
        QCOMPARE(focused(), child(&window, "MaskEdit2"));
        QTest::keyClicks(focused(), QStringLiteral("1399/01/01"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("4"));
        for (Qt::Key k : before)
            press(k);
        press(key);
        QCOMPARE(int(window.mode()), mode);
        QCOMPARE(child(&window, "DBGrid3")->isVisible(), picker);
        QCOMPARE(edit(window, "MaskEdit2").isEmpty(), !rangeKept);
        QCOMPARE(child(&window, "Panel2")->isVisible(), mode == int(TForm71::Mode::Balance));
    }

    // A key whose button cannot act now says why, and the window stays as it was.
    void keysThatWaitSayWhy()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        TForm71 window;
        openWindow(window);
        const QString &emptyList = finance_keys::WaitsForRows;
        const QString &busy = finance_keys::WaitsForTask;
        const QString &strip = finance_keys::WaitsForStrip;
        // An empty ledger: nothing to edit, delete, pay or balance.
        for (Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
            messages.requests.clear();
            press(key);
            QCOMPARE(messages.texts(), QStringList{emptyList});
            QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        }
        // With no range F11 and its button have nothing to clear; with one, F11 empties it and
        // leaves the focus in its first box for a new one.
        QVERIFY(!child(&window, "Button8")->isEnabled());
        messages.requests.clear();
        press(Qt::Key_F11);
        QCOMPARE(messages.texts(), QStringList{finance_keys::WaitsForRange});
        QCOMPARE(focused(), child(&window, "MaskEdit2"));
        QTest::keyClicks(focused(), QStringLiteral("1399/01/01"));
        QVERIFY(child(&window, "Button8")->isEnabled());
        QTest::mouseClick(child(&window, "Edit26"), Qt::LeftButton);
        messages.requests.clear();
        press(Qt::Key_F11);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(edit(window, "MaskEdit2").isEmpty());
        QCOMPARE(focused(), child(&window, "MaskEdit2"));
        QVERIFY(!child(&window, "Button8")->isEnabled());
        // A new invoice under way: the range and the other tasks wait for it.
        press(Qt::Key_F8);
        QCOMPARE(window.mode(), TForm71::Mode::NewInvoice);
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_F8, Qt::Key_F3}) {
            messages.requests.clear();
            press(key);
            QCOMPARE(messages.texts(), QStringList{busy});
            QCOMPARE(window.mode(), TForm71::Mode::NewInvoice);
        }
        press(Qt::Key_F9);
        standardLedger();
        QTest::mouseClick(child(&window, "MaskEdit2"), Qt::LeftButton);
        QTest::keyClicks(focused(), QStringLiteral("1399/01/01"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("4"));
        press(Qt::Key_F5);
        QCOMPARE(window.mode(), TForm71::Mode::Balance);
        messages.requests.clear();
        press(Qt::Key_F7);
        QCOMPARE(messages.texts(), QStringList{strip});
        QCOMPARE(window.mode(), TForm71::Mode::Balance);
    }

    void registersThroughTheKeys()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        db::exec(QStringLiteral("INSERT INTO \"FROSHA\" (\"COD\", \"FROSHA\") VALUES ('1', 'داروپخش')"));
        TForm71 window;
        openWindow(window);
        press(Qt::Key_F8);
        QCOMPARE(window.mode(), TForm71::Mode::NewInvoice);
        QVERIFY(!child(&window, "DBGrid1")->isEnabled());
        QVERIFY(!child(&window, "ComboBox2")->isEnabled());
        QVERIFY(!child(&window, "Button8")->isEnabled());
        QVERIFY(child<QPushButton>(&window, "Button16")->isVisible());
        QVERIFY(!child<QPushButton>(&window, "Button14")->isVisible());
        QCOMPARE(focused(), child(&window, "Edit1"));
        // F10 picks the supplier here too: the list takes the keys at once.
        press(Qt::Key_F10);
        QCOMPARE(focused(), child(&window, "DBGrid3"));
        press(Qt::Key_Return);
        QCOMPARE(edit(window, "Edit1"), QStringLiteral("داروپخش"));
        QCOMPARE(focused(), child(&window, "Edit1"));
        press(Qt::Key_Return);
        QTest::keyClicks(focused(), QStringLiteral("A-7"));
        press(Qt::Key_Return);
        QTest::keyClicks(focused(), QStringLiteral("41"));
        press(Qt::Key_Return);
        QTest::keyClicks(focused(), QStringLiteral("1399/1/5"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit4"));
        QTest::keyClicks(focused(), QStringLiteral("12x5000")); // the letter is refused by the box
        QCOMPARE(edit(window, "Edit4"), QStringLiteral("125000"));

        // Without a kind the kind box takes the focus and nothing is written.
        press(Qt::Key_F1);
        QCOMPARE(focused(), child(&window, "ComboBox1"));
        press(Qt::Key_Down);
        QCOMPARE(child<QComboBox>(&window, "ComboBox1")->currentText(), ledger::Purchase);
        // A malformed date is refused with a message.
        press(Qt::Key_F1);
        QCOMPARE(messages.texts(), QStringList{ledger::BadDate});
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\"")), 0);
        QCOMPARE(window.mode(), TForm71::Mode::NewInvoice);

        QLineEdit *date = child<QLineEdit>(&window, "Edit3");
        QTest::mouseClick(date, Qt::LeftButton);
        date->selectAll();
        QTest::keyClicks(focused(), QStringLiteral("1399/01/05"));
        press(Qt::Key_F1);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"NUMEFR\" = ? AND \"BESTAN\" = 125000"
                                        " AND \"SHOMAR\" = 41 AND \"NUMFAM\" = 'A-7'"),
                         {QStringLiteral("داروپخش")}),
                 1);
        for (const char *box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit25"})
            QVERIFY2(edit(window, box).isEmpty(), box);
        QCOMPARE(child<QComboBox>(&window, "ComboBox1")->currentIndex(), -1);
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("1"));
        QCOMPARE(focused(), child(&window, "Edit1"));
    }

    void editsAndDeletesThroughTheKeys()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QList<qint64> keys = standardLedger();
        addPart(keys.last(), 7, 0);
        TForm71 window;
        openWindow(window);
        QCOMPARE(window.currentKey(), keys.last());
        QCOMPARE(child<QTableView>(&window, "DBGrid2")->model()->rowCount(), 1);

        // Deleting an invoice with a payment part is refused; the invoice stays.
        press(Qt::Key_F6);
        press(Qt::Key_F1);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.first().text, TForm72::Text);
        QCOMPARE(messages.requests.first().yesText, TForm72::ButtonText);
        QCOMPARE(window.mode(), TForm71::Mode::Deletion);
        press(Qt::Key_F9);
        QCOMPARE(window.ledgerRows().size(), 4);

        // Edit twice; the part's copies follow.
        for (const QString &name : {QStringLiteral("هزينه2"), QStringLiteral("هزينه3")}) {
            press(Qt::Key_F7);
            QCOMPARE(focused(), child(&window, "DBEdit1"));
            QVERIFY(!child(&window, "Edit1")->isVisible());
            child<QLineEdit>(&window, "DBEdit1")->selectAll();
            QVERIFY(typeText(name));
            press(Qt::Key_F1);
            QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        }
        QCOMPARE(countOf(QStringLiteral("SELECT \"VRAESH\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {keys.last()}), 2);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESSA1\" WHERE \"NUMEFR\" = ?"), {QStringLiteral("هزينه3")}), 1);
        QCOMPARE(window.currentKey(), keys.last());

        // A fractional number at the save is refused and the edit stays open.
        press(Qt::Key_F7);
        press(Qt::Key_Return); // to the reference box
        press(Qt::Key_Return); // to the number box
        QCOMPARE(focused(), child(&window, "DBEdit26"));
        child<QLineEdit>(&window, "DBEdit26")->selectAll();
        QTest::keyClicks(focused(), QStringLiteral("1.5"));
        press(Qt::Key_F1);
        QCOMPARE(messages.requests.last().text, ledger::BadNumber);
        QCOMPARE(window.mode(), TForm71::Mode::Edit);
        press(Qt::Key_F9);

        // An invoice without parts goes: pick it in the list with the mouse.
        QTableView *grid = child<QTableView>(&window, "DBGrid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
        QCOMPARE(window.currentKey(), keys.first());
        QCOMPARE(child<QTableView>(&window, "DBGrid2")->model()->rowCount(), 0);
        press(Qt::Key_F6);
        press(Qt::Key_F1);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {keys.first()}), 0);
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("3"));
    }

    void datePickers()
    {
        DbFixture fixture;
        standardLedger();
        TForm71 window;
        openWindow(window);
        auto *year = child<QComboBox>(&window, "ComboBox2");
        auto *month = child<QComboBox>(&window, "ComboBox3");
        auto *day = child<QComboBox>(&window, "ComboBox4");
        QCOMPARE(year->itemText(0), QStringLiteral("1386"));
        QVERIFY(year->count() >= 19); // to this year and five more
        QCOMPARE(day->count(), 31);
        QCOMPARE(year->focusPolicy(), Qt::ClickFocus);

        // A typed digit never stays in a picker.
        QTest::mouseClick(month, Qt::LeftButton);
        QTest::keyClick(focused(), Qt::Key_7);
        QVERIFY(month->currentText().isEmpty());

        QVERIFY(turnTo(year, QStringLiteral("1399")));
        press(Qt::Key_Return);
        QCOMPARE(focused(), month);
        QVERIFY(edit(window, "MaskEdit2").isEmpty()); // no whole date yet
        QVERIFY(turnTo(month, QStringLiteral("01")));
        press(Qt::Key_Return);
        QCOMPARE(focused(), day);
        QVERIFY(turnTo(day, QStringLiteral("05")));
        press(Qt::Key_Return);
        // Leaving the day writes the date; Enter also starts the to-group from the same month.
        QCOMPARE(edit(window, "MaskEdit2"), QStringLiteral("1399/01/05"));
        QCOMPARE(child<QComboBox>(&window, "ComboBox5")->currentText(), QStringLiteral("1399"));
        QCOMPARE(child<QComboBox>(&window, "ComboBox6")->currentText(), QStringLiteral("01"));
        QCOMPARE(focused(), child(&window, "ComboBox7"));
        QVERIFY(edit(window, "MaskEdit1").isEmpty());
        QVERIFY(turnTo(child<QComboBox>(&window, "ComboBox7"), QStringLiteral("06")));
        QTest::mouseClick(child(&window, "Edit2"), Qt::LeftButton);
        QCOMPARE(edit(window, "MaskEdit1"), QStringLiteral("1399/01/06"));
        // The range is applied: both ends included.
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("2"));

        // A group left with its day empty writes nothing.
        auto *toDay = child<QComboBox>(&window, "ComboBox7");
        QTest::mouseClick(toDay, Qt::LeftButton);
        QTest::keyClick(focused(), Qt::Key_1); // typing empties the day
        QVERIFY(toDay->currentText().isEmpty());
        QVERIFY(turnTo(child<QComboBox>(&window, "ComboBox6"), QStringLiteral("02")));
        QTest::mouseClick(child(&window, "Edit2"), Qt::LeftButton);
        QCOMPARE(edit(window, "MaskEdit1"), QStringLiteral("1399/01/06"));

        // F11 empties the six pickers and both range boxes and lists every row.
        press(Qt::Key_F11);
        for (const char *name : {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"})
            QVERIFY2(child<QComboBox>(&window, name)->currentText().isEmpty(), name);
        QVERIFY(edit(window, "MaskEdit2").isEmpty());
        QVERIFY(edit(window, "MaskEdit1").isEmpty());
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("4"));
        QCOMPARE(window.currentKey(), window.ledgerRows().last().key);
    }

    void liveSearchAndEmptyList()
    {
        DbFixture fixture;
        standardLedger();
        TForm71 window;
        openWindow(window);
        typeInto(child(&window, "Edit4"), QStringLiteral("12"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("1"));
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        // Invoice numbers by their digits: 12, 120 and 125.
        typeInto(child(&window, "Edit25"), QStringLiteral("12"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("3"));
        // A quote is only text; the return without debit or credit is found.
        typeInto(child(&window, "Edit1"), QStringLiteral("O'"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("1"));
        for (const char *name : {"Button2", "Button3", "Button10", "Button17", "Button20"})
            QVERIFY2(child(&window, name)->isEnabled(), name);
        QTest::keyClicks(focused(), QStringLiteral("x"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("0"));
        for (const char *name : {"Button2", "Button3", "Button10", "Button17", "Button20", "Button21"})
            QVERIFY2(!child(&window, name)->isEnabled(), name);
        QVERIFY(child(&window, "Button14")->isEnabled());
        // With an empty list F7 and F5 do nothing.
        press(Qt::Key_F7);
        press(Qt::Key_F5);
        QCOMPARE(window.mode(), TForm71::Mode::Browsing);
        // Enter walks the boxes; the counterparty box asks for the Persian keyboard.
        KeyboardLayout::instance().clearHistory();
        QTest::mouseClick(child(&window, "Edit10"), Qt::LeftButton);
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit1"));
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "Edit2"));
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
    }

    void balanceAndReport()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        const QList<qint64> keys = standardLedger();
        TForm71 window;
        openWindow(window);
        // F2 without a whole range: the strip closes and the from-year picker takes the focus.
        press(Qt::Key_F5);
        QVERIFY(child(&window, "Panel2")->isVisible());
        press(Qt::Key_F2);
        QVERIFY(!child(&window, "Panel2")->isVisible());
        QCOMPARE(focused(), child(&window, "ComboBox2"));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HPRIN1\"")), 0);

        // A range of January by the range boxes: Enter in the from box starts the to box.
        QTest::mouseClick(child(&window, "MaskEdit2"), Qt::LeftButton);
        QTest::keyClicks(focused(), QStringLiteral("1399/01/01"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), child(&window, "MaskEdit1"));
        QCOMPARE(edit(window, "MaskEdit1"), QStringLiteral("1399/01/01"));
        child<QLineEdit>(&window, "MaskEdit1")->selectAll();
        QTest::keyClicks(focused(), QStringLiteral("1399/01/31"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("3"));

        press(Qt::Key_F5);
        QCOMPARE(edit(window, "Edit14"), QStringLiteral("800"));
        QCOMPARE(edit(window, "Edit15"), QStringLiteral("500"));
        QCOMPARE(edit(window, "Edit21"), QStringLiteral("300"));
        QCOMPARE(edit(window, "Edit16"), QStringLiteral("بد"));
        QVERIFY(!child(&window, "Edit1")->isEnabled());
        press(Qt::Key_F2);
        QVERIFY2(messages.requests.isEmpty(), qPrintable(messages.texts().join(QLatin1Char(';'))));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HPRIN1\" WHERE \"OPRATO\" = ?"),
                         {Session::instance().operatorKey()}),
                 1);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"OPRATO\" = ?"),
                         {Session::instance().operatorKey()}),
                 3);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" IS NULL"),
                         {keys.last()}),
                 1);
        const auto &report = Form70()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, QStringLiteral("H\\A-EN1"));
        for (const QString &text : {QStringLiteral("البرز"), QStringLiteral("پخش"), QStringLiteral("Neil"),
                                    QStringLiteral("داروخانه"), QStringLiteral("1399/01/31")})
            QVERIFY2(report->html.contains(text), qPrintable(text));
        QVERIFY(!report->html.contains(QStringLiteral("هزينه</td>")));
        Form70()->close();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        press(Qt::Key_F9);
        QVERIFY(!child(&window, "Panel2")->isVisible());
        QVERIFY(edit(window, "Edit14").isEmpty());
        QVERIFY(child(&window, "Edit1")->isEnabled());
    }

    void supplierPickerNarrowsTheList()
    {
        DbFixture fixture;
        standardLedger();
        for (const auto &[code, name] : QList<std::pair<QString, QString>>{{QStringLiteral("1"), QStringLiteral("البرز")},
                                                                           {QStringLiteral("2"), QStringLiteral("پخش")},
                                                                           {QStringLiteral("3"), QStringLiteral("هجرت")}})
            db::exec(QStringLiteral("INSERT INTO \"FROSHA\" (\"COD\", \"FROSHA\") VALUES (?, ?)"), {code, name});
        TForm71 window;
        openWindow(window);
        press(Qt::Key_F10);
        QCOMPARE(focused(), child(&window, "Edit26"));
        auto *grid = child<QTableView>(&window, "DBGrid3");
        QVERIFY(grid->isVisible());
        QVERIFY(!child(&window, "EntryColumn")->isVisible());
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(typeText(QStringLiteral("ر")));
        QCOMPARE(grid->model()->rowCount(), 2); // البرز and هجرت
        press(Qt::Key_Return);
        QCOMPARE(focused(), grid);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(edit(window, "Edit1"), QStringLiteral("هجرت"));
        QVERIFY(!grid->isVisible());
        QVERIFY(!child(&window, "Edit26")->isVisible());
        QCOMPARE(focused(), child(&window, "Edit1"));
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("0"));
        // Picking with the mouse leaves the search box shown.
        press(Qt::Key_F10);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QCOMPARE(grid->model()->rowCount(), 3);
        settle();
        // A double click arrives as a press and release, then the second press.
        const QPoint first = grid->visualRect(grid->model()->index(0, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(edit(window, "Edit1"), QStringLiteral("البرز"));
        QVERIFY(child(&window, "Edit26")->isVisible());
        QCOMPARE(edit(window, "Edit11"), QStringLiteral("1"));
    }

    void supplierNavigatorAddsChangesAndDeletes()
    {
        DbFixture fixture;
        ScriptedMessages messages;
        db::exec(QStringLiteral("INSERT INTO \"FROSHA\" (\"COD\", \"FROSHA\") VALUES ('1', 'البرز')"));
        TForm71 window;
        openWindow(window);
        press(Qt::Key_F10);
        auto *grid = child<QTableView>(&window, "DBGrid3");
        QVERIFY(child(&window, "DBNavigator1")->isVisible());
        const auto click = [&](const char *name) { QTest::mouseClick(child(&window, name), Qt::LeftButton); };
        const auto supplierRows = [] {
            QStringList rows;
            QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD\", \"FROSHA\" FROM \"FROSHA\" ORDER BY \"PRIMAR\""));
            while (q.next())
                rows << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
            return rows;
        };

        // A new row typed cell by cell; its editor taking the focus picks nothing.
        click("Nav1Insert");
        QCOMPARE(grid->model()->rowCount(), 2);
        QTest::keyClicks(focused(), QStringLiteral("7"));
        press(Qt::Key_Tab);
        QVERIFY(typeText(QStringLiteral("هجرت")));
        QVERIFY(grid->isVisible());
        click("Nav1Post");
        QCOMPARE(supplierRows(), (QStringList{QStringLiteral("1:البرز"), QStringLiteral("7:هجرت")}));
        QCOMPARE(edit(window, "Edit1"), QString());

        // The current row changed in place.
        QCOMPARE(grid->model()->data(grid->currentIndex().siblingAtColumn(2)).toString(), QStringLiteral("هجرت"));
        click("Nav1Edit");
        QTest::keyClicks(focused(), QStringLiteral("8"));
        click("Nav1Post");
        QCOMPARE(supplierRows(), (QStringList{QStringLiteral("1:البرز"), QStringLiteral("8:هجرت")}));

        // Deleted after the question.
        click("Nav1Delete");
        QVERIFY(messages.texts().contains(QStringLiteral("آيا براي حذف مطمئن هستيد؟")));
        QCOMPARE(supplierRows(), QStringList{QStringLiteral("1:البرز")});
        QCOMPARE(grid->model()->rowCount(), 1);

        // The list still picks.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
        press(Qt::Key_Return);
        QCOMPARE(edit(window, "Edit1"), QStringLiteral("البرز"));
        QVERIFY(!child(&window, "DBNavigator1")->isVisible());
    }

    void openedByTheMainWindowEntry()
    {
        DbFixture fixture;
        const QList<qint64> keys = standardLedger();
        windows::installOpeners();
        QVERIFY(windows::runOpener(QStringLiteral("StaticText11")));
        TForm71 *window = Form71();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->currentKey(), keys.last());
        QCOMPARE(child<QLineEdit>(window, "Edit11")->text(), QStringLiteral("4"));
        QCOMPARE(focused(), child(window, "MaskEdit2"));
        QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("نوع فاکتور"));
        window->close();
    }
};

TARVAN_TEST(FinanceWindowTest)

} // namespace finance_window_test
} // namespace

#include "finance_window_test.moc"
