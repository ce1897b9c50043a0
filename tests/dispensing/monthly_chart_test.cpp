// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly sales chart's rows, on both engines, and the chart page on the dispensing window.
#include "test_helpers.h"
#include "dispensing/monthly_chart.h"

#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace monthly_chart_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

void insertHeader(const QString &date, qint64 total, const QString &saver, const QString &saleType)
{
    db::exec(u"INSERT INTO \"C2\" (\"TARIKS\", \"JAMTOT\", \"NUMEOP\", \"NOEFRO\") VALUES (?, ?, ?, ?)"_s,
             {date, total, saver, saleType});
}

// The month sums as "mm=sum" joined by blanks, empty sums left out.
QString sums(const QList<MonthBar> &bars)
{
    QStringList out;
    for (const MonthBar &b : bars)
        if (!b.sum.isEmpty())
            out << b.month + u'=' + b.sum;
    return out.join(u' ');
}

int rowsOf(const QString &key)
{
    return db::scalar(u"SELECT COUNT(*) FROM \"CNMAH\" WHERE \"OPRATO\" = ?"_s, {key}).toInt();
}

class MonthlyChartTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
    }

private slots:
    void initTestCase() { test::recordMessages(m_told); }

    void sumsPerMonth_data() { test::addEngineRows(); }
    // Every operator and sale type counts, returns included, in 64 bits; drawing again
    // replaces the operator's twelve rows; another operator's rows stay; a year without four
    // digits gives twelve empty sums.
    void sumsPerMonth()
    {
        DbFixture db(test::engineFromData());
        insertHeader(u"1402/07/01"_s, 1000, u"A"_s, u"OTC"_s);
        insertHeader(u"1402/07/30"_s, 3000000000, u"B"_s, u"مرجوعي100"_s);
        insertHeader(u"1402/08/01"_s, 500, u"A"_s, u"X"_s);
        insertHeader(u"1401/07/01"_s, 999, u"A"_s, u"OTC"_s);
        insertHeader(u"1402/1/01"_s, 7, u"A"_s, u"OTC"_s);

        QList<int> heard;
        QCOMPARE(sums(drawMonthlyChart(u"OTHER"_s, u"1402"_s)), u"07=3000001000 08=500"_s);
        const QList<MonthBar> bars = drawMonthlyChart(u"ME"_s, u"۱۴۰۲"_s, [&heard](int m) { heard << m; });
        QCOMPARE(bars.size(), 12);
        QCOMPARE(bars.first().month, u"01"_s);
        QCOMPARE(bars.last().month, u"12"_s);
        QCOMPARE(sums(bars), u"07=3000001000 08=500"_s);
        QCOMPARE(heard.size(), 12);
        QCOMPARE(rowsOf(u"ME"_s), 12);
        QCOMPARE(sums(monthlyChartRows(u"ME"_s)), u"07=3000001000 08=500"_s);

        for (const QString &year : {u"140"_s, u"14a2"_s, u"14025"_s, QString()}) {
            const QList<MonthBar> empty = drawMonthlyChart(u"ME"_s, year);
            QCOMPARE(empty.size(), 12);
            QVERIFY2(sums(empty).isEmpty(), qPrintable(year));
        }
        QCOMPARE(rowsOf(u"ME"_s), 12);
        clearMonthlyChart(u"ME"_s);
        QCOMPARE(rowsOf(u"ME"_s), 0);
        QCOMPARE(rowsOf(u"OTHER"_s), 12);
    }

    // F10 on the browser draws the chart page over the window; its print goes, without a
    // printer, to a landscape PDF page; F9 goes back to the browser and removes the rows.
    void chartPage()
    {
        m_db = std::make_unique<DbFixture>();
        m_told.clear();
        Session::instance().signIn(QString(), u"SMITH"_s, u"JOHN"_s, u"sj"_s, u"1"_s);
        insertHeader(u"1402/07/01"_s, 1000, u"A"_s, u"OTC"_s);
        insertHeader(u"1402/07/02"_s, 2500, u"B"_s, u"مرجوعي100"_s);
        insertHeader(u"1402/12/29"_s, 400, u"B"_s, u"OTC"_s);
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        Ui::BrowserPage *page = ui->Panel8->ui();
        const QString key = ui->Panel2->Edit8->text();
        QVERIFY(!key.isEmpty());

        press(Qt::Key_F4);
        QVERIFY(ui->Panel8->isVisible());
        page->Edit28->setFocus();
        QTest::keyClick(page->Edit28, Qt::Key_End);
        QTest::keyClick(page->Edit28, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(page->Edit28, u"1402"_s);
        press(Qt::Key_F10);
        QVERIFY(ui->Panel15->isVisible());
        QVERIFY(!ui->Panel8->isVisible());
        QVERIFY(!ui->Panel30->isVisible());
        QVERIFY(m_window->windowTitle().endsWith(u"***  نمودارنسخه هاي سرپايي  ***"_s));
        QCOMPARE(QApplication::focusWidget(), ui->Panel15->Button20);
        QCOMPARE(rowsOf(key), 12);
        auto *view = ui->Panel15->findChild<QChartView *>(u"DBChart1"_s);
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->chart()->title(), u"نمودارمبلغ ماهيانه از نسخه هاي سرپايي "_s);
        QVERIFY(!view->chart()->legend()->isVisible());
        auto *series = qobject_cast<QBarSeries *>(view->chart()->series().value(0));
        QVERIFY(series && series->isLabelsVisible());
        QBarSet *set = series->barSets().value(0);
        QCOMPARE(set->count(), 12);
        QCOMPARE(set->at(6), 3500.0);
        QCOMPARE(set->at(11), 400.0);
        QCOMPARE(set->at(0), 0.0);

        // Drawn again from the browser, the operator still has twelve rows.
        press(Qt::Key_F9);
        QCOMPARE(rowsOf(key), 0);
        press(Qt::Key_F10);
        QCOMPARE(rowsOf(key), 12);

        auto *print = ui->Panel15->findChild<QPushButton *>(u"Button21"_s);
        QVERIFY(print);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(m_told.size(), 1);
        const QString path = test::pathToldIn(m_told.first());
        QFile pdf(path);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = pdf.readAll();
        pdf.close();
        QFile::remove(path);
        const QRegularExpressionMatch box =
            QRegularExpression(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s).match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        QVERIFY2(box.captured(1).toDouble() > box.captured(2).toDouble(), qPrintable(box.captured(0)));

        ui->Panel15->Button20->setFocus();
        press(Qt::Key_F9);
        QVERIFY(!ui->Panel15->isVisible());
        QVERIFY(ui->Panel8->isVisible());
        QCOMPARE(rowsOf(key), 0);
        QCOMPARE(QApplication::focusWidget(), page->Button10);
        QVERIFY(m_window->windowTitle().endsWith(u"***   جستجوي نسخه پيچي سرپايي  ***"_s));
    }

    void cleanup()
    {
        if (m_window) {
            test::deleteWindowParts(m_window.get());
            m_window.reset();
        }
        m_db.reset();
    }
};

TARVAN_TEST(MonthlyChartTest)

} // namespace monthly_chart_test
} // namespace

#include "monthly_chart_test.moc"
