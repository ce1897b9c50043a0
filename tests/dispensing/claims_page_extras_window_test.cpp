// SPDX-License-Identifier: GPL-3.0-or-later
// The claims page's report and export buttons, reached from the program's dispensing window.
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/claims/claim_extras.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/claims/card_scheme_file_window.h"
#include "dispensing/windows/claims/monthly_claim_forms_window.h"
#include "dispensing/windows/claims/claim_transfer_window.h"
#include "geometry_check.h"
#include "insurers/monthly_list.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "dispensing_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_browser_page.h"
#include "ui_claims_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_monthly_claim_forms_window.h"
#include "ui_claim_transfer_window.h"
#include "ui_card_scheme_file_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claims_page_extras_window_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::dispensing;

class ClaimsPageExtrasWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    Ui::ClaimsPage *page() { return claimsPage(m_window.get())->ui(); }

    static void click(QWidget *w)
    {
        QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(w, Qt::LeftButton);
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }

    static void type(const QString &text)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
    }

    // The oil-company site's page, plan "A" chosen, the period 1403/01/01 to 1403/01/31 typed.
    void openReadyPage()
    {
        Form1()->findChild<QWidget *>(u"Button18"_s)->setVisible(true);
        Form1()->findChild<QWidget *>(u"Button32"_s)->setVisible(false);
        m_window = std::make_unique<TForm29>();
        QVERIFY(test::showNewPrescription(m_window.get()));
        test::placeOnWorkArea(m_window.get());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::mouseClick(ui()->Panel8->ui()->Button18, Qt::LeftButton);
        QVERIFY(ui()->Panel36->isVisible());
        QCOMPARE(page()->Edit172->text(), u"A"_s);
        press(Qt::Key_Return);
        click(page()->ComboBox12);
        type(u"1403"_s);
        press(Qt::Key_Return);
        type(u"1"_s);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        type(u"1403"_s);
        press(Qt::Key_Return);
        type(u"1"_s);
        press(Qt::Key_Return);
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        type(u"31"_s);
        press(Qt::Key_Return);
        QCOMPARE(page()->MaskEdit43->text(), u"14030101"_s);
        QCOMPARE(page()->MaskEdit44->text(), u"14030131"_s);
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().signIn(QString(), u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
        Form1()->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"PHARMACY"_s);
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<test::DbFixture>();
        db::exec(u"INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", \"CODBET\", "
                 "\"CODBAR\") VALUES ('A', 5, 90, 10, 'x', 'PH1', 'CLAIM', '3', 'T00N00')"_s);
        for (int n : {1, 2})
            db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIKS\", \"NUMEBK\", \"NUMEBB\", "
                     "\"SAHMSA\", \"NUMEPZ\") VALUES (?, ?, 'A', '14030105', '1403/01/05', 'ALI', 'F', 500, 'X-Y')"_s,
                     {n, n});
        db::exec(u"INSERT INTO \"PNAMEBEME\" (\"NAMEBEME\") VALUES ('A')"_s);
    }

    void cleanup()
    {
        for (QWidget *w : {static_cast<QWidget *>(Form139()), static_cast<QWidget *>(Form93()),
                           static_cast<QWidget *>(Form115()), static_cast<QWidget *>(Form70())})
            w->close();
        setMonthlyListFolderPicker({});
        m_window.reset();
        m_db.reset();
        Form1()->findChild<QWidget *>(u"Button18"_s)->setVisible(false);
        Form1()->findChild<QWidget *>(u"Button32"_s)->setVisible(true);
    }

    void buttonsOpenTheirWork()
    {
        openReadyPage();
        // The insurer names lie beside the strip, and the page still fits the screen.
        auto *names = page()->Panel58->parentWidget()->findChild<InsurerNamesPanel *>();
        QVERIFY(names && names->isVisible());
        QCOMPARE(names->grid()->model()->rowCount(), 1);
        QTest::qWait(30);
        QCOMPARE(test::geometryOffences(m_window.get(), QRect(0, 0, 1366, 740)).join(u'\n'), QString());

        // Claim forms: the armed-forces form of the chosen plan.
        click(page()->Button137);
        QVERIFY(QTest::qWaitForWindowExposed(Form139()));
        click(Form139()->ui()->Button3);
        click(Form139()->ui()->Button7);
        QVERIFY(Form70()->currentReport());
        QCOMPARE(Form70()->currentReport()->templateName, u"C\\Tsayer"_s);
        QVERIFY(Form70()->currentReport()->html.contains(u"1000"_s));
        Form139()->close();
        Form70()->close();

        // The monthly list: staged, shown in the page's grid, written to the chosen folder.
        const QString folder = m_db->folder() + u"/"_s;
        setMonthlyListFolderPicker([&](QString &f) {
            f = folder;
            return true;
        });
        m_window->activateWindow();
        click(page()->Button129);
        QCOMPARE(page()->Edit177->text(), u"2"_s);
        QVERIFY(page()->DBGrid24->isVisible());
        QCOMPARE(page()->DBGrid24->model()->rowCount(), 2);
        QVERIFY(QFileInfo::exists(insurers::monthlyListPath(folder)));

        // Doctors' statistics and the reception report in the viewer.
        click(page()->Button108);
        QVERIFY(Form70()->currentReport());
        QCOMPARE(Form70()->currentReport()->templateName, u"P\\DPZSHK"_s);
        Form70()->close();
        click(page()->Button109);
        QCOMPARE(Form70()->currentReport()->templateName, u"P\\DARNANGH4"_s);
        Form70()->close();

        // The Paradox window and the scheme file window keep the dispensing window disabled
        // until they are left.
        click(page()->Button86);
        QVERIFY(Form93()->isVisible());
        QVERIFY(!m_window->isEnabled());
        Form93()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form93()));
        QTest::keyClick(Form93(), Qt::Key_F9);
        QVERIFY(m_window->isEnabled());

        m_window->activateWindow();
        click(page()->Button116);
        QVERIFY(Form115()->isVisible());
        QVERIFY(!m_window->isEnabled());
        click(Form115()->ui()->Button5);
        QVERIFY(m_window->isEnabled());
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
    }

    // A missing period stops the list before anything is staged.
    void listNeedsThePeriod()
    {
        Form1()->findChild<QWidget *>(u"Button18"_s)->setVisible(true);
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::mouseClick(ui()->Panel8->ui()->Button18, Qt::LeftButton);
        press(Qt::Key_Return);
        bool asked = false;
        setMonthlyListFolderPicker([&](QString &) {
            asked = true;
            return false;
        });
        click(page()->Button129);
        QVERIFY(!asked);
        QCOMPARE(test::rowCount(u"PCARTSALAMATpzeshk2"_s), 0);
        QCOMPARE(QApplication::focusWidget(), page()->ComboBox12);
    }
};

TARVAN_TEST(ClaimsPageExtrasWindowTest)

} // namespace claims_page_extras_window_test
} // namespace

#include "claims_page_extras_window_test.moc"
