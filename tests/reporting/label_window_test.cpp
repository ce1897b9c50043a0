// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/windows/barcode_sheet_window.h"
#include "reporting/windows/barcode_labels_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace label_window_test {

using namespace tarvan;
using namespace tarvan::reporting;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void typeCode(TForm96 &w, const QString &code)
{
    auto *edit = child<QLineEdit>(w, "Edit1");
    edit->clear();
    QTest::keyClicks(edit, code);
}

class LabelWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Messages::setHandler([this](const Messages::Request &r) { told << r.text; return true; });
        told.clear();
        printed.clear();
        TForm96::setPrintSink([this](const RenderedReport &r) { printed << r; });
    }
    void cleanup()
    {
        Messages::setHandler({});
        TForm96::setPrintSink({});
    }

    void printNeedsAValidRegister_data() { test::addEngineRows(); }
    void printNeedsAValidRegister()
    {
        DbFixture fixture(test::engineFromData());
        QWidget catalogue;
        TForm96 w;
        w.openFor(&catalogue);
        QVERIFY(!catalogue.isEnabled());
        auto *print = child<QPushButton>(w, "Button3");
        auto *code = child<QLineEdit>(w, "Edit1");
        QVERIFY(!print->isEnabled());

        // Nothing, a fraction, a code out of range: each is refused with a message, Print
        // stays off and nothing is written.
        child<QPushButton>(w, "Button1")->click();
        QCOMPARE(told.size(), 1);
        QVERIFY(!print->isEnabled());
        typeCode(w, u"12.5"_s);
        child<QPushButton>(w, "Button1")->click();
        QCOMPARE(told.size(), 2);
        QVERIFY(!print->isEnabled());
        typeCode(w, u"999"_s);
        child<QPushButton>(w, "Button1")->click();
        QVERIFY(code->text().isEmpty());
        QCOMPARE(told.size(), 3);
        QVERIFY2(told.last().contains(u"1000"_s) && told.last().contains(u"999"_s), qPrintable(told.last()));
        QVERIFY(!print->isEnabled());
        w.Button3Click();
        QVERIFY(printed.isEmpty());
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"BARCOD\" WHERE \"B2\" <> ''"_s).toInt(), 0);

        // Letters never reach the code field.
        typeCode(w, u"4a7b2x5"_s);
        QCOMPARE(code->text(), u"4725"_s);
        child<QPushButton>(w, "Button1")->click();
        QVERIFY(print->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "Edit2")->text(), u"*4725*"_s);

        // A valid code, then a refused one: the earlier code is not printed.
        typeCode(w, u"10000"_s);
        child<QPushButton>(w, "Button1")->click();
        QVERIFY(!print->isEnabled());
        typeCode(w, u"4725"_s);
        child<QPushButton>(w, "Button1")->click();

        // Row 1 and column 3 boxes untick their positions; unticking row 1 ticks them again.
        child<QCheckBox>(w, "CheckBox32")->click();
        QVERIFY(!w.positionBox(1)->isChecked() && !w.positionBox(3)->isChecked());
        child<QCheckBox>(w, "CheckBox44")->click();
        QVERIFY(!w.positionBox(6)->isChecked() && !w.positionBox(30)->isChecked());
        child<QCheckBox>(w, "CheckBox32")->click();
        QVERIFY(w.positionBox(3)->isChecked());
        w.positionBox(3)->setChecked(false);

        print->click();
        QCOMPARE(printed.size(), 1);
        QVERIFY(!print->isEnabled());
        QSqlQuery row = db::exec(u"SELECT \"B1\", \"B2\", \"B5\", \"B6\", \"B11\", \"B59\", \"B60\" FROM \"BARCOD\""_s);
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), u"*4725*"_s);
        QCOMPARE(row.value(1).toString(), u"4725"_s);
        QCOMPARE(row.value(2).toString(), QString()); // position 3
        QCOMPARE(row.value(3).toString(), QString());
        QCOMPARE(row.value(4).toString(), QString()); // position 6, column 3
        QCOMPARE(row.value(5).toString(), QString()); // position 30
        QCOMPARE(w.findChild<QCheckBox *>(u"CheckBox17"_s), nullptr); // no box between 16 and 18

        // Two prints need a Register between them.
        print->click();
        QCOMPARE(printed.size(), 1);

        w.close();
        QVERIFY(catalogue.isEnabled());
    }

    void sheetDecodesToTheRegisteredCode_data() { test::addEngineRows(); }
    void sheetDecodesToTheRegisteredCode()
    {
        DbFixture fixture(test::engineFromData());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"labels.pdf"_s);
        TForm96::setPrintSink([&](const RenderedReport &r) { QVERIFY(writeReportPdf(r, pdf)); });
        TForm96 w;
        w.openFor(nullptr);
        typeCode(w, u"3816"_s);
        child<QPushButton>(w, "Button1")->click();
        child<QPushButton>(w, "Button3")->click();
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()
            || QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("pdftoppm or zbarimg is not installed");
        test::programOutput(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, dir.filePath(u"page"_s)});
        const QStringList pages = QDir(dir.path()).entryList({u"page*.png"_s});
        QVERIFY(!pages.isEmpty());
        const QStringList decoded = test::programOutput(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, dir.filePath(pages.first())})
                                        .split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(decoded.contains(u"3816"_s), qPrintable(decoded.join(u',')));
        for (const QString &code : decoded)
            QCOMPARE(code, u"3816"_s);
    }

