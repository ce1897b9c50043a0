// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/stock_control.h"
#include "catalogue/stock_taking.h"
#include "catalogue/windows/sales_analysis_window.h"
#include "catalogue/windows/sales_profit_part.h"
#include "catalogue/windows/stock_panels.h"
#include "catalogue/windows/stock_window_texts.h"
#include "catalogue/order_planning.h"
#include "db/database.h"
#include "shell/windows/date_box.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "stock_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_window_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;
using tarvan::test::documentRow;
using tarvan::test::insertRow;
using tarvan::test::prescription;
namespace T = tarvan::catalogue::stocktexts;

void line(qint64 number, qint64 code, const QString &day, const QString &quantity, qint64 sale)
{
    insertRow(u"C22"_s, {{u"NUMFA"_s, number}, {u"COD1"_s, code}, {u"TARIKH"_s, day}, {u"SAAT"_s, u"11:00:00"_s},
                      {u"NAMBER"_s, quantity}, {u"SALE"_s, sale}, {u"SALE1"_s, sale}, {u"AKHTEL"_s, 0},
                      {u"MOSHAB"_s, u"-"_s}, {u"NUMEBK"_s, u"12"_s}, {u"NUMEBB"_s, u"34"_s},
                      {u"NAME1"_s, u"ITEM"_s}, {u"GROHKA"_s, u"دارو"_s}});
}

QString counter(qint64 code, const QString &column)
{
    return Quantity::fromVariant(db::scalar(u"SELECT %1 FROM \"D\" WHERE \"COD1\" = ?"_s.arg(db::quoted(column)),
                                            {code}))
        .value_or(Quantity())
        .toDisplayString();
}

// Two items with movements: A bought into the pharmacy and a store, sold, returned by a
// customer and returned to the supplier; B only bought. Returns their codes.
QPair<qint64, qint64> movements()
{
    const qint64 a = test::insertItem(u"AMOXICILLIN"_s);
    const qint64 b = test::insertItem(u"BETADINE"_s);
    documentRow(u"FA2-2"_s, a, u"1402/02/01"_s, u"10"_s, 1000, u"داروخانه"_s);
    documentRow(u"FA2-2"_s, a, u"1402/02/01"_s, u"20"_s, 1200, u"انبار1"_s);
    prescription(1, u"آزاد"_s, u"1402/02/05"_s);
    line(1, a, u"1402/02/05"_s, u"3"_s, 2000);
    prescription(2, u"مرجوعي100"_s, u"1402/02/06"_s);
    line(2, a, u"1402/02/06"_s, u"1"_s, 2000);
    documentRow(u"BA2-2"_s, a, u"1402/02/07"_s, u"5"_s, 1200, u"انبار1"_s);
    documentRow(u"FA2-2"_s, b, u"1402/03/01"_s, u"4"_s, 700, u"داروخانه"_s);
    return {a, b};
}

