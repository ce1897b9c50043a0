// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/statement_cache.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/sale_type.h"
#include "dispensing/strip_tools.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "dispensing/windows/header/sale_type_picker.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "ui_sale_type_delete_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace strip_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString InUse = QStringLiteral("دارد");
const QString Drug = QStringLiteral("دارو");
const QString Cosmetics = QStringLiteral("لوازم آرايشي-بهداشتي");

// One item with a chosen computer code; `more` sets further columns.
void addItem(qint64 cod1, const QString &name1, const QString &form, qint64 sale1, const QVariantMap &more = {})
{
    QStringList columns{QStringLiteral("\"COD1\""), QStringLiteral("\"NAME1\""), QStringLiteral("\"FORM\""),
                        QStringLiteral("\"SALE1\""), QStringLiteral("\"GROHKA\""), QStringLiteral("\"USABLE\"")};
    QVariantList values{cod1, name1, form, sale1, Drug, InUse};
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        const int at = columns.indexOf(QLatin1Char('"') + it.key() + QLatin1Char('"'));
        if (at >= 0) {
            values[at] = it.value();
            continue;
        }
        columns << QLatin1Char('"') + it.key() + QLatin1Char('"');
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db::exec(QStringLiteral("INSERT INTO \"D\" (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
             values);
}

// Computer codes 12 and 120 share a prefix; 30 and 31 differ where 30 has "_"; 40 is out of use.
void seedItems()
{
    addItem(12, QStringLiteral("ASPIRIN"), QStringLiteral("TAB"), 2500,
            {{QStringLiteral("SALE"), QStringLiteral("3000")}, {QStringLiteral("ARTICL"), QStringLiteral("-")},
             {QStringLiteral("K1"), QStringLiteral("*")}, {QStringLiteral("K2"), QStringLiteral("$")},
             {QStringLiteral("K3"), QStringLiteral("T")}, {QStringLiteral("BARCOD3"), QStringLiteral("6260001234567")},
             {QStringLiteral("COD2"), QStringLiteral("4567")}, {QStringLiteral("COD5"), QStringLiteral("11111")},
             {QStringLiteral("SUPDRU"), 7}, {QStringLiteral("STO1"), 3}, {QStringLiteral("DOZ"), QStringLiteral("100")}});
    addItem(120, QStringLiteral("ASPIRIN JR"), QStringLiteral("TAB"), 2500,
            {{QStringLiteral("COD5"), QStringLiteral("45678")}, {QStringLiteral("SALE"), QStringLiteral("2800")},
             {QStringLiteral("BARCOD1"), QStringLiteral("1234567890123456")}});
    addItem(30, QStringLiteral("AB_CREAM"), QStringLiteral("CRM"), 90000, {{QStringLiteral("GROHKA"), Cosmetics}});
    addItem(31, QStringLiteral("ABXCREAM"), QStringLiteral("CRM"), 80000);
    addItem(40, QStringLiteral("ASPIRIN OLD"), QStringLiteral("TAB"), 2500,
            {{QStringLiteral("USABLE"), QStringLiteral("ندارد")}, {QStringLiteral("BARCOD2"), QStringLiteral("9876543210123")}});
}

QList<qint64> listed(TForm29 *w)
{
    QList<qint64> codes;
    const ItemStripList *list = w->part<ItemSearchStrip>()->list();
    for (int row = 0; row < list->rowCount(); ++row)
        codes << list->record(row).value(QStringLiteral("COD1")).toLongLong();
    return codes;
}

// A control of the window by its name.
template <typename T>
T *ctl(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
template <typename T>
T *ctl(const std::unique_ptr<TForm29> &w, const char *name)
{
    return ctl<T>(w.get(), name);
}

// A window of its own for each test, with the search strip open as after a sale type.
std::unique_ptr<TForm29> openWindow(bool shown = false)
{
    auto w = std::make_unique<TForm29>();
    if (shown) {
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
    }
    w->resetForNewPrescription();
    ctl<QWidget>(w, "Panel1")->setEnabled(true);
    ctl<QWidget>(w, "Panel3")->setEnabled(true);
    return w;
}

QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

int linesOf(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

QLineEdit *edit(QWidget *w, const char *name)
{
    return w->findChild<QLineEdit *>(QLatin1String(name));
}



// The search boxes, the delayed brand-name search, the list and the current item.
class StripWindowTest : public QObject
{
    Q_OBJECT

    QStringList m_told;

private slots:
    void init()
    {
        m_told.clear();
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
    }

    void boxesListTheirItems_data() { test::addEngineRows(); }
    void boxesListTheirItems()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow();
        struct Case { const char *box; QString typed; QList<qint64> shown; };
        const QList<Case> cases{
            // The computer code is compared whole: 12 never lists 120.
            {"Edit1", QStringLiteral("12"), {12}},
            // Four characters look for an equal optional code, a digit in fifth place for a generic code.
            {"Edit7", QStringLiteral("4567"), {12}},
            {"Edit7", QStringLiteral("45678"), {120}},
            // Group, then trade name; the item out of use never shows.
            {"Edit3", QStringLiteral("TAB"), {12, 120}},
            {"Edit3", QStringLiteral("CR"), {31, 30}},
            // Typed wildcards match themselves only.
            {"Edit6", QStringLiteral("%"), {}},
            {"Edit5", QStringLiteral("_"), {}},
        };
        for (const Case &c : cases) {
            for (const char *name : {"Edit1", "Edit3", "Edit5", "Edit6", "Edit7"})
                edit(w.get(), name)->clear();
            edit(w.get(), c.box)->setText(c.typed);
            QVERIFY2(listed(w.get()) == c.shown, qPrintable(QLatin1String(c.box) + QLatin1Char(' ') + c.typed));
        }
        // An emptied box leaves the list as it was.
        for (const char *name : {"Edit1", "Edit3", "Edit5", "Edit6", "Edit7"})
            edit(w.get(), name)->clear();
        QCOMPARE(listed(w.get()), QList<qint64>{});
        edit(w.get(), "Edit1")->setText(QStringLiteral("120"));
        edit(w.get(), "Edit1")->clear();
        QCOMPARE(listed(w.get()), QList<qint64>{120});

        // The cosmetics box keeps the list to its group.
        w->findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
        edit(w.get(), "Edit3")->setText(QStringLiteral("C"));
        QCOMPARE(listed(w.get()), QList<qint64>{30});
        QCOMPARE(edit(w.get(), "Edit223")->text(), Cosmetics);
    }

    void brandNameWaitsForThePause_data() { test::addEngineRows(); }
    void brandNameWaitsForThePause()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow();
        ItemSearchStrip *strip = w->part<ItemSearchStrip>();
        for (const QChar c : QStringLiteral("asp")) {
            ctl<QLineEdit>(w, "Edit2")->insert(QString(c));
            // Each keystroke restarts the wait; nothing is searched yet.
            QVERIFY(strip->brandNameSearchPending());
            QCOMPARE(strip->list()->rowCount(), 0);
        }
        QTRY_COMPARE(listed(w.get()), (QList<qint64>{12, 120}));
        QCOMPARE(w->currentItem(), qint64(12));

        // Later readings: an initial and the beginning of the price, and a typed "_" that
        // matches only itself.
        ctl<QLineEdit>(w, "Edit2")->setText(QStringLiteral("A900"));
        QTRY_COMPARE(listed(w.get()), QList<qint64>{30});
        ctl<QLineEdit>(w, "Edit2")->setText(QStringLiteral("AB_"));
        QTRY_COMPARE(listed(w.get()), QList<qint64>{30});

        // Shift looks for the text anywhere in the trade name.
        ctl<QLineEdit>(w, "Edit2")->setText(QStringLiteral("CREAM"));
        QTRY_VERIFY(!strip->brandNameSearchPending());
        QCOMPARE(listed(w.get()), QList<qint64>{});
        QTest::keyPress(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Shift);
        QCOMPARE(listed(w.get()), (QList<qint64>{31, 30}));
    }

    // Each reading the brand-name search tries reads its first page once, straight into the
    // list: a text that no reading finds costs one statement per reading tried, nothing more.
    void brandNameReadsEachPageOnce_data() { test::addEngineRows(); }
    void brandNameReadsEachPageOnce()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow(true);
        ItemSearchStrip *strip = w->part<ItemSearchStrip>();
        QLineEdit *box = ctl<QLineEdit>(w, "Edit2");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("asp"));
        QTRY_VERIFY(!strip->brandNameSearchPending());
        QCOMPARE(listed(w.get()), (QList<qint64>{12, 120}));

        box->clear();
        QTRY_VERIFY(!strip->brandNameSearchPending());
        const quint64 before = db::statementsRun();
        // Trade name, optional code and generic name; no initial-and-price, no barcode.
        QTest::keyClicks(box, QStringLiteral("qqq"));
        QTRY_VERIFY(!strip->brandNameSearchPending());
        QCOMPARE(db::statementsRun() - before, quint64(3));
        QCOMPARE(listed(w.get()), QList<qint64>{});
        QCOMPARE(w->currentItem(), qint64(0));
    }

    void currentItemFillsTheStrip_data() { test::addEngineRows(); }
    void currentItemFillsTheStrip()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow();
        QSignalSpy changes(w.get(), &TForm29::currentItemChanged);
        edit(w.get(), "Edit3")->setText(QStringLiteral("TAB"));
        QCOMPARE(w->currentItem(), qint64(12));
        QCOMPARE(changes.count(), 1);
        const QList<std::pair<const char *, QString>> shown{
            {"DBEdit1", QStringLiteral("12")}, {"DBEdit2", QStringLiteral("ASPIRIN")}, {"DBEdit3", QStringLiteral("TAB")},
            {"DBEdit4", QStringLiteral("100")}, {"DBEdit64", QStringLiteral("2500")}, {"Edit238", QStringLiteral("2500")},
            {"DBEdit266", QStringLiteral("3000")}, {"DBEdit10", QStringLiteral("7")}, {"DBEdit9", QStringLiteral("3")},
            {"DBEdit283", QStringLiteral("11111")}, {"Edit66", QStringLiteral("-")}, {"Edit70", QStringLiteral("2500")},
            {"Edit72", QStringLiteral("*")}, {"Edit74", QStringLiteral("$")}, {"Edit217", QStringLiteral("T")},
        };
        for (const auto &[name, text] : shown)
            QVERIFY2(edit(w.get(), name)->text() == text, name);
        QVERIFY(!ctl<QPushButton>(w, "Button6")->isEnabled());

        // The arrows move the list under the box: down as the key goes down, up as it comes up.
        QTest::keyPress(ctl<QLineEdit>(w, "Edit3"), Qt::Key_Down);
        QCOMPARE(w->currentItem(), qint64(120));
        QCOMPARE(edit(w.get(), "Edit217")->text(), QString());
        QTest::keyPress(ctl<QLineEdit>(w, "Edit3"), Qt::Key_Up);
        QCOMPARE(w->currentItem(), qint64(120));
        QTest::keyRelease(ctl<QLineEdit>(w, "Edit3"), Qt::Key_Up);
        QCOMPARE(w->currentItem(), qint64(12));

        // No item found: the displays empty, the work copies keep the last item's values.
        edit(w.get(), "Edit1")->setText(QStringLiteral("999"));
        QCOMPARE(w->currentItem(), qint64(0));
        QCOMPARE(edit(w.get(), "DBEdit2")->text(), QString());
        QCOMPARE(edit(w.get(), "Edit66")->text(), QStringLiteral("-"));
        QCOMPARE(edit(w.get(), "Edit217")->text(), QStringLiteral("T"));
        QVERIFY(ctl<QPushButton>(w, "Button6")->isEnabled());
    }

    // The list reads a page of items at a time; the down arrow in a search box goes on past
    // the first page as if every item had been read.
    void downArrowReadsTheNextPage_data() { test::addEngineRows(); }
    void downArrowReadsTheNextPage()
    {
        DbFixture fixture(test::engineFromData());
        constexpr int Items = 150;
        for (int n = 1; n <= Items; ++n)
            addItem(1000 + n, QStringLiteral("ITEM %1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("TAB"), 100);
        auto w = openWindow();
        const ItemStripList *list = w->part<ItemSearchStrip>()->list();
        edit(w.get(), "Edit3")->setText(QStringLiteral("TAB"));
        const int page = list->pageSize();
        QCOMPARE(list->rowCount(), page);
        QCOMPARE(w->currentItem(), qint64(1001));
        for (int row = 1; row <= page; ++row)
            QTest::keyPress(ctl<QLineEdit>(w, "Edit3"), Qt::Key_Down);
        QCOMPARE(list->rowCount(), Items);
        QCOMPARE(w->currentItem(), qint64(1001 + page));
        QVERIFY(m_told.isEmpty());
    }

    void exactPriceBoxes_data() { test::addEngineRows(); }
    void exactPriceBoxes()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow();
        edit(w.get(), "Edit307")->setText(QStringLiteral("2500"));
        QCOMPARE(listed(w.get()), (QList<qint64>{12, 120}));
        edit(w.get(), "Edit307")->setText(QStringLiteral("250"));
        QCOMPARE(listed(w.get()), QList<qint64>{});
        edit(w.get(), "Edit310")->setText(QStringLiteral("3000"));
        QCOMPARE(listed(w.get()), QList<qint64>{12});
        edit(w.get(), "Edit307")->setText(QStringLiteral("25'00"));
        QCOMPARE(listed(w.get()), QList<qint64>{});
        QVERIFY(m_told.isEmpty());
    }

    void enterWithALongTextGoesToTheQuantity_data() { test::addEngineRows(); }
    void enterWithALongTextGoesToTheQuantity()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        auto w = openWindow(true);
        // Scanned: Enter comes before the pause ends.
        ctl<QLineEdit>(w, "Edit2")->setFocus();
        QTest::keyClicks(ctl<QLineEdit>(w, "Edit2"), QStringLiteral("6260001234567"));
        QTest::keyClick(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Return);
        QTRY_COMPARE(w->currentItem(), qint64(12));
        QTRY_COMPARE(focused(), QStringLiteral("MaskEdit3"));
        QCOMPARE(edit(w.get(), "Edit357")->text(), QStringLiteral("6260001234567"));

        // Typed by hand: the search ran before Enter, which reads the text again.
        w->part<ItemSearchStrip>()->closeList();
        ctl<QLineEdit>(w, "Edit2")->clear();
        ctl<QLineEdit>(w, "Edit2")->setFocus();
        QTest::keyClicks(ctl<QLineEdit>(w, "Edit2"), QStringLiteral("1234567890123456"));
        QTRY_VERIFY(!w->part<ItemSearchStrip>()->brandNameSearchPending());
        QCOMPARE(w->currentItem(), qint64(120));
        QCOMPARE(focused(), QStringLiteral("Edit2"));
        QTest::keyClick(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("MaskEdit3"));

        // A short text goes to the quantity at once, an empty one to the Persian name.
        ctl<QLineEdit>(w, "Edit2")->setFocus();
        ctl<QLineEdit>(w, "Edit2")->setText(QStringLiteral("ASP"));
        QTest::keyClick(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("MaskEdit3"));
        ctl<QLineEdit>(w, "Edit2")->setFocus();
        QTest::keyClick(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Escape);
        QCOMPARE(focused(), QStringLiteral("Edit7"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit2")->text(), QString());
        ctl<QLineEdit>(w, "Edit2")->setFocus();
        QTest::keyClick(ctl<QLineEdit>(w, "Edit2"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("Edit6"));
    }

    void barcodeScanMakesTheItemCurrent_data()
    {
        QTest::addColumn<test::Engine>("engine");
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("goesOn");
        const QList<test::Engine> engines = DbFixture::postgresAvailable()
                                                ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
                                                : QList<test::Engine>{test::Engine::SQLite};
        for (const test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "postgresql";
            // Found in the third barcode column only.
            QTest::addRow("%s: third column", e) << engine << QStringLiteral("6260001234567") << QStringLiteral("6260001234567") << qint64(12) << true;
            // Cut to sixteen characters, then found.
            QTest::addRow("%s: long scan", e) << engine << QStringLiteral("12345678901234567890") << QStringLiteral("1234567890123456") << qint64(120) << true;
            // Nobody holds it, or only an item out of use: the list empties, the scan ends.
            QTest::addRow("%s: unknown", e) << engine << QStringLiteral("9999999999999") << QStringLiteral("9999999999999") << qint64(0) << false;
            QTest::addRow("%s: out of use", e) << engine << QStringLiteral("9876543210123") << QStringLiteral("9876543210123") << qint64(0) << false;
            // Other lengths look nothing up: the item on the list is taken.
            QTest::addRow("%s: short", e) << engine << QStringLiteral("77") << QStringLiteral("77") << qint64(31) << true;
        }
    }
    void barcodeScanMakesTheItemCurrent()
    {
        QFETCH(test::Engine, engine);
        QFETCH(QString, scanned);
        QFETCH(QString, boxAfter);
        QFETCH(qint64, current);
        QFETCH(bool, goesOn);
        DbFixture fixture(engine);
        seedItems();
        auto w = openWindow(true);
        ItemSearchStrip *strip = w->part<ItemSearchStrip>();
        // What the scan leaves for line entry, seen as line entry would see it; line entry's
        // own continuation is not part of this test.
        QObject::disconnect(strip, &ItemSearchStrip::barcodeScanned, nullptr, nullptr);
        int goneOn = 0;
        QStringList seen;
        connect(strip, &ItemSearchStrip::barcodeScanned, this, [&] {
            ++goneOn;
            seen = {QString::number(w->currentItem()), ctl<QLineEdit>(w, "MaskEdit3")->text(), focused()};
        });
        edit(w.get(), "Edit1")->setText(QStringLiteral("31"));

        QTest::mouseClick(ctl<QPushButton>(w, "Button5"), Qt::LeftButton);
        QVERIFY(!ctl<QWidget>(w, "Panel13")->isHidden());
        QCOMPARE(focused(), QStringLiteral("Edit194"));
        QLineEdit *scanBox = edit(w.get(), "Edit194");
        scanBox->setText(scanned);
        QTest::keyClick(scanBox, Qt::Key_Return);
        QCOMPARE(scanBox->text(), boxAfter);
        QCOMPARE(w->currentItem(), current);
        QCOMPARE(goneOn, goesOn ? 1 : 0);
        if (goesOn)
            QCOMPARE(seen, (QStringList{QString::number(current), QStringLiteral("1"), QStringLiteral("MaskEdit3")}));
        else
            QCOMPARE(focused(), QStringLiteral("Edit194"));

        // F8 switches the mode; F12 closes the panel and returns to the brand-name box.
        QVERIFY(strip->unitSaleMode());
        w->pressKey(QStringLiteral("F8"));
        QVERIFY(!strip->unitSaleMode());
        QCOMPARE(edit(w.get(), "Edit265")->palette().color(QPalette::Base), QColor(0x44, 0xCC, 0xDB));
        w->pressKey(QStringLiteral("F12"));
        QVERIFY(ctl<QWidget>(w, "Panel13")->isHidden());
        QCOMPARE(focused(), QStringLiteral("Edit2"));
    }

    void stripToolRules()
    {
        struct Exchange { QString total, sale, sale1; std::optional<qint64> quantity; };
        const QList<Exchange> exchanges{
            {QStringLiteral("25000"), QStringLiteral("12000"), QStringLiteral("1"), 2},
            {QStringLiteral("25000"), QStringLiteral("0"), QStringLiteral("10000"), 2},
            {QStringLiteral("25000"), QString(), QStringLiteral("30000"), 0},
            {QStringLiteral("25000"), QStringLiteral("12000.00"), QString(), 2},
            {QStringLiteral("25000"), QString(), QString(), std::nullopt},
            {QStringLiteral("abc"), QStringLiteral("1"), QString(), std::nullopt},
        };
        for (const Exchange &e : exchanges)
            QVERIFY2(exchangeQuantity(e.total, e.sale, e.sale1) == e.quantity, qPrintable(e.total + QLatin1Char('/') + e.sale));

        const QList<std::pair<QString, QString>> percents{
            {QStringLiteral("12.5"), QStringLiteral("12/5")},
            {QStringLiteral(" 12 "), QStringLiteral("12")},
            {QStringLiteral("123.456"), QStringLiteral("123/4")},
            {QStringLiteral("12345.6"), QStringLiteral("12345.6")},
        };
        for (const auto &[typed, kept] : percents)
            QCOMPARE(typedPercentOnLeaving(typed), kept);
    }
};

// The sale-type picker, the new-prescription reset and the confirmation rename.
class SaleTypeWindowTest : public QObject
{
    Q_OBJECT

    QStringList m_told;
    const QString m_me = QStringLiteral("SMITH JOHN");
    const QString m_other = QStringLiteral("DOE JANE");

    void seedPlans()
    {
        test::addPlan({.name = QStringLiteral("OTC"), .row = 1, .quickCode = 1,
                       .feePayer = QStringLiteral("بيمه شده"), .contractCode = QStringLiteral("0"), .insurerNumber = QStringLiteral("F0")});
        test::addPlan({.name = QStringLiteral("نسخه آزاد"), .row = 2, .quickCode = 2,
                       .feePayer = QStringLiteral("بيمه شده"), .contractCode = QStringLiteral("0"), .insurerNumber = QStringLiteral("F2")});
        test::addPlan({.name = QStringLiteral("تامين اجتماعي-بيماران عادي"), .row = 5, .quickCode = 5,
                       .feePayer = QStringLiteral("سازمان"), .contractCode = QStringLiteral("1818"), .insurerNumber = QStringLiteral("T5")});
        test::addPlan({.name = QStringLiteral("مرجوعي70"), .row = 7, .quickCode = 7,
                       .feePayer = QStringLiteral("مشترک"), .contractCode = QStringLiteral("0"), .insurerNumber = QStringLiteral("R7")});
        test::addPlan({.name = QStringLiteral("نيروهاي مسلح"), .row = 8, .quickCode = 8,
                       .feePayer = QStringLiteral("مشترک"), .contractCode = QStringLiteral("22"), .insurerNumber = QStringLiteral("N8")});
        test::addPlan({.name = QStringLiteral("تاييد مسلح"), .row = 9, .quickCode = 9,
                       .feePayer = QStringLiteral("سازمان"), .contractCode = QStringLiteral("1515"), .insurerNumber = QStringLiteral("N9")});
    }

    std::unique_ptr<TForm29> window()
    {
        auto w = openWindow(true);
        ctl<QLineEdit>(w, "Edit8")->setText(m_me);
        return w;
    }

    void pick(TForm29 *w, const QString &name)
    {
        QTableView *picker = w->part<SaleTypePickerPart>()->picker();
        QAbstractItemModel *model = picker->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 1).data().toString() == name)
                picker->setCurrentIndex(model->index(row, 1));
        }
        QTest::keyClick(picker, Qt::Key_Return);
    }

    QStringList plan(TForm29 *w)
    {
        return {ctl<QLineEdit>(w, "Edit47")->text(), edit(w, "Edit63")->text(), edit(w, "Edit249")->text(), edit(w, "Edit251")->text()};
    }

