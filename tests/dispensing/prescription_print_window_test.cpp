// SPDX-License-Identifier: GPL-3.0-or-later
// The dispensing window's prints, print panel and payment hand-off, driven by its keys and
// buttons; the templates sent to the printer are caught and read back as PDF text.
#include "test_helpers.h"
#include "app/windows/openers.h"
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_save.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/saving/print_panel_part.h"
#include "dispensing/working_lines.h"
#include "reporting/report_dispatch.h"
#include "reporting/windows/prescription_report_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_negative_payable_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_print_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

const QString Operator = u"SMITH JOHN"_s;
const QString Plan = u"تامين اجتماعي"_s;
const QString Visit = u"14031204"_s;

void addLine(int radef, qint64 item, const QString &name, const QString &articl = u"-"_s)
{
    db::exec(u"INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\", "
             "\"NOEFRO\", \"OPRATO\") VALUES (?, ?, ?, 2, 1000, 2000, ?, ?, ?)"_s,
             {radef, item, name, articl, Plan, Operator});
}

void addSavedPrescription(qint64 number)
{
    db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIWW\", \"NOEFRO\", \"GHABEL\", \"DRYFT\") "
             "VALUES (?, ?, ?, ?, 777, '-')"_s,
             {number, number, Visit, Plan});
}

QString staged(const char *table, const char *column)
{
    return db::scalar(u"SELECT %1 FROM %2 WHERE \"OPRATO\" = ?"_s.arg(db::quoted(QLatin1String(column)),
                                                                   db::quoted(QLatin1String(table))),
                      {Operator})
        .toString();
}

