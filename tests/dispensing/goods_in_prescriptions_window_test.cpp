// SPDX-License-Identifier: GPL-3.0-or-later
// Goods in prescriptions and sales by producer, opened from the browser and driven by the
// keyboard and the mouse; the kardex workbook read back.
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/browser/goods_in_prescriptions_window.h"
#include "dispensing/windows/browser/producer_sales_window.h"
#include "shell/session.h"
#include "geometry_check.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_goods_in_prescriptions_window.h"
#include "ui_producer_sales_window.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace goods_in_prescriptions_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

void line(qint64 number, qint64 code, const QString &date, const QString &quantity, qint64 total,
          const QString &saleType, const QString &name = QStringLiteral("ITEM"))
{
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALTOT\", "
                            "\"SAHMSA\", \"NOEFRO\", \"MOSHAB\", \"TARIKH\") VALUES (?, 1, ?, ?, ?, ?, 10, ?, '-', ?)"),
             {number, code, name, quantity, total, saleType, date});
}

QString pythonWithOpenpyxl()
{
    for (const QString &candidate : {QStandardPaths::findExecutable(QStringLiteral("python3")), QStringLiteral("/usr/bin/python3")}) {
        if (candidate.isEmpty() || !QFile::exists(candidate))
            continue;
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return {};
}

// Every cell as [value, number format, bold] per row.
QJsonArray sheetCells(const QString &python, const QString &path)
{
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import json, sys, openpyxl\n"
                                    "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                    "print(json.dumps([[[c.value, c.number_format, bool(c.font.b)] for c in r] "
                                    "for r in ws.iter_rows()]))"),
                     path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

class GoodsInPrescriptionsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    std::unique_ptr<test::ScriptedMessages> m_messages;

    Ui::TForm132 *goods() { return Form132()->ui(); }
    Ui::TForm134 *producer() { return Form134()->ui(); }

    void type(const QString &text)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
    }

    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key);
    }

private slots:
    void init()
    {
        m_messages = std::make_unique<test::ScriptedMessages>();
        m_db = std::make_unique<DbFixture>();
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"),
                                   QStringLiteral("1"));
        for (qint64 n : {1, 2})
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\", "
                                    "\"NUMBEM\", \"NUMEPZ\") VALUES (?, ?, 'OTC', ?, 'ALI', 'REZAEI', '0012', 'DR')"),
                     {n, n, n == 1 ? QStringLiteral("-") : QStringLiteral("N")});
        line(1, 1, QStringLiteral("1402/01/01"), QStringLiteral("2.5"), 2500, QStringLiteral("OTC"));
        line(1, 12, QStringLiteral("1402/01/02"), QStringLiteral("1"), 1000, QStringLiteral("OTC"));
        line(1, 12, QStringLiteral("1402/01/03"), QStringLiteral("1.5"), 1500, QStringLiteral("OTC"));
        line(2, 12, QStringLiteral("1402/01/04"), QStringLiteral("1"), -1000, QStringLiteral(u"مرجوعي30"));
        line(2, 12, QStringLiteral("1402/01/05"), QStringLiteral("0.5"), -500, QStringLiteral(u"مرجوعي30 ب"));
        m_window = std::make_unique<TForm29>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::mouseClick(m_window->pages()->Panel8->ui()->Button125, Qt::LeftButton);
        QVERIFY(Form132()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form132()));
    }

    void cleanup()
    {
        Form134()->hide();
        Form132()->hide();
        // Both windows keep their boxes between visits; each case starts from empty ones.
        for (QLineEdit *box : {goods()->MaskEdit1, goods()->MaskEdit2, goods()->Edit2, producer()->MaskEdit1,
                               producer()->MaskEdit2, producer()->Edit1})
            box->clear();
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
        m_messages.reset();
    }

    // Dates and code by the keyboard, the search at each digit, the sums with fractions and
    // returns, the return rows in dark red, the unpaid list, back to an enabled window.
    void searchSumsAndUnpaidList()
    {
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(QApplication::focusWidget(), goods()->MaskEdit1);
        type(QStringLiteral("14020101"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), goods()->MaskEdit2);
        type(QStringLiteral("14020131"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), goods()->Edit2);
        type(QStringLiteral("1"));
        QCOMPARE(goods()->DBGrid1->model()->rowCount(), 1);
        type(QStringLiteral("2"));
        QCOMPARE(goods()->DBGrid1->model()->rowCount(), 4);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), goods()->Edit2);

        const QAbstractItemModel *m = goods()->DBGrid1->model();
        const QColor red(170, 0, 0);
        const auto colour = [m](int row) { return m->data(m->index(row, 0), Qt::ForegroundRole).value<QBrush>().color(); };
        QCOMPARE(colour(2), red);
        QVERIFY(colour(0) != red);
        QVERIFY(colour(3) != red);

        QTest::mouseClick(goods()->Button2, Qt::LeftButton);
        QCOMPARE(goods()->DBEdit3->text(), QStringLiteral("1.50"));
        QCOMPARE(goods()->Edit3->text(), QStringLiteral("2.50"));
        QCOMPARE(goods()->DBEdit4->text(), QStringLiteral("1000"));
        QCOMPARE(goods()->DBGrid1->currentIndex().row(), 3);

        QTest::mouseClick(goods()->Button5, Qt::LeftButton);
        QVERIFY(goods()->Panel1->isVisible());
        QCOMPARE(goods()->DBGrid3->rowCount(), 2);
        QCOMPARE(goods()->DBGrid3->item(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(goods()->DBGrid3->item(1, 1)->text(), QStringLiteral("-"));
        QTest::mouseClick(goods()->Button6, Qt::LeftButton);
        QVERIFY(!goods()->Panel1->isVisible());

        // Letters find nothing.
        goods()->Edit2->setFocus();
        type(QStringLiteral("x"));
        QCOMPARE(goods()->DBGrid1->model()->rowCount(), 0);

        QTest::mouseClick(goods()->Button1, Qt::LeftButton);
        QVERIFY(!Form132()->isVisible());
        QVERIFY(m_window->isEnabled());
    }

    // The kardex workbook: the export columns in order, a bold header, two decimals with ".",
    // and a question before an existing file is replaced.
    void kardexWorkbook()
    {
        const QString python = pythonWithOpenpyxl();
        if (python.isEmpty())
            QSKIP("python3 with openpyxl is not installed");
        QTemporaryDir dir;
        Form132()->setFolderChooser([&dir] { return dir.path(); });
        type(QStringLiteral("14020101"));
        press(Qt::Key_Return);
        type(QStringLiteral("14020131"));
        press(Qt::Key_Return);
        type(QStringLiteral("12"));
        QTest::mouseClick(goods()->Button4, Qt::LeftButton);
        const QString path = dir.filePath(QStringLiteral(u"کارتکس فروش.xlsx"));
        QVERIFY(QFile::exists(path));
        const QJsonArray rows = sheetCells(python, path);
        QCOMPARE(rows.size(), 5);
        QStringList header;
        for (const QJsonValue &cell : rows.at(0).toArray()) {
            header << cell.toArray().at(0).toString();
            QVERIFY(cell.toArray().at(2).toBool());
        }
        QCOMPARE(header, (QStringList{QStringLiteral(u"نام کالا"), QStringLiteral(u"تعداد"), QStringLiteral(u"مبلغ کل"),
                                      QStringLiteral(u"سهم سازمان"), QStringLiteral(u"نوع فروش"), QStringLiteral(u"تاريخ"),
                                      QStringLiteral(u"نام بيمار"), QStringLiteral(u"نام خانوادگي بيمار"),
                                      QStringLiteral(u"کد ملي"), QStringLiteral(u"نام پزشک")}));
        const QJsonArray second = rows.at(2).toArray();
        QCOMPARE(second.at(1).toArray().at(0).toDouble(), 1.5);
        QVERIFY(second.at(1).toArray().at(1).toString().endsWith(QLatin1String("0.00")));
        QCOMPARE(second.at(2).toArray().at(0).toInt(), 1500);
        QCOMPARE(second.at(2).toArray().at(1).toString(), QStringLiteral("#,###,##0"));
        QCOMPARE(second.at(5).toArray().at(0).toString(), QStringLiteral("1402/01/03"));
        QCOMPARE(second.at(8).toArray().at(0).toString(), QStringLiteral("0012"));
        QVERIFY(!second.at(1).toArray().at(2).toBool());

        // Refused replacement keeps the file as it was.
        m_messages->answer = false;
        goods()->Edit2->setFocus();
        type(QStringLiteral("3"));
        QTest::mouseClick(goods()->Button4, Qt::LeftButton);
        QCOMPARE(m_messages->asked.size(), 1);
        QCOMPARE(sheetCells(python, path).size(), 5);
        Form132()->setFolderChooser({});
    }

    // Opened from the goods window, which stays open; the producer picked from the list with
    // Enter; quantities with two decimals; back shows the goods window again.
    void salesByProducer()
    {
        db::exec(QStringLiteral("INSERT INTO \"CPRODUD\" (\"NUME\") VALUES (?), (?)"),
                 {QStringLiteral("ZETA"), QStringLiteral(u"سينا دارو")});
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"PRODUC\") VALUES (12, 'ITEM', ?), (1, 'ONE', 'ZETA')"),
                 {QStringLiteral(u" سينا دارو ")});
        QTest::mouseClick(goods()->Button3, Qt::LeftButton);
        QVERIFY(Form134()->isVisible());
        QVERIFY(Form132()->isVisible());
        Form134()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form134()));

        producer()->MaskEdit1->setFocus();
        type(QStringLiteral("14020101"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), producer()->MaskEdit2);
        type(QStringLiteral("14020131"));
        QTest::mouseClick(producer()->Button3, Qt::LeftButton);
        QVERIFY(producer()->DBGrid2->isVisible());
        QCOMPARE(QApplication::focusWidget(), producer()->DBGrid2);
        QCOMPARE(producer()->DBGrid2->item(0, 0)->text(), QStringLiteral("ZETA"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!producer()->DBGrid2->isVisible());
        QCOMPARE(producer()->Edit1->text(), QStringLiteral(u"سينا دارو"));
        QCOMPARE(QApplication::focusWidget(), producer()->Button2);
        press(Qt::Key_Space);
        QCOMPARE(producer()->DBGrid1->rowCount(), 1);
        QCOMPARE(producer()->DBGrid1->item(0, 2)->text(), QStringLiteral("4"));
        QCOMPARE(producer()->Label1->text(), QStringLiteral("4"));
        QCOMPARE(producer()->Label2->text(), QStringLiteral("1000"));

        QTest::mouseClick(producer()->Button1, Qt::LeftButton);
        QVERIFY(!Form134()->isVisible());
        QVERIFY(Form132()->isVisible());
    }

    // Both windows, with the unpaid list and the producers list shown, fit a 1366x768 screen.
    void windowsFitTheScreen()
    {
        const QRect area(0, 0, 1366, 740);
        QTest::mouseClick(goods()->Button5, Qt::LeftButton);
        QStringList offences = test::geometryOffences(Form132(), area);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
        QTest::mouseClick(goods()->Button3, Qt::LeftButton);
        QTest::mouseClick(producer()->Button3, Qt::LeftButton);
        QVERIFY(producer()->DBGrid2->isVisible());
        offences = test::geometryOffences(Form134(), area);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
        QTest::mouseClick(goods()->Button6, Qt::LeftButton);
    }
};

TARVAN_TEST(GoodsInPrescriptionsWindowTest)

} // namespace goods_in_prescriptions_window_test
} // namespace

#include "goods_in_prescriptions_window_test.moc"
