// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "dispensing/patient_registry.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/repeat_prescription_dialog.h"
#include "dispensing/windows/header/validity_before_visit_dialog.h"
#include "dispensing/windows/header/missing_serial_dialog.h"
#include "dispensing/windows/links/patient_register_window.h"
#include "dispensing/windows/header/doctor_code_taken_dialog.h"
#include "insurers/plan_names.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_patient_register_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace patient_registry_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;

const QString Operator = QStringLiteral("Tester One");
const QColor Red(0xFF, 0x00, 0x00);
const QColor Green(0x00, 0xFF, 0x80);

QWidget *focused()
{
    return QApplication::focusWidget();
}

QColor baseOf(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

int registered()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AAA\"")).toInt();
}

PatientRow storedRow(const QString &subscription)
{
    const QList<PatientRow> rows = findPatients(PatientSearch::Subscription, subscription);
    return rows.isEmpty() ? PatientRow{} : rows.first();
}

void registerSara(const QString &subscription, const QString &nationalCode, const QString &birthDate)
{
    PatientRow row;
    row[PatientField::FORM1] = subscription;
    row[PatientField::NB] = nationalCode;
    row[PatientField::SB] = QStringLiteral("Sara");
    row[PatientField::KHAREJ] = QStringLiteral("Karimi");
    row[PatientField::DOZ1] = birthDate;
    registerPatient(row);
}

void closeNotices()
{
    for (QWidget *w : {static_cast<QWidget *>(Form107()), static_cast<QWidget *>(Form108()),
                       static_cast<QWidget *>(Form120()), static_cast<QWidget *>(Form78())})
        w->close();
}

class PatientRegistryWindowTest : public QObject
{
    Q_OBJECT

    // 1402/01/10
    const QDateTime m_now = QDateTime(QDate(2023, 3, 30), QTime(10, 0, 0));
    QStringList m_told;
    QStringList m_asked;
    bool m_answer = true;
    std::unique_ptr<TForm29> m_window;

    template<typename T = QWidget>
    T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    Ui::TForm138 *reg() { return Form138()->ui(); }

    bool openWindow()
    {
        closeNotices();
        m_window = std::make_unique<TForm29>();
        if (!test::showDispensingHeader(m_window.get(), Operator, {"Panel1", "Panel18", "Panel19", "Panel20"}))
            return false;
        m_told.clear();
        return true;
    }

    void fillHeader(const QString &saleType, const QString &serial, const QString &first, const QString &family)
    {
        control<QLineEdit>("Edit47")->setText(saleType);
        control<QLineEdit>("MaskEdit18")->setText(serial);
        control<QLineEdit>("Edit9")->setText(first);
        control<QLineEdit>("Edit54")->setText(family);
    }

    // Ctrl+A pressed in the dispensing window's brand-name box: the register comes up.
    bool openRegisterWithKeys()
    {
        auto *brand = control<QLineEdit>("Edit2");
        m_window->activateWindow();
        brand->setFocus();
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        if (!QTest::qWaitForWindowActive(Form138()))
            return false;
        QTest::qWait(20); // the prefill runs once the window is on screen
        return true;
    }

    // The dispensing window with a social-security prescription of Sara Karimi, national code
    // 0013542419, and the register opened over it with Ctrl+A.
    bool openOnSocialSecurityPatient()
    {
        if (!openWindow())
            return false;
        fillHeader(insurers::plan_names::SocialNormal, QStringLiteral("0013542419"), QStringLiteral("Sara"),
                   QStringLiteral("Karimi"));
        return openRegisterWithKeys();
    }

