// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer claims page on the dispensing window, opened from the browser.
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "geometry_check.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "dispensing_steps.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_browser_page.h"
#include "ui_claims_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include "dispensing/windows/claims/prescription_control_window.h"
#include "reporting/windows/main_report_window.h"
#include "ui_prescription_control_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claims_page_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;

class ClaimsPageWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    Ui::ClaimsPage *page() { return claimsPage(m_window.get())->ui(); }

    static void setMainFlags(bool oilCompany, bool healthCentre)
    {
        Form1()->findChild<QWidget *>(QStringLiteral("Button18"))->setVisible(oilCompany);
        Form1()->findChild<QWidget *>(QStringLiteral("Button32"))->setVisible(healthCentre);
    }

    void openWindow()
    {
        m_window = std::make_unique<TForm29>();
        QVERIFY(test::showNewPrescription(m_window.get()));
        test::placeOnWorkArea(m_window.get());
    }

    // The browser by its key, then the page by a click on its button.
    void openPage()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(ui()->Panel8->isVisible());
        QTest::mouseClick(ui()->Panel8->ui()->Button18, Qt::LeftButton);
        QVERIFY(ui()->Panel36->isVisible());
    }

    void click(QWidget *w)
    {
        QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // A tick box is clicked on its indicator, which lies at its right end here.
    void tick(QCheckBox *box)
    {
        const QPoint at = box->isRightToLeft() ? QPoint(box->width() - 8, box->height() / 2) : QPoint(8, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
    }

    void type(const QString &text)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }

    // Replaces the text of the box in focus as a person would.
    void retype(const QString &text)
    {
        press(Qt::Key_End);
        press(Qt::Key_Home, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        type(text);
    }

    static void addPlan(const QString &name, int order, const QString &payer)
    {
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", "
                                "\"CODBET\", \"CODBAR\") VALUES (?, ?, 90, 10, ?, 'PH1', 'CLAIM', '3', 'T00N00')"),
                 {name, order, payer});
    }

    static void addPrescription(qint64 number, const QString &plan, const QString &visit, const QString &family = QStringLiteral("F"),
                                qint64 organisation = 0)
    {
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", \"TARIW1\", \"TARIKS\", "
                                "\"NUMEBK\", \"NUMEBB\", \"JAMBEM\", \"SAHMSA\", \"SAHMBE\", \"HAGHFA\", \"GHABEL\", \"JAMTOT\", "
                                "\"DRYFT\", \"NUMEOP\", \"KASRMOJODI\", \"ROWVER\") VALUES (?, ?, ?, ?, ?, ?, ?, 'ALI', ?, 1000, ?, 0, 0, 0, 1000, '-', 'OP', 0, 1)"),
                 {number, number, plan, visit, visit, visit.left(4) + "/" + visit.mid(4, 2) + "/" + visit.mid(6), visit.left(4) + "/" + visit.mid(4, 2) + "/" + visit.mid(6),
                  family, organisation});
    }

    // The period 1403/01/01 to 1403/01/31 typed into the six boxes with Enter between them.
    void typePeriod()
    {
        click(page()->ComboBox12);
        type(QStringLiteral("1403"));
        QCOMPARE(page()->ComboBox12->currentText(), QStringLiteral("1403"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), page()->ComboBox11);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        press(Qt::Key_Return); // the day keeps its "01"
        type(QStringLiteral("1403"));
        press(Qt::Key_Return);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        retype(QStringLiteral("31"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), page()->Button38);
    }

    // On the page with plan `plan` chosen in its list and the period typed.
    void readyOn(const QString &plan)
    {
        openWindow();
        openPage();
        QCOMPARE(QApplication::focusWidget(), page()->DBGrid7);
        while (page()->Edit172->text() != plan) {
            const QString before = page()->Edit172->text();
            press(Qt::Key_Down);
            QVERIFY2(page()->Edit172->text() != before, qPrintable(plan));
        }
        press(Qt::Key_Return);
        QVERIFY(page()->DBGrid7->isHidden());
        typePeriod();
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"), QStringLiteral("1"));
        Form1()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("PHARMACY"));
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<test::DbFixture>();
    }

    void cleanup()
    {
        m_window.reset();
        m_db.reset();
        setMainFlags(false, true);
    }

    // The strip follows the two site flags of the main window; the health centre keeps only
    // the transfer button whatever the oil-company flag says.
    void stripBySiteFlags_data()
    {
        QTest::addColumn<bool>("oilCompany");
        QTest::addColumn<bool>("healthCentre");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<bool>("allButtons");
        QTest::newRow("neither") << false << false << false << false;
        QTest::newRow("oil company") << true << false << true << true;
        QTest::newRow("health centre") << false << true << true << false;
        QTest::newRow("both") << true << true << true << false;
    }

    void stripBySiteFlags()
    {
        QFETCH(bool, oilCompany);
        QFETCH(bool, healthCentre);
        QFETCH(bool, strip);
        QFETCH(bool, allButtons);
        setMainFlags(oilCompany, healthCentre);
        openWindow();
        openPage();
        QCOMPARE(page()->Panel58->isVisible(), strip);
        if (strip) {
            QVERIFY(page()->Button86->isVisible());
            for (QPushButton *b : {page()->Button95, page()->Button96, page()->Button108, page()->Button109, page()->Button116})
                QCOMPARE(b->isVisible(), allButtons);
        }
    }

    // The whole page lies on a laptop screen without overlaps, its plan grid open too; the
    // return button brings back the browser.
    void fitsAndReturns()
    {
        setMainFlags(true, false);
        openWindow();
        openPage();
        QCOMPARE(page()->Edit176->text(), Form1()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text());
        QTest::qWait(30);
        QCOMPARE(test::geometryOffences(m_window.get(), QRect(0, 0, 1366, 740)).join(QLatin1Char('\n')), QString());
        page()->DBGrid7->show();
        QTest::qWait(30);
        QCOMPARE(test::geometryOffences(m_window.get(), QRect(0, 0, 1366, 740)).join(QLatin1Char('\n')), QString());
        page()->DBGrid7->hide();

        QTest::mouseClick(page()->Button37, Qt::LeftButton);
        QVERIFY(!ui()->Panel36->isVisible());
        QVERIFY(ui()->Panel8->isVisible());
    }

    // Esc and F9 leave the page as its return button does, from the plan list it opens on
    // and from a period box alike, and remember the plan for the next visit.
    void escapeAndF9Return_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fromPeriod");
        QTest::newRow("Esc in the plan list") << int(Qt::Key_Escape) << false;
        QTest::newRow("F9 in the plan list") << int(Qt::Key_F9) << false;
        QTest::newRow("Esc in a period box") << int(Qt::Key_Escape) << true;
        QTest::newRow("F9 in a period box") << int(Qt::Key_F9) << true;
    }
    void escapeAndF9Return()
    {
        QFETCH(int, key);
        QFETCH(bool, fromPeriod);
        addPlan(QStringLiteral(u"تامين اجتماعي"), 5, test::organisationPays());
        setMainFlags(false, false);
        openWindow();
        openPage();
        QCOMPARE(QApplication::focusWidget(), page()->DBGrid7);
        if (fromPeriod) {
            press(Qt::Key_Return);
            QTest::mouseClick(page()->ComboBox12->lineEdit(), Qt::LeftButton);
            QTRY_VERIFY(page()->ComboBox12->hasFocus());
        }
        press(Qt::Key(key));
        QVERIFY(!ui()->Panel36->isVisible());
        QVERIFY(ui()->Panel8->isVisible());
        QCOMPARE(page()->Edit342->text(), QStringLiteral(u"تامين اجتماعي"));
    }

    // The plan list opens on the page with the focus; Enter hides it; leaving the page and
    // coming back puts the list on the first plan that begins with the one left, the
    // starred twin when it comes first.
    void planListComesBackToTheLastPlan()
    {
        addPlan(QStringLiteral("A"), 5, QStringLiteral("x"));
        addPlan(QStringLiteral("LOW"), 4, QStringLiteral("x")); // not offered
        addPlan(QStringLiteral("X*"), 6, QStringLiteral("x"));
        addPlan(QStringLiteral("X"), 7, QStringLiteral("x"));
        openWindow();
        openPage();
        QCOMPARE(page()->Edit172->text(), QStringLiteral("A"));
        QCOMPARE(page()->DBGrid7->model()->rowCount(), 3);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(page()->Edit172->text(), QStringLiteral("X"));
        QCOMPARE(page()->Edit173->text(), QStringLiteral("PH1"));
        QCOMPARE(page()->Edit174->text(), QStringLiteral("CLAIM"));
        QCOMPARE(page()->Edit175->text(), QStringLiteral("T00N00"));
        press(Qt::Key_Return);
        QVERIFY(page()->DBGrid7->isHidden());
        QCOMPARE(page()->Edit172->text(), QStringLiteral("X"));
        QTest::qWait(10);
        QCOMPARE(page()->Edit172->text(), QStringLiteral("X"));
        click(page()->Button37);
        QCOMPARE(page()->Edit342->text(), QStringLiteral("X"));
        QTest::mouseClick(ui()->Panel8->ui()->Button18, Qt::LeftButton);
        QCOMPARE(page()->Edit172->text(), QStringLiteral("X*"));
        // The list left for a period box hides and the focus goes to the start year.
        click(page()->Edit375);
        QTRY_VERIFY(page()->DBGrid7->isHidden());
        QCOMPARE(QApplication::focusWidget(), page()->ComboBox12);
    }

    // A single digit month becomes two; the period texts follow the boxes; an empty start
    // year keeps the compact text but not the slashed one.
    void periodBoxes()
    {
        openWindow();
        openPage();
        QCOMPARE(page()->ComboBox12->count(), Session::instance().persianDate().left(4).toInt() - 1385 + 1);
        QCOMPARE(page()->ComboBox12->itemText(0), QStringLiteral("1385"));
        typePeriod();
        QCOMPARE(page()->ComboBox11->currentText(), QStringLiteral("01"));
        QCOMPARE(page()->MaskEdit43->text(), QStringLiteral("14030101"));
        QCOMPARE(page()->MaskEdit44->text(), QStringLiteral("14030131"));
        QCOMPARE(page()->Edit181->text(), QStringLiteral("14030101"));
        QCOMPARE(page()->Edit182->text(), QStringLiteral("14030131"));
        QCOMPARE(page()->Edit195->text(), QStringLiteral("1403/01/01"));
        QCOMPARE(page()->Edit196->text(), QStringLiteral("1403/01/31"));
        // The page shows the period as dates, not as the digits it compares.
        for (const auto &[name, date] : {std::pair{"MaskEdit43Shown", "1403/01/01"}, std::pair{"MaskEdit44Shown", "1403/01/31"}}) {
            auto *shown = page()->MaskEdit43->window()->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(shown && shown->isVisible());
            QCOMPARE(shown->text(), QLatin1String(date));
        }
        QVERIFY(!page()->MaskEdit43->isVisible() && !page()->MaskEdit44->isVisible());
        click(page()->ComboBox11);
        retype(QStringLiteral("7"));
        press(Qt::Key_Tab);
        QCOMPARE(page()->ComboBox11->currentText(), QStringLiteral("07"));
        QCOMPARE(page()->MaskEdit43->text(), QStringLiteral("14030701"));
        QCOMPARE(page()->Edit195->text(), QStringLiteral("1403/07/01"));
        click(page()->ComboBox12);
        retype(QString());
        press(Qt::Key_Tab);
        QCOMPARE(page()->MaskEdit43->text(), QStringLiteral("14030701"));
        QCOMPARE(page()->Edit195->text(), QStringLiteral("/07/01"));
        // An empty box keeps the focus on Enter.
        click(page()->ComboBox12);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), page()->ComboBox12);
    }

    // The three marks are one choice.
    void marks()
    {
        openWindow();
        openPage();
        tick(page()->CheckBox22);
        QCOMPARE(page()->Edit323->text(), QStringLiteral("*"));
        tick(page()->CheckBox23);
        QCOMPARE(page()->Edit323->text(), QStringLiteral("/"));
        QVERIFY(page()->CheckBox23->isChecked());
        QVERIFY(!page()->CheckBox22->isChecked());
        tick(page()->CheckBox23);
        QCOMPARE(page()->Edit323->text(), QString());
        QVERIFY(!page()->CheckBox23->isChecked());
        tick(page()->CheckBox24);
        QCOMPARE(page()->Edit323->text(), QStringLiteral("+"));
    }

    // A missing input stops the claim file with the focus on it; the file is then written
    // where the user says, and the run leaves the marks and the council number empty.
    void claimFileByButton()
    {
        addPlan(QStringLiteral("X"), 5, QStringLiteral("سازمان"));
        addPrescription(1, QStringLiteral("X"), QStringLiteral("14030105"));
        openWindow();
        openPage();
        QString chosen;
        QTemporaryDir dir;
        setClaimFileChooser([&](QWidget *, const QString &name) {
            chosen = name;
            return dir.filePath(name);
        });
        click(page()->Button38);
        QCOMPARE(QApplication::focusWidget(), page()->ComboBox12);
        QVERIFY(chosen.isEmpty());
        QVERIFY(m_told.isEmpty());
        typePeriod();
        tick(page()->CheckBox22);
        click(page()->Edit375);
        type(QStringLiteral("4567"));
        click(page()->Button38);
        setClaimFileChooser({});
        QCOMPARE(chosen, QStringLiteral("CLAIM.TXT"));
        QFile file(dir.filePath(chosen));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("<Y>\r\n\r\n<HR>\r\n\r\n<DC>PH1</DC>"));
        QVERIFY(bytes.contains("<RC>1</RC>"));
        QVERIFY(bytes.contains("<MC>4567</MC>"));
        QVERIFY(bytes.endsWith("</Y>\r\n\r\n"));
        QCOMPARE(page()->Edit177->text(), QStringLiteral("1"));
        // The save says what it wrote and where.
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(QDir::toNativeSeparators(dir.filePath(chosen))), qPrintable(m_told.first()));
        QVERIFY(m_told.first().contains(QStringLiteral(u"با 1 نسخه")));
        QCOMPARE(page()->Edit375->text(), QString());
        QCOMPARE(page()->Edit323->text(), QString());
        QVERIFY(!page()->CheckBox22->isChecked());
    }

    // The list buttons open their templates; a mark opens the marked patients' list and is
    // taken off after the insurer list.
    void listTemplates()
    {
        setMainFlags(true, false);
        addPlan(QStringLiteral("X"), 5, QStringLiteral("سازمان"));
        for (int i = 1; i <= 3; ++i)
            addPrescription(i, QStringLiteral("X"), QStringLiteral("14030105"));
        readyOn(QStringLiteral("X"));
        const auto report = [] { return Form70()->currentReport() ? Form70()->currentReport()->templateName : QString(); };
        click(page()->Button47);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN2"));
        QCOMPARE(page()->Edit177->text(), QStringLiteral("3"));
        QCOMPARE(page()->Edit197->text(), QString());
        QVERIFY(Form70()->currentReport()->html.contains(QStringLiteral("PHARMACY")));
        m_window->activateWindow();
        tick(page()->CheckBox38);
        click(page()->Button47);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN5"));
        m_window->activateWindow();
        tick(page()->CheckBox38);
        tick(page()->CheckBox23);
        click(page()->Button47);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN4"));
        QVERIFY(!page()->CheckBox23->isChecked());
        m_window->activateWindow();
        click(page()->Button95);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN2NAFT"));
        m_window->activateWindow();
        tick(page()->CheckBox23);
        click(page()->Button96);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN4"));
        QVERIFY(page()->CheckBox23->isChecked());
        m_window->activateWindow();
        tick(page()->CheckBox23);
        click(page()->Button96);
        QCOMPARE(report(), QStringLiteral("C\\Z-EN1NAFT"));
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        Form70()->close();
    }

    // The control window on 25 prescriptions: its find boxes, its moves by the step, the two
    // checks, and an edit opened from it that comes back to it on the same prescription.
    void controlWindow()
    {
        db::exec(QStringLiteral("DELETE FROM \"APRIN1\""));
        db::exec(QStringLiteral("INSERT INTO \"APRIN1\" (\"NK\") VALUES ('false')"));
        addPlan(QStringLiteral("X"), 5, QStringLiteral("سازمان"));
        for (int i = 1; i <= 25; ++i)
            addPrescription(i, QStringLiteral("X"), QStringLiteral("140301%1").arg(i, 2, 10, QLatin1Char('0')),
                            i == 12 ? QStringLiteral("REZAEI") : QStringLiteral("F%1").arg(i), i <= 2 ? 5000 : 0);
        const qint64 zero = test::insertItem(QStringLiteral("ZERO"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '0' WHERE \"COD1\" = ?"), {zero});
        const auto line = [zero](qint64 number, int row, qint64 share, const QString &article) {
            db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SAHMSA\", \"ARTICL\") "
                                    "VALUES (?, ?, ?, 'ZERO', 1, ?, ?)"),
                     {number, row, zero, share, article});
        };
        line(1, 1, 3000, QStringLiteral("-"));
        line(1, 2, 1500, QStringLiteral("-"));
        line(1, 3, 500, QStringLiteral("غير بيمه اي"));
        line(2, 1, 3000, QStringLiteral("-"));
        line(2, 2, 2000, QStringLiteral("-"));
        line(2, 3, 700, QStringLiteral("غيربيمه اي"));
        readyOn(QStringLiteral("X"));
        tick(page()->CheckBox22);
        click(page()->Button127);
        TForm135 *control = Form135();
        Ui::TForm135 *c = control->ui();
        QVERIFY(control->isVisible());
        QVERIFY(!m_window->isEnabled());
        QVERIFY(!page()->CheckBox22->isChecked()); // the mark plays no part without the armed-forces box
        control->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(control));
        QCOMPARE(control->rowCount(), 25);
        QCOMPARE(control->currentNumber(), 1);
        QCOMPARE(c->DBGrid2->model()->rowCount(), 3);
        QCOMPARE(c->DBEdit2->text(), QStringLiteral("OP"));

        QTest::mouseClick(c->Edit2, Qt::LeftButton);
        type(QStringLiteral("20"));
        QCOMPARE(control->currentNumber(), 20);
        QTest::mouseClick(c->Button3, Qt::LeftButton); // past the last row: stays
        QCOMPARE(control->currentNumber(), 20);
        QTest::mouseClick(c->Button4, Qt::LeftButton);
        QCOMPARE(control->currentNumber(), 10);
        QTest::mouseClick(c->Button4, Qt::LeftButton); // the step is not smaller than the row
        QCOMPARE(control->currentNumber(), 10);
        QTest::mouseClick(c->Edit2, Qt::LeftButton);
        retype(QStringLiteral("0")); // no such prescription
        QCOMPARE(control->currentNumber(), 10);
        QTest::mouseClick(c->Edit6, Qt::LeftButton);
        type(QStringLiteral("REZ"));
        QCOMPARE(control->currentNumber(), 12);
        QTest::mouseClick(c->Edit3, Qt::LeftButton);
        retype(QStringLiteral("x"));
        QTest::mouseClick(c->Button4, Qt::LeftButton);
        QCOMPARE(control->currentNumber(), 12);
        QCOMPARE(m_told.size(), 1);
        m_told.clear();
        // A step typed in Persian digits moves as the same step in ASCII digits does.
        QTest::mouseClick(c->Edit3, Qt::LeftButton);
        retype(QString());
        QVERIFY(test::typeText(QStringLiteral(u"۵")));
        QTest::mouseClick(c->Button4, Qt::LeftButton);
        QCOMPARE(control->currentNumber(), 7);
        QTest::mouseClick(c->Button3, Qt::LeftButton);
        QCOMPARE(control->currentNumber(), 12);
        QCOMPARE(m_told.size(), 0);

        QTest::mouseClick(c->Button6, Qt::LeftButton);
        QVERIFY(c->Panel1->isVisible());
        QTest::mouseClick(c->Button9, Qt::LeftButton);
        QCOMPARE(c->Memo1->toPlainText(), QStringLiteral("1"));
        QTest::mouseClick(c->Button8, Qt::LeftButton);
        const QString zeroLine = QString::number(zero) + QStringLiteral("کد کامپيوتر   ZERO   ");
        QCOMPARE(c->Memo2->toPlainText(), QStringList({zeroLine + QStringLiteral("1شماره نسخه"), zeroLine + QStringLiteral("1شماره نسخه"),
                                                       zeroLine + QStringLiteral("2شماره نسخه"), zeroLine + QStringLiteral("2شماره نسخه")})
                                              .join(QLatin1Char('\n')));
        QCOMPARE(c->ProgressBar1->value(), 100);
        QTest::mouseClick(c->Button7, Qt::LeftButton);
        QVERIFY(!c->Panel1->isVisible());

        // The window lies on a laptop screen with its check panel open.
        QTest::mouseClick(c->Button6, Qt::LeftButton);
        control->resize(1366 - 8, 740 - 36);
        QTest::qWait(30);
        QCOMPARE(test::geometryOffences(control, QRect(0, 0, 1366, 740)).join(QLatin1Char('\n')), QString());
        QTest::mouseClick(c->Button7, Qt::LeftButton);

        // The browser's rights rule holds for the edit opened here: refused, the window stays.
        db::exec(QStringLiteral("UPDATE \"APRIN1\" SET \"NK\" = 'true'"));
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"), QStringLiteral("7"));
        QTest::mouseClick(c->Button2, Qt::LeftButton);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(control->isVisible());
        QVERIFY(!m_window->isEnabled());
        m_told.clear();
        db::exec(QStringLiteral("UPDATE \"APRIN1\" SET \"NK\" = 'false'"));
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"), QStringLiteral("1"));
        // A sign-in shows the session's pharmacy name on the main window; put the test's back.
        Form1()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("PHARMACY"));

        // An edit opened here and abandoned comes back to the rebuilt list on it.
        QTest::mouseClick(c->Edit2, Qt::LeftButton);
        retype(QStringLiteral("12"));
        QTest::mouseClick(c->Button2, Qt::LeftButton);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        QVERIFY(!control->isVisible());
        QVERIFY(m_window->isEnabled());
        QCOMPARE(ui()->Panel7->Edit340->text(), QStringLiteral("a"));
        QVERIFY(ui()->Panel5->Button14->isVisible());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::mouseClick(ui()->Panel5->Button14, Qt::LeftButton);
        QTRY_VERIFY(control->isVisible());
        control->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(control));
        QCOMPARE(ui()->Panel7->Edit340->text(), QString());
        QVERIFY(ui()->Panel36->isVisible());
        QCOMPARE(control->rowCount(), 25);
        QCOMPARE(control->currentNumber(), 12);

        // Deleted meanwhile: the page and a rebuilt list instead of the edit.
        db::exec(QStringLiteral("DELETE FROM \"C2\" WHERE \"NUMFA\" = 12"));
        QTest::mouseClick(c->Button2, Qt::LeftButton);
        QVERIFY(control->isVisible());
        QCOMPARE(control->rowCount(), 24);
        QCOMPARE(ui()->Panel7->Edit340->text(), QString());
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        QTest::mouseClick(c->Button1, Qt::LeftButton);
        QVERIFY(!control->isVisible());
        QVERIFY(m_window->isEnabled());
        QVERIFY(ui()->Panel36->isVisible());
    }
};

TARVAN_TEST(ClaimsPageWindowTest)

} // namespace claims_page_window_test
} // namespace

#include "claims_page_window_test.moc"
