// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "platform/settings.h"
#include "purchasing/document_print.h"
#include "purchasing/windows/print_chart_part.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "db_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace print_window_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;

QPushButton *button(QWidget *w, const char *name)
{
    auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

QWidget *widget(QWidget *w, const char *name)
{
    return w->findChild<QWidget *>(QString::fromLatin1(name));
}

void savedHeader(bool purchase, qint64 shomar, const char *date, qint64 total)
{
    if (purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\", \"OPRATO\") VALUES (?, ?, ?, ?, ?, '09:00:00', 'Reza', "
                                "'Alborz', 'R', 'old')"),
                 {shomar, shomar, total, QString::fromLatin1(date), QString::fromLatin1(date).remove(u'/')});
    else
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\", \"OPRATO\") VALUES (?, ?, ?, ?, '09:00:00', 'Reza', "
                                "'Alborz', 'R', 'old')"),
                 {shomar, total, QString::fromLatin1(date), QString::fromLatin1(date).remove(u'/')});
}

std::unique_ptr<DocumentWindow> makeWindow(bool purchase)
{
    return std::unique_ptr<DocumentWindow>(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                    : static_cast<DocumentWindow *>(new TForm19));
}

// A window with its extra panel shown still fits a laptop's screen.
bool fitsLaptop(QWidget *w)
{
    const QSize size = w->minimumSizeHint();
    if (size.width() > 1366 || size.height() > 738)
        qWarning("minimum size %dx%d", size.width(), size.height());
    return size.width() <= 1366 && size.height() <= 738;
}

QString shownTemplate()
{
    return Form70()->currentReport() ? Form70()->currentReport()->templateName : QString();
}

QVariantMap buffer(const QString &table)
{
    const QList<QVariantMap> rows = reporting::rowsOf(
        QStringLiteral("SELECT * FROM \"%1\" WHERE \"OPRATO\" = ?").arg(table), {Session::instance().operatorKey()});
    return rows.size() == 1 ? rows.first() : QVariantMap{};
}

class PrintWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Session::instance().setPharmacyName(QStringLiteral("PHARMA"));
        Messages::setHandler([this](const Messages::Request &m) {
            m_told << m.text;
            return true;
        });
        m_told.clear();
    }
    void cleanup()
    {
        Form70()->close();
        Messages::setHandler({});
    }

    void windows_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }

    // F4 and the language panel choose the template; F2 prints the document being typed.
    void entryPrint_data() { windows_data(); }
    void entryPrint()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        if (!purchase) {
            savedHeader(false, 1000, "1402/01/01", 5);
            savedHeader(false, 1041, "1402/01/02", 5);
        }
        auto w = makeWindow(purchase);
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "2", "900");
        key(w.get(), Qt::Key_F2);
        // Persian unless English is chosen.
        QCOMPARE(shownTemplate(), purchase ? QStringLiteral("FA\\A-F1") : QStringLiteral("BA\\A-F1"));
        QCOMPARE(Form70()->currentReport()->html.count(QStringLiteral("COUGH")), 1);

        w->activateWindow(); // back from the viewer
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        key(w.get(), Qt::Key_F4);
        QVERIFY(widget(w.get(), "Panel38")->isVisible());
        QVERIFY(fitsLaptop(w.get()));
        QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("RadioButton5")), Qt::LeftButton);
        key(w.get(), Qt::Key_F9);
        QVERIFY(widget(w.get(), "Panel38")->isHidden());
        key(w.get(), Qt::Key_F2);
        QCOMPARE(shownTemplate(), purchase ? QStringLiteral("FA\\A-EN1") : QStringLiteral("BA\\A-EN1"));
        const QVariantMap row = buffer(purchasing::documentPrintBuffer(purchase ? Family::Purchase : Family::Return));
        QCOMPARE(row.value(QStringLiteral("NUMEFR")).toString(), QStringLiteral("Supplier X"));
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), QStringLiteral("1800"));
        QCOMPARE(row.value(QStringLiteral("NBE")).toString(), QStringLiteral("PHARMA"));
        QVERIFY(!row.value(QStringLiteral("JAFARS")).toString().isEmpty());
        QCOMPARE(row.value(QStringLiteral("SHOMAR")).toString(), purchase ? QString() : QStringLiteral("1042"));
    }

    // F2 with no row entered never prints an empty page: right after F1 it prints the
    // document just registered, under its number, and leaves the next document empty;
    // before any registration it says there is nothing to print.
    void entryPrintAfterRegistration_data() { windows_data(); }
    void entryPrintAfterRegistration()
    {
        QFETCH(bool, purchase);
        const Family family = purchase ? Family::Purchase : Family::Return;
        DbFixture fixture;
        test::insertLookupItems();
        auto w = makeWindow(purchase);
        startDocument(w.get(), purchase);
        key(w.get(), Qt::Key_F2);
        QCOMPARE(m_told, QStringList{purchasing::nothingToPrintMessage()});
        QCOMPARE(shownTemplate(), QString());

        typeRow(w.get(), "cou", "2", "900");
        m_told.clear();
        key(w.get(), Qt::Key_F1);
        QCOMPARE(m_told.size(), 1); // the number it was saved under
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        const QString number =
            db::scalar(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM %1").arg(purchase ? QStringLiteral("\"FA2\"")
                                                                                    : QStringLiteral("\"BA2\"")))
                .toString();
        QVERIFY(m_told.first().contains(number));
        key(w.get(), Qt::Key_F2);
        QCOMPARE(shownTemplate(), purchase ? QStringLiteral("FA\\A-F1") : QStringLiteral("BA\\A-F1"));
        QCOMPARE(Form70()->currentReport()->html.count(QStringLiteral("COUGH")), 1);
        const QVariantMap row = buffer(purchasing::documentPrintBuffer(family));
        QCOMPARE(row.value(QStringLiteral("SHOMAR")).toString(), number);
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), QStringLiteral("1800"));
        // The print took nothing into the next document.
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QCOMPARE(w->panels().DBGrid2->model()->rowCount(), 0);
    }

    // In review F2 prints the saved document under its own number.
    void reviewPrint_data() { windows_data(); }
    void reviewPrint()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        savedHeader(purchase, 1007, "1402/05/01", 5400);
        auto w = makeWindow(purchase);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        key(w.get(), Qt::Key_F8);
        QVERIFY(button(w.get(), "Button14")->isVisible());
        key(w.get(), Qt::Key_F2);
        QCOMPARE(shownTemplate(), purchase ? QStringLiteral("FA\\A-F1") : QStringLiteral("BA\\A-F1"));
        const QVariantMap row = buffer(purchasing::documentPrintBuffer(purchase ? Family::Purchase : Family::Return));
        QCOMPARE(row.value(QStringLiteral("SHOMAR")).toString(), QStringLiteral("1007"));
        QCOMPARE(row.value(QStringLiteral("TARIKH")).toString(), QStringLiteral("1402/05/01"));
        QCOMPARE(row.value(QStringLiteral("NUMEOP")).toString(), Session::instance().operatorKey());
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), QStringLiteral("5400"));
    }

    // On the search panel F4 picks the list's language and F2 prints the listed headers,
    // marking them; the purchase window's second list marks nothing.
    void listReport_data() { windows_data(); }
    void listReport()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        savedHeader(purchase, 1001, "1402/05/01", 10);
        savedHeader(purchase, 1002, "1403/05/01", 20);
        savedHeader(purchase, 1003, "1402/06/01", 30);
        auto w = makeWindow(purchase);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        QTest::mouseClick(box(w.get(), "MaskEdit8"), Qt::LeftButton);
        type(w.get(), QStringLiteral("1402"));
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        QCOMPARE(list->model()->rowCount(), 2);
        list->setCurrentIndex(list->model()->index(1, list->currentIndex().column()));
        key(w.get(), Qt::Key_F4);
        QVERIFY(widget(w.get(), "Panel16")->isVisible());
        QVERIFY(fitsLaptop(w.get()));
        QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("RadioButton2")), Qt::LeftButton);
        key(w.get(), Qt::Key_F9);
        QVERIFY(widget(w.get(), "Panel16")->isHidden());
        QVERIFY(widget(w.get(), "Panel8")->isVisible());
        key(w.get(), Qt::Key_F2);
        QCOMPARE(shownTemplate(), purchase ? QStringLiteral("FA\\B-F1") : QStringLiteral("BA\\B-F1"));
        const QString table = purchase ? QStringLiteral("FA2") : QStringLiteral("BA2");
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"SHOMAR\", \"OPRATO\" FROM \"%1\" ORDER BY \"SHOMAR\"").arg(table));
        QStringList marks;
        while (q.next())
            marks << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        const QString op = Session::instance().operatorKey();
        QCOMPARE(marks, QStringList({"1001=" + op, "1002=old", "1003=" + op}));
        QCOMPARE(list->currentIndex().row(), 0);
        if (purchase) {
            db::exec(QStringLiteral("UPDATE \"FA2\" SET \"OPRATO\" = 'old'"));
            db::exec(QStringLiteral("DELETE FROM \"FPRIN2\""));
            QTest::mouseClick(button(w.get(), "Button39"), Qt::LeftButton);
            QCOMPARE(shownTemplate(), QStringLiteral("FA\\A1-EN1"));
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\" WHERE \"OPRATO\" = 'old'")).toInt(), 3);
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FPRIN2\"")).toInt(), 0);
        }
    }

    // The chart of the year box: twelve bars, printed in landscape, its rows gone on leaving.
    void yearChart_data() { windows_data(); }
    void yearChart()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        savedHeader(purchase, 1001, "1402/05/01", 10);
        savedHeader(purchase, 1002, "1402/05/20", 25);
        savedHeader(purchase, 1003, "1401/06/01", 30);
        auto w = makeWindow(purchase);
        w->resize(1366, 700);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        QTest::mouseClick(box(w.get(), "Edit28"), Qt::LeftButton);
        box(w.get(), "Edit28")->selectAll();
        type(w.get(), QStringLiteral("1402"));
        if (purchase)
            key(w.get(), Qt::Key_F10);
        else
            QTest::mouseClick(button(w.get(), "Button19"), Qt::LeftButton);
        QVERIFY(widget(w.get(), "Panel15")->isVisible());
        QCOMPARE(widget(w.get(), "Panel15")->geometry(), w->rect());
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button20"));
        QVERIFY(w->windowTitle().contains(purchase ? QStringLiteral("نمودار فاکتورهاي خريد")
                                                   : QStringLiteral("نمودارفاکتورهاي برگشت از خريد")));
        const QString monthly = purchase ? QStringLiteral("FNMAH") : QStringLiteral("BNMAH");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(monthly)).toInt(), 12);
        QChartView *view = w->findChild<QChartView *>();
        QVERIFY(view);
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 1);
        QBarSet *set = static_cast<QBarSeries *>(series.first())->barSets().first();
        QCOMPARE(set->count(), 12);
        QCOMPARE(set->at(4), 35.0);
        QCOMPARE(set->at(5), 0.0);
        QVERIFY(!view->chart()->legend()->isVisible());

        // No printer here: F2 writes a landscape PDF and names it.
        key(w.get(), Qt::Key_F2);
        QCOMPARE(m_told.size(), 1);
        const QString pdf = test::pathToldIn(m_told.first());
        QVERIFY2(QFile::exists(pdf), qPrintable(m_told.first()));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            const QString info = test::programOutput(QStringLiteral("pdfinfo"), {pdf});
            const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
            QVERIFY2(size.hasMatch(), qPrintable(info));
            QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
        }
        QFile::remove(pdf);

        key(w.get(), Qt::Key_F9);
        QVERIFY(widget(w.get(), "Panel15")->isHidden());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(monthly)).toInt(), 0);
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button10"));
        QVERIFY(w->windowTitle().contains(purchase ? QStringLiteral("جستجوي فاکتور خريد")
                                                   : QStringLiteral("جستجوي فاکتور برگشت از خريد")));
    }

    // The printer's orientation is set back after the chart.
    void chartPrinterOrientation()
    {
        QTemporaryDir dir;
        QWidget chart;
        chart.resize(400, 200);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("c.pdf")));
        printer.setPageOrientation(QPageLayout::Portrait);
        PrintChartPart::printChartOn(&chart, printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    // "دريافت" reads the file of the import folder, saves what is addressed here and lists
    // the file's invoices; leaving the list puts it away.
    void importButton()
    {
        DbFixture fixture;
        QTemporaryDir dir;
        Settings::setValue(QStringLiteral("purchasing/importFolder"), dir.path());
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("window-file"));
            file.setDatabaseName(dir.filePath(QStringLiteral("factor.accdb")));
            QVERIFY(file.open());
            QSqlQuery q(file);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE FA2 (NUMFAM, SHOMAR, NUMFA, NUMEOP, SAAT, TARIKH, TARIK1, JAMTOT, "
                                          "NUMEFR, OPRATO)")));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE FA3 (NUMFA, RADEF, COD1, NAME1, FORM, DOZ, NAMBER, BUYUNI, BUYTOT, "
                                          "DATAAN, TARIKH, SAAT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO FA2 VALUES ('HERE', '77', '77', 'x', '10:00', '1402/01/01', "
                                          "'14020101', '500', 'SENDER A', 'k'), ('ELSEWHERE', '78', '78', 'x', '10:00', "
                                          "'1402/01/02', '14020102', '500', 'SENDER B', 'k')")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO FA3 VALUES ('77', '1', '1001', 'AMOXI', 'TAB', '', '2', '250', '500', "
                                          "'', '1402/01/01', '10:00')")));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("window-file"));
        db::exec(QStringLiteral("UPDATE \"N\" SET \"NAME\" = 'HERE'"));
        auto w = makeWindow(true);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        QTest::mouseClick(button(w.get(), "Button45"), Qt::LeftButton);
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(u'\n')));
        auto *grid = w->findChild<QTableView *>(QStringLiteral("DBGrid6"));
        QVERIFY(grid->isVisible());
        QVERIFY(fitsLaptop(w.get()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("نام داروخانه"));
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("SENDER B"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\" WHERE \"NUMFA\" = 77")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\" WHERE \"NUMFA\" = 77")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 1);
        QTest::mouseClick(box(w.get(), "MaskEdit8"), Qt::LeftButton);
        QVERIFY(grid->isHidden());
        Settings::setValue(QStringLiteral("purchasing/importFolder"), QString());

        // Without the file: a message, nothing shown.
        QTest::mouseClick(button(w.get(), "Button45"), Qt::LeftButton);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(grid->isHidden());
    }

private:
    QStringList m_told;
};

TARVAN_TEST(PrintWindowTest)

} // namespace print_window_test
} // namespace

#include "print_window_test.moc"