template <typename W>
W *child(QWidget *parent, const char *name)
{
    auto *w = parent->findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

int columnOf(QAbstractItemModel *model, const QString &caption)
{
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    return -1;
}

QString pythonWithOpenpyxl()
{
    for (const QString &candidate : {QStandardPaths::findExecutable(u"python3"_s), u"/usr/bin/python3"_s}) {
        if (candidate.isEmpty() || !QFile::exists(candidate))
            continue;
        QProcess p;
        p.start(candidate, {u"-c"_s, u"import openpyxl"_s});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return {};
}

QJsonArray sheetRows(const QString &python, const QString &path)
{
    QProcess p;
    p.start(python, {u"-c"_s,
                     u"import json, sys, openpyxl\n"
                     u"ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                     u"print(json.dumps([[c.value for c in r] for r in ws.iter_rows()]))"_s,
                     path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

class StockWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Session::instance().signIn(u"1"_s, u"Karimi"_s, u"Sara"_s, u"sara"_s, u"1"_s);
    }

    void reconciliationAndCorrection_data() { test::addEngineRows(); }
    void reconciliationAndCorrection()
    {
        DbFixture fixture(test::engineFromData());
        const auto [a, b] = movements();
        db::exec(u"UPDATE \"D\" SET \"STO2\" = 4, \"SUPDRU\" = 99, \"SUPPLY\" = 103 WHERE \"COD1\" = ?"_s, {a});
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise

        TForm126 w;
        w.openFromMain();
        QCOMPARE(child<QLineEdit>(&w, "MaskEdit8")->text(), Session::instance().persianDate());
        w.Button4Click();
        QVERIFY(child<QFrame>(&w, "Panel5")->isVisible());
        QVERIFY(!child<QFrame>(&w, "Panel2")->isVisible());
        QVERIFY(!child<QPushButton>(&w, "Button3")->isVisible());
        QVERIFY(child<QCheckBox>(&w, "CheckBox2")->isChecked());
        child<QLineEdit>(&w, "MaskEdit8")->setText(u"1402/12/29"_s);

        // Answering no shows the figures and writes nothing.
        messages.answer = false;
        child<QPushButton>(&w, "Button11")->click();
        QCOMPARE(messages.asked, QStringList{correctionQuestion(2)});
        QCOMPARE(counter(a, u"SUPDRU"_s), u"99"_s);
        QTableView *grid = w.resultGrid();
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->rowCount(), 2);
        const int pharmacy = columnOf(model, u"موجودي داروخانه"_s);
        const int stores = columnOf(model, u"موجودري انبار"_s);
        const int code = columnOf(model, u"کد کامپيوتر"_s);
        QVERIFY(pharmacy >= 0 && stores >= 0 && code == 0);
        QCOMPARE(model->data(model->index(0, code)).toLongLong(), a);
        QCOMPARE(model->data(model->index(0, pharmacy)).toLongLong(), 8);  // 10 - 3 + 1
        QCOMPARE(model->data(model->index(0, stores)).toLongLong(), 15);   // 20 - 5 from the store
        QCOMPARE(model->data(model->index(1, pharmacy)).toLongLong(), 4);
        // A sells at 2000 with a last purchase of 1200 (23 in stock); B holds 4 at 700.
        QCOMPARE(child<QLabel>(&w, "Label19")->text(), T::totalBuyWorth() + QString::number(1200 * 23 + 700 * 4));
        QCOMPARE(child<QLabel>(&w, "Label20")->text(), T::totalFactorWorth() + QString::number(2000 * 23));
        QCOMPARE(child<QLabel>(&w, "Label21")->text(), T::totalFSud() + QString::number(3 * 2000 - 3 * 1200));
        QCOMPARE(child<QLabel>(&w, "Label25")->text(),
                 T::totalSudPerMojudi() + QString::number(800 * 23 - 700 * 4));
        QCOMPARE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));

        // With detail: movement rows before each summary, coloured by kind; same totals.
        const QString totals = child<QLabel>(&w, "Label19")->text();
        child<QCheckBox>(&w, "CheckBox1")->setChecked(true);
        messages.asked.clear();
        child<QPushButton>(&w, "Button11")->click();
        QCOMPARE(model->rowCount(), 8);
        QCOMPARE(child<QLabel>(&w, "Label19")->text(), totals);
        QCOMPARE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(0xFF, 0xCE, 0xE7));
        QCOMPARE(model->data(model->index(4, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(0xAE, 0xFF, 0xD7));
        const int hidden = model->columnCount() - 1;
        QVERIFY(grid->isColumnHidden(hidden));
        QCOMPARE(model->data(model->index(7, hidden)).toInt(), 8);

        // Typing a code moves to its first row; titles sort up, then down.
        child<QLineEdit>(&w, "Edit6")->setText(QString::number(b));
        QCOMPARE(grid->currentIndex().row(), 6);
        w.DBGrid3TitleClick(code);
        QCOMPARE(model->data(model->index(0, code)).toLongLong(), a);
        w.DBGrid3TitleClick(code);
        QCOMPARE(model->data(model->index(0, code)).toLongLong(), b);

        // Answering yes writes the reconciled counters; the idle store 2 stays in the totals.
        child<QCheckBox>(&w, "CheckBox1")->setChecked(false);
        messages.answer = true;
        QTest::mouseClick(child<QPushButton>(&w, "Button11"), Qt::LeftButton);
        QCOMPARE(messages.asked.size(), 2);
        // The correction showed its progress window item by item and closed it at the end.
        auto *progress = w.findChild<QProgressDialog *>(u"CorrectionProgress"_s);
        QVERIFY(progress);
        QCOMPARE(progress->maximum(), 2);
        QCOMPARE(progress->value(), 2);
        QVERIFY(!progress->isVisible());
        QCOMPARE(counter(a, u"SUPDRU"_s), u"8"_s);
        QCOMPARE(counter(a, u"STO1"_s), u"15"_s);
        QCOMPARE(counter(a, u"STO2"_s), u"4"_s);
        QCOMPARE(counter(a, u"SUPPLY"_s), u"27"_s);
        QCOMPARE(counter(b, u"SUPDRU"_s), u"4"_s);

        // Unticked, the run asks nothing.
        child<QCheckBox>(&w, "CheckBox2")->setChecked(false);
        child<QPushButton>(&w, "Button11")->click();
        QCOMPARE(messages.asked.size(), 2);
        QVERIFY(messages.told.isEmpty());
    }

    void badInputChangesNothing()
    {
        DbFixture fixture;
        const auto [a, b] = movements();
        Q_UNUSED(b);
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise
        messages.answer = true;
        TForm126 w;
        w.openFromMain();
        w.Button4Click();
        child<QLineEdit>(&w, "MaskEdit8")->setText(u"1402/13/45"_s);
        child<QPushButton>(&w, "Button11")->click();
        QCOMPARE(messages.told, QStringList{T::badDate()});
        QVERIFY(messages.asked.isEmpty());
        QCOMPARE(w.resultGrid()->model()->rowCount(), 0);
        QCOMPARE(counter(a, u"SUPDRU"_s), u"0"_s);

        // A stock bound that is not a number counts 0: A's store figure 15 lies outside.
        child<QLineEdit>(&w, "MaskEdit8")->setText(u"۱۴۰۲/۱۲/۲۹"_s);
        child<QLineEdit>(&w, "Edit3")->setText(u"abc"_s);
        child<QCheckBox>(&w, "CheckBox2")->setChecked(false);
        child<QPushButton>(&w, "Button11")->click();
        QCOMPARE(w.resultGrid()->model()->rowCount(), 0);

        // The sellers' count must be a positive whole number.
        w.Button2Click();
        messages.told.clear();
        for (const QString &typed : {u"abc"_s, u"0"_s, u"5;"_s}) {
            child<QLineEdit>(&w, "Edit1")->setText(typed);
            w.Button7Click();
        }
        QCOMPARE(messages.told, QStringList(3, T::badSellerCount()));
        QCOMPARE(child<QTableView>(&w, "DBGrid1")->model()->rowCount(), 0);
    }

    void feesSellersAndExport_data() { test::addEngineRows(); }
    void feesSellersAndExport()
    {
        DbFixture fixture(test::engineFromData());
        const auto [a, b] = movements();
        prescription(3, u"آزاد"_s, u"1402/04/01"_s);
        line(3, b, u"1402/04/01"_s, u"7"_s, 900);
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise
        QTemporaryDir dir;
        TForm126 w;
        w.setFolderChooser([&] { return dir.path(); });
        w.openFromMain();

        w.Button1Click();
        child<QLineEdit>(&w, "MaskEdit1")->setText(u"1402/02/06"_s);
        child<QLineEdit>(&w, "MaskEdit2")->setText(u"1402/12/29"_s);
        w.Button6Click();
        QCOMPARE(child<QLineEdit>(&w, "DBEdit1")->text(), u"1000"_s);

        w.Button2Click();
        child<QLineEdit>(&w, "MaskEdit4")->setText(u"1402/12/29"_s);
        child<QLineEdit>(&w, "Edit1")->setText(u"1"_s);
        w.Button7Click();
        auto *sellers = child<QTableView>(&w, "DBGrid1")->model();
        QCOMPARE(sellers->rowCount(), 1);
        QCOMPARE(sellers->data(sellers->index(0, 0)).toLongLong(), b);
        child<QLineEdit>(&w, "Edit1")->setText(u"100"_s);
        w.Button8Click();
        QCOMPARE(sellers->rowCount(), 2);
        QCOMPARE(sellers->data(sellers->index(0, 0)).toLongLong(), a); // 3 + 1 before 7
        w.Button17Click();

        w.Button4Click();
        child<QLineEdit>(&w, "MaskEdit8")->setText(u"1402/12/29"_s);
        child<QCheckBox>(&w, "CheckBox2")->setChecked(false);
        w.Button11Click();
        w.Button16Click();
        QVERIFY(messages.told.isEmpty());

        const QString stockFile = dir.filePath(u"موجودي.xlsx"_s);
        const QString sellersFile = dir.filePath(u"فروش.xlsx"_s);
        QVERIFY(QFile::exists(stockFile));
        QVERIFY(QFile::exists(sellersFile));
        const QString python = pythonWithOpenpyxl();
        if (python.isEmpty())
            QSKIP("python3 with openpyxl is not installed");
        const QJsonArray stock = sheetRows(python, stockFile);
        QCOMPARE(stock.size(), 3);
        const QJsonArray captions = stock.at(0).toArray();
        QCOMPARE(captions.size(), 22); // the shown columns; the row position stays out
        QCOMPARE(captions.at(0).toString(), u"کد کامپيوتر"_s);
        QCOMPARE(captions.at(21).toString(), u"گروه"_s);
        QCOMPARE(stock.at(1).toArray().at(0).toDouble(), double(a));
        QCOMPARE(stock.at(1).toArray().at(1).toString(), u"AMOXICILLIN"_s);
        QCOMPARE(stock.at(1).toArray().at(10).toDouble(), 8.0);
        QCOMPARE(stock.at(2).toArray().at(12).toDouble(), -3.0); // B: 4 bought, 7 sold
        const QJsonArray bySales = sheetRows(python, sellersFile);
        QCOMPARE(bySales.size(), 3);
        QCOMPARE(bySales.at(0).toArray().at(4).toString(), u"تعداد"_s);
        QCOMPARE(bySales.at(2).toArray().at(4).toDouble(), 7.0);

        // A cancelled folder choice writes nothing.
        QFile::remove(stockFile);
        w.setFolderChooser([] { return QString(); });
        w.Button16Click();
        QVERIFY(!QFile::exists(stockFile));
    }

    void profitAndPriceChecks_data() { test::addEngineRows(); }
    void profitAndPriceChecks()
    {
        DbFixture fixture(test::engineFromData());
        const auto [a, b] = movements();
        db::exec(u"UPDATE \"D\" SET \"BUY\" = 1100, \"SALE\" = 0, \"SUPPLY\" = 2 WHERE \"COD1\" = ?"_s, {a});
        db::exec(u"UPDATE \"D\" SET \"BUY\" = 600, \"SUPPLY\" = 9 WHERE \"COD1\" = ?"_s, {b});
        prescription(3, u"آزاد"_s, u"1402/04/01"_s);
        line(3, b, u"1402/04/01"_s, u"1.5"_s, 900);
        db::exec(u"UPDATE \"C22\" SET \"SALTOT\" = \"SALE\" * \"NAMBER\", \"AKHTEL\" = 10"_s);
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise
        TForm126 w;
        w.openFromMain();
        w.Button3Click();
        QVERIFY(child<QFrame>(&w, "Panel3")->isVisible());
        child<QLineEdit>(&w, "MaskEdit6")->setText(u"1402/12/29"_s);
        w.profitPart()->Button9Click();
        auto *profit = child<QTableView>(&w, "DBGrid2")->model();
        QCOMPARE(profit->rowCount(), 2);
        // A: (6000 + 10) - 1100 * 3 and (2000 + 10) - 1100 * 1; B: (1350 + 10) - 600 * 1.5.
        QCOMPARE(profit->data(profit->index(0, 4)).toLongLong(), 2710 + 910);
        QCOMPARE(profit->data(profit->index(1, 4)).toLongLong(), 460);
        QCOMPARE(child<QLineEdit>(&w, "DBEdit2")->text(), QString::number(2710 + 910 + 460));
        child<QLineEdit>(&w, "Edit5")->setText(QString::number(b));
        w.profitPart()->Button9Click();
        QCOMPARE(profit->rowCount(), 1);
        QCOMPARE(child<QLineEdit>(&w, "DBEdit2")->text(), QString::number(2710 + 910 + 460));

        w.profitPart()->Button12Click();
        QVERIFY(child<QFrame>(&w, "Panel6")->isVisible());
        child<QLineEdit>(&w, "Edit8")->setText(u"700"_s);
        w.profitPart()->Button13Click();
        QCOMPARE(child<QLineEdit>(&w, "Edit7")->text(), u"1"_s);
        child<QLineEdit>(&w, "Edit9")->setText(u"5"_s);
        w.profitPart()->Button15Click();
        QCOMPARE(child<QLineEdit>(&w, "Edit7")->text(), u"1"_s);
        auto *checks = child<QTableView>(&w, "DBGrid4")->model();
        QCOMPARE(checks->data(checks->index(0, 0)).toLongLong(), a);
        QVERIFY(!(checks->flags(checks->index(0, 5)) & Qt::ItemIsEditable));
        checks->setData(checks->index(0, 4), u"1150"_s);
        checks->setData(checks->index(0, 6), u"۲۵۰۰"_s);
        child<QPushButton>(&w, "Post")->click();
        QCOMPARE(db::scalar(u"SELECT \"BUY\" FROM \"D\" WHERE \"COD1\" = ?"_s, {a}).toLongLong(), 1150);
        QCOMPARE(db::scalar(u"SELECT \"SALE\" FROM \"D\" WHERE \"COD1\" = ?"_s, {a}).toLongLong(), 2500);
        checks->setData(checks->index(0, 4), u"12x"_s);
        child<QPushButton>(&w, "Post")->click();
        QCOMPARE(messages.told, QStringList{T::badNumber()});
        QCOMPARE(db::scalar(u"SELECT \"BUY\" FROM \"D\" WHERE \"COD1\" = ?"_s, {a}).toLongLong(), 1150);
        child<QLineEdit>(&w, "Edit10")->setText(QString::number(b));
        QCOMPARE(checks->rowCount(), 1);
        QCOMPARE(checks->data(checks->index(0, 0)).toLongLong(), b);
    }
};

TARVAN_TEST(StockWindowTest)

// A stand-in for the catalogue window: its item list and the reports asked of the viewer.
struct FakeCatalogue {
    catalogue::Search listed = catalogue::Search::noRows();
    qint64 current = 0;
    int inUseQueries = 0;
    int allQueries = 0;
    QList<QPair<reporting::ReportRequest, reporting::ReportData>> shown;

    // Every report asked for has its template in the main viewer and renders.
    void verifyRenders() const
    {
        for (const auto &[request, data] : shown) {
            const auto row = reporting::dispatch(request);
            QVERIFY2(row.has_value(), qPrintable(request.selector + u" "_s + request.code));
            QString error;
            QVERIFY2(reporting::renderReport(row->templateName, data, &error).has_value(), qPrintable(error));
        }
    }

    CatalogueList list()
    {
        return {[this] { return listed; }, [] { return qsizetype(1); }, [this] { return current; },
                [this] { ++inUseQueries; }, [this] { ++allQueries; }};
    }
    ReportShower shower()
    {
        return [this](const reporting::ReportRequest &r, const reporting::ReportData &d) {
            shown.append({r, d});
            return true;
        };
    }
};

class StockPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Session::instance().signIn(u"1"_s, u"Karimi"_s, u"Sara"_s, u"sara"_s, u"1"_s);
        Session::instance().setPharmacyName(u"داروخانه نمونه"_s);
    }

    void reportsAndStockTaking_data() { test::addEngineRows(); }
    void reportsAndStockTaking()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"ASPIRIN"_s);
        test::insertItem(u"IDLE"_s);
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 12 WHERE \"COD1\" = ?"_s, {a});
        insertRow(u"DPRIN1"_s, {{u"NBE"_s, u"old"_s}, {u"OPRATO"_s, Session::instance().operatorKey()}});
        FakeCatalogue catalogue;
        catalogue.listed = {catalogue::Search::Kind::Query, u"SELECT * FROM \"D\" WHERE \"COD1\" = ?"_s, {a}};
        StockReportPanel p(catalogue.list());
        p.setReportShower(catalogue.shower());
        p.show();
        QVERIFY(child<QWidget>(&p, "GroupBox1")->isVisible());

        // Each layout prints the listed item under a fresh one-row header.
        const QList<QPair<int, QString>> keys{{Qt::Key_F1, u"Y"_s}, {Qt::Key_F2, u"T"_s}, {Qt::Key_F4, u"Z"_s}};
        for (const auto &[key, code] : keys)
            QVERIFY(p.functionKey(key));
        child<QPushButton>(&p, "Button19")->click();
        QCOMPARE(catalogue.shown.size(), 4);
        QStringList codes;
        for (const auto &[request, data] : catalogue.shown) {
            codes << request.code;
            QCOMPARE(data.table.size(), 1);
            QCOMPARE(data.table.row(0).value(u"NAME1"_s).toString(), u"ASPIRIN"_s);
            QCOMPARE(data.headers.value(u"DPRIN1"_s).size(), 1);
            QCOMPARE(data.headers.value(u"DPRIN1"_s).first().value(u"GROHKA"_s).toString(), T::groupAll());
        }
        QCOMPARE(codes, (QStringList{u"Y"_s, u"T"_s, u"Z"_s, u"K"_s}));
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"DPRIN1\""_s).toInt(), 1);
        QCOMPARE(db::scalar(u"SELECT \"NBE\" FROM \"DPRIN1\""_s).toString(), u"داروخانه نمونه"_s);
        QVERIFY(child<QLineEdit>(&p, "Edit8")->text().isEmpty());
        // The barcode variant needs the box ticked.
        child<QCheckBox>(&p, "CheckBox1")->setChecked(true);
        p.Button18Click();
        QVERIFY(catalogue.shown.last().first.options.contains(u"CheckBox1"_s));

        // Stock-taking: a second copy is refused until the reset.
        auto *warning = child<QLabel>(&p, "Label94");
        p.Button38Click();
        p.Button36Click();
        QCOMPARE(catalogue.inUseQueries, 1);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"D1\""_s).toInt(), 2);
        QVERIFY(!warning->isVisible());
        p.Button36Click();
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), clearFirstWarning());
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 10 WHERE \"COD1\" = ?"_s, {a});
        p.Button37Click();
        QVERIFY(!warning->isVisible());
        QCOMPARE(db::scalar(u"SELECT \"SUPPLY1\" FROM \"D1\" WHERE \"COD1\" = ?"_s, {QString::number(a)}).toString(),
                 u"10"_s);
        p.Button39Click();
        QCOMPARE(catalogue.shown.last().first.code, u"YYY"_s);
        QCOMPARE(catalogue.shown.last().second.rows.size(), 2);
        catalogue.verifyRenders();
        p.Button38Click();
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"D1\""_s).toInt(), 0);
        p.Button36Click();
        QVERIFY(!warning->isVisible());
        QVERIFY(p.functionKey(Qt::Key_F9));
        QVERIFY(!p.isVisible());
        QVERIFY(!p.functionKey(Qt::Key_F1));
    }

    // A click into the card's empty date boxes keeps every digit typed after it; with no
    // item chosen the card says so and prints nothing.
    void movementCardByClicksWithoutItem()
    {
        DbFixture fixture;
        test::ScriptedMessages messages;
        FakeCatalogue catalogue;
        tarvan::windows::installMaskedTyping();
        QWidget window;
        auto *p = new StockMovementPanel(catalogue.list(), &window);
        (new QVBoxLayout(&window))->addWidget(p);
        p->setReportShower(catalogue.shower());
        window.show();
        p->open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(child<QLineEdit>(p, "DBEdit26")->text().isEmpty());
        for (const char *name : {"MaskEdit9", "MaskEdit10"}) {
            auto *box = child<QLineEdit>(p, name);
            box->clear();
            for (const QPoint at : {QPoint(2, box->height() / 2), QPoint(box->width() - 3, box->height() / 2)}) {
                box->clear();
                QTest::mouseClick(box, Qt::LeftButton, {}, at);
                QVERIFY(box->hasFocus());
                for (const QChar c : u"14020205"_s)
                    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                QCOMPARE(box->text(), u"1402/02/05"_s);
            }
        }
        // The to date follows the from date as typed; a click into it and a date typed there
        // gives the typed date, wherever the click fell.
        const auto typeAfterClick = [](QLineEdit *box, QPoint at, const QString &digits) {
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            for (const QChar c : digits)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        };
        auto *from = child<QLineEdit>(p, "MaskEdit9");
        auto *to = child<QLineEdit>(p, "MaskEdit10");
        for (const bool atEnd : {true, false}) {
            from->clear();
            to->clear();
            typeAfterClick(from, QPoint(2, from->height() / 2), u"14020201"_s);
            QCOMPARE(to->text(), u"1402/02/01"_s);
            typeAfterClick(to, QPoint(atEnd ? to->width() - 3 : 2, to->height() / 2), u"14020210"_s);
            QCOMPARE(to->text(), u"1402/02/10"_s);
            QCOMPARE(from->text(), u"1402/02/01"_s);
        }
        QTest::mouseClick(child<QPushButton>(p, "Button24"), Qt::LeftButton);
        QCOMPARE(messages.told, QStringList{tarvan::catalogue::stocktexts::noItemForCard()});
        QVERIFY(catalogue.shown.isEmpty());
        tarvan::windows::removeMaskedTyping();
    }

    void movementCardAndTurnover_data() { test::addEngineRows(); }
    void movementCardAndTurnover()
    {
        DbFixture fixture(test::engineFromData());
        const auto [a, b] = movements();
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise
        FakeCatalogue catalogue;
        catalogue.current = a;
        StockMovementPanel p(catalogue.list());
        p.setReportShower(catalogue.shower());
        p.open();
        QCOMPARE(child<QLineEdit>(&p, "DBEdit26")->text(), QString::number(a));

        // The to date follows the from date as it is typed; Enter moves on.
        auto *from = child<QLineEdit>(&p, "MaskEdit9");
        auto *to = child<QLineEdit>(&p, "MaskEdit10");
        from->setFocus();
        QTest::keyClicks(from, u"1402/02/05"_s);
        QCOMPARE(to->text(), u"1402/02/05"_s);
        QTest::keyClick(from, Qt::Key_Return);
        QCOMPARE(to->text(), u"1402/02/05"_s);
        to->setText(u"1402/02/06"_s);
        QVERIFY(p.functionKey(Qt::Key_F1, Qt::ShiftModifier));
        QCOMPARE(catalogue.shown.size(), 1);
        QCOMPARE(catalogue.shown.last().first.code, u"K"_s);
        QVERIFY(catalogue.shown.last().first.options.contains(u"RadioButton8"_s)); // Persian unless English is chosen
        const QList<QVariantMap> card = catalogue.shown.last().second.rows;
        QCOMPARE(card.size(), 2); // the sale and the customer return
        QCOMPARE(card.first().value(u"NF"_s).toString(), u"فروش داروخانه"_s);
        QCOMPARE(card.first().value(u"NAME3"_s).toString(), u"1"_s);
        QVERIFY(child<QLineEdit>(&p, "Edit16")->text().isEmpty());

        // A malformed date is told and builds nothing.
        to->setText(u"1402/13/06"_s);
        p.Button24Click();
        QCOMPARE(messages.told, QStringList{T::badDate()});
        QCOMPARE(catalogue.shown.size(), 1);

        auto *turnoverFrom = child<QLineEdit>(&p, "MaskEdit11");
        turnoverFrom->setText(u"1402/01/01"_s);
        QTest::keyClick(turnoverFrom, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(&p, "MaskEdit12")->text(), u"1402/01/01"_s);
        child<QLineEdit>(&p, "MaskEdit12")->setText(u"1402/12/29"_s);
        child<QRadioButton>(&p, "RadioButton10")->setChecked(true);
        // The turnover moves its bar through every step of the run.
        QList<int> steps;
        connect(child<QProgressBar>(&p, "ProgressBar1"), &QProgressBar::valueChanged, this,
                [&steps](int value) { steps << value; });
        QVERIFY(p.functionKey(Qt::Key_F2, Qt::ShiftModifier));
        QCOMPARE(steps, (QList<int>{10, 20, 30, 40, 60, 80, 90}));
        QCOMPARE(catalogue.shown.size(), 2);
        QCOMPARE(catalogue.shown.last().first.code, u"S"_s);
        QVERIFY(catalogue.shown.last().first.options.contains(u"RadioButton10"_s));
        QCOMPARE(catalogue.shown.last().second.rows.size(), 2); // purchases of A and B
        QCOMPARE(catalogue.shown.last().second.headers.value(u"DPRIN6"_s).size(), 2);
        QCOMPARE(catalogue.inUseQueries, 1);
        QVERIFY(!child<QProgressBar>(&p, "ProgressBar1")->isVisible());
        catalogue.verifyRenders();
        QVERIFY(p.functionKey(Qt::Key_F9, {}));
        QVERIFY(!p.isVisible());
    }

    void orderPlanning_data() { test::addEngineRows(); }
    void orderPlanning()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(u"SOLD"_s);
        const qint64 idle = test::insertItem(u"IDLE"_s);
        prescription(1, u"آزاد"_s, u"1402/05/01"_s);
        line(1, a, u"1402/05/01"_s, u"7"_s, 100);
        test::ScriptedMessages messages;
        messages.answer = false; // questions are refused unless a case says otherwise
        FakeCatalogue catalogue;
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *p = new StockPlanningPanel(catalogue.list(), &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(p);
        window.show();
        p->hide();
        p->open();
        QVERIFY(p->isVisible());

        auto *orderCoefficient = child<QLineEdit>(p, "Edit25");
        child<QLineEdit>(p, "MaskEdit14")->setText(u"1402/12/29"_s);
        orderCoefficient->setText(u"1.9"_s);
        child<QLineEdit>(p, "Edit27")->setText(u"2"_s);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The idle item already holds the fallback minimums; the sold one has its own.
        db::exec(u"UPDATE \"D\" SET \"MINTOT\" = 5, \"MINDUR\" = 5 WHERE \"COD1\" = ?"_s, {idle});
        db::exec(u"UPDATE \"D\" SET \"MINTOT\" = 3, \"MINDUR\" = 2 WHERE \"COD1\" = ?"_s, {a});
        QTest::mouseClick(child<QPushButton>(p, "Button32"), Qt::LeftButton);
        // The run writes over the minimums set by hand, and says how many it changed.
        PlanningOutcome done;
        done.planned = 2;
        done.minimumsChanged = 1;
        QCOMPARE(messages.told, QStringList{planningDoneMessage(done)});
        QVERIFY(messages.told.first().contains(u"حداقل موجودي 1 کالا"_s));
        messages.told.clear();
        // The run resets every item first, so the idle one holds the fallback in all three.
        for (const QString &column : {u"MINTOT"_s, u"SEFARESH"_s, u"MINDUR"_s})
            QCOMPARE(counter(idle, column), u"5"_s);
        QCOMPARE(counter(a, u"MINDUR"_s), u"5"_s);
        QCOMPARE(orderCoefficient->text(), u"1"_s); // shown as used
        QCOMPARE(counter(a, u"MINTOT"_s), u"14"_s);
        QCOMPARE(counter(a, u"SEFARESH"_s), u"7"_s);
        QCOMPARE(counter(idle, u"SEFARESH"_s), u"5"_s);
        QCOMPARE(catalogue.inUseQueries, 1);

        // The reset alone has no button a person can reach; run, it sets all three of every
        // item to 5 and lists every item.
        auto *reset = child<QPushButton>(p, "Button40");
        QVERIFY(!reset->isVisible());
        reset->click();
        for (const QString &column : {u"MINTOT"_s, u"SEFARESH"_s, u"MINDUR"_s})
            QCOMPARE(counter(a, column), u"5"_s);
        QCOMPARE(catalogue.allQueries, 1);
        QTest::mouseClick(child<QPushButton>(p, "Button32"), Qt::LeftButton);
        QCOMPARE(counter(a, u"MINTOT"_s), u"14"_s);
        QCOMPARE(catalogue.inUseQueries, 2);
        QCOMPARE(messages.told, QStringList{planningDoneMessage(done)}); // 5 -> 14 on the sold item only
        messages.told.clear();

        // A coefficient that is not a number stops the run and writes nothing.
        child<QLineEdit>(p, "Edit27")->setText(u"x"_s);
        orderCoefficient->setText(u"3"_s);
        p->Button32Click();
        QCOMPARE(messages.told.size(), 1);
        QCOMPARE(counter(a, u"SEFARESH"_s), u"7"_s);

        // An empty coefficient reads 1; leaving the panel hides it.
        child<QLineEdit>(p, "Edit27")->clear();
        orderCoefficient->clear();
        p->Button32Click();
        QCOMPARE(orderCoefficient->text(), u"1"_s);
        QCOMPARE(child<QLineEdit>(p, "Edit27")->text(), u"1"_s);
        QCOMPARE(counter(a, u"MINTOT"_s), u"7"_s);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        orderCoefficient->setFocus();
        other->setFocus();
        QVERIFY(!p->isVisible());
    }
};

TARVAN_TEST(StockPanelsTest)

} // namespace stock_window_test
} // namespace

#include "stock_window_test.moc"