QString pdfText(const reporting::RenderedReport &report)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"print.pdf"_s);
    if (!reporting::writeReportPdf(report, pdf))
        return {};
    QProcess p;
    p.start(u"pdftotext"_s, {pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrescriptionPrintWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;
    QList<reporting::RenderedReport> m_printed;

    tarvan::dispensing::DispensingPages *ui() { return m_window->pages(); }
    PrintPanelPart *panel() { return m_window->part<PrintPanelPart>(); }
    QStringList printedNames() const
    {
        QStringList names;
        for (const auto &r : m_printed)
            names << r.templateName;
        return names;
    }

    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (!m_window->isActiveWindow()) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        }
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(k), modifiers);
    }
    static void signInOnTheFourthOfMay()
    {
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        Session::instance().signIn(QString(), u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
    }
    // A cash prescription of today saved earlier, with its received letter and one line of
    // two of the item.
    static void storedPrescription(qint64 number, const QString &time, const QString &letter, qint64 item, const QString &name)
    {
        const QString today = Session::instance().persianDate();
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", "
                 "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", \"KASRMOJODI\", \"ROWVER\") "
                 "VALUES (?, ?, ?, ?, ?, 6500, 7000, ?, 'OTC', ?, 'ALI', 'REZAEI', 1, 1)"_s,
                 {number, number, today, time, QString(today).remove(u'/'), Operator, letter});
        db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\", \"NOEFRO\") "
                 "VALUES (?, 1, ?, ?, 2, '-', 'OTC')"_s,
                 {number, item, name});
    }
    void click(QAbstractButton *button)
    {
        QVERIFY(button->isVisible());
        // Right to left, a button's mark and caption begin at its right edge.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 8, button->height() / 2));
    }
    void openPanel()
    {
        if (ui()->Panel38->isVisible())
            return;
        ui()->Panel5->Button40->show();
        click(ui()->Panel5->Button40);
        QVERIFY(ui()->Panel38->isVisible());
    }

    // A new social-security prescription on screen, as the header and the totals leave it.
    void fillPrescription(const QString &payable = u"45000"_s)
    {
        ui()->Panel2->Edit8->setText(Operator);
        ui()->Panel2->Edit12->setText(u"1403/12/05"_s);
        ui()->Panel2->Edit146->setText(u"14031205"_s);
        ui()->Panel2->Edit47->setText(Plan);
        ui()->Panel17->Edit9->setText(u"ALI"_s);
        ui()->Panel17->Edit54->setText(u"REZAEI"_s);
        ui()->Panel17->MaskEdit18->setText(u"0012345679"_s);
        ui()->Panel17->MaskEdit20->setText(u"12345"_s);
        ui()->Panel17->MaskEdit33->setText(Visit);
        ui()->Panel17->MaskEdit22->setText(u"1403/12/04"_s);
        ui()->Panel17->ComboBox2->setEditText(u"1403"_s);
        ui()->Panel17->ComboBox3->setEditText(u"12"_s);
        ui()->Panel17->ComboBox4->setEditText(u"04"_s);
        ui()->Panel4->MaskEdit13->setText(payable);
        ui()->Panel4->MaskEdit1->setText(u"12000"_s);
        ui()->Panel4->MaskEdit2->setText(u"3000"_s);
        ui()->Panel4->MaskEdit12->setText(u"5000"_s);
        ui()->Panel4->Edit68->setText(u"4000"_s);
        ui()->Panel2->Edit249->setText(u"103"_s);
        ui()->Panel2->Edit251->setText(u"NOS1"_s);
        ui()->Panel4->Edit281->setText(u"سازمان"_s);
        ui()->Panel5->Button1->show();
        ui()->Panel5->Button23->hide();
        ui()->Panel2->Edit47->setFocus();
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        PrintPanelPart::setPrintSink([this](const reporting::RenderedReport &r) { m_printed << r; });
        Session::instance().setPharmacyName(u"داروخانه آزمون"_s);
        // The links between windows the program's assembly makes (the card window's).
        windows::installOpeners();
    }

    void cleanupTestCase()
    {
        PrintPanelPart::setPrintSink(nullptr);
    }

    void init()
    {
        m_told.clear();
        m_printed.clear();
        m_db = std::make_unique<DbFixture>();
        Options::instance().set(u"APRIN1"_s, u"N"_s, false);
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        Form106()->hide();
        Form69()->hide();
        // A card-payment window shown by a test sends its request a moment later; let it
        // answer here rather than in the next test.
        QTest::qWait(300);
        if (auto *pos = frmPosInterface())
            pos->hide();
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
    }

    // Ctrl+P on a new prescription: header and totals rows, the running number counted from
    // the day's saved prescriptions and raised per print, the chosen templates over the
    // working lines, readable in the printed PDF.
    void ctrlPStagesAndPrints()
    {
        for (qint64 n = 1; n <= 3; ++n)
            addSavedPrescription(n);
        addLine(2, 20, u"AMOXICILLIN"_s);
        addLine(1, 10, u"ASPIRIN"_s);
        fillPrescription();
        ui()->Panel38->CheckBox11->setChecked(true);
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(printedNames(), (QStringList{u"C\\TJ1-F1"_s, u"C\\TK22"_s}));
        const struct {
            const char *column;
            QString value;
        } header[] = {
            {"SHOMAR", u"0"_s},           {"SHONOS", u"4"_s},         {"NOEFRO", Plan},
            {"NUMEBK", u"ALI"_s},         {"NUMBEM", u"0012345679"_s}, {"TARIWW", Visit},
            {"GHABEL", u"45000"_s},       {"SAHMSA", u"12000"_s},     {"TARIK1", u"14031205"_s},
            {"NBE", u"داروخانه آزمون"_s}, {"TARIKG", u"1403/12/05"_s}, {"NUMEOP", Operator},
        };
        for (const auto &h : header)
            QVERIFY2(staged("CPRIN1", h.column) == h.value, h.column);
        QVERIFY(!staged("CPRIN1", "JAFARS").isEmpty());
        QVERIFY(db::scalar(u"SELECT \"NUMSAF\" FROM \"CPRIN1\""_s).isNull()); // empty boxes stay unwritten
        QCOMPARE(staged("CPRIN7", "TARIKS"), u"12000"_s);
        QCOMPARE(staged("CPRIN7", "HAGHFA"), u"5000"_s);
        QCOMPARE(staged("CPRIN7", "SAHMBE"), u"3000"_s);
        QCOMPARE(ui()->Panel17->Edit245->text(), u"4"_s);

        const QString text = pdfText(m_printed.at(0));
        for (const QString &expected : {u"ASPIRIN"_s, u"AMOXICILLIN"_s, u"0012345679"_s, u"45000"_s, u"REZAEI"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected + u" not in:\n"_s + text));
        QVERIFY(text.indexOf(u"ASPIRIN"_s) < text.indexOf(u"AMOXICILLIN"_s)); // line order

        m_printed.clear();
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(staged("CPRIN1", "SHONOS"), u"5"_s);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"CPRIN1\""_s).toInt(), 1);
    }

    // Words up to one rial below a thousand billion, none from there; a payable beyond 32
    // bits prints.
    void payableInWords()
    {
        fillPrescription();
        const struct {
            QString payable;
            bool words;
        } cases[] = {{u"999999999999"_s, true}, {u"1000000000000"_s, false}, {u"2147483648"_s, true}};
        for (const auto &c : cases) {
            ui()->Panel4->MaskEdit13->setText(c.payable);
            key(Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(staged("CPRIN1", "GHABEL"), c.payable);
            QVERIFY2(staged("CPRIN1", "JAFARS").isEmpty() != c.words, qPrintable(c.payable));
        }
        QVERIFY(m_told.isEmpty());
    }

    // A negative payable shows the notice; an empty or unreadable one a message. Nothing is
    // staged or printed by any of the four prints, and Ctrl+Q puts its boxes back.
    void refusedPayable()
    {
        const struct {
            const char *name;
            int key;
            Qt::KeyboardModifiers modifiers;
            bool saved;
        } prints[] = {{"Ctrl+P new", Qt::Key_P, Qt::ControlModifier, false},
                      {"Ctrl+P saved", Qt::Key_P, Qt::ControlModifier, true},
                      {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false},
                      {"F2", Qt::Key_F2, Qt::NoModifier, false}};
        for (const auto &p : prints) {
            for (const QString &payable : {u"-1"_s, QString(), u"12x"_s}) {
                fillPrescription(payable);
                if (p.saved) {
                    ui()->Panel5->Button1->hide();
                    ui()->Panel5->Button23->show();
                }
                ui()->Panel38->CheckBox3->setChecked(true);
                ui()->Panel38->CheckBox11->setChecked(true);
                ui()->Panel38->CheckBox16->setChecked(false);
                m_told.clear();
                key(p.key, p.modifiers);
                if (payable == u"-1"_s) {
                    QVERIFY2(Form106()->isVisible(), p.name);
                    QVERIFY(!m_window->isEnabled());
                    QTest::mouseClick(Form106()->ui()->Button1, Qt::LeftButton);
                    QVERIFY(m_window->isEnabled());
                } else {
                    QVERIFY2(m_told.size() == 1, p.name);
                }
                QVERIFY2(test::rowCount(u"CPRIN1"_s) == 0 && test::rowCount(u"CPRIN7"_s) == 0, p.name);
                QVERIFY2(m_printed.isEmpty(), p.name);
                QVERIFY(ui()->Panel38->CheckBox3->isChecked() && ui()->Panel38->CheckBox11->isChecked() && !ui()->Panel38->CheckBox16->isChecked());
            }
        }
    }

    // Ctrl+Q prints the text alone and leaves the boxes as they were, even when the
    // management option unticks the text box after a print; Ctrl+P then does untick it.
    // F2 prints only the patient copy, in preview mode too, without the viewer.
    void textOnlyAndPatientCopy()
    {
        addLine(1, 10, u"ASPIRIN"_s);
        fillPrescription();
        Options::instance().set(u"APRIN1"_s, u"N"_s, true);
        ui()->Panel38->CheckBox3->setChecked(true);
        ui()->Panel38->CheckBox11->setChecked(true);
        ui()->Panel38->CheckBox16->setChecked(true);
        key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(printedNames(), QStringList{u"C\\B-EN1"_s});
        QVERIFY(pdfText(m_printed.at(0)).contains(u"ASPIRIN"_s));
        QVERIFY(ui()->Panel38->CheckBox3->isChecked() && ui()->Panel38->CheckBox11->isChecked() && ui()->Panel38->CheckBox16->isChecked());
        QCOMPARE(staged("CPRIN1", "SHOMAR"), u"0"_s);

        m_printed.clear();
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printedNames(), (QStringList{u"C\\B-EN1"_s, u"C\\TJ1-F1"_s, u"C\\TK22"_s}));
        QVERIFY(!ui()->Panel38->CheckBox16->isChecked());
        m_printed.clear();
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printedNames(), (QStringList{u"C\\TJ1-F1"_s, u"C\\TK22"_s}));

        m_printed.clear();
        openPanel();
        click(ui()->Panel38->RadioButton3); // preview
        ui()->Panel38->CheckBox3->setChecked(false);
        ui()->Panel38->CheckBox11->setChecked(false);
        ui()->Panel38->CheckBox16->setChecked(true);
        key(Qt::Key_F2);
        QCOMPARE(printedNames(), QStringList{u"C\\TK22"_s});
        QVERIFY(!Form69()->isVisible());
        QVERIFY(ui()->Panel38->CheckBox16->isChecked()); // F2 runs no text print
    }

    // The print panel's radio interlocks and the viewer it hands to: a Persian preview of a
    // new prescription opens the prescription report; the Persian invoice has no report.
    void panelAndViewer()
    {
        addLine(1, 10, u"ASPIRIN"_s);
        fillPrescription();
        // On a 1366x768 screen the panel's controls neither overlap nor leave the panel.
        m_window->move(0, 0);
        m_window->resize(m_window->minimumSizeHint().expandedTo(QSize(1000, 600)));
        openPanel();
        QTest::qWait(50);
        const QStringList offences = test::geometryOffences(m_window.get(), QRect(0, 0, 1366, 768));
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
        QVERIFY(ui()->Panel38->RadioButton4->isChecked() && ui()->Panel38->RadioButton7->isChecked() && ui()->Panel38->RadioButton1->isChecked());
        click(ui()->Panel38->RadioButton8);
        QVERIFY(ui()->Panel38->RadioButton8->isChecked() && ui()->Panel38->RadioButton4->isChecked() && !ui()->Panel38->RadioButton3->isChecked());
        click(ui()->Panel38->RadioButton3);
        QVERIFY(ui()->Panel38->RadioButton3->isChecked() && ui()->Panel38->RadioButton7->isChecked() && !ui()->Panel38->RadioButton8->isChecked());
        click(ui()->Panel38->RadioButton2);
        QVERIFY(ui()->Panel38->RadioButton3->isChecked()); // the language is a group of its own

        ui()->Panel38->CheckBox11->setChecked(true);
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QVERIFY(Form69()->isVisible());
        QCOMPARE(Form69()->currentReport()->templateName, u"C\\A-F1"_s);
        QVERIFY(Form69()->currentReport()->html.contains(u"ASPIRIN"_s));
        QVERIFY(!ui()->Panel38->CheckBox11->isChecked());
        // Preview mode prints only the patient copy of the last row.
        QCOMPARE(printedNames(), QStringList{u"C\\TK22"_s});
        Form69()->hide();

        openPanel();
        click(ui()->Panel38->RadioButton8); // print with the invoice, still Persian
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_told, QStringList{reporting::noReportMessage()});
        QVERIFY(!Form69()->isVisible());

        // F9 and the back button close the panel.
        openPanel();
        key(Qt::Key_F9);
        QVERIFY(!ui()->Panel38->isVisible());
    }

    // Tabbing through the panel keeps it open; the focus leaving it closes it.
    void focusLeavingClosesThePanel()
    {
        openPanel();
        QWidget *panel = ui()->Panel38;
        int steps = 0;
        while (panel->isAncestorOf(QApplication::focusWidget()) && steps < 60) {
            QVERIFY(panel->isVisible());
            key(Qt::Key_Tab);
            ++steps;
        }
        QVERIFY(steps > 1);
        QVERIFY(!panel->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!panel->isVisible());
    }

    // A box is stored for this computer when it is left.
    void optionsStoredWhenLeft()
    {
        ui()->Panel10->Edit338->setText(u"PC-TEST"_s);
        openPanel();
        ui()->Panel38->CheckBox3->setFocus();
        ui()->Panel38->CheckBox3->setChecked(true);
        key(Qt::Key_Tab);
        QCOMPARE(test::rowCount(u"APRIN5"_s), 1);
        QCOMPARE(db::scalar(u"SELECT \"TADY\" FROM \"APRIN5\" WHERE \"BHZENF\" = 'PC-TEST'"_s).toInt(), 1);
        QVERIFY(db::scalar(u"SELECT \"TMARJO\" FROM \"APRIN5\""_s).isNull());
        ui()->Panel38->CheckBox11->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(db::scalar(u"SELECT \"TMARJO\" FROM \"APRIN5\""_s).toInt(), 0);
        QCOMPARE(db::scalar(u"SELECT \"TADY\" FROM \"APRIN5\""_s).toInt(), 1);
    }

    // The letters replace each other; the save stores the last, or "-" without one.
    void paymentLetters()
    {
        openPanel();
        click(ui()->Panel38->Button154);
        QCOMPARE(ui()->Panel38->Edit377->text(), u"N"_s);
        click(ui()->Panel38->Button152);
        QCOMPARE(ui()->Panel38->Edit377->text(), u"$"_s);
        click(ui()->Panel38->Button153);
        QCOMPARE(ui()->Panel38->Edit377->text(), u"s"_s);
        click(ui()->Panel38->Button155);
        QCOMPARE(ui()->Panel38->Edit377->text(), u"M"_s);
        click(ui()->Panel38->Button154);
        click(ui()->Panel38->Button152);

        const qint64 a = test::stockedItem(u"A"_s, {.pharmacy = 10});
        addLine(1, a, u"A"_s);
        fillPrescription();
        ui()->Panel5->Button3->show();
        key(Qt::Key_F1);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(db::scalar(u"SELECT \"DRYFT\" FROM \"C2\""_s).toString(), u"$"_s);
        QVERIFY(ui()->Panel38->Edit377->text().isEmpty());
    }

    // The save's print runs on the lines as saved, under the new number.
    void printOnSave()
    {
        const qint64 a = test::stockedItem(u"A"_s, {.pharmacy = 10});
        const qint64 b = test::stockedItem(u"B"_s, {.pharmacy = 10});
        addLine(1, a, u"FIRSTDRUG"_s);
        addLine(2, b, u"SECONDDRUG"_s, coverage_texts::NonInsured);
        fillPrescription();
        ui()->Panel38->CheckBox12->setChecked(true);
        ui()->Panel38->CheckBox11->setChecked(false);
        ui()->Panel5->Button3->show();
        key(Qt::Key_F1);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(test::rowCount(u"C2"_s), 1);
        const QString number = db::scalar(u"SELECT \"NUMFA\" FROM \"C2\""_s).toString();
        QCOMPARE(staged("CPRIN1", "SHOMAR"), number);
        QCOMPARE(ui()->Panel10->Edit337->text(), u"0"_s);
        QCOMPARE(printedNames(), QStringList{u"C\\TJ1-F1"_s});
        const QString text = pdfText(m_printed.at(0));
        QVERIFY2(text.contains(u"FIRSTDRUG"_s) && text.contains(u"SECONDDRUG"_s), qPrintable(text));
        QVERIFY(text.contains(u"REZAEI"_s));
    }

    // Right after a save, with the next prescription not yet begun, Ctrl+P prints the
    // prescription just saved; the lines grid already shows the next one's (none).
    void ctrlPRightAfterANewSavePrintsIt()
    {
        const qint64 a = test::stockedItem(u"A"_s, {.pharmacy = 10});
        addLine(1, a, u"FIRSTDRUG"_s);
        fillPrescription(u"45000"_s);
        ui()->Panel38->CheckBox12->setChecked(false);
        ui()->Panel38->CheckBox11->setChecked(false);
        ui()->Panel5->Button3->show();
        key(Qt::Key_F1);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QVERIFY(m_printed.isEmpty());
        QVERIFY(ui()->Panel4->MaskEdit13->text().isEmpty());
        QCOMPARE(ui()->DBGrid2->model()->rowCount(), 0);
        const QString number = db::scalar(u"SELECT \"NUMFA\" FROM \"C2\""_s).toString();

        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(printedNames(), QStringList{u"C\\TJ1-F1"_s});
        QCOMPARE(staged("CPRIN1", "SHOMAR"), number);
        QCOMPARE(staged("CPRIN1", "GHABEL"), u"45000"_s);
        const QString text = pdfText(m_printed.at(0));
        QVERIFY2(text.contains(u"FIRSTDRUG"_s) && text.contains(u"REZAEI"_s), qPrintable(text));
    }

    // A reviewed prescription prints under its own number with the saved prescription's
    // chain; with the payable box empty Shift+F1 charges the browser row's payable.
    void savedPrescriptionFromTheBrowser()
    {
        Session::instance().setNowFunction([] { return QDateTime(QDate(2024, 5, 4), QTime(10, 0)); });
        Session::instance().refreshDate();
        const QString today = Session::instance().persianDate();
        const qint64 item = test::insertItem(u"A"_s);
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", "
                 "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", \"KASRMOJODI\", \"ROWVER\") "
                 "VALUES (41, 41, ?, '09:00:00', ?, 6500, 7000, ?, ?, '-', 'ALI', 'SAVEDPATIENT', 1, 1)"_s,
                 {today, QString(today).remove(u'/'), Operator, Plan});
        db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"MOSHAB\", \"NOEFRO\") "
                 "VALUES (41, 1, ?, 'SAVEDLINE', 2, '-', ?)"_s,
                 {item, Plan});
        ui()->Panel2->Edit8->setText(Operator);
        ui()->Panel2->Edit47->setFocus();
        key(Qt::Key_F4);
        QVERIFY(ui()->Panel8->isVisible());
        QCOMPARE(ui()->Panel8->ui()->DBEdit63->text(), u"41"_s);

        ui()->Panel4->MaskEdit13->clear();
        key(Qt::Key_F1, Qt::ShiftModifier);
        TfrmPosInterface *pos = frmPosInterface();
        QVERIFY(pos->isVisible());
        QCOMPARE(pos->findChild<QLineEdit *>(u"txtPaymentAmount"_s)->text(), u"6500"_s);
        pos->hide();

        key(Qt::Key_F8);
        QVERIFY(ui()->Panel5->Button23->isVisible());
        QVERIFY(!ui()->Panel4->MaskEdit13->text().isEmpty());
        ui()->Panel2->Edit249->setText(u"103"_s);
        ui()->Panel2->Edit251->setText(u"NOS4"_s);
        ui()->Panel38->CheckBox3->setChecked(true);
        ui()->Panel38->CheckBox11->setChecked(true);
        m_told.clear();
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(printedNames(), (QStringList{u"C\\TJ1KH-F1"_s, u"C\\TK22"_s}));
        QCOMPARE(staged("CPRIN1", "SHOMAR"), u"41"_s);
        QVERIFY(pdfText(m_printed.at(0)).contains(u"SAVEDLINE"_s));
    }

    // An edit keeps the stored letter unless a letter button is pressed before its save.
    void editKeepsTheStoredLetter()
    {
        signInOnTheFourthOfMay();
        storedPrescription(52, u"09:00:00"_s, u"N"_s, test::stockedItem(u"A"_s, {.pharmacy = 10}), u"A"_s);
        ui()->Panel2->Edit47->setFocus();
        key(Qt::Key_F4);
        key(Qt::Key_F7);
        QVERIFY(ui()->Panel5->Button12->isVisible());
        QCOMPARE(ui()->Panel38->Edit377->text(), u"N"_s);
        key(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{save_texts::editSaved(52)});
        QCOMPARE(db::scalar(u"SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = 52"_s).toString(), u"N"_s);
    }

    // Ctrl+P in the browser right after an edit save prints the prescription just saved, as
    // it now stands, and the browser keeps its list; on another prescription it says how to
    // print that one and prints nothing.
    void ctrlPInTheBrowserPrintsTheEditJustSaved()
    {
        signInOnTheFourthOfMay();
        const qint64 item = test::stockedItem(u"EDITEDLINE"_s, {.pharmacy = 10});
        storedPrescription(52, u"09:00:00"_s, u"-"_s, item, u"EDITEDLINE"_s);
        storedPrescription(53, u"09:30:00"_s, u"-"_s, item, u"EDITEDLINE"_s);
        ui()->Panel2->Edit47->setFocus();
        key(Qt::Key_F4);
        BrowserPage *browser = ui()->Panel8;
        QCOMPARE(browser->list()->rowCount(), 2);
        browser->ui()->DBGrid3->setCurrentIndex(browser->list()->index(browser->list()->rowOf(52), 0));
        key(Qt::Key_F7);
        QVERIFY(ui()->Panel5->Button12->isVisible());
        key(Qt::Key_F1);
        QCOMPARE(m_told, QStringList{save_texts::editSaved(52)});
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->list()->rowCount(), 2);
        QCOMPARE(browser->currentNumber(), 52);

        m_told.clear();
        ui()->Panel38->RadioButton3->setChecked(true); // to the preview
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        QCOMPARE(staged("CPRIN1", "SHOMAR"), u"52"_s);
        QVERIFY(Form69()->isVisible() && Form69()->currentReport().has_value());
        QVERIFY(Form69()->currentReport()->html.contains(u"EDITEDLINE"_s));
        Form69()->hide();
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->list()->rowCount(), 2);
        QCOMPARE(browser->currentNumber(), 52);

        browser->ui()->DBGrid3->setCurrentIndex(browser->list()->index(browser->list()->rowOf(53), 0));
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_told, QStringList{save_texts::PrintFromBrowser});
        QVERIFY(!Form69()->isVisible());
    }

    // "تنظيم پوز" opens this computer's terminal settings.
    void terminalSettings()
    {
        openPanel();
        click(ui()->Panel38->Button138);
        QVERIFY(Form142()->isVisible());
        Form142()->hide();
    }

    // Shift+F1 hands the payable, else the browser row's, with the mark "1"; not while the
    // card-payment window is open.
    void cardTerminalHandOff()
    {
        fillPrescription(u"45000"_s);
        key(Qt::Key_F1, Qt::ShiftModifier);
        TfrmPosInterface *pos = frmPosInterface();
        QVERIFY(pos->isVisible());
        QCOMPARE(pos->findChild<QLineEdit *>(u"txtPaymentAmount"_s)->text(), u"45000"_s);
        QCOMPARE(pos->findChild<QLineEdit *>(u"Edit9"_s)->text(), u"1"_s);
        pos->findChild<QLineEdit *>(u"txtPaymentAmount"_s)->setText(u"1"_s);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        ui()->Panel2->Edit47->setFocus();
        key(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(pos->findChild<QLineEdit *>(u"txtPaymentAmount"_s)->text(), u"1"_s);
    }
};

TARVAN_TEST(PrescriptionPrintWindowTest)

} // namespace prescription_print_window_test
} // namespace

#include "prescription_print_window_test.moc"