private slots:
    void init()
    {
        m_told.clear();
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
    }

    void resetDeletesOnlyThisOperatorsLines_data() { test::addEngineRows(); }
    void resetDeletesOnlyThisOperatorsLines()
    {
        DbFixture fixture(test::engineFromData());
        seedPlans();
        for (const QString &op : {m_me, m_me, m_other})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (1, ?)"), {op});
        auto w = window();
        QSignalSpy started(w->part<SaleTypePickerPart>(), &SaleTypePickerPart::newPrescriptionStarted);
        ctl<QLineEdit>(w, "Edit3")->setText(QStringLiteral("X"));
        QTest::mouseClick(ctl<QPushButton>(w, "Button22"), Qt::LeftButton);
        QCOMPARE(linesOf(m_me), 0);
        QCOMPARE(linesOf(m_other), 1);
        QCOMPARE(started.count(), 1);
        QVERIFY(!ctl<QWidget>(w, "Panel1")->isEnabled());
        QCOMPARE(ctl<QLineEdit>(w, "Edit3")->text(), QString());
        QTableView *picker = w->part<SaleTypePickerPart>()->picker();
        QVERIFY(!picker->isHidden());
        QCOMPARE(picker->model()->rowCount(), 6);
        QCOMPARE(picker->model()->index(1, 1).data().toString(), QStringLiteral("نسخه آزاد"));
        QCOMPARE(focused(), QStringLiteral("DBGrid6"));
    }

    void takingAPlanOpensTheHeader_data()
    {
        QTest::addColumn<test::Engine>("engine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("serialCover");
        QTest::addColumn<bool>("doctorCover");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("focus");
        const QList<test::Engine> engines = DbFixture::postgresAvailable()
                                                ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
                                                : QList<test::Engine>{test::Engine::SQLite};
        for (const test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "postgresql";
            QTest::addRow("%s: counter sale", e) << engine << QStringLiteral("OTC") << true << true << true << QString() << QStringLiteral("Edit2");
            QTest::addRow("%s: free prescription", e) << engine << QStringLiteral("نسخه آزاد") << true << false << true << QStringLiteral("0") << QStringLiteral("Edit2");
            QTest::addRow("%s: insurer", e) << engine << QStringLiteral("تامين اجتماعي-بيماران عادي") << false << false << false << QString() << QStringLiteral("MaskEdit18");
            QTest::addRow("%s: return", e) << engine << QStringLiteral("مرجوعي70") << false << false << true << QString() << QStringLiteral("MaskEdit18");
        }
    }
    void takingAPlanOpensTheHeader()
    {
        QFETCH(test::Engine, engine);
        QFETCH(QString, name);
        QFETCH(bool, serialCover);
        QFETCH(bool, doctorCover);
        QFETCH(bool, strip);
        QFETCH(QString, serial);
        QFETCH(QString, focus);
        DbFixture fixture(engine);
        seedPlans();
        auto w = window();
        ctl<QPushButton>(w, "Button22")->click();
        pick(w.get(), name);

        const std::optional<SalePlan> chosen = salePlanNamed(name);
        QCOMPARE(plan(w.get()), (QStringList{name, chosen->payer, chosen->contractCode, chosen->claimFile}));
        QVERIFY(w->part<SaleTypePickerPart>()->picker()->isHidden());
        QVERIFY(ctl<QWidget>(w, "Panel20")->isEnabled());
        QCOMPARE(!ctl<QWidget>(w, "Panel33")->isHidden(), serialCover);
        QCOMPARE(!ctl<QWidget>(w, "Panel42")->isHidden(), doctorCover);
        QCOMPARE(ctl<QWidget>(w, "Panel1")->isEnabled(), strip);
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit18")->text(), serial);
        QTRY_COMPARE(focused(), focus);

        // Enter in the sale-type box applies it again with the same outcome.
        ctl<QLineEdit>(w, "Edit47")->setFocus();
        QTest::keyClick(ctl<QLineEdit>(w, "Edit47"), Qt::Key_Return);
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit18")->text(), serial);
        QTRY_COMPARE(focused(), focus);
        QVERIFY(!ctl<QPushButton>(w, "Button26")->isEnabled());

        // Backspace is a key like any other there: the name stays, its steps run again.
        ctl<QPushButton>(w, "Button26")->setEnabled(true);
        ctl<QLineEdit>(w, "Edit47")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(ctl<QLineEdit>(w, "Edit47")->text(), name);
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit18")->text(), serial);
        QVERIFY(!ctl<QPushButton>(w, "Button26")->isEnabled());
    }

    void leavingThePickerKeepsThePlan_data() { test::addEngineRows(); }
    void leavingThePickerKeepsThePlan()
    {
        DbFixture fixture(test::engineFromData());
        seedPlans();
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (1, ?)"), {m_me});
        auto w = window();
        ctl<QPushButton>(w, "Button22")->click();
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (1, ?)"), {m_me});
        pick(w.get(), QStringLiteral("نيروهاي مسلح"));
        const QStringList armed = plan(w.get());
        ctl<QWidget>(w, "Panel1")->setEnabled(true); // the header is filled and the item search open

        // In correction mode the picker opens over the working prescription.
        ctl<QCheckBox>(w, "CheckBox19")->setChecked(true);
        ctl<QPushButton>(w, "Button22")->click();
        QCOMPARE(linesOf(m_me), 1);
        QTableView *picker = w->part<SaleTypePickerPart>()->picker();
        QVERIFY(!picker->isHidden());
        picker->setCurrentIndex(picker->model()->index(2, 1));
        ctl<QLineEdit>(w, "Edit214")->setFocus();
        QTRY_VERIFY(picker->isHidden());
        QCOMPARE(plan(w.get()), armed);
        QVERIFY(ctl<QCheckBox>(w, "CheckBox19")->isChecked());

        // Taking a row in correction mode ends it and goes to the item search.
        ctl<QPushButton>(w, "Button22")->click();
        pick(w.get(), QStringLiteral("OTC"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit47")->text(), QStringLiteral("OTC"));
        QVERIFY(!ctl<QCheckBox>(w, "CheckBox19")->isChecked());
        QCOMPARE(linesOf(m_me), 1);
        QCOMPARE(focused(), QStringLiteral("Edit2"));

        // While a saved prescription is edited the lines and the header stay too.
        ctl<QPushButton>(w, "Button12")->show();
        ctl<QLineEdit>(w, "Edit9")->setText(QStringLiteral("ALI"));
        ctl<QPushButton>(w, "Button22")->click();
        QCOMPARE(linesOf(m_me), 1);
        QCOMPARE(ctl<QLineEdit>(w, "Edit9")->text(), QStringLiteral("ALI"));
        QCOMPARE(ctl<QLineEdit>(w, "Edit47")->text(), QStringLiteral("OTC"));
    }

    void confirmationRename_data() { test::addEngineRows(); }
    void confirmationRename()
    {
        DbFixture fixture(test::engineFromData());
        seedPlans();
        auto w = window();
        ctl<QPushButton>(w, "Button22")->click();
        pick(w.get(), QStringLiteral("نيروهاي مسلح"));

        // The confirmation plan is looked up and all its fields are taken.
        QTest::mouseDClick(ctl<QLineEdit>(w, "Edit47"), Qt::LeftButton);
        QCOMPARE(plan(w.get()), (QStringList{QStringLiteral("تاييد مسلح"), QStringLiteral("سازمان"), QStringLiteral("1515"),
                                            QStringLiteral("N9")}));
        QVERIFY(m_told.isEmpty());

        // A plan without a confirmation plan stays as it is, silently.
        const QStringList confirmed = plan(w.get());
        QTest::mouseDClick(ctl<QLineEdit>(w, "Edit47"), Qt::LeftButton);
        QCOMPARE(plan(w.get()), confirmed);
        QVERIFY(m_told.isEmpty());

        // A confirmation plan that is not defined is refused and the current plan stays.
        QTest::mouseClick(ctl<QPushButton>(w, "Button22"), Qt::LeftButton);
        pick(w.get(), QStringLiteral("تامين اجتماعي-بيماران عادي"));
        const QStringList social = plan(w.get());
        QTest::mouseDClick(ctl<QLineEdit>(w, "Edit47"), Qt::LeftButton);
        QCOMPARE(plan(w.get()), social);
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told.first().contains(QStringLiteral("تاييدي تامين اجتماعي")));
    }
};

// The delete question of the sale-type editor.
class Form30Test : public QObject
{
    Q_OBJECT

    QStringList m_told;

    struct Editor {
        QWidget window;
        QPushButton *remove = new QPushButton(&window);
        QPushButton *fee = new QPushButton(&window);
        QPushButton *back = new QPushButton(&window);
        Editor()
        {
            remove->setObjectName(QStringLiteral("Button28"));
            fee->setObjectName(QStringLiteral("Button25"));
            back->setObjectName(QStringLiteral("Button27"));
        }
    };

    int plans(qint64 code)
    {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNOEFR\" WHERE \"COD\" = ?"), {code}).toInt();
    }