private:
    QStringList told;
    QList<RenderedReport> printed;
};

class BarcodeDesignerTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        told.clear();
        Messages::setHandler([this](const Messages::Request &r) { told << r.text; return true; });
    }
    void cleanup()
    {
        Messages::setHandler({});
        TForm95::setPrintSink({});
    }

    void spreadingMovesColumnsByTheirDistance()
    {
        TForm95 w;
        QCOMPARE(w.cell(TForm95::barcodeCell(1, 1))->objectName(), u"Edit1"_s);
        QCOMPARE(w.cell(TForm95::barcodeCell(2, 1))->objectName(), u"Edit31"_s);
        QCOMPARE(w.cell(30)->objectName(), u"Edit30"_s);
        const QPoint c1 = w.cell(TForm95::barcodeCell(1, 5))->pos();
        const QPoint c2 = w.cell(TForm95::barcodeCell(2, 5))->pos();
        const QPoint c8 = w.cell(TForm95::barcodeCell(8, 5))->pos();
        const QPoint t8 = w.cell(TForm95::barcodeCell(8, 5) + 1)->pos();
        auto *right = w.findChild<QPushButton *>(u"Button2"_s);
        right->click();
        right->click();
        QCOMPARE(w.cell(TForm95::barcodeCell(1, 5))->pos(), c1);
        QCOMPARE(w.cell(TForm95::barcodeCell(2, 5))->pos(), c2 + QPoint(2, 0));
        QCOMPARE(w.cell(TForm95::barcodeCell(8, 5))->pos(), c8 + QPoint(14, 0));
        QCOMPARE(w.cell(TForm95::barcodeCell(8, 5) + 1)->pos(), t8 + QPoint(14, 0));
        QCOMPARE(w.findChild<QLineEdit *>(u"Edit241"_s)->text(), u"2"_s);
        w.findChild<QPushButton *>(u"Button3"_s)->click();
        QCOMPARE(w.findChild<QLineEdit *>(u"Edit242"_s)->text(), u"-1"_s);
        QCOMPARE(w.cell(TForm95::barcodeCell(8, 5))->pos(), c8 + QPoint(7, 0));

        // Rows: row 15 moves 14 pixels per click, row 1 stays.
        const QPoint r1 = w.cell(TForm95::barcodeCell(3, 1))->pos();
        const QPoint r15 = w.cell(TForm95::barcodeCell(3, 15))->pos();
        w.findChild<QPushButton *>(u"Button4"_s)->click();
        QCOMPARE(w.cell(TForm95::barcodeCell(3, 1))->pos(), r1);
        QCOMPARE(w.cell(TForm95::barcodeCell(3, 15))->pos(), r15 + QPoint(0, 14));
        QCOMPARE(w.findChild<QLineEdit *>(u"Edit244"_s)->text(), u"1"_s);
        // The whole sheet.
        auto *sheet = w.findChild<QWidget *>(u"Panel2"_s);
        const QPoint at = sheet->pos();
        w.findChild<QPushButton *>(u"Button8"_s)->click();
        QCOMPARE(sheet->pos(), at + QPoint(0, -1));
        QCOMPARE(w.findChild<QLineEdit *>(u"Edit247"_s)->text(), u"-1"_s);
    }

    void registerFillsEveryCell()
    {
        TForm95 w;
        auto *code = w.findChild<QLineEdit *>(u"Edit249"_s);
        auto *reg = w.findChild<QPushButton *>(u"Button11"_s);
        QTest::keyClicks(code, u"47a25"_s);
        QCOMPARE(code->text(), u"4725"_s);
        reg->click();
        for (int n = 1; n <= TForm95::Cells; ++n)
            QCOMPARE(w.cell(n)->text(), u"*4725*"_s);
        for (const QString &bad : {u"999"_s, u"10000"_s}) {
            code->setText(bad);
            reg->click();
            QVERIFY(code->text().isEmpty());
            QCOMPARE(w.cell(240)->text(), u"*4725*"_s);
        }
        // Each code out of range says what the sheet takes.
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.last().contains(u"9999"_s) && told.last().contains(u"10000"_s), qPrintable(told.last()));
        // Ticked: an empty field is no number.
        reg->click();
        QCOMPARE(told.size(), 3);
        // Unticked: an empty field refills with the last barcode text.
        w.findChild<QCheckBox *>(u"CheckBox1"_s)->setChecked(false);
        w.cell(7)->setText(QString());
        reg->click();
        QCOMPARE(w.cell(7)->text(), u"*4725*"_s);
        TForm95 fresh;
        fresh.findChild<QCheckBox *>(u"CheckBox1"_s)->setChecked(false);
        fresh.cell(3)->setText(u"x"_s);
        fresh.findChild<QPushButton *>(u"Button11"_s)->click();
        QVERIFY(fresh.cell(3)->text().isEmpty());
    }

    void hidingAndSizing()
    {
        TForm95 w;
        w.show();
        w.findChild<QPushButton *>(u"Button35"_s)->click();
        QVERIFY(w.findChild<QWidget *>(u"Panel4"_s)->isVisible());
        w.findChild<QPushButton *>(u"Button21"_s)->click(); // "3" of the row buttons
        for (int c = 1; c <= 8; ++c) {
            QVERIFY(w.cell(TForm95::barcodeCell(c, 3))->isVisible());
            QVERIFY(!w.cell(TForm95::barcodeCell(c, 4))->isVisible());
            QVERIFY(!w.cell(TForm95::barcodeCell(c, 15) + 1)->isVisible());
        }
        w.findChild<QPushButton *>(u"Button33"_s)->click();
        w.findChild<QPushButton *>(u"Button18"_s)->click(); // "7": column 8 only
        QVERIFY(w.cell(TForm95::barcodeCell(7, 10))->isVisible());
        QVERIFY(!w.cell(TForm95::barcodeCell(8, 10))->isVisible());
        w.findChild<QPushButton *>(u"Button33"_s)->click();
        QVERIFY(w.cell(TForm95::barcodeCell(8, 10))->isVisible());
        w.findChild<QPushButton *>(u"Button34"_s)->click();
        QVERIFY(!w.findChild<QWidget *>(u"Panel4"_s)->isVisible());

        auto *size = w.findChild<QComboBox *>(u"ComboBox1"_s);
        size->setCurrentText(u"36"_s);
        int grown = 0;
        for (int n = 1; n <= TForm95::Cells; n += 2)
            grown += w.cell(n)->font().pointSize() == 36;
        QCOMPARE(grown, 119);
        QCOMPARE(w.cell(1)->font().pointSize(), 20);
        QCOMPARE(w.cell(2)->font().pixelSize(), 11);
        size->setCurrentText(u"3x"_s);
        QCOMPARE(told.size(), 1);
        QCOMPARE(w.cell(3)->font().pointSize(), 36);

        // Print renders the sheet without the control panel.
        bool panelShown = true;
        TForm95::setPrintSink([&](QWidget *sheet) {
            panelShown = w.findChild<QWidget *>(u"Panel3"_s)->isVisible();
            QVERIFY(!sheet->grab().isNull());
        });
        w.findChild<QPushButton *>(u"Button1"_s)->click();
        QVERIFY(!panelShown);
        QVERIFY(w.findChild<QWidget *>(u"Panel3"_s)->isVisible());
    }

private:
    QStringList told;
};

TARVAN_TEST(LabelWindowTest)
TARVAN_TEST(BarcodeDesignerTest)

} // namespace label_window_test
} // namespace

#include "label_window_test.moc"
