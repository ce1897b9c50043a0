// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital window's printing by real keys and clicks: the reports panel opened with F2
// over the browser, its buttons by kind of sheet and its fee sum, the patient bill (F10)
// and its refusal, the discharged patients (Shift+F9) and a bad range, the prescriptions
// report (F4) in its viewer; the invoice print (F2) twice, in preview, and automatically
// after a posting.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/hospital_reports.h"
#include "hospital/sales_breakdowns.h"
#include "hospital/name_lists.h"
#include "hospital/report_choice.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/report_viewers.h"
#include "screen_driver.h"
#include "sheet_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QStandardPaths>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reports_window_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

class HospitalReportsWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_stay = 0;
    qint64 m_alpha = 0;
    QList<qint64> m_sheets;

    int listed() { return control<QAbstractItemView>("DBGrid3")->model()->rowCount(); }
    void clickListedRow(int row)
    {
        auto *grid = control<QAbstractItemView>("DBGrid3");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 3)).center());
        test::settle();
    }
    qint64 rows(const char *table, const QString &op = Me)
    {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(QLatin1String(table))),
                          {op})
            .toLongLong();
    }
    // The path of the PDF the last print told about.
    QString toldPdf()
    {
        for (auto it = m_told.crbegin(); it != m_told.crend(); ++it)
            if (const QString path = test::pathToldIn(*it); path.endsWith(QStringLiteral(".pdf")))
                return path;
        return {};
    }
    QString pdfText(const QString &path)
    {
        return test::programOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    }

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        hospital::addName(hospital::NameList::Wards, Ward);
        m_stay = openStay();
        m_alpha = item(QStringLiteral("Alpha"), {{"DR2", 50}, {"DRTOTA", 50}, {"SUPPLY", 50}});
        const QString today = Session::instance().persianDate();
        for (int i = 0; i < 3; ++i) {
            addSheetLine(line(m_alpha, "5", m_stay, QStringLiteral(u"داروخانه فرعي2")));
            SheetPostRequest r = request(m_stay, i == 1 ? QStringLiteral("B") : QStringLiteral("A"));
            r.operatorKey = Me;
            r.date = today;
            r.time = QStringLiteral("09:0%1:00").arg(i);
            r.fee = Rials(1'500'000'000);
            m_sheets << postHospitalSheet(r).number;
        }
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        for (QWidget *viewer : std::initializer_list<QWidget *>{Form59(), Form62(), Form63(), Form64(), Form65(),
                                                                Form66(), Form67()})
            viewer->close();
        if (!control("Panel14")->isHidden())
            control<QPushButton>("Button17")->click();
        if (shown("Button14"))
            control<QPushButton>("Button14")->click();
        if (!control("Panel8")->isHidden())
            control<QPushButton>("Button10")->click();
        Form38()->hide();
    }

    // F2 over the browser: the panel, its buttons by the current sheet's kind, the fees of
    // the list added up beyond 32 bits; F9 closes it; F1 the goods request.
    void panelByKind()
    {
        press(Qt::Key_F5);
        QCOMPARE(listed(), 3);
        press(Qt::Key_F2);
        QVERIFY(shown("Panel14"));
        QVERIFY(shown("Panel13"));
        QVERIFY(test::reachable(control("Button75")));
        QCOMPARE(focus(), control("Button75"));
        QCOMPARE(text("Edit114"), QStringLiteral("4500000000"));
        // The list narrowed by the panel still shows its dates whole.
        auto *grid = control<QTableView>("DBGrid3");
        QTRY_VERIFY(grid->viewport()->width() < Form38()->width() * 2 / 3);
        for (int column = 7; column < 10; ++column)
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QString date = grid->model()->index(row, column).data().toString();
                QVERIFY2(grid->fontMetrics().horizontalAdvance(date) < grid->columnWidth(column), qPrintable(date));
            }
        // The last listed is current: a ward prescription.
        QVERIFY(!control("Button80")->isEnabled());
        QVERIFY(!control("Button83")->isEnabled());
        QVERIFY(control("Button81")->isEnabled());
        QVERIFY(control("Button82")->isEnabled());
        press(Qt::Key_F9);
        QVERIFY(!shown("Panel14"));
        // On an operating-room sheet the prescriptions' buttons are off.
        clickListedRow(1);
        press(Qt::Key_F2);
        QVERIFY(control("Button80")->isEnabled());
        QVERIFY(!control("Button81")->isEnabled());
        QVERIFY(!control("Button82")->isEnabled());
        QVERIFY(control("Button83")->isEnabled());

        // F1: the goods request of the ward, in Persian and detailed by default, always
        // previewed; the panel closes.
        press(Qt::Key_F1);
        QTRY_VERIFY(Form62()->isVisible());
        QCOMPARE(Form62()->shownTemplate(), QStringLiteral("A\\AA-F1"));
        QVERIFY(!shown("Panel14"));
        QCOMPARE(rows("hospital_APRIN2"), 1);
    }

    // F10: the patient bill in TForm67, its code used once; F4: the prescriptions report.
    void billAndSheetsReport()
    {
        press(Qt::Key_F5);
        press(Qt::Key_F2);
        press(Qt::Key_F10);
        QTRY_VERIFY(Form67()->isVisible());
        QCOMPARE(Form67()->shownTemplate(), QStringLiteral("A\\E-F"));
        QCOMPARE(text("Edit150"), QString());
        QCOMPARE(rows("hospital_APRIN5"), 1);
        QCOMPARE(rows("hospital_APRIN4"), 3);
        QVERIFY(!text("Edit160").isEmpty());
        // Shown again without a new code, the viewer has no report to open.
        m_told.clear();
        QVERIFY(!Form67()->showChoice({}, {}, text("Edit150")));
        QCOMPARE(m_told, QStringList{hospital::noHospitalReportMessage()});
        Form67()->close();
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));

        // Persian unless English is chosen.
        QVERIFY(test::clickReaches(control("Button82")));
        QTRY_VERIFY(Form66()->isVisible());
        QCOMPARE(Form66()->shownTemplate(), QStringLiteral("A\\D-F1"));
        Form66()->close();
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
        QVERIFY(test::clickReaches(control("RadioButton16")));
        QVERIFY(test::clickReaches(control("Button82")));
        QTRY_VERIFY(Form66()->isVisible());
        QCOMPARE(Form66()->shownTemplate(), QStringLiteral("A\\D-EN1"));
        QCOMPARE(rows("hospital_APRIN3"), 1);
    }

    // Two case records listed: F10 closes the panel and leaves the focus in the case-record box.
    void billRefused()
    {
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"P\" = '999' WHERE \"NUMFA\" = ?"), {m_sheets.first()});
        db::exec(QStringLiteral("DELETE FROM \"hospital_APRIN5\""));
        press(Qt::Key_F5);
        press(Qt::Key_F2);
        press(Qt::Key_F10);
        QVERIFY(!shown("Panel14"));
        QCOMPARE(focus(), control("Edit15"));
        QVERIFY(!Form67()->isVisible());
        QCOMPARE(rows("hospital_APRIN5"), 0);
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"P\" = '120'"));
    }

    // Shift+F9: a half-typed date is refused with a message; a whole range lists the stays.
    void dischargedPatients()
    {
        db::exec(QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"TT\") VALUES ('777', 'Gone', '1403/05/02')"));
        press(Qt::Key_F5);
        press(Qt::Key_F2);
        QVERIFY(test::clickAt(control("MaskEdit10")));
        control<QLineEdit>("MaskEdit10")->home(false);
        type(QStringLiteral("1403ab05"));
        press(Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(m_told.size(), 1);
        QCOMPARE(m_told.first(), hospital::badRangeMessage());
        QVERIFY(!Form67()->isVisible());
        m_told.clear();
        control<QLineEdit>("MaskEdit10")->home(false);
        type(QStringLiteral("14030501"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit11"));
        control<QLineEdit>("MaskEdit11")->home(false);
        type(QStringLiteral("14030510"));
        press(Qt::Key_F9, Qt::ShiftModifier);
        QTRY_VERIFY(Form67()->isVisible());
        QCOMPARE(Form67()->shownTemplate(), QStringLiteral("A\\F-F"));
        QCOMPARE(rows("hospital_APRIN8"), 1);
    }

    // F6 without a range only moves to the from-date; with it, the count breakdown in
    // TForm67. F11 the warehouse request; Ctrl+F2 with no short item opens no viewer.
    void breakdownsAndOrders()
    {
        press(Qt::Key_F5);
        press(Qt::Key_F2);
        press(Qt::Key_F6);
        QCOMPARE(focus(), control("MaskEdit15"));
        QVERIFY(!Form67()->isVisible());
        type(QStringLiteral("14030501"));
        QCOMPARE(text("Edit153"), QStringLiteral("1403/05/01"));
        press(Qt::Key_F6);
        QTRY_VERIFY(Form67()->isVisible());
        QCOMPARE(Form67()->shownTemplate(), QStringLiteral("A\\G-F1"));
        QCOMPARE(text("Edit150"), QString());
        QCOMPARE(rows("hospital_APRIN10"), 1);
        Form67()->close();
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));

        press(Qt::Key_F11);
        QTRY_VERIFY(Form67()->isVisible());
        QCOMPARE(Form67()->shownTemplate(), QStringLiteral("A\\I-F1"));
        Form67()->close();
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));

        press(Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(!Form67()->isVisible());
        QCOMPARE(text("Edit150"), QStringLiteral("M"));
        QCOMPARE(rows("hospital_APRIN12"), 1);
    }

    // F2 on the entry screen twice keeps one print row; preview opens TForm63; the
    // automatic print of a posting writes a PDF with the new number and every line.
    void invoicePrint()
    {
        press(Qt::Key_F5);
        press(Qt::Key_F9);
        QVERIFY(shown("Button1"));
        press(Qt::Key_F2);
        press(Qt::Key_F2);
        QCOMPARE(rows("hospital_APRIN1"), 1);
        QVERIFY(QFile::exists(toldPdf()));
        press(Qt::Key_F4);
        QVERIFY(shown("Panel16"));
        QVERIFY(test::clickReaches(control("RadioButton1")));
        QVERIFY(test::clickReaches(control("CheckBox1")));
        press(Qt::Key_F9);
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!shown("Panel16"));
        // Persian unless English is chosen on the same panel.
        for (const char *language : {"", "InvoiceEnglish"}) {
            if (*language) {
                press(Qt::Key_F4);
                QVERIFY(test::clickReaches(control(language)));
                press(Qt::Key_F9);
            }
            press(Qt::Key_F2);
            QTRY_VERIFY(Form63()->isVisible());
            QCOMPARE(Form63()->shownTemplate(), QLatin1String(*language ? "A\\B-EN2" : "A\\B-F2"));
            Form63()->close();
            Form38()->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
        }

        // Back to printing; a sheet entered and posted prints itself.
        press(Qt::Key_F4);
        QVERIFY(test::clickReaches(control("RadioButton2")));
        press(Qt::Key_F9);
        press(Qt::Key_F3, Qt::ShiftModifier);
        press(Qt::Key_Return);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        QVERIFY(test::clickAt(control("Edit2")));
        type(QStringLiteral("Alpha"));
        press(Qt::Key_Return);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        m_told.clear();
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        press(Qt::Key_F1);
        const qint64 number = db::scalar(QStringLiteral("SELECT MAX(\"NUMFA\") FROM \"AA2\"")).toLongLong();
        QCOMPARE(number, m_sheets.last() + 1);
        const QString pdf = toldPdf();
        QVERIFY2(QFile::exists(pdf), qPrintable(m_told.join(QLatin1Char('\n'))));
        const QString printed = pdfText(pdf);
        for (const QString &expected : {QStringLiteral("Invoice %1").arg(number), QStringLiteral("Alpha"),
                                        QStringLiteral("2000")})
            QVERIFY2(printed.contains(expected), qPrintable(printed));
        control<QCheckBox>("CheckBox1")->setChecked(false);
        control<QRadioButton>("InvoicePersian")->setChecked(true);
    }
};

TARVAN_TEST(HospitalReportsWindowTest)

} // namespace reports_window_test
} // namespace

#include "reports_window_test.moc"