private slots:
    void init()
    {
        m_told.clear();
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
    }

    void deletesOnlyPlansFrom56_data() { test::addEngineRows(); }
    void deletesOnlyPlansFrom56()
    {
        DbFixture fixture(test::engineFromData());
        test::addPlan({.name = QStringLiteral("OTC"), .row = 12, .quickCode = 1});
        test::addPlan({.name = QStringLiteral("PLAN 60"), .row = 60, .quickCode = 60});
        TForm30 question;
        QSignalSpy deleted(&question, &TForm30::planDeleted);
        for (const qint64 code : {12, 60}) {
            Editor editor;
            question.askToDelete(QString::number(code), &editor.window, {editor.remove, editor.fee}, editor.back);
            QVERIFY(question.isVisible());
            QVERIFY(!editor.window.isEnabled());
            QCOMPARE(question.ui()->Label1->text(), QStringLiteral("آيا براي حذف مطمئن هستيد؟"));
            question.ui()->BitBtn2->click();
            QVERIFY(question.isHidden());
            QVERIFY(editor.window.isEnabled());
            QVERIFY(!editor.remove->isEnabled());
            QVERIFY(!editor.fee->isEnabled());
        }
        // The shipped plan stays without a word; the other one goes.
        QCOMPARE(plans(12), 1);
        QCOMPARE(plans(60), 0);
        QCOMPARE(m_told.size(), 0);
        QCOMPARE(deleted.count(), 1);
    }

    void noAndBadCodesDeleteNothing_data() { test::addEngineRows(); }
    void noAndBadCodesDeleteNothing()
    {
        DbFixture fixture(test::engineFromData());
        test::addPlan({.name = QStringLiteral("PLAN 60"), .row = 60, .quickCode = 60});
        TForm30 question;
        Editor editor;
        question.askToDelete(QStringLiteral("60"), &editor.window, {editor.remove, editor.fee}, editor.back);
        // Only the buttons end the question.
        question.close();
        QVERIFY(question.isVisible());
        question.ui()->BitBtn1->click();
        QVERIFY(question.isHidden());
        QVERIFY(editor.window.isEnabled());
        QVERIFY(!editor.remove->isEnabled());
        QCOMPARE(plans(60), 1);

        // A code that is not a number stops with the conversion message; the question stays.
        Editor other;
        question.askToDelete(QStringLiteral("6x"), &other.window, {other.remove, other.fee}, other.back);
        question.ui()->BitBtn2->click();
        QCOMPARE(m_told, QStringList{notAWholeNumberMessage(QStringLiteral(u"کد نوع فروش"), QStringLiteral("6x"))});
        QVERIFY(question.isVisible());
        QVERIFY(!other.window.isEnabled());
        question.ui()->BitBtn1->click();
        QVERIFY(other.window.isEnabled());
        QCOMPARE(plans(60), 1);
    }
};

TARVAN_TEST(StripWindowTest)
TARVAN_TEST(SaleTypeWindowTest)
TARVAN_TEST(Form30Test)

} // namespace strip_window_test
} // namespace

#include "strip_window_test.moc"
