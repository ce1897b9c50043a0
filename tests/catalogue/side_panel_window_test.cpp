// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "catalogue/dose_texts.h"
#include "catalogue/panel_texts.h"
#include "catalogue/side_panels.h"
#include "catalogue/windows/catalogue_panels.h"
#include "catalogue/windows/stock_counter_part.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/service_price_list_window.h"
#include "catalogue/windows/drug_price_list_window.h"
#include "catalogue/windows/workbook_chooser.h"
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/windows/barcode_labels_window.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace side_panel_window_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;
namespace T = tarvan::catalogue::paneltexts;

qint64 item(const QString &name, const QString &cod5, const QVariant &articl, qint64 sale1 = 100)
{
    const qint64 code = test::insertItem(name, QStringLiteral("TAB"), QStringLiteral("1"), sale1);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = ?, \"ARTICL\" = ?, \"SALE\" = '7' WHERE \"COD1\" = ?"),
             {cod5, articl, code});
    return code;
}

QVariant column(qint64 code, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QLatin1String(name)), {code});
}

QString fixture(const char *name)
{
    return tarvan::test::sourceFile(QStringLiteral("tests/catalogue/fixtures/") + QLatin1String(name));
}

template <typename W>
W *child(QWidget &w, const char *name)
{
    W *found = w.findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QStringList priceListNames()
{
    QStringList names;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\" FROM \"AA\" ORDER BY \"NAME1\""));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

class PriceListWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        told.clear();
        answer = true;
        Messages::setHandler([this](const Messages::Request &r) { told << r.text; return r.isQuestion ? answer : true; });
        setWorkbookChooser([this](QWidget *, const QString &defaultPath) {
            offered = defaultPath;
            return chosen;
        });
    }
    void cleanup()
    {
        Messages::setHandler({});
        setWorkbookChooser({});
    }

    void drugPricesFromTheWorkbook_data() { test::addEngineRows(); }
    void drugPricesFromTheWorkbook()
    {
        DbFixture fx(test::engineFromData());
        const qint64 numeric = item(u"A"_qs, u"01234"_qs, u"x"_qs);
        const qint64 nonInsured = item(u"B"_qs, u"22222"_qs, T::nonInsured3());
        const qint64 zero = item(u"C"_qs, u"33333"_qs, u"x"_qs);
        const qint64 textPrice = item(u"F"_qs, u"66666"_qs, u"x"_qs);
        const qint64 uncoded = item(u"G"_qs, u"0"_qs, u"x"_qs);
        QWidget catalogue;
        TForm91 w;
        w.openFor(&catalogue);
        QVERIFY(!catalogue.isEnabled());

        // A file that is no workbook shows nothing; a workbook with a fraction for a price is
        // refused whole: no item is priced.
        chosen = fixture("garbage.xls");
        child<QPushButton>(w, "Button3")->click();
        QCOMPARE(offered, defaultPriceWorkbook());
        QCOMPARE(told.size(), 1);
        QCOMPARE(w.sheetModel()->rowCount(), 0);
        chosen = fixture("prices_bad.xls");
        child<QPushButton>(w, "Button3")->click();
        QCOMPARE(w.sheetModel()->rowCount(), 2);
        child<QPushButton>(w, "Button1")->click();
        QCOMPARE(told.size(), 2);
        QCOMPARE(column(numeric, "SALE1").toLongLong(), 100);

        // The good workbook: the sheet beside the insured items.
        chosen = fixture("prices.xls");
        child<QPushButton>(w, "Button3")->click();
        QCOMPARE(w.sheetModel()->rowCount(), 7);
        QCOMPARE(w.itemModel()->rowCount(), 4); // the non-insured item is left out
        QTest::keyClicks(child<QLineEdit>(w, "Edit2"), u"1234"_qs);
        QCOMPARE(w.sheetModel()->rowCount(), 2);
        QCOMPARE(child<QLineEdit>(w, "DBEdit4")->text(), u"5000"_qs);
        QTest::keyClicks(child<QLineEdit>(w, "Edit1"), u"66666"_qs);
        QCOMPARE(w.itemModel()->rowCount(), 1);
        QCOMPARE(child<QLineEdit>(w, "DBEdit2")->text(), u"66666"_qs);

        told.clear();
        child<QPushButton>(w, "Button1")->click();
        QCOMPARE(told, QStringList{T::pricesCopied().arg(2)});
        QCOMPARE(column(numeric, "SALE1").toLongLong(), 5000);
        QCOMPARE(column(textPrice, "SALE1").toLongLong(), 8000);
        QCOMPARE(child<QLineEdit>(w, "DBEdit3")->text(), u"8000"_qs);
        for (qint64 kept : {nonInsured, zero, uncoded})
            QCOMPARE(column(kept, "SALE1").toLongLong(), 100);

        // The free sale price of every coded item: a bad value or a "no" changes nothing.
        auto *freeSale = child<QLineEdit>(w, "Edit3");
        QCOMPARE(freeSale->text(), u"0"_qs);
        freeSale->setText(u"1x"_qs);
        told.clear();
        child<QPushButton>(w, "Button2")->click();
        QCOMPARE(told.size(), 1);
        freeSale->setText(u"250"_qs);
        answer = false;
        child<QPushButton>(w, "Button2")->click();
        QCOMPARE(told.last(), T::confirmFreeSale().arg(u"250"_qs));
        QCOMPARE(column(numeric, "SALE").toString(), u"7"_qs);
        answer = true;
        child<QPushButton>(w, "Button2")->click();
        QCOMPARE(column(numeric, "SALE").toString(), u"250"_qs);
        QCOMPARE(column(nonInsured, "SALE").toString(), u"250"_qs);
        QCOMPARE(column(uncoded, "SALE").toString(), u"7"_qs);

        child<QPushButton>(w, "Button4")->click();
        QVERIFY(catalogue.isEnabled());
    }

    void healthServicesList_data() { test::addEngineRows(); }
    void healthServicesList()
    {
        DbFixture fx(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES ('11111', 'old', 5, 5)"));
        TForm124 w;
        w.openList();
        QCOMPARE(w.listModel()->rowCount(), 1);
        QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), u"00001"_qs);

        // Bad workbooks leave the old list untouched.
        for (const char *bad : {"health_bad.xls", "health_wrong_sheet.xls", "garbage.xls"}) {
            told.clear();
            chosen = fixture(bad);
            child<QPushButton>(w, "Button2")->click();
            QCOMPARE(told.size(), 1);
            QCOMPARE(priceListNames(), QStringList{u"old"_qs});
            QVERIFY(!child<QWidget>(w, "ProgressBar1")->isVisible());
        }
        // Giving up the file dialog does nothing either.
        chosen.clear();
        told.clear();
        child<QPushButton>(w, "Button2")->click();
        QVERIFY(told.isEmpty());
        QCOMPARE(offered, defaultHealthServicesWorkbook());

        chosen = fixture("health.xls");
        child<QPushButton>(w, "Button2")->click();
        QCOMPARE(told, QStringList{T::listLoaded().arg(4)});
        QCOMPARE(priceListNames().size(), 4);
        QCOMPARE(w.sheetModel()->rowCount(), 4);
        QStandardItemModel *list = w.listModel();
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(list->item(0, 1)->text(), u"Amoxicillin Cap 500"_qs); // sorted by name
        QCOMPARE(list->item(3, 1)->text(), u"Zinc Tab 50"_qs);

        QTest::keyClicks(child<QLineEdit>(w, "Edit4"), u"777"_qs);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 4)->text(), u"00777"_qs);
        child<QLineEdit>(w, "Edit4")->clear();
        QTest::keyClicks(child<QLineEdit>(w, "Edit3"), u"cef"_qs);
        QCOMPARE(list->rowCount(), 1);

        // The price in force is edited in the grid; a bad price is refused.
        told.clear();
        list->item(0, 2)->setText(u"2600"_qs);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALTOT\" FROM \"AA\" WHERE \"NAME3\" = '01111'")).toLongLong(), 2600);
        QTRY_COMPARE(list->item(0, 2)->text(), u"2600"_qs);
        QCoreApplication::processEvents();
        list->item(0, 2)->setText(u"26.5"_qs);
        QCOMPARE(told.size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALTOT\" FROM \"AA\" WHERE \"NAME3\" = '01111'")).toLongLong(), 2600);
        QTRY_COMPARE(list->item(0, 2)->text(), u"2600"_qs);
    }

private:
    QStringList told;
    bool answer = true;
    QString chosen, offered;
};

class SidePanelWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        told.clear();
        answer = true;
        Messages::setHandler([this](const Messages::Request &r) { told << r.text; return r.isQuestion ? answer : true; });
    }
    void cleanup() { Messages::setHandler({}); }

    void stockPanelFollowsTheItem_data() { test::addEngineRows(); }
    void stockPanelFollowsTheItem()
    {
        DbFixture fx(test::engineFromData());
        Session::instance().signIn(u"1"_qs, u"F"_qs, u"N"_qs, u"fn"_qs, u"1"_qs);
        setManagementAccessCode(u"6284k"_qs);
        const qint64 first = item(u"ASPIRIN"_qs, u"11111"_qs, u"x"_qs);
        const qint64 second = item(u"ASPIRIN B"_qs, u"11112"_qs, u"x"_qs);
        saveStockCounters(first, {{u"STO1"_qs, Quantity::fromUnits(5)}, {u"DR1"_qs, Quantity::fromUnits(2)},
                                  {u"SUPDRU"_qs, Quantity::fromUnits(3)}});

        TForm2 w;
        w.openFromMain();
        QTest::keyClicks(w.findChild<QLineEdit *>(u"Edit1"_qs), u"asp"_qs);
        QCOMPARE(w.currentCode(), first);
        auto *panel = child<QWidget>(w, "Panel2");
        child<QPushButton>(w, "Button11")->click();
        QVERIFY(panel->isVisibleTo(&w));
        QVERIFY(!child<QWidget>(w, "DBGrid1")->isVisibleTo(&w));
        auto *sto1 = child<QLineEdit>(w, "StockSTO1");
        auto *supply = child<QLineEdit>(w, "StockSUPPLY");
        auto *code = child<QLineEdit>(w, "Edit24");
        QCOMPARE(sto1->text(), u"5"_qs);
        QCOMPARE(supply->text(), u"10"_qs);
        QCOMPARE(child<QLineEdit>(w, "InfoNAME1")->text(), u"ASPIRIN"_qs);
        QVERIFY(sto1->isReadOnly());
        QVERIFY(!code->isReadOnly());
        QCOMPARE(code->echoMode(), QLineEdit::Password);

        // The right code opens the location boxes (never the totals); one more character
        // locks them again; emptying the box leaves them as they are.
        QTest::keyClicks(code, u"6284k"_qs);
        QVERIFY(sto1->isReadOnly());
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(w.panels()->stockCounter()->unlocked());
        QVERIFY(!sto1->isReadOnly());
        QVERIFY(supply->isReadOnly());
        QTest::keyClicks(code, u"x"_qs);
        QVERIFY(sto1->isReadOnly());
        code->clear();
        QVERIFY(sto1->isReadOnly());
        QTest::keyClicks(code, u"6284k"_qs);
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(!sto1->isReadOnly());

        // STO1 5 -> 8: the totals follow in the same save.
        sto1->selectAll();
        QTest::keyClicks(sto1, u"8"_qs);
        QTest::keyClick(sto1, Qt::Key_Return);
        QCOMPARE(column(first, "STO1").toDouble(), 8.0);
        QCOMPARE(column(first, "SUPSTO").toDouble(), 8.0);
        QCOMPARE(column(first, "STODRU").toDouble(), 11.0);
        QCOMPARE(column(first, "SUPPLY").toDouble(), 13.0);
        QCOMPARE(supply->text(), u"13"_qs);

        // A text that is not a number changes nothing.
        sto1->selectAll();
        QTest::keyClicks(sto1, u"8x"_qs);
        QTest::keyClick(sto1, Qt::Key_Return);
        QCOMPARE(told.size(), 1);
        QCOMPARE(column(first, "STO1").toDouble(), 8.0);
        QCOMPARE(sto1->text(), u"8"_qs);

        // The order count is kept as typed and saved when the panel moves on.
        auto *order = child<QLineEdit>(w, "StockSEFARESH");
        order->selectAll();
        QTest::keyClicks(order, u"12"_qs);
        child<QPushButton>(w, "Button14")->click();
        QCOMPARE(column(first, "SEFARESH").toDouble(), 12.0);
        QCOMPARE(w.currentCode(), second);
        QCOMPARE(sto1->text(), u"0"_qs);
        QCOMPARE(child<QLineEdit>(w, "InfoNAME1")->text(), u"ASPIRIN B"_qs);
        child<QPushButton>(w, "Button15")->click();
        QCOMPARE(w.currentCode(), first);

        // A wrong code locks at once and says so.
        told.clear();
        code->clear();
        QTest::keyClicks(code, u"1234"_qs);
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(sto1->isReadOnly());
        QCOMPARE(told, QStringList{T::wrongAccessCode()});

        child<QPushButton>(w, "Button13")->click();
        QVERIFY(!panel->isVisibleTo(&w));
        QVERIFY(child<QWidget>(w, "DBGrid1")->isVisibleTo(&w));

        // Other users cannot type the code.
        Session::instance().signIn(u"2"_qs, u"G"_qs, u"M"_qs, u"gm"_qs, u"2"_qs);
        child<QPushButton>(w, "Button11")->click();
        QVERIFY(code->isReadOnly());
        child<QPushButton>(w, "Button13")->click();
    }

    void nationalListAndFilters_data() { test::addEngineRows(); }
    void nationalListAndFilters()
    {
        DbFixture fx(test::engineFromData());
        const qint64 a = item(u"AMOXI A"_qs, u"12345"_qs, u"x"_qs);
        const qint64 b = item(u"AMOXI B"_qs, u"12345"_qs, T::nonInsured1());
        const qint64 none = item(u"ZINC"_qs, u"0"_qs, u"x"_qs);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD10\" = '-', \"BARCOD9\" = '-'"));
        for (const char *rx : {"RX1", "RX2", "RX3"})
            db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"GenericCode\", \"RxCode\", \"IRC\", \"a1\") VALUES ('12345', ?, ?, '0')"),
                     {QLatin1String(rx), QStringLiteral("IRC-") + QLatin1String(rx)});

        TForm2 w;
        w.openFromMain();
        QTest::keyClicks(w.findChild<QLineEdit *>(u"Edit1"_qs), u"amoxi a"_qs);
        QCOMPARE(w.currentCode(), a);
        // The five-digit code display opens the dose panel, whose button opens the list panel.
        QTest::mouseDClick(child<QWidget>(w, "DBEdit16Display"), Qt::LeftButton);
        QVERIFY(child<QWidget>(w, "Panel10")->isVisibleTo(&w));
        child<QPushButton>(w, "Button61")->click();
        QVERIFY(child<QWidget>(w, "Panel13")->isVisibleTo(&w));

        child<QPushButton>(w, "IrxCountWithout")->click();
        QCOMPARE(child<QLineEdit>(w, "Edit36")->text(), u"2"_qs);
        child<QPushButton>(w, "IrxTransfer")->click();
        QCOMPARE(column(a, "BARCOD10").toString().left(2), u"RX"_qs);
        QCOMPARE(column(b, "BARCOD10").toString().left(2), u"RX"_qs);
        QVERIFY(column(a, "BARCOD10") != column(b, "BARCOD10"));
        QCOMPARE(column(none, "BARCOD10").toString(), u"-"_qs);
        child<QPushButton>(w, "IrxCountWith")->click();
        QCOMPARE(child<QLineEdit>(w, "Edit36")->text(), u"2"_qs);
        QTest::keyClicks(child<QLineEdit>(w, "Edit49"), u"0"_qs);
        QCOMPARE(child<QLineEdit>(w, "Edit36")->text(), u"1"_qs); // one row of three left

        // The insurance filter lists and counts.
        child<QPushButton>(w, "Button72")->click();
        QVERIFY(child<QWidget>(w, "Panel14")->isVisibleTo(&w));
        child<QPushButton>(w, "Button67")->click();
        QCOMPARE(child<QLineEdit>(w, "Edit50")->text(), u"2"_qs);
        QCOMPARE(w.itemModel()->rowCount(), 2);
    }

    void doseProducerAndBarcodePanels_data() { test::addEngineRows(); }
    void doseProducerAndBarcodePanels()
    {
        DbFixture fx(test::engineFromData());
        const qint64 a = item(u"AMOXI A"_qs, u"12345"_qs, u"x"_qs);
        const qint64 b = item(u"AMOXI B"_qs, u"12345"_qs, u"x"_qs);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD1\" = '6260001', \"BARCOD\" = 'K1' WHERE \"COD1\" = ?"), {a});
        for (const char *name : {"Darou Pakhsh", "Daana", "Exir"})
            db::exec(QStringLiteral("INSERT INTO \"CPRODUD\" (\"NUME\") VALUES (?)"), {QLatin1String(name)});

        TForm2 w;
        w.openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.findChild<QLineEdit *>(u"Edit1"_qs), u"amoxi"_qs);
        QCOMPARE(w.currentCode(), a);

        // Barcode panel: the current item's barcodes beside the boxes; its return closes it.
        w.Button34Click();
        QCOMPARE(child<QLabel>(w, "LabelBARCOD1")->text(), u"6260001"_qs);
        child<QPushButton>(w, "Button35")->click();
        QVERIFY(!child<QWidget>(w, "Panel9")->isVisibleTo(&w));

        // Dose text by code: every item of the code, then the list moves on.
        QTest::mouseDClick(child<QWidget>(w, "DBEdit16Display"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(w, "Edit42"), u"8"_qs);
        QTest::keyClicks(child<QLineEdit>(w, "Edit43"), u"1"_qs);
        child<QPushButton>(w, "Button44")->click();
        const QString text = doseText(u"8"_qs, u"1"_qs, DoseUnit::Count);
        QCOMPARE(column(a, "STAGE").toString(), text);
        QCOMPARE(column(b, "STAGE").toString(), text);
        QVERIFY(child<QLineEdit>(w, "Edit42")->text().isEmpty());

        // The control code is edited in place.
        w.findChild<QLineEdit *>(u"Edit1"_qs)->clear();
        QTest::keyClicks(w.findChild<QLineEdit *>(u"Edit1"_qs), u"amoxi b"_qs);
        QCOMPARE(w.currentCode(), b);
        auto *control = child<QLineEdit>(w, "DBEdit108");
        QCOMPARE(control->text(), u"-"_qs);
        control->clear();
        QTest::keyClicks(control, u"K2"_qs);
        QTest::keyClick(control, Qt::Key_Return);
        QCOMPARE(column(b, "BARCOD").toString(), u"K2"_qs);

        // Marking: a click in the list marks the item.
        child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        auto *grid = child<QTableView>(w, "DBGrid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(w.itemModel()->index(0, 0)).center());
        QCOMPARE(column(b, "DOSEMARK").toInt(), 1);

        // The hidden wipe asks first.
        auto *wipe = child<QPushButton>(w, "Button46");
        QVERIFY(!wipe->isVisibleTo(&w));
        QTest::mouseDClick(child<QWidget>(w, "Edit43"), Qt::LeftButton);
        QVERIFY(wipe->isVisibleTo(&w));
        answer = false;
        wipe->click();
        QCOMPARE(told.last(), T::confirmWipe());
        QCOMPARE(column(a, "STAGE").toString(), text);
        answer = true;
        wipe->click();
        QCOMPARE(column(a, "STAGE").toString(), u"-"_qs);
        QCOMPARE(column(b, "BARCOD").toString(), u"-"_qs);

        // Producers: the prefix narrows the list; Enter takes the name into the new-item box,
        // or into the card's box in edit mode.
        child<QPushButton>(w, "Button30")->click();
        auto *producers = child<QTableView>(w, "DBGrid2");
        QVERIFY(producers->isVisibleTo(&w));
        QTest::keyClicks(child<QLineEdit>(w, "Edit40"), u"da"_qs);
        QCOMPARE(producers->model()->rowCount(), 2);
        QTest::keyClick(producers, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w, "Edit9")->text(), u"Daana"_qs);
        QVERIFY(!producers->isVisibleTo(&w));
        w.Button4Click();
        child<QPushButton>(w, "Button30")->click();
        QTest::keyClicks(child<QLineEdit>(w, "Edit40"), u"ex"_qs);
        emit producers->doubleClicked(producers->currentIndex());
        QCOMPARE(child<QLineEdit>(w, "DBEdit9")->text(), u"Exir"_qs);
        w.Button10Click();

        // The label sheet and the price list take the catalogue out of use while open.
        child<QPushButton>(w, "Button29")->click();
        QVERIFY(!w.isEnabled());
        Form96()->close();
        QVERIFY(w.isEnabled());
        child<QPushButton>(w, "Button27")->click();
        QVERIFY(!w.isEnabled());
        QCOMPARE(w.itemModel()->rowCount(), 0);
        Form91()->close();
        QVERIFY(w.isEnabled());
    }

private:
    QStringList told;
    bool answer = true;
};

TARVAN_TEST(PriceListWindowTest)
TARVAN_TEST(SidePanelWindowTest)

} // namespace side_panel_window_test
} // namespace

#include "side_panel_window_test.moc"
