// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_window.h"
#include "db/schema.h"
#include "geometry_check.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_tables.h"
#include "purchasing/suppliers.h"
#include "purchasing/windows/document_header_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QRegularExpression>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace document_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

template <typename W = QWidget>
W *control(QWidget *window, const QString &name)
{
    W *w = window->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

QLineEdit *box(QWidget *window, const char *name)
{
    return control<QLineEdit>(window, QString::fromLatin1(name));
}

// Keys go to whatever has the focus, as they would from the keyboard.
void key(QWidget *window, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == window ? target : window, Qt::Key(k), modifiers);
}

// Each character to the widget that has the focus at that moment (a list's cell editor
// takes the keys after the first).
void type(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : window, QString(c));
}

void signInAs(const char *family, const char *name)
{
    Session::instance().signIn(QStringLiteral("1"), QString::fromUtf8(family), QString::fromUtf8(name),
                               QStringLiteral("u"), QStringLiteral("1"));
}

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QStringList gridNames(DocumentWindow *w)
{
    QStringList out;
    for (int r = 0; r < w->lookupPart()->itemModel()->rowCount(); ++r)
        out << w->lookupPart()->itemModel()->record(r).value(QStringLiteral("NAME1")).toString();
    return out;
}

// Two suppliers sharing no code prefix but "1" and "12".
void addSuppliers()
{
    purchasing::addSupplier(QStringLiteral("12"), QStringLiteral("پخش البرز"));
    purchasing::addSupplier(QStringLiteral("1"), QStringLiteral("داروپخش"));
    purchasing::addSupplier(QStringLiteral("7"), QStringLiteral("اكسير"));
}

// A new purchase whose header is typed up to the supplier button, and Enter there: the
// supplier list, open and focused.
QTableView *openSupplierList(TForm5 *w)
{
    activate(w);
    w->openFromMain();
    type(w, QStringLiteral("F-1"));
    key(w, Qt::Key_Return);
    key(w, Qt::Key_Return); // empty code: to the supplier button
    key(w, Qt::Key_Return); // Enter on the button opens the list
    return control<QTableView>(w, QStringLiteral("DBGrid5"));
}

class DocumentWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        signInAs("a", "b");
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    // The header's focus flow and the supplier code look-up, in both windows.
    void headerFocusFlow_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void headerFocusFlow()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        addSuppliers();
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        activate(w.get());
        w->openFromMain();
        // The return searches its items without a reference invoice here.
        if (auto *without = w->findChild<QPushButton *>(QStringLiteral("Button28")))
            emit without->clicked();
        QLineEdit *code = box(w.get(), purchase ? "Edit58" : "Edit57");
        auto *strip = control<QFrame>(w.get(), QStringLiteral("Panel1"));
        auto *rowEntry = control<QFrame>(w.get(), QStringLiteral("Panel3"));
        auto *supplierButton = control<QPushButton>(w.get(), QStringLiteral("Button22"));
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(!strip->isEnabled() && !rowEntry->isEnabled() && !box(w.get(), "Edit9")->isEnabled());

        // Enter in an empty number box does nothing.
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        type(w.get(), QStringLiteral("F-10"));
        key(w.get(), Qt::Key_Return);
        QVERIFY(strip->isEnabled() && rowEntry->isEnabled() && supplierButton->isEnabled());
        if (!purchase) {
            // The return goes through the reference date, which cannot be left empty.
            QCOMPARE(QApplication::focusWidget(), box(w.get(), "MaskEdit4"));
            key(w.get(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), box(w.get(), "MaskEdit4"));
            type(w.get(), QStringLiteral("1403/01/05"));
            key(w.get(), Qt::Key_Return);
        } else {
            QCOMPARE(control<QComboBox>(w.get(), QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("داروخانه"));
        }
        QCOMPARE(QApplication::focusWidget(), code);

        // The name follows the code as it is typed and deleted.
        type(w.get(), QStringLiteral("1"));
        QCOMPARE(box(w.get(), "Edit9")->text(), QStringLiteral("داروپخش"));
        type(w.get(), QStringLiteral("2"));
        QCOMPARE(box(w.get(), "Edit9")->text(), QStringLiteral("پخش البرز"));
        type(w.get(), QStringLiteral("3"));
        QVERIFY(box(w.get(), "Edit9")->text().isEmpty());
        key(w.get(), Qt::Key_Backspace);
        key(w.get(), Qt::Key_Backspace);
        QCOMPARE(box(w.get(), "Edit9")->text(), QStringLiteral("داروپخش"));
        key(w.get(), Qt::Key_Backspace);
        QVERIFY(box(w.get(), "Edit9")->text().isEmpty());
        // An empty code leads to the supplier button.
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), supplierButton);

        type(w.get(), QString()); // nothing
        QTest::mouseClick(box(w.get(), "Edit9"), Qt::LeftButton);
        // Button22 left without the list: the focus goes to the supplier box.
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit9"));
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        // An empty supplier sends the focus back to the button.
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), supplierButton);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);

        QTest::mouseClick(box(w.get(), "Edit9"), Qt::LeftButton);
        type(w.get(), QStringLiteral("Supplier X"));
        key(w.get(), Qt::Key_Return);
        // Header complete: the first search box (the trade-name switch is ticked in the purchase).
        QCOMPARE(QApplication::focusWidget(), purchase ? box(w.get(), "Edit2") : box(w.get(), "Edit7"));

        // Back to the number box locks the strips again.
        QTest::mouseClick(box(w.get(), "Edit10"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(!strip->isEnabled() && !rowEntry->isEnabled());
        // With an empty number, the supplier box sends the focus back to it.
        box(w.get(), "Edit10")->clear();
        QTest::mouseClick(box(w.get(), "Edit9"), Qt::LeftButton);
        if (!purchase) {
            // A number that matches no purchase invoice empties the return's supplier.
            QVERIFY(box(w.get(), "Edit9")->text().isEmpty());
            type(w.get(), QStringLiteral("Supplier X"));
        }
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(!strip->isEnabled());
    }

    // The supplier list: sorted by name, a supplier added, changed and deleted through the
    // navigator, a pick into the supplier box (purchase edit: into Edit27).
    void supplierList()
    {
        DbFixture fixture;
        addSuppliers();
        TForm5 w;
        QTableView *list = openSupplierList(&w);
        QVERIFY(!list->isHidden());
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::Persian);
        QStringList shown;
        for (int r = 0; r < w.headerPart()->supplierModel()->rowCount(); ++r)
            shown << w.headerPart()->supplierModel()->supplier(r).name;
        QCOMPARE(shown, (QStringList{QStringLiteral("اكسير"), QStringLiteral("داروپخش"), QStringLiteral("پخش البرز")}));

        // Typing into the list does not start an edit by itself.
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(0, 1));
        type(&w, QStringLiteral("x"));
        QCOMPARE(purchasing::allSuppliers().size(), 3);

        // Insert, type code and name, post.
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("NavInsert")), Qt::LeftButton);
        const int added = list->currentIndex().row();
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(added, 0));
        list->setFocus();
        type(&w, QStringLiteral("99"));
        key(&w, Qt::Key_Tab);
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(added, 1));
        list->setFocus();
        type(&w, QStringLiteral("NEW"));
        list->setFocus();
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("NavPost")), Qt::LeftButton);
        QCOMPARE(purchasing::supplierNameByCode(QStringLiteral("99")), QStringLiteral("NEW"));

        // Change it.
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("NavEdit")), Qt::LeftButton);
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(added, 1));
        list->setFocus();
        type(&w, QStringLiteral("NEWER"));
        list->setFocus();
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("NavPost")), Qt::LeftButton);
        QCOMPARE(purchasing::supplierNameByCode(QStringLiteral("99")), QStringLiteral("NEWER"));

        // Delete it after the question.
        QStringList asked;
        Messages::setHandler([&](const Messages::Request &r) { asked << r.text; return true; });
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(added, 1));
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("NavDelete")), Qt::LeftButton);
        QCOMPARE(asked, (QStringList{QStringLiteral("فروشنده «NEWER» حذف شود؟"), QStringLiteral("فروشنده «NEWER» حذف شد.")}));
        QVERIFY(purchasing::supplierNameByCode(QStringLiteral("99")).isEmpty());

        // Enter picks the current supplier into the supplier box and hides the list.
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(1, 1));
        list->setFocus();
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "Edit9")->text(), QStringLiteral("داروپخش"));
        QCOMPARE(QApplication::focusWidget(), box(&w, "Edit9"));
        QVERIFY(list->isHidden());

        // While a saved document's supplier box is shown the pick goes there.
        box(&w, "Edit27")->show();
        QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("Button22")), Qt::LeftButton);
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(0, 0));
        key(&w, Qt::Key_Return);
        QCOMPARE(box(&w, "Edit27")->text(), QStringLiteral("اكسير"));
        QCOMPARE(box(&w, "Edit9")->text(), QStringLiteral("داروپخش"));
    }

    // The supplier list left in every way while a cell is being typed into: its editor goes
    // with it, and no editor is ever handed to the list that no longer holds it. Esc drops
    // what was typed; every other way keeps it, saved.
    void supplierListLeftWhileTyping_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<int>("leave"); // 0: Esc, 1: a click outside, 2: Enter twice, 3: reopened
        for (const bool newRow : {true, false})
            for (int leave = 0; leave < 4; ++leave)
                QTest::addRow("%s, leave %d", newRow ? "new row" : "edited row", leave) << newRow << leave;
    }
    void supplierListLeftWhileTyping()
    {
        QFETCH(bool, newRow);
        QFETCH(int, leave);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
        DbFixture fixture;
        addSuppliers();
        TForm5 w;
        QTableView *list = openSupplierList(&w);
        QVERIFY(!list->isHidden());
        QTest::mouseClick(control<QPushButton>(&w, newRow ? QStringLiteral("NavInsert") : QStringLiteral("NavEdit")),
                          Qt::LeftButton);
        list->setCurrentIndex(w.headerPart()->supplierModel()->index(std::max(0, list->currentIndex().row()), 1));
        list->setFocus();
        type(&w, QStringLiteral("TYPED"));
        // An editor of the cell has the keys.
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) && list->isAncestorOf(QApplication::focusWidget()));
        switch (leave) {
        case 0: key(&w, Qt::Key_Escape); break;
        case 1: QTest::mouseClick(box(&w, "Edit10"), Qt::LeftButton); break;
        case 2:
            // Enter in the name ends the typing, saves the supplier and picks it.
            key(&w, Qt::Key_Return);
            QTRY_VERIFY(list->isHidden());
            QCOMPARE(box(&w, "Edit9")->text(), QStringLiteral("TYPED"));
            break;
        case 3: QTest::mouseClick(control<QPushButton>(&w, QStringLiteral("Button22")), Qt::LeftButton); break;
        }
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QLineEdit *editor : list->findChildren<QLineEdit *>())
            QVERIFY(!editor->isVisible());
        const QList<purchasing::Supplier> stored = purchasing::allSuppliers();
        QCOMPARE(stored.size(), newRow && leave != 0 ? 4 : 3);
        const bool kept = std::any_of(stored.cbegin(), stored.cend(), [](const purchasing::Supplier &s) { return s.name == QLatin1String("TYPED"); });
        QCOMPARE(kept, leave != 0);
    }

    // Today's date and its derived forms; the 31st of the ninth month shown as the 1st of the tenth.
    void headerDate()
    {
        DbFixture fixture;
        TForm19 w;
        activate(&w);
        QCOMPARE(box(&w, "Edit12")->text().size(), 10);
        QCOMPARE(box(&w, "DBEdit145")->text(), box(&w, "Edit12")->text().remove(QLatin1Char('/')));
        box(&w, "Edit12")->selectAll();
        QTest::mouseClick(box(&w, "Edit12"), Qt::LeftButton);
        box(&w, "Edit12")->selectAll();
        type(&w, QStringLiteral("1403/09/31"));
        QCOMPARE(box(&w, "Edit12")->text(), QStringLiteral("1403/10/01"));
        QCOMPARE(box(&w, "DBEdit145")->text(), QStringLiteral("14031001"));
        QCOMPARE(box(&w, "Edit28")->text(), QStringLiteral("1403"));
        QVERIFY(QTime::fromString(box(&w, "Edit11")->text(), QStringLiteral("hh:mm:ss")).isValid());
        QCOMPARE(box(&w, "Edit8")->text(), QStringLiteral("a b"));
    }

    // The lookup strip driven by keys: the type-ahead after its pause, a scanned code in
    // BARCOD3, the barcode box, the exact code box, the grid heights and the Esc of Edit7.
    void lookupByKeys_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void lookupByKeys()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        activate(w.get());
        w->openFromMain();
        // The return searches its items without a reference invoice here.
        if (auto *without = w->findChild<QPushButton *>(QStringLiteral("Button28")))
            emit without->clicked();
        type(w.get(), QStringLiteral("F-1"));
        key(w.get(), Qt::Key_Return);
        if (!purchase) {
            type(w.get(), QStringLiteral("1403/01/05"));
            key(w.get(), Qt::Key_Return);
        }
        key(w.get(), Qt::Key_Return);
        QTest::mouseClick(box(w.get(), "Edit9"), Qt::LeftButton);
        type(w.get(), QStringLiteral("Supplier X"));
        key(w.get(), Qt::Key_Return);
        QTest::mouseClick(box(w.get(), "Edit2"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit2"));
        auto *grid = control<QTableView>(w.get(), QStringLiteral("DBGrid1"));

        // Nothing runs before the pause; then one search.
        QSignalSpy fired(w->lookupPart()->idleTimer(), &QTimer::timeout);
        type(w.get(), QStringLiteral("amox"));
        QCOMPARE(fired.size(), 0);
        QTRY_COMPARE(fired.size(), 1);
        QCOMPARE(gridNames(w.get()), (QStringList{QStringLiteral("Amoxiclav"), QStringLiteral("AMOXICILLIN 500")}));
        QVERIFY(w->lookupPart()->gridExpanded());
        QTest::qWait(300);
        QCOMPARE(fired.size(), 1);

        // A 13-digit code only in BARCOD3: the item listed, the focus stays in the box.
        box(w.get(), "Edit2")->selectAll();
        type(w.get(), QStringLiteral("6260000000013"));
        QTRY_COMPARE(gridNames(w.get()), QStringList{QStringLiteral("SCANNED")});
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit2"));
        // Down and Up in a search box move the current item (purchase only).
        if (purchase) {
            box(w.get(), "Edit2")->selectAll();
            type(w.get(), QStringLiteral("amox"));
            QTRY_COMPARE(gridNames(w.get()).size(), 2);
            key(w.get(), Qt::Key_Down);
            QCOMPARE(box(w.get(), "DBEdit2")->text(), QStringLiteral("AMOXICILLIN 500"));
            key(w.get(), Qt::Key_Up);
            QCOMPARE(box(w.get(), "DBEdit2")->text(), QStringLiteral("Amoxiclav"));
        }
        // The other boxes narrow the exact code box's search too.
        box(w.get(), "Edit2")->selectAll();
        type(w.get(), QStringLiteral("cou"));
        QTRY_COMPARE(gridNames(w.get()), QStringList{QStringLiteral("COUGH")});
        QVERIFY(w->lookupPart()->gridExpanded());
        // The purchase collapses the grid on leaving the trade-name box, the return keeps it.
        QTest::mouseClick(box(w.get(), "Edit1"), Qt::LeftButton);
        QCOMPARE(w->lookupPart()->gridExpanded(), !purchase);
        if (purchase)
            QTRY_COMPARE(grid->height(), w->lookupPart()->collapsedGridHeight());
        else
            QTRY_VERIFY(grid->height() > 2 * w->lookupPart()->collapsedGridHeight());

        // The exact code box.
        type(w.get(), QString::number(items.syrup));
        QCOMPARE(gridNames(w.get()), QStringList{QStringLiteral("COUGH")});
        // Enter picks: the grid collapses over the quantity box, which takes the focus.
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "MaskEdit2"));
        QTRY_COMPARE(grid->height(), w->lookupPart()->collapsedGridHeight());

        // The barcode panel by F12; a 20-character scan cut to 16 and found.
        key(w.get(), Qt::Key_F12);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit55"));
        type(w.get(), QStringLiteral("12345678901234567890"));
        key(w.get(), Qt::Key_Return);
        QCOMPARE(box(w.get(), "Edit55")->text(), QStringLiteral("1234567890123456"));
        QCOMPARE(gridNames(w.get()), QStringList{QStringLiteral("SCANNED")});
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "MaskEdit2"));
        // A seven-character code is ignored; an unknown barcode empties the grid.
        QTest::mouseClick(box(w.get(), "Edit55"), Qt::LeftButton);
        box(w.get(), "Edit55")->clear();
        type(w.get(), QStringLiteral("1234567"));
        key(w.get(), Qt::Key_Return);
        QCOMPARE(gridNames(w.get()), QStringList{QStringLiteral("SCANNED")});
        box(w.get(), "Edit55")->clear();
        type(w.get(), QStringLiteral("6260000000077"));
        key(w.get(), Qt::Key_Return);
        QCOMPARE(w->lookupPart()->itemModel()->rowCount(), 0);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit55"));
        key(w.get(), Qt::Key_F12);
        QVERIFY(control<QFrame>(w.get(), QStringLiteral("Panel13"))->isHidden());

        // Esc in Edit7 reaches the last visible button of the strip.
        QTest::mouseClick(box(w.get(), "Edit7"), Qt::LeftButton);
        key(w.get(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(w.get(), QStringLiteral("Button2")));
        control<QWidget>(w.get(), QStringLiteral("Button3"))->show();
        QTest::mouseClick(box(w.get(), "Edit7"), Qt::LeftButton);
        if (!purchase) {
            // The return's cancel button, when left, hands the focus to the search button.
            QCOMPARE(QApplication::focusWidget(), control<QWidget>(w.get(), QStringLiteral("Button9")));
            QTest::mouseClick(box(w.get(), "Edit7"), Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit7"));
        key(w.get(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(w.get(), QStringLiteral("Button3")));

        // The non-insured marker (purchase).
        if (purchase) {
            box(w.get(), "Edit1")->clear();
            QTest::mouseClick(box(w.get(), "Edit2"), Qt::LeftButton);
            box(w.get(), "Edit2")->selectAll();
            type(w.get(), QStringLiteral("o'n"));
            QTRY_COMPARE(gridNames(w.get()), QStringList{QStringLiteral("O'NEIL DROPS")});
            QCOMPARE(box(w.get(), "DBEdit26")->palette().color(QPalette::Base), QColor(Qt::red));
        }
    }

    // The function keys, one case a row: window, key, what is shown, the button pressed.
    void functionKeys_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("stripEnabled");
        QTest::addColumn<QString>("pressed");
        const auto row = [](const char *name, bool purchase, int key, QStringList shown, bool strip, const char *pressed,
                            bool control = false) {
            QTest::newRow(name) << purchase << key << control << shown << strip << QString::fromLatin1(pressed);
        };
        row("F3 presses a hidden Button6", true, Qt::Key_F3, {}, false, "Button6");
        row("F3 on the search panel", true, Qt::Key_F3, {"Panel8"}, false, "Button11");
        row("return F3", false, Qt::Key_F3, {}, false, "Button6");
        row("F9 cancels", true, Qt::Key_F9, {}, false, "Button2");
        row("F9 over the chart", true, Qt::Key_F9, {"Panel15", "Panel8"}, false, "Button20");
        row("F9 back from an edit", true, Qt::Key_F9, {"Button14"}, false, "Button14");
        row("F1 with nothing to register", true, Qt::Key_F1, {}, false, "");
        row("F1 registers", true, Qt::Key_F1, {"Button3"}, false, "Button3");
        row("F1 delete first", false, Qt::Key_F1, {"Button3", "Button7"}, false, "Button7");
        row("purchase F2 prints", true, Qt::Key_F2, {}, false, "Button24");
        row("return F2 prints", false, Qt::Key_F2, {}, false, "Button1");
        row("return F2 on the search panel", false, Qt::Key_F2, {"Panel8"}, false, "Button18");
        row("purchase F4", true, Qt::Key_F4, {}, false, "Button23");
        row("return F4", false, Qt::Key_F4, {}, false, "Button24");
        row("F5 searches", true, Qt::Key_F5, {}, false, "Button9");
        row("F5 not while only the search panel shows", true, Qt::Key_F5, {"Panel8"}, false, "");
        row("F10 year chart", true, Qt::Key_F10, {"Panel8"}, false, "Button19");
        row("return F10 nothing", false, Qt::Key_F10, {"Panel8"}, false, "");
        row("purchase F11 footer", true, Qt::Key_F11, {}, false, "Button40");
        row("return F11 nothing", false, Qt::Key_F11, {}, false, "");
        row("F12 with the strip disabled", true, Qt::Key_F12, {}, false, "");
        row("F12 barcode", true, Qt::Key_F12, {}, true, "Button5");
        row("F12 no barcode", true, Qt::Key_F12, {"Panel13"}, true, "Button17");
        row("return F12 with reference rows", false, Qt::Key_F12, {"Panel14"}, true, "");
        row("return F12", false, Qt::Key_F12, {}, true, "Button5");
        row("return Ctrl+Z nothing", false, Qt::Key_Z, {}, true, "", true);
    }
    void functionKeys()
    {
        QFETCH(bool, purchase);
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(QStringList, shown);
        QFETCH(bool, stripEnabled);
        QFETCH(QString, pressed);
        DbFixture fixture;
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        activate(w.get());
        w->openFromMain();
        // The return searches its items without a reference invoice here.
        if (auto *without = w->findChild<QPushButton *>(QStringLiteral("Button28")))
            emit without->clicked();
        for (const QString &name : shown)
            document_window_test::control<QWidget>(w.get(), name)->show();
        document_window_test::control<QWidget>(w.get(), QStringLiteral("Panel1"))->setEnabled(stripEnabled);
        QStringList clicked;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->objectName().startsWith(QLatin1String("Button")))
                connect(b, &QPushButton::clicked, this, [&clicked, b] { clicked << b->objectName(); });
        document_window_test::key(w.get(), key, control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
    }

    // Ctrl+Z opens the catalogue on the items whose code begins with the current one; its
    // F9 refreshes the purchase window's list and shows it again.
    void addProductThroughCatalogue()
    {
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        TForm5 w;
        activate(&w);
        w.openFromMain();
        TForm2 *catalogue = Form2();
        catalogue->openFromMain();
        catalogue->hide();
        activate(&w);

        // Without a current item the catalogue's list stays as it was.
        box(&w, "Edit10")->setFocus();
        key(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(catalogue->isVisible());
        QCOMPARE(catalogue->itemModel()->rowCount(), 0);
        QCOMPARE(catalogue->findChild<QLineEdit *>(QStringLiteral("Edit41"))->text(), QStringLiteral("2"));
        catalogue->hide();

        activate(&w);
        type(&w, QStringLiteral("F-1"));
        key(&w, Qt::Key_Return);
        QTest::mouseClick(box(&w, "Edit1"), Qt::LeftButton);
        type(&w, QString::number(items.syrup));
        QCOMPARE(gridNames(&w), QStringList{QStringLiteral("COUGH")});
        key(&w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(catalogue->isVisible());
        QCOMPARE(catalogue->findChild<QLineEdit *>(QStringLiteral("Edit41"))->text(), QStringLiteral("2"));
        QVERIFY(catalogue->itemModel()->rowCount() >= 1);
        QCOMPARE(catalogue->itemModel()->record(0).value(QStringLiteral("COD1")).toLongLong(), items.syrup);

        // The item renamed meanwhile; the catalogue's F9 hands back.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"NAME1\" = 'COUGH NEW' WHERE \"COD1\" = ?"), {items.syrup});
        w.hide();
        activate(catalogue);
        QTest::keyClick(catalogue, Qt::Key_F9);
        QVERIFY(!catalogue->isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(gridNames(&w), QStringList{QStringLiteral("COUGH NEW")});
        QCOMPARE(catalogue->findChild<QLineEdit *>(QStringLiteral("Edit41"))->text(), QStringLiteral("0"));
    }

    // Both windows on screen, right to left; pictures when TARVAN_SCREENSHOT names a folder.
    void screenshots()
    {
        DbFixture fixture;
        addSuppliers();
        test::insertLookupItems();
        TForm5 purchase;
        TForm19 ret;
        for (DocumentWindow *w : {static_cast<DocumentWindow *>(&purchase), static_cast<DocumentWindow *>(&ret)}) {
            w->resize(1366, 738);
            activate(w);
            w->openFromMain();
            QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
            QVERIFY(w->minimumSizeHint().width() <= 1366 && w->minimumSizeHint().height() <= 738);
            // On a screen of a person's size nothing overlaps or leaves the screen.
            if (test::usableScreenArea().width() >= 1366) {
                QTest::qWait(200);
                const QStringList offences = test::geometryOffences(w);
                QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
            }
            const QString folder = qEnvironmentVariable("TARVAN_SCREENSHOT");
            if (!folder.isEmpty())
                QVERIFY(w->grab().save(QDir(folder).filePath(w->objectName() + QStringLiteral(".png"))));
        }
    }
};

// F3 and F4 of the main window open the two windows in their opening state, with the
// working rows of operator "a b" deleted and those of "a bc" kept.
class DocumentOpenerTest : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowKeys()
    {
        DbFixture fixture;
        for (const char *table : {"FA", "BA"})
            for (const char *op : {"a b", "a bc"})
                db::exec(QStringLiteral("INSERT INTO \"%1\" (\"OPRATO\", \"RADEF\") VALUES (?, 1)").arg(QLatin1String(table)),
                         {QString::fromLatin1(op)});
        windows::installOpeners();
        signInAs("a", "b");
        Form1()->applyJobCodeRights({QStringLiteral("StaticText2"), QStringLiteral("StaticText3")});
        Form1()->show();
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));

        QTest::keyClick(Form1(), Qt::Key_F3);
        QVERIFY(Form5()->isVisible());
        QCOMPARE(Form5()->focusWidget(), Form5()->findChild<QWidget *>(QStringLiteral("Edit10")));
        QCOMPARE(Form5()->findChild<QLineEdit *>(QStringLiteral("Edit21"))->text(), QStringLiteral("دارد"));
        QVERIFY(!Form5()->findChild<QWidget *>(QStringLiteral("Panel1"))->isEnabled());
        QVERIFY(Form5()->findChild<QWidget *>(QStringLiteral("Button3"))->isHidden());
        QCOMPARE(purchasing::workingRowCount(purchasing::Family::Purchase, QStringLiteral("a b")), 0);
        QCOMPARE(purchasing::workingRowCount(purchasing::Family::Purchase, QStringLiteral("a bc")), 1);
        QCOMPARE(purchasing::workingRowCount(purchasing::Family::Return, QStringLiteral("a b")), 1);

        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
        QTest::keyClick(Form1(), Qt::Key_F4);
        QVERIFY(Form19()->isVisible());
        QCOMPARE(Form19()->focusWidget(), Form19()->findChild<QWidget *>(QStringLiteral("Edit10")));
        QVERIFY(!Form19()->findChild<QWidget *>(QStringLiteral("Button9"))->isHidden());
        QCOMPARE(purchasing::workingRowCount(purchasing::Family::Return, QStringLiteral("a b")), 0);
        QCOMPARE(purchasing::workingRowCount(purchasing::Family::Return, QStringLiteral("a bc")), 1);
        Form5()->hide();
        Form19()->hide();
        Form1()->hide();
    }
};

TARVAN_TEST(DocumentWindowTest)
TARVAN_TEST(DocumentOpenerTest)

} // namespace document_window_test
} // namespace

#include "document_window_test.moc"