    void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    void typeBirthDate(const QString &digits)
    {
        auto *box = control<QLineEdit>("MaskEdit10");
        box->setFocus();
        box->setCursorPosition(0);
        QTest::keyClicks(box, digits);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            (r.isQuestion ? m_asked : m_told) << r.text;
            return r.isQuestion ? m_answer : true;
        });
        Session::instance().setNowFunction([this] { return m_now; });
        Session::instance().refreshDate();
    }

    void cleanupTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    // Other tests may have left the register open; each test opens it itself.
    void init() { Form138()->Button1Click(); }

    void cleanup()
    {
        Form138()->Button1Click();
        closeNotices();
        m_window.reset();
        m_told.clear();
        m_asked.clear();
        m_answer = true;
    }

    // --- the register window ----------------------------------------------------------------

    // Ctrl+A opens the register from the entry's boxes, but the barcode box keeps it for
    // selecting its text: a scanner that starts its codes with Ctrl+A types into the
    // barcode box, not into the register.
    void barcodeBoxKeepsCtrlA()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        auto *barcode = control<QLineEdit>("Edit194");
        QVERIFY(barcode);
        control<QWidget>("Panel13")->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        barcode->setFocus();
        QTest::keyClicks(barcode, QStringLiteral("123"));
        QTest::keyClick(barcode, Qt::Key_A, Qt::ControlModifier);
        QTest::qWait(50);
        QVERIFY(!Form138()->isVisible());
        QCOMPARE(barcode->selectedText(), QStringLiteral("123"));
        QTest::keyClicks(barcode, QStringLiteral("6260"));
        QCOMPARE(barcode->text(), QStringLiteral("6260"));
        QVERIFY(openRegisterWithKeys());
    }

    void registeredPatientOpensOnTheirRow_data() { test::addEngineRows(); }
    void registeredPatientOpensOnTheirRow()
    {
        test::DbFixture fixture(test::engineFromData());
        registerSara(QStringLiteral("S-1"), QStringLiteral("0013542419"), QStringLiteral("1360/12/25"));
        registerSara(QStringLiteral("S-2"), QStringLiteral("0013542419"), QStringLiteral("1390/01/01"));
        QVERIFY(openOnSocialSecurityPatient());
        QVERIFY(Form138()->isVisible());
        QVERIFY(reg()->DBGrid1->isVisible());
        QCOMPARE(reg()->DBGrid1->model()->rowCount(), 2);
        QCOMPARE(reg()->DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("S-1"));
        QCOMPARE(reg()->MaskEdit1->text(), QStringLiteral("1360/12/25"));
        QCOMPARE(reg()->Edit14->text(), QStringLiteral("41 year 0 month 15 day"));
        QCOMPARE(reg()->Edit9->text(), QStringLiteral("0013542419"));
        QCOMPARE(reg()->Edit7->text(), QStringLiteral("0013542419"));
        QCOMPARE(reg()->Edit10->text(), QStringLiteral("Karimi"));
        QVERIFY(reg()->Edit2->text().isEmpty()); // no new registration prepared
        // The dispensing window's cursor waits in its brand-name box.
        QCOMPARE(m_window->focusWidget(), control("Edit2"));
    }

    void unknownPatientGetsANewRegistration_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("searchCode");
        QTest::addColumn<QString>("subscription");
        QTest::addColumn<QString>("nationalCode");
        const QString code = QStringLiteral("0013542419");
        QTest::newRow("national-code plan") << insurers::plan_names::ServicesUniversal << code << code << code << code;
        QTest::newRow("booklet serial") << insurers::plan_names::ArmedForces << QStringLiteral("7788990011")
                                        << QString() << QStringLiteral("7788990011") << QString();
        QTest::newRow("short serial") << insurers::plan_names::ArmedForces << QStringLiteral("778899") << QString()
                                      << QString() << QString();
    }
    void unknownPatientGetsANewRegistration()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, serial);
        QFETCH(QString, searchCode);
        QFETCH(QString, subscription);
        QFETCH(QString, nationalCode);
        test::DbFixture fixture;
        registerSara(QStringLiteral("S-1"), QStringLiteral("9999999999"), QStringLiteral("1360/12/25"));
        QVERIFY(openWindow());
        fillHeader(saleType, serial, QStringLiteral("Reza"), QStringLiteral("Ahmadi"));
        QVERIFY(openRegisterWithKeys());
        QVERIFY(!reg()->DBGrid1->isVisible());
        QCOMPARE(reg()->Edit9->text(), searchCode);
        QCOMPARE(reg()->Edit13->text(), QStringLiteral("Reza"));
        QCOMPARE(reg()->Edit12->text(), QStringLiteral("Ahmadi"));
        QCOMPARE(reg()->Edit11->text(), QStringLiteral("1402/01/10"));
        QCOMPARE(reg()->Edit16->text(), Operator);
        QCOMPARE(reg()->Edit2->text(), subscription);
        QCOMPARE(reg()->Edit6->text(), nationalCode);
        QCOMPARE(focused(), reg()->Edit2);
    }

    void subscriptionAndNationalCode()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        typeInto(reg()->Edit2, QStringLiteral("001354241912345678"));
        QCOMPARE(reg()->Edit6->text(), QStringLiteral("0013542419"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), reg()->Edit13);

        // Typing past ten characters keeps ten.
        reg()->Edit6->clear();
        typeInto(reg()->Edit6, QStringLiteral("12345678901"));
        QCOMPARE(reg()->Edit6->text(), QStringLiteral("1234567890"));

        // Leaving an incomplete code warns and keeps the cursor there.
        reg()->Edit6->clear();
        typeInto(reg()->Edit6, QStringLiteral("123456789"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(m_told, QStringList{registry_texts::IncompleteNationalCode});
        QCOMPARE(focused(), reg()->Edit6);

        // An empty one is no national code yet: the cursor goes on.
        m_told.clear();
        reg()->Edit6->clear();
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(m_told.isEmpty());
        QCOMPARE(focused(), reg()->Edit4);
    }

    void ageFromTheBirthDateBox()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        auto *box = reg()->MaskEdit1;
        box->setFocus();
        box->setCursorPosition(0);
        QTest::keyClicks(box, QStringLiteral("1360"));
        // A date with blanks is refused: red, and the cursor stays.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(focused(), box);
        QCOMPARE(baseOf(box), Red);
        QVERIFY(reg()->Edit14->text().isEmpty());

        QTest::keyClicks(box, QStringLiteral("1225"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(reg()->Edit14->text(), QStringLiteral("41 year 0 month 15 day"));
        QCOMPARE(focused(), reg()->Edit15);
        QVERIFY(baseOf(box) != Red);
    }

    void enterChainAndKeyboard()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        reg()->Edit2->setFocus();
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(focused(), Qt::Key_Return);
            visited << focused()->objectName();
        }
        QCOMPARE(visited, QStringList({"Edit13", "Edit12", "Edit3", "Edit6", "Edit4", "MaskEdit1"}));
        reg()->Edit15->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), reg()->Edit5);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), reg()->Memo1);

        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        reg()->Edit1->setFocus();
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        reg()->Edit4->setFocus();
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        reg()->edt1->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), reg()->Edit10);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
    }

    void registrationStoresZerosAndCloses()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        // Nothing of the prescription to prefill: every box but the date and operator empty.
        reg()->Edit11->clear();
        reg()->Edit16->clear();
        typeInto(reg()->Edit2, QStringLiteral("A-77"));
        QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!Form138()->isVisible());
        QCOMPARE(registered(), 1);
        const PatientRow row = storedRow(QStringLiteral("A-77"));
        for (int i = 0; i < PatientFieldCount; ++i) {
            const auto field = PatientField(i);
            const QString expected = field == PatientField::FORM1 ? QStringLiteral("A-77")
                                     : field == PatientField::DOZ1 ? NoBirthDate
                                                                   : QStringLiteral("0");
            QCOMPARE(row[field], expected);
        }
        for (QLineEdit *box : Form138()->findChildren<QLineEdit *>())
            QVERIFY2(box->text().isEmpty() || box == reg()->MaskEdit1, qPrintable(box->objectName()));
        QVERIFY(!reg()->MaskEdit1->displayText().contains(QRegularExpression(QStringLiteral("[0-9]"))));
    }

    void registrationButtonWithAFullForm()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        fillHeader(insurers::plan_names::ArmedForces, QStringLiteral("5566778899"), QStringLiteral("Reza"),
                   QStringLiteral("Ahmadi"));
        QVERIFY(openRegisterWithKeys());
        typeInto(reg()->Edit3, QStringLiteral("09121234567"));
        reg()->MaskEdit1->setFocus();
        reg()->MaskEdit1->setCursorPosition(0);
        QTest::keyClicks(reg()->MaskEdit1, QStringLiteral("13700101"));
        QTest::mouseClick(reg()->Button2, Qt::LeftButton);
        QVERIFY(!Form138()->isVisible());
        const PatientRow row = storedRow(QStringLiteral("5566778899"));
        QCOMPARE(row[PatientField::SB], QStringLiteral("Reza"));
        QCOMPARE(row[PatientField::KHAREJ], QStringLiteral("Ahmadi"));
        QCOMPARE(row[PatientField::TARKEB], QStringLiteral("09121234567"));
        QCOMPARE(row[PatientField::DOZ1], QStringLiteral("1370/01/01"));
        QCOMPARE(row[PatientField::NK], QStringLiteral("1402/01/10"));
        QCOMPARE(row[PatientField::N], Operator);
    }

    void backEmptiesEveryBox()
    {
        test::DbFixture fixture;
        registerSara(QStringLiteral("S-1"), QStringLiteral("0013542419"), QStringLiteral("1360/12/25"));
        QVERIFY(openOnSocialSecurityPatient());
        typeInto(reg()->edt2, QStringLiteral("0912"));
        typeInto(reg()->Edit18, QStringLiteral("x"));
        reg()->Memo1->setFocus();
        QTest::keyClicks(reg()->Memo1, QStringLiteral("note"));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!Form138()->isVisible());
        QVERIFY(!reg()->DBGrid1->isVisibleTo(Form138()));
        for (QLineEdit *box : Form138()->findChildren<QLineEdit *>())
            QVERIFY2(box->text().isEmpty() || box == reg()->MaskEdit1, qPrintable(box->objectName()));
        QVERIFY(!reg()->MaskEdit1->displayText().contains(QRegularExpression(QStringLiteral("[0-9]"))));
        QVERIFY(reg()->Memo1->toPlainText().isEmpty());
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        QCOMPARE(registered(), 1);
    }

    void searchesShowTheGridOnlyWithRows_data() { test::addEngineRows(); }
    void searchesShowTheGridOnlyWithRows()
    {
        test::DbFixture fixture(test::engineFromData());
        registerSara(QStringLiteral("S-1"), QStringLiteral("0013542419"), QStringLiteral("1360/12/25"));
        registerSara(QStringLiteral("S-2"), QStringLiteral("0013542410"), QStringLiteral("1361/12/25"));
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        const auto rows = [this] {
            QStringList out;
            for (int r = 0; r < reg()->DBGrid1->model()->rowCount(); ++r)
                out << reg()->DBGrid1->model()->index(r, 0).data().toString();
            return reg()->DBGrid1->isVisible() ? out : QStringList{QStringLiteral("hidden")};
        };
        typeInto(reg()->Edit7, QStringLiteral("S-2"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(rows(), QStringList({"S-2"}));
        typeInto(reg()->edt2, QStringLiteral("0912"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(rows(), QStringList({"hidden"}));
        typeInto(reg()->edt1, QStringLiteral("Sa"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClicks(focused(), QStringLiteral("Karimi"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(rows(), QStringList({"S-1", "S-2"}));
        typeInto(reg()->Edit9, QStringLiteral("0013542419"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(rows(), QStringList({"S-1"}));
        // The grid's titles are the register's own.
        QCOMPARE(reg()->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(u"کد ملي"));

        QTest::mouseClick(reg()->Button6, Qt::LeftButton);
        QCOMPARE(rows(), QStringList({"hidden"}));
    }

    void navigatorEditsAndDeletes()
    {
        test::DbFixture fixture;
        registerSara(QStringLiteral("S-1"), QStringLiteral("0013542419"), QStringLiteral("1360/12/25"));
        registerSara(QStringLiteral("S-2"), QStringLiteral("0013542410"), QStringLiteral("1361/12/25"));
        QVERIFY(openWindow());
        QVERIFY(openRegisterWithKeys());
        // With no names shown, the buttons that act on the shown names are off.
        const auto enabled = [this] {
            QStringList on;
            for (QWidget *b : std::initializer_list<QWidget *>{reg()->NavEdit, reg()->NavDelete, reg()->Button6})
                if (b->isEnabled())
                    on << b->objectName();
            return on;
        };
        QCOMPARE(enabled(), QStringList());
        typeInto(reg()->Edit10, QStringLiteral("Karimi"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTableView *grid = reg()->DBGrid1;
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(enabled(), QStringList({"NavEdit", "NavDelete", "Button6"}));
        QVERIFY(reg()->NavRefresh->isEnabled());

        // The grid takes no typing until the navigator's edit.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 4)); // mobile of S-2
        QTest::keyClicks(grid, QStringLiteral("0935"));
        QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("0"));
        grid->setCurrentIndex(grid->model()->index(1, 4)); // typing searched the column
        QTest::mouseClick(reg()->NavEdit, Qt::LeftButton);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_0);
        QTest::keyClicks(focused(), QStringLiteral("935"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::qWait(10); // the grid takes the typed value once the key is handled
        QTest::mouseClick(reg()->NavPost, Qt::LeftButton);
        QCOMPARE(storedRow(QStringLiteral("S-2"))[PatientField::TARKEB], QStringLiteral("0935"));

        grid->setCurrentIndex(grid->model()->index(0, 0));
        m_answer = false;
        QTest::mouseClick(reg()->NavDelete, Qt::LeftButton);
        QCOMPARE(registered(), 2);
        m_answer = true;
        QTest::mouseClick(reg()->NavDelete, Qt::LeftButton);
        QCOMPARE(m_asked.size(), 2);
        QCOMPARE(registered(), 1);
        QCOMPARE(grid->model()->rowCount(), 1);
        QTest::mouseClick(reg()->NavRefresh, Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("S-2"));

        // Hidden, the names take no edit or deletion; the search can still be read again.
        QTest::mouseClick(reg()->Button6, Qt::LeftButton);
        QCOMPARE(enabled(), QStringList());
        QTest::mouseClick(reg()->NavRefresh, Qt::LeftButton);
        QVERIFY(grid->isVisible());
        QCOMPARE(enabled(), QStringList({"NavEdit", "NavDelete", "Button6"}));
    }

    // On a laptop's screen, with the grid of a search shown, every control shows whole.
    void fitsTheScreen()
    {
        test::DbFixture fixture;
        registerSara(QStringLiteral("S-1"), QStringLiteral("0013542419"), QStringLiteral("1360/12/25"));
        QVERIFY(openOnSocialSecurityPatient());
        QVERIFY(reg()->DBGrid1->isVisible());
        const QRect area(0, 0, 1366, 740);
        QVERIFY(Form138()->minimumSizeHint().width() <= area.width());
        QVERIFY(Form138()->minimumSizeHint().height() <= area.height());
        Form138()->showNormal();
        Form138()->setGeometry(area.adjusted(4, 4, -4, -4));
        QTest::qWait(20);
        const QStringList offences = test::geometryOffences(Form138(), area);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }

    // --- the dispensing window's birth-date box -------------------------------------------------

    void birthDateRegistersAMissingPatient_data() { test::addEngineRows(); }
    void birthDateRegistersAMissingPatient()
    {
        test::DbFixture fixture(test::engineFromData());
        QVERIFY(openWindow());
        fillHeader(insurers::plan_names::SocialNormal, QStringLiteral("0013542419"), QStringLiteral("Sara"),
                   QStringLiteral("Karimi"));
        typeBirthDate(QStringLiteral("13601225"));
        auto *note = control<QLabel>("Label284");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("41 year 0 month 15 day"));
        QCOMPARE(registered(), 1);
        const PatientRow row = storedRow(QStringLiteral("0013542419"));
        QCOMPARE(row[PatientField::NB], QStringLiteral("0013542419"));
        QCOMPARE(row[PatientField::DOZ1], QStringLiteral("1360/12/25"));
        QCOMPARE(row[PatientField::SB], QStringLiteral("Sara"));
        QCOMPARE(row[PatientField::KHAREJ], QStringLiteral("Karimi"));
        QCOMPARE(row[PatientField::TARKEB], QStringLiteral("0"));
        auto *visitDay = control<QComboBox>("ComboBox4");
        QVERIFY(focused() == visitDay || focused() == visitDay->lineEdit());
        QCOMPARE(baseOf(control("MaskEdit10")), Green);

        // A second Enter finds the patient by the serial's beginning.
        control<QLineEdit>("MaskEdit10")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(registered(), 1);
        // The register window was used only for its boxes, left empty.
        QVERIFY(!Form138()->isVisible());
        QVERIFY(Form138()->ui()->Edit2->text().isEmpty());
        QVERIFY(Form138()->ui()->Edit6->text().isEmpty());
    }

    void birthDateWithAnEmptyFamilyName()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        fillHeader(insurers::plan_names::ArmedForces, QStringLiteral("9988776655-12"), QStringLiteral("Reza"), QString());
        typeBirthDate(QStringLiteral("14000510"));
        const PatientRow row = storedRow(QStringLiteral("9988776655-12"));
        QCOMPARE(row[PatientField::NB], QStringLiteral("9988776655"));
        QCOMPARE(row[PatientField::KHAREJ], QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>("Edit54")->text(), QStringLiteral("0"));
    }

    void birthDateOfAShortSerialShowsTheAgeOnly()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        fillHeader(insurers::plan_names::ArmedForces, QStringLiteral("123456789"), QStringLiteral("Reza"),
                   QStringLiteral("Ahmadi"));
        typeBirthDate(QStringLiteral("14000110"));
        QCOMPARE(control<QLabel>("Label284")->text(), QStringLiteral("2 year 0 month 0 day"));
        QCOMPARE(registered(), 0);
        QCOMPARE(focused(), control("MaskEdit10"));
    }

    void birthDateWithABlankIsRefused()
    {
        test::DbFixture fixture;
        QVERIFY(openWindow());
        fillHeader(insurers::plan_names::SocialNormal, QStringLiteral("0013542419"), QStringLiteral("Sara"),
                   QStringLiteral("Karimi"));
        typeBirthDate(QStringLiteral("136012"));
        QCOMPARE(focused(), control("MaskEdit10"));
        QCOMPARE(baseOf(control("MaskEdit10")), Red);
        QVERIFY(!control("Label284")->isVisible());
        QCOMPARE(registered(), 0);

        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(focused(), control("MaskEdit18"));
    }
};

TARVAN_TEST(PatientRegistryWindowTest)

} // namespace patient_registry_window_test
} // namespace

#include "patient_registry_window_test.moc"
