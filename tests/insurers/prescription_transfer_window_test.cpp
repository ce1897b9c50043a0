// SPDX-License-Identifier: GPL-3.0-or-later
// The prescription transfer window reached from the claims page's "HIX", by keys and
// clicks: its settings panel, the selection and a send to a local HTTP server.
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/browser/ui_browser_page.h"
#include "dispensing/windows/claims/ui_claims_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "fake_http_server.h"
#include "geometry_check.h"
#include "insurers/plan_names.h"
#include "insurers/transfer_settings.h"
#include "insurers/windows/prescription_transfer_window.h"
#include "platform/settings.h"
#include "platform/transfer_identifier.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "dispensing_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_prescription_transfer_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_transfer_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::insurers;

class TransferWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    Ui::TForm136 *hix() { return Form136()->ui(); }

    static void click(QWidget *w)
    {
        QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
    }
    static void type(const QString &text)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
    }
    // Clicks into a box, empties it and types.
    static void retype(QLineEdit *box, const QString &text)
    {
        click(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void prescription(qint64 number, const QString &date, const QString &time)
    {
        const qint64 code = test::insertItem(u"ITEM %1"_s.arg(number));
        test::setItem(code, u"\"COD5\" = ?"_s, {u"12345"_s});
        QString digits = date;
        digits.remove(u'/');
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", \"NOEFRO\") "
                 "VALUES (?, ?, ?, ?, ?, ?)"_s,
                 {number, number, date, digits, time, plan_names::SocialNormal});
        db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"GROHKA\", \"ARTICL\", \"NAMBER\", \"SALE1T\") "
                 "VALUES (?, 1, ?, ?, '-', '1.00', 1000)"_s,
                 {number, code, QStringLiteral(u"دارو")});
    }

    // F4's browser, its claims page, "HIX".
    void openTransferWindow()
    {
        Form1()->findChild<QWidget *>(u"Button18"_s)->setVisible(true);
        Form1()->findChild<QWidget *>(u"Button32"_s)->setVisible(false);
        m_window = std::make_unique<TForm29>();
        QVERIFY(test::showNewPrescription(m_window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::mouseClick(m_window->pages()->Panel8->ui()->Button18, Qt::LeftButton);
        auto *page = dispensing::claimsPage(m_window.get());
        QVERIFY(page && page->isVisible());
        click(page->ui()->Button130);
        QVERIFY(QTest::qWaitForWindowActive(Form136()));
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().signIn(QString(), u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<test::DbFixture>();
        Settings::setValue(QLatin1String(transfer_identifier_keys::Key), u"test key"_s);
        Settings::setValue(QLatin1String(transfer_setting_keys::ExchangeHost), u"hix.example.ir"_s);
        writeTransferSetting(TransferSetting::PharmacyCode, u"11112222"_s);
    }

    void cleanup()
    {
        Form136()->hide();
        m_window.reset();
        m_db.reset();
        Form1()->findChild<QWidget *>(u"Button18"_s)->setVisible(false);
        Form1()->findChild<QWidget *>(u"Button32"_s)->setVisible(true);
    }

    void opensFromClaimsPageAndReturns()
    {
        openTransferWindow();
        QCOMPARE(Form136()->windowTitle(), u"HIX"_s);
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(QApplication::focusWidget(), hix()->MaskEdit1);
        QCOMPARE(hix()->DBEdit2->text(), u"11112222"_s);
        // The generator is the local stand-in, and the window says so.
        QVERIFY(hix()->lblStandIn->isVisible());
        type(u"14020105"_s);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), hix()->MaskEdit2);
        QCOMPARE(test::geometryOffences(Form136()).join(u'\n'), QString());
        click(hix()->Button1);
        QVERIFY(!Form136()->isVisible());
        QVERIFY(m_window->isEnabled());
    }

    void settingsPanel()
    {
        openTransferWindow();
        click(hix()->Button8);
        QVERIFY(hix()->Panel7->isVisible());
        QVERIFY(!hix()->Panel12->isVisible());
        QCOMPARE(test::geometryOffences(Form136()).join(u'\n'), QString());

        // A box is written when it is left, and only its own column.
        writeTransferSetting(TransferSetting::DirectorCode, u"from another desk"_s);
        retype(hix()->DBEdit2, u"87654321"_s);
        click(hix()->DBEdit4);
        QCOMPARE(readTransferSettings().pharmacyCode, u"87654321"_s);
        QCOMPARE(readTransferSettings().directorCode, u"from another desk"_s);

        // The code and Enter unlock the address and the sender identifier; one more
        // character locks them again.
        click(hix()->Edit104);
        type(u"51846295"_s);
        QVERIFY(!hix()->Panel12->isVisible());
        press(Qt::Key_Return);
        QVERIFY(hix()->Panel12->isVisible());
        QCOMPARE(test::geometryOffences(Form136()).join(u'\n'), QString());
        type(u"1"_s);
        QVERIFY(!hix()->Panel12->isVisible());
        QTest::keyClick(hix()->Edit104, Qt::Key_Backspace);
        press(Qt::Key_Return);
        QVERIFY(hix()->Panel12->isVisible());

        // The label hides and shows the sender identifier.
        QTest::mouseDClick(hix()->Label63, Qt::LeftButton);
        QVERIFY(!hix()->DBEdit1->isVisible());
        QTest::mouseDClick(hix()->Label63, Qt::LeftButton);
        QVERIFY(hix()->DBEdit1->isVisible());

        // "a" writes the defaults and shows them.
        click(hix()->Button17);
        QCOMPARE(hix()->DBEdit7->text(), u"https://hix.example.ir/dispatch"_s);
        QCOMPARE(hix()->DBEdit6->text(), u"00000000000"_s);
        const TransferSettings s = readTransferSettings();
        QCOMPARE((QStringList{s.senderId, s.pharmacyCode, s.directorCode, s.founderCode, s.dispenserCode}),
                 (QStringList{u"0"_s, u"00000000"_s, u"0"_s, u"0"_s, u"00000000000"_s}));

        click(hix()->Button4);
        QVERIFY(!hix()->Panel7->isVisible());
        // The count box's double click opens the panel too.
        QTest::mouseDClick(hix()->Edit1, Qt::LeftButton);
        QVERIFY(hix()->Panel7->isVisible());
        QVERIFY(!hix()->Panel12->isVisible());
    }

    void selectAndSend()
    {
        prescription(1, u"1402/01/05"_s, u"09:00:00"_s);
        prescription(2, u"1402/01/05"_s, u"10:00:00"_s);
        prescription(3, u"1402/01/06"_s, u"13:00:00"_s);
        test::FakeHttpServer server;
        server.script({{200, "OK", R"({"type":"ordinary"})", {}}});
        writeTransferSetting(TransferSetting::Address, server.url());
        writeTransferSetting(TransferSetting::SenderId, u"77"_s);
        openTransferWindow();

        // A date without eight digits is refused and selects nothing.
        type(u"140201"_s);
        click(hix()->Button2);
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(hix()->Edit1->text(), u"0"_s);
        QVERIFY(!hix()->Button3->isEnabled());

        retype(hix()->MaskEdit1, u"14020105"_s);
        press(Qt::Key_Return);
        type(u"14020106"_s);
        retype(hix()->MaskEdit3, u"08:00:00"_s);
        retype(hix()->MaskEdit4, u"12:00:00"_s);
        click(hix()->Button2);
        QCOMPARE(hix()->Edit1->text(), u"2"_s);
        QVERIFY(hix()->Button3->isEnabled());

        click(hix()->Button3);
        QTRY_VERIFY_WITH_TIMEOUT(hix()->Panel11->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowActive(Form136()));
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(hix()->Edit103->text(), u"2"_s);
        // The answer itself shows only with the code.
        QVERIFY(!hix()->Memo3->isVisible());
        QCOMPARE(test::geometryOffences(Form136()).join(u'\n'), QString());
        click(hix()->Edit105);
        type(u"51846295"_s);
        press(Qt::Key_Return);
        QVERIFY(hix()->Memo3->isVisible());
        QCOMPARE(hix()->Memo3->toPlainText(), uR"({"type":"ordinary"})"_s);
        QCOMPARE(test::geometryOffences(Form136()).join(u'\n'), QString());
        type(u"x"_s);
        QVERIFY(!hix()->Memo3->isVisible());
        click(hix()->Button16);
        QVERIFY(!hix()->Panel11->isVisible());

        // An http address elsewhere sends nothing.
        writeTransferSetting(TransferSetting::Address, u"http://hix.example.ir/dispatch"_s);
        m_told.clear();
        click(hix()->Button3);
        QCOMPARE(m_told.size(), 1);
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(!hix()->Panel11->isVisible());
    }
};

TARVAN_TEST(TransferWindowTest)

} // namespace prescription_transfer_window_test
} // namespace

#include "prescription_transfer_window_test.moc"
