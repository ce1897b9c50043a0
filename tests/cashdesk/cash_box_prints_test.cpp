// SPDX-License-Identifier: GPL-3.0-or-later
// The cash box's receipts, its report panel and its cash ledger panel, driven by keys and
// clicks as the cashier reaches them.
#include "cash_box_fixture.h"
#include "cashdesk/windows/cash_box_window.h"
#include "db_fixture.h"
#include "platform/keyboard_layout.h"
#include "cash_box_steps.h"
#include "reporting/windows/prescription_report_window.h"
#include "reporting/windows/main_report_window.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "test_registry.h"
#include "told_path.h"
#include "window_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cash_box_prints_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace Qt::StringLiterals;
using test::child;
using test::text;

QString letter(qint64 numfa)
{
    return db::scalar(u"SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"_s, {numfa}).toString();
}

QString pdfText(const QString &file)
{
    QProcess p;
    p.start(u"pdftotext"_s, {file, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int ledgerRows()
{
    return db::scalar(u"SELECT COUNT(*) FROM \"cashdesk_SANDOG\""_s).toInt();
}

class CashBoxPrintsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<test::QueuedAnswers> m_messages;
    std::unique_ptr<TForm53> m_window;

    TForm53 *w() { return m_window.get(); }
    QTableWidget *grid() { return child<QTableWidget>(w(), "DBGrid3"); }
    QWidget *focus() { return QApplication::focusWidget(); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void click(const char *name) { QTest::mouseClick(child<QWidget>(w(), name), Qt::LeftButton); }
    void typeInto(const char *box, const QString &value)
    {
        auto *edit = child<QLineEdit>(w(), box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, value);
    }
    void open() { test::openCashBox(w()); }
    QStringList offencesOnSmallScreen() { return test::offencesOnSmallScreen(w()); }
    // The file a print without a printer went to, from the message that names it.
    QString printedFile()
    {
        for (const QString &m : std::as_const(m_messages->told))
            if (const QString path = test::pathToldIn(m); !path.isEmpty())
                return path;
        return QString();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::DbFixture>();
        test::CashBoxSales::insert();
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 12, 14), QTime(12, 30, 0)); });
        Session::instance().refreshDate();
        Session::instance().setPharmacyName(u"TARVAN PHARMACY"_s);
        Session::instance().signIn(u"7"_s, u"مريم"_s, u"کريمي"_s, u"mk"_s, u"1"_s);
        m_messages = std::make_unique<test::QueuedAnswers>();
        m_window = std::make_unique<TForm53>();
    }
    void cleanup()
    {
        m_window.reset();
        Form69()->hide();
        Form70()->hide();
        m_messages.reset();
        m_db.reset();
    }

    void automaticReceiptBeforeTheMarking()
    {
        db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\") "
                 "VALUES (4, 1, 'ASPIRIN', 1, 5000, 5000)"_s);
        open();
        QVERIFY(child<QCheckBox>(w(), "CheckBox1")->isChecked());
        QCOMPARE(w()->selectedSale()->numfa, 4);
        key(Qt::Key_F1);
        QCOMPARE(letter(4), u"$"_s);
        QCOMPARE(db::scalar(u"SELECT \"NUMFA\" FROM \"SPRIN2\" WHERE \"OPRATO\" = ?"_s,
                            {Session::instance().operatorKey()})
                     .toString(),
                 u"4"_s);
        // Printed at once without a dialog: here, with no printer, into a file it names.
        const QString file = printedFile();
        QVERIFY2(!file.isEmpty(), qPrintable(m_messages->told.join(u'\n')));
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        // The receipt is the Persian one unless English is chosen in the print options.
        const QString pdf = pdfText(file);
        QVERIFY2(pdf.contains(u"10004"_s) && pdf.contains(u"ASPIR"_s) && pdf.contains(u"5000"_s) && !pdf.contains(u"Payable"_s),
                 qPrintable(pdf));
        QFile::remove(file);

        // Unticked, F4 marks without a print.
        m_messages->told.clear();
        click("CheckBox1");
        grid()->setFocus();
        key(Qt::Key_F4);
        QCOMPARE(letter(1), u"N"_s);
        QVERIFY(printedFile().isEmpty());
    }

    void previewInPersianFromThePrintOptions()
    {
        open();
        key(Qt::Key_F11);
        QVERIFY(child<QWidget>(w(), "Panel38")->isVisible());
        QVERIFY(child<QRadioButton>(w(), "RadioButton4")->isChecked());
        // Receipts are Persian unless English is chosen.
        QVERIFY(child<QRadioButton>(w(), "RadioButton2")->isChecked());
        click("RadioButton3");
        QCOMPARE(offencesOnSmallScreen(), QStringList());
        key(Qt::Key_F9);
        QVERIFY(!child<QWidget>(w(), "Panel38")->isVisible());
        QVERIFY(w()->isVisible()); // F9 closed the options, not the window
        grid()->setFocus();
        key(Qt::Key_F10);
        QTRY_VERIFY(Form69()->isVisible());
        QCOMPARE(Form69()->currentReport()->templateName, u"S\\A-F1"_s);
        QVERIFY(m_messages->told.isEmpty());
    }

    void cashReportFromItsPanel()
    {
        db::exec(u"UPDATE \"C2\" SET \"SANDOGTAREKH\" = ?, \"SANDOGSAAT\" = '10:00:00', \"SANDOGOPRATOR\" = 'مريم', "
                 "\"SANDOGSAATEND\" = 'کريمي' WHERE \"NUMFA\" IN (2, 4)"_s,
                 {test::CashBoxSales::Today});
        db::exec(u"UPDATE \"C2\" SET \"DRYFT\" = '$' WHERE \"NUMFA\" = 4"_s);
        // The users list's "نام" (the `family` column) is the first name.
        db::exec(u"INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES ('مريم', 'کريمي', 'mk', '1')"_s);
        open();
        click("Button15");
        QVERIFY(child<QWidget>(w(), "Panel5")->isVisible());
        QVERIFY(!grid()->isVisible());
        QCOMPARE(focus(), child<QWidget>(w(), "MaskEdit42"));
        QCOMPARE(text(w(), "DBEdit20"), u"مريم"_s);
        QCOMPARE(text(w(), "DBEdit21"), u"کريمي"_s);
        QCOMPARE(text(w(), "Edit22"), u"مرجوعي"_s);
        QCOMPARE(offencesOnSmallScreen(), QStringList());
        // A half-typed date makes no report.
        QTest::keyClicks(focus(), u"1403/09"_s);
        key(Qt::Key_Return);
        QTest::keyClicks(focus(), test::CashBoxSales::Today);
        key(Qt::Key_Return);
        QCOMPARE(focus(), child<QWidget>(w(), "Button17"));
        key(Qt::Key_Return);
        QCOMPARE(m_messages->told.size(), 1);
        QVERIFY(!Form70()->isVisible());
        typeInto("MaskEdit42", test::CashBoxSales::Today);
        click("Button17");
        QTRY_VERIFY(Form70()->isVisible());
        QCOMPARE(Form70()->currentReport()->templateName, u"S\\E-EN2"_s);
        QCOMPARE(text(w(), "Edit31"), u"$"_s);
        QCOMPARE(text(w(), "Edit39"), u"5000"_s); // the "مرجوعي100" sale 4 is a return
        w()->activateWindow();
        QApplication::setActiveWindow(w());
        click("Button19");
        QVERIFY(grid()->isVisible());
        // The queue shows the report's rows until its next query.
        QCOMPARE(w()->queue().size(), 2);
    }

    void ledgerEntryDrivenByEnter()
    {
        db::exec(u"INSERT INTO \"cashdesk_SANDOG1\" (\"ONVAN\", \"GROH1\", \"GROH2\", \"GROH3\", \"COD\") "
                 "VALUES ('اجاره', 'هزينه', 'ثابت', 'ماهانه', '12')"_s);
        open();
        click("Button1");
        QVERIFY(child<QWidget>(w(), "Panel6")->isVisible());
        QCOMPARE(focus(), child<QWidget>(w(), "MaskEdit46"));
        QCOMPARE(text(w(), "MaskEdit46"), test::CashBoxSales::Today);
        key(Qt::Key_Return);
        QCOMPARE(focus(), child<QWidget>(w(), "Edit40"));
        QTest::keyClicks(focus(), u"1a"_s);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focus(), child<QWidget>(w(), "Button28"));
        key(Qt::Key_Return);
        QVERIFY(child<QWidget>(w(), "Panel11")->isVisible());
        QCOMPARE(focus(), child<QWidget>(w(), "DBGrid4"));
        QCOMPARE(offencesOnSmallScreen(), QStringList());
        key(Qt::Key_Return);
        QVERIFY(!child<QWidget>(w(), "Panel11")->isVisible());
        QCOMPARE(QStringList({text(w(), "Edit42"), text(w(), "Edit43"), text(w(), "Edit44"), text(w(), "Edit46")}),
                 QStringList({u"اجاره"_s, u"هزينه"_s, u"12"_s, u"ماهانه"_s}));
        QCOMPARE(focus(), child<QWidget>(w(), "Edit47"));
        key(Qt::Key_Return);
        QCOMPARE(focus(), child<QWidget>(w(), "Button29"));
        // The amount "1a" is refused with a message; nothing is saved.
        key(Qt::Key_Return);
        QCOMPARE(m_messages->told.size(), 1);
        QCOMPARE(ledgerRows(), 0);
        typeInto("Edit40", u"500"_s);
        click("Button29");
        QCOMPARE(ledgerRows(), 1);
        QCOMPARE(focus(), child<QWidget>(w(), "Edit40"));
        QCOMPARE(text(w(), "Edit42"), QString()); // cleared for the next entry
        auto *ledger = child<QTableView>(w(), "DBGrid2");
        QCOMPARE(ledger->model()->rowCount(), 1);
        QCOMPARE(ledger->model()->index(0, 5).data().toString(), u"500"_s);

        // While the ledger shows, the queue's keys do nothing.
        for (const Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F10, Qt::Key_F11})
            key(k);
        QCOMPARE(QStringList({letter(1), letter(4)}), QStringList({u"-"_s, u"-"_s}));
        QVERIFY(!child<QWidget>(w(), "Panel38")->isVisible());
        QVERIFY(!Form69()->isVisible());

        // Totals over the period: nothing paid beyond the 500, nothing received.
        typeInto("MaskEdit47", test::CashBoxSales::Today);
        QCOMPARE(text(w(), "MaskEdit48"), test::CashBoxSales::Today);
        key(Qt::Key_F8);
        QCOMPARE(QStringList({text(w(), "Edit48"), text(w(), "Edit49"), text(w(), "Edit50")}),
                 QStringList({QString(), u"500"_s, u"-500"_s}));

        // F6 prints the listed rows; F9 returns to the queue, where F6 does nothing.
        ledger->setFocus();
        key(Qt::Key_F6);
        QTRY_VERIFY(Form70()->isVisible());
        QCOMPARE(Form70()->currentReport()->templateName, u"S\\E1-EN1"_s);
        Form70()->hide();
        w()->activateWindow();
        QApplication::setActiveWindow(w());
        ledger->setFocus();
        key(Qt::Key_F9);
        QVERIFY(grid()->isVisible());
        QCOMPARE(focus(), child<QWidget>(w(), "Button10"));
        key(Qt::Key_F6);
        QVERIFY(!Form70()->isVisible());
    }

    void ledgerPeriodAndReport()
    {
        for (const char *date : {"1403/09/20", "1403/09/24"})
            db::exec(u"INSERT INTO \"cashdesk_SANDOG\" (\"TAREKH\", \"MBLAGDARYAFT\", \"ONVAN\", \"COD\") "
                     "VALUES (?, 100, 'اجاره', 12)"_s,
                     {QString::fromLatin1(date)});
        open();
        click("Button1");
        // Nothing listed, nothing selected: no report.
        key(Qt::Key_F6);
        QVERIFY(!Form70()->isVisible());
        // Enter in the end date with both period boxes empty lists every entry, the last selected.
        click("MaskEdit48");
        key(Qt::Key_Return);
        auto *ledger = child<QTableView>(w(), "DBGrid2");
        QCOMPARE(ledger->model()->rowCount(), 2);
        QCOMPARE(ledger->currentIndex().row(), 1);
        // The ledger grid takes Persian typing while it has the focus.
        QTest::mouseClick(ledger->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        // A start date typed and entered lists that one day.
        click("MaskEdit47");
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        QTest::keyClicks(focus(), u"1403/09/20"_s);
        key(Qt::Key_Return);
        click("MaskEdit48");
        key(Qt::Key_Return);
        QCOMPARE(ledger->model()->rowCount(), 1);
        QCOMPARE(ledger->model()->index(0, 1).data().toString(), u"1403/09/20"_s);
        // Shown again, the window opens at its queue; the listed entries stay with the panel.
        w()->hide();
        w()->show();
        QVERIFY(grid()->isVisible());
        QCOMPARE(ledger->model()->rowCount(), 1);
    }

    void ledgerIsTheManagements()
    {
        Session::instance().signIn(u"8"_s, u"رضايي"_s, u"علي"_s, u"ar"_s, u"4"_s);
        open();
        QVERIFY(!child<QPushButton>(w(), "Button1")->isEnabled());
        click("Button1");
        QVERIFY(!child<QWidget>(w(), "Panel6")->isVisible());
    }
};

TARVAN_TEST(CashBoxPrintsTest)

} // namespace cash_box_prints_test
} // namespace

#include "cash_box_prints_test.moc"
