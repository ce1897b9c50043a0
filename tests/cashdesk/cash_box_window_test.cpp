// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_terminal_scripts.h"
#include "cash_box_fixture.h"
#include "cashdesk/card_terminal_settings.h"
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/cash_box_window.h"
#include "db_fixture.h"
#include "cash_box_steps.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cash_box_window_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace Qt::StringLiterals;
using test::child;
using test::text;

const QString Computer = u"PC1"_s;

QString letter(qint64 numfa)
{
    return db::scalar(u"SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"_s, {numfa}).toString();
}

QString numfas(const TForm53 &w)
{
    QStringList out;
    for (const Sale &s : w.queue())
        out << QString::number(s.numfa);
    return out.join(u' ');
}

void addSale(qint64 numfa, qint64 number, qint64 payable, const QString &time)
{
    db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"DRYFT\", \"NOEFRO\", \"NUMEOP\", "
             "\"GHABEL\", \"NUMEBB\") VALUES (?, ?, ?, ?, '-', 'آزاد', 'احمد', ?, 'نام')"_s,
             {numfa, number, test::CashBoxSales::Today, time, payable});
}

class CashBoxWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<test::QueuedAnswers> m_messages;
    std::unique_ptr<TForm53> m_window;
    QPointer<TfrmPosInterface> m_pos;

    TForm53 *w() { return m_window.get(); }
    QTableWidget *grid() { return child<QTableWidget>(w(), "DBGrid3"); }

    void signIn(const QString &jobCode)
    {
        Session::instance().signIn(u"7"_s, u"مريم"_s, u"کريمي"_s, u"mk"_s, jobCode);
    }
    void open() { test::openCashBox(w()); }
    void activate()
    {
        w()->activateWindow();
        // The offscreen platform does not report a window shown again as active.
        if (QApplication::activeWindow() != w())
            QApplication::setActiveWindow(w());
    }
    QStringList offencesOnSmallScreen() { return test::offencesOnSmallScreen(w()); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void typeInto(const char *box, const QString &value)
    {
        auto *edit = child<QLineEdit>(w(), box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, value);
    }
    // Selects the queue's row of a sale with the keyboard.
    void selectRow(qint64 numfa)
    {
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < w()->queue().size() && w()->selectedSale()->numfa != numfa; ++i)
            QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(w()->selectedSale()->numfa, numfa);
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::DbFixture>();
        test::CashBoxSales::insert();
        // 1403/09/24 is 14 December 2024.
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 12, 14), QTime(12, 30, 0)); });
        Session::instance().refreshDate();
        QCOMPARE(Session::instance().persianDate(), test::CashBoxSales::Today);
        signIn(u"5"_s);
        Settings::setValue(u"workstation/computerName"_s, Computer);
        registerCompany(Computer, u"به پرداخت"_s, 1);
        chooseCompany(Computer, 1);
        registerBank(activeCompanies(Computer).first(), u"ملت"_s, u"10.0.0.9"_s, 1, u"17000"_s, u"10"_s);
        chooseBank(Computer, 1);
        m_messages = std::make_unique<test::QueuedAnswers>();
        m_pos = createPosInterface();
        m_window = std::make_unique<TForm53>();
        // These cases are about the markings; the receipts printed before them have their own.
        child<QCheckBox>(w(), "CheckBox1")->setChecked(false);
    }
    void cleanup()
    {
        m_window.reset();
        delete m_pos.data();
        m_messages.reset();
        m_db.reset();
    }

    void keysMarkAndRequery()
    {
        open();
        QCOMPARE(numfas(*w()), u"1 4"_s);
        QCOMPARE(w()->selectedSale()->numfa, 4); // the newest
        key(Qt::Key_F1);
        QCOMPARE(letter(4), u"$"_s);
        QCOMPARE(text(w(), "Edit38"), u"5000"_s);
        QCOMPARE(numfas(*w()), u"1 3"_s); // after marking: the unpaid sales, first selected
        QCOMPARE(w()->selectedSale()->numfa, 1);
        QCOMPARE(QApplication::focusWidget(), grid());

        // A paid sale typed by number is selected whatever its letter; F2 puts it back.
        typeInto("Edit9", u"10002"_s);
        QCOMPARE(w()->selectedSale()->numfa, 2);
        key(Qt::Key_F2);
        QCOMPARE(letter(2), u"-"_s);
        QCOMPARE(numfas(*w()), u"2"_s); // the number box still holds 10002: back in the queue

        // F4 on the key marks "N"; the ticked focus option then sends the focus to the number box.
        child<QCheckBox>(w(), "CheckBox5")->setChecked(true);
        typeInto("Edit9", u"10003"_s);
        QCOMPARE(w()->selectedSale()->numfa, 3);
        key(Qt::Key_F4);
        QCOMPARE(letter(3), u"N"_s);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w(), "Edit9"));
    }

    // With no sale in the queue, the marks, the review and the card payment say so and change nothing.
    void noSaleSaysSo()
    {
        open();
        typeInto("Edit9", u"99999"_s);
        QVERIFY(w()->queue().isEmpty());
        const auto letters = [] { return QStringList{letter(1), letter(2), letter(3), letter(4)}; };
        const QStringList before = letters();
        for (const char *button : {"Button4", "Button6", "Button18", "Button13", "Button25"}) {
            m_messages->told.clear();
            QTest::mouseClick(child<QPushButton>(w(), button), Qt::LeftButton);
            QCOMPARE(m_messages->told, QStringList{TForm53::NoSaleChosen});
        }
        grid()->setFocus();
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_Escape}) {
            m_messages->told.clear();
            key(k);
            QCOMPARE(m_messages->told, QStringList{TForm53::NoSaleChosen});
        }
        QVERIFY(w()->queue().isEmpty());
        QCOMPARE(letters(), before);
    }

    void filterBoxesHighlightAndSwitchLayout()
    {
        open();
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        const QColor idle(231, 238, 245), focused(244, 239, 138);
        const QList<std::pair<const char *, bool>> boxes{{"Edit7", true},  {"Edit8", true},       {"Edit2", true},
                                                         {"Edit11", true}, {"MaskEdit41", false}, {"Edit12", false},
                                                         {"Edit9", false}, {"Edit19", false},     {"Edit10", false}};
        for (const auto &[name, persian] : boxes) {
            auto *box = child<QLineEdit>(w(), name);
            QCOMPARE(box->palette().color(QPalette::Base), idle);
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->palette().color(QPalette::Base), focused);
            QCOMPARE(KeyboardLayout::instance().current(), persian ? KeyboardLayout::Persian : KeyboardLayout::English);
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(QApplication::focusWidget(), grid());
            QCOMPARE(box->palette().color(QPalette::Base), idle);
            QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        }
    }

    void reviewRowsFollowTheSaleType_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<bool>("insurance");
        QTest::addColumn<bool>("doctor");
        QTest::addColumn<bool>("uninsuredMarked");
        QTest::newRow("OTC") << u"OTC"_s << false << false << false;
        QTest::newRow("counter cosmetics") << u"آرايشي-بهداشتي بدون نسخه"_s << false << false << false;
        QTest::newRow("free prescription") << u"نسخه آزاد"_s << false << true << false;
        QTest::newRow("cosmetics on prescription") << u"آرايشي _بهداشتي بانسخه"_s << false << true << true;
        QTest::newRow("insurer plan") << u"تامين اجتماعي"_s << true << true << true;
    }
    void reviewRowsFollowTheSaleType()
    {
        QFETCH(QString, saleType);
        QFETCH(bool, insurance);
        QFETCH(bool, doctor);
        QFETCH(bool, uninsuredMarked);
        db::exec(u"UPDATE \"C2\" SET \"NOEFRO\" = ?, \"NUMBEM\" = '5566', \"NUMSAF\" = 7, \"TARIWW\" = '14030920', "
                 "\"TARIAT\" = '14031020', \"NUNZAM\" = '81234', \"NUMEPZ\" = 'علي', \"NUMEPB\" = 'رضوي', "
                 "\"TAKHAS\" = 'عمومي', \"AKHTEP\" = '9', \"JAMBAH\" = 12000, \"TAKHFI\" = 500, \"AKHTEL\" = 300, "
                 "\"DASTMO\" = 200, \"SAHMSA\" = 4000, \"SAHMBE\" = 8000, \"HAGHFA\" = 1000 WHERE \"NUMFA\" = 1"_s,
                 {saleType});
        for (const auto &[row, name, article] : {std::tuple{2, u"ب"_s, u"غيربيمه اي"_s}, std::tuple{1, u"الف"_s, QString()}})
            db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"NAME1\", \"ARTICL\", \"NAMBER\", \"SALE\", "
                     "\"SALTOT\") VALUES (1, ?, ?, ?, 2, 3000, 6000)"_s,
                     {row, name, article});
        open();
        selectRow(1);
        QTest::mouseClick(child<QPushButton>(w(), "Button13"), Qt::LeftButton);
        QVERIFY(child<QWidget>(w(), "Panel1")->isVisible());
        QVERIFY(!grid()->isVisible());
        QCOMPARE(child<QWidget>(w(), "ReviewInsurance")->isVisible(), insurance);
        QCOMPARE(child<QWidget>(w(), "ReviewDoctor")->isVisible(), doctor);
        QCOMPARE(QStringList({text(w(), "ReviewNOEFRO"), text(w(), "ReviewVisitYear"), text(w(), "ReviewVisitMonth"),
                              text(w(), "ReviewValidityDay"), text(w(), "ReviewNUNZAM"), text(w(), "ReviewJAMBAH"),
                              text(w(), "ReviewHAGHFA"), text(w(), "ReviewGHABEL")}),
                 QStringList({saleType, u"1403"_s, u"09"_s, u"20"_s, u"81234"_s, u"12,000"_s, u"1,000"_s, u"10,000"_s}));
        auto *lines = child<QTableWidget>(w(), "DBGrid1");
        QCOMPARE(lines->rowCount(), 2);
        QCOMPARE(lines->item(0, 1)->text(), u"الف"_s); // in row order
        QCOMPARE(lines->item(0, 1)->foreground().color() == QColor(170, 0, 0), false);
        QCOMPARE(lines->item(1, 1)->foreground().color() == QColor(170, 0, 0), uninsuredMarked);
        QCOMPARE(offencesOnSmallScreen(), QStringList());
        key(Qt::Key_F9);
        QVERIFY(grid()->isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w(), "Button10"));
    }

    void gridKeepsTheRestOfTheRowNarrow()
    {
        open();
        QCOMPARE(grid()->columnCount(), 19);
        QCOMPARE(grid()->horizontalHeaderItem(12)->text(), u"پرداخت به مشتري"_s);
        const int oneCharacter = grid()->fontMetrics().horizontalAdvance(u'0');
        const int row = grid()->currentRow();
        const QStringList hidden{u"4"_s, u"مرجوعي100"_s, u"احمد"_s, u"ويرايش"_s, u"پس از ويرايش"_s};
        for (int c = 14; c < 19; ++c) {
            QCOMPARE(grid()->horizontalHeaderItem(c)->text(), QString());
            QCOMPARE(grid()->columnWidth(c), oneCharacter);
            QCOMPARE(grid()->item(row, c)->text(), hidden.at(c - 14));
        }
    }

    void anotherWorkstationMarkedFirst()
    {
        open();
        db::exec(u"UPDATE \"C2\" SET \"DRYFT\" = 'N' WHERE \"NUMFA\" = 4"_s);
        key(Qt::Key_F1);
        QCOMPARE(letter(4), u"N"_s);
        QCOMPARE(m_messages->told.size(), 1);
        QVERIFY(m_messages->told.first().contains(u"10004"_s));
        QCOMPARE(numfas(*w()), u"1 2 3"_s.replace(u"2 "_s, QString())); // reloaded without sale 4
    }

    void rightsFollowTheDateBox()
    {
        open();
        typeInto("MaskEdit41", test::CashBoxSales::Yesterday);
        QCOMPARE(numfas(*w()), u"5 7"_s);
        QVERIFY(!child<QPushButton>(w(), "Button4")->isEnabled());
        QVERIFY(!child<QPushButton>(w(), "Button18")->isEnabled());
        grid()->setFocus();
        key(Qt::Key_F1);
        key(Qt::Key_F4);
        key(Qt::Key_Escape);
        QCOMPARE(letter(7), u"-"_s);
        QCOMPARE(m_messages->told.size(), 3);
        QVERIFY(!m_pos->isVisible());

        signIn(u"1"_s);
        selectRow(7);
        QVERIFY(child<QPushButton>(w(), "Button4")->isEnabled());
        key(Qt::Key_F1);
        QCOMPARE(letter(7), u"$"_s);
    }

    void totals()
    {
        open();
        typeInto("MaskEdit41", u"1403/09"_s);
        QTest::mouseClick(child<QPushButton>(w(), "Button5"), Qt::LeftButton);
        QCOMPARE(QStringList({text(w(), "Edit1"), text(w(), "DBEdit1"), text(w(), "Edit6"), text(w(), "DBEdit12")}),
                 QStringList({u"1"_s, u"20,000"_s, u"5"_s, u"45,000"_s}));
        typeInto("Edit10", u"$"_s);
        QCOMPARE(text(w(), "Edit1"), QString()); // a query empties the totals
        QTest::mouseClick(child<QPushButton>(w(), "Button5"), Qt::LeftButton);
        QCOMPARE(QStringList({text(w(), "Edit1"), text(w(), "Edit6")}), QStringList({u"1"_s, QString()}));
        typeInto("Edit10", u"-"_s);
        QTest::mouseClick(child<QPushButton>(w(), "Button5"), Qt::LeftButton);
        QCOMPARE(QStringList({text(w(), "Edit1"), text(w(), "Edit6")}), QStringList({QString(), u"5"_s}));
    }

    // A card approval paid 4,000 of sale 1 before an edit raised its payable to 10,000 and
    // put it back in the queue: the queue and its unpaid total count the 6,000 left, the
    // card's part stands beside it, and the stored payable stays whole. The received sale 2
    // has a card payment too (re-marked after one): its row is untouched.
    void partlyCardPaidSaleShowsWhatIsLeft()
    {
        for (const auto &[numfa, amount] : {std::pair{1, 4000}, std::pair{2, 20000}})
            db::exec(u"INSERT INTO \"cashdesk_card_paid\" (\"NUMFA\", \"MABLAGH\", \"TARIKH\", \"SAAT\") "
                     "VALUES (?, ?, ?, '08:10:00')"_s,
                     {numfa, amount, test::CashBoxSales::Today});
        open();
        typeInto("MaskEdit41", u"1403/09"_s);
        typeInto("Edit10", QString());
        const int cardColumn = 13;
        QCOMPARE(grid()->horizontalHeaderItem(cardColumn)->text(), u"پرداخت با کارت"_s);
        // Shown beside the payable, whichever way the grid runs.
        QCOMPARE(grid()->horizontalHeader()->visualIndex(cardColumn), 4);
        const QList<std::tuple<qint64, QString, QString>> expected{
            {1, u"6,000"_s, u"4,000"_s}, {2, u"20,000"_s, QString()}, {4, u"5,000"_s, QString()}};
        for (const auto &[numfa, payable, card] : expected) {
            selectRow(numfa);
            const int row = grid()->currentRow();
            QCOMPARE(grid()->item(row, 3)->text(), payable);
            QCOMPARE(grid()->item(row, cardColumn)->text(), card);
        }
        selectRow(1);
        QVERIFY(grid()->item(grid()->currentRow(), 3)->toolTip().contains(u"4,000 ريال با کارت پرداخت شده"_s));

        QTest::mouseClick(child<QPushButton>(w(), "Button5"), Qt::LeftButton);
        QCOMPARE(QStringList({text(w(), "Edit1"), text(w(), "DBEdit1"), text(w(), "Edit6"), text(w(), "DBEdit12")}),
                 QStringList({u"1"_s, u"20,000"_s, u"5"_s, u"41,000"_s}));

        // Received in cash: the rest is what the cash box took; the stored amounts stay.
        typeInto("MaskEdit41", test::CashBoxSales::Today);
        selectRow(1);
        key(Qt::Key_F1);
        QCOMPARE(letter(1), u"$"_s);
        QCOMPARE(text(w(), "Edit38"), u"6000"_s);
        QCOMPARE(db::scalar(u"SELECT \"GHABEL\" FROM \"C2\" WHERE \"NUMFA\" = 1"_s).toLongLong(), 10000);
        QCOMPARE(db::scalar(u"SELECT SUM(\"MABLAGH\") FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" = 1"_s).toLongLong(), 4000);
    }

    void cardPaymentOfTheSelectedSale()
    {
        test::scriptTerminal({test::answer(0, u"0"_s, 400)});
        open();
        selectRow(1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_pos->isVisible());
        QCOMPARE(text(m_pos, "txtPaymentAmount"), u"10000"_s);
        // The cashier moves on while the terminal works: the paid sale is still the one marked.
        QTRY_VERIFY(m_pos->requestRunning());
        // The terminal's window holds the keyboard meanwhile; the selection moves all the same
        // (a reload, a click that got through).
        grid()->setCurrentCell(1, 0);
        QCOMPARE(w()->selectedSale()->numfa, 4);
        QTRY_COMPARE_WITH_TIMEOUT(letter(1), u"N"_s, 10000);
        QCOMPARE(letter(4), u"-"_s);
    }

    void cardPaymentOfCollectedSales()
    {
        addSale(8, 10008, 20000, u"14:00:00"_s);
        test::scriptTerminal({test::answer(0)});
        open();
        key(Qt::Key_F5);
        QVERIFY(child<QWidget>(w(), "Panel12")->isVisible());
        for (const QString &number : {u"10001"_s, u"10008"_s, u"10004"_s, u"10001"_s}) {
            typeInto("Edit9", number);
            key(Qt::Key_Return);
            test::settle();
        }
        // The repeated sale is refused and counts once.
        QCOMPARE(m_messages->told.size(), 1);
        QCOMPARE(QStringList({text(w(), "Edit33"), text(w(), "Edit34"), text(w(), "Edit35"), text(w(), "Edit36")}),
                 QStringList({u"10001"_s, u"10008"_s, u"10004"_s, QString()}));
        QCOMPARE(text(w(), "Edit32"), u"25000"_s);
        // Enter in the grid resets the shown total; the charge is still the slots' sum.
        grid()->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(text(w(), "Edit32"), u"0"_s);
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_pos->isVisible());
        QCOMPARE(text(m_pos, "txtPaymentAmount"), u"25000"_s);
        QTRY_COMPARE_WITH_TIMEOUT(letter(8), u"N"_s, 10000);
        QCOMPARE(QStringList({letter(1), letter(4)}), QStringList({u"N"_s, u"N"_s}));
        QVERIFY(!child<QWidget>(w(), "Panel12")->isVisible());
    }

    void sixthSaleRefused()
    {
        for (int i = 0; i < 5; ++i)
            addSale(20 + i, 20020 + i, 1000, u"15:0%1:00"_s.arg(i));
        open();
        key(Qt::Key_F5);
        for (int i = 0; i < 5; ++i) {
            typeInto("Edit9", QString::number(20020 + i));
            key(Qt::Key_Return);
            test::settle();
        }
        QCOMPARE(text(w(), "Edit32"), u"5000"_s);
        typeInto("Edit9", u"10001"_s);
        key(Qt::Key_Return);
        test::settle();
        QCOMPARE(m_messages->told.size(), 1);
        QCOMPARE(text(w(), "Edit32"), u"5000"_s);
        // F3 marks the five by hand and closes the panel.
        key(Qt::Key_F3);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(letter(20 + i), u"N"_s);
        QCOMPARE(letter(1), u"-"_s);
        QVERIFY(!child<QWidget>(w(), "Panel12")->isVisible());
    }

    void openerFollowsTheManagementOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("totalsShown");
        QTest::newRow("ticked, management") << u"true"_s << u"1"_s << true;
        QTest::newRow("ticked, other job") << u"true"_s << u"4"_s << false;
        QTest::newRow("unticked, other job") << u"false"_s << u"4"_s << true;
    }
    void openerFollowsTheManagementOption()
    {
        QFETCH(QString, option);
        QFETCH(QString, jobCode);
        QFETCH(bool, totalsShown);
        db::exec(u"UPDATE \"APRIN10\" SET \"OPRATO\" = ?"_s, {option});
        db::exec(u"UPDATE \"ANFOLANZA9\" SET \"OPRATOR\" = 'true'"_s);
        signIn(jobCode);
        w()->openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QCOMPARE(child<QWidget>(w(), "DBEdit12")->isVisible(), totalsShown);
        QCOMPARE(child<QPushButton>(w(), "Button5")->isEnabled(), totalsShown);
        QCOMPARE(child<QPushButton>(w(), "Button15")->isEnabled(), totalsShown);
        QCOMPARE(child<QPushButton>(w(), "Button1")->isEnabled(), jobCode == u"1"_s);
        QVERIFY(child<QCheckBox>(w(), "CheckBox5")->isChecked());
        QCOMPARE(numfas(*w()), u"1 4"_s);
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(w(), "Edit9"));
    }

    void failedCollectionThenSelectedSale()
    {
        test::scriptTerminal({test::answer(0, u"51"_s)});
        open();
        key(Qt::Key_F5);
        typeInto("Edit9", u"10001"_s);
        key(Qt::Key_Return);
        test::settle();
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_pos->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_pos->requestRunning(), 10000);
        test::settle(100);
        QCOMPARE(letter(1), u"-"_s);
        QCOMPARE(text(w(), "Edit33"), u"10001"_s);
        m_pos->hide();
        // The next send is the selected sale's alone.
        test::scriptTerminal({test::answer(0)});
        activate();
        typeInto("Edit9", u"10004"_s);
        QCOMPARE(w()->selectedSale()->numfa, 4);
        key(Qt::Key_Escape);
        QTRY_COMPARE(text(m_pos, "txtPaymentAmount"), u"5000"_s);
        QTRY_COMPARE_WITH_TIMEOUT(letter(4), u"N"_s, 10000);
        QCOMPARE(letter(1), u"-"_s);
        // "انصراف" drops the collection without marking.
        activate();
        QTest::mouseClick(child<QPushButton>(w(), "Button27"), Qt::LeftButton);
        QVERIFY(!child<QWidget>(w(), "Panel12")->isVisible());
        QCOMPARE(letter(1), u"-"_s);
    }
};

TARVAN_TEST(CashBoxWindowTest)

} // namespace cash_box_window_test
} // namespace

#include "cash_box_window_test.moc"
