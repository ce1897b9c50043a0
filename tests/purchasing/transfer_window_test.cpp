// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/tables.h"
#include "geometry_check.h"
#include "platform/keyboard_layout.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_rows.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_saved_part.h"
#include "purchasing/windows/transfer_window.h"
#include "reporting/windows/main_report_window.h"
#include "purchasing_fixture.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_window_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString LongerOp = QStringLiteral(u"احمدي علیرضا");

template <typename W = QWidget>
W *control(QWidget *window, const QString &name)
{
    W *w = window->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

QLineEdit *box(QWidget *w, const char *name)
{
    return control<QLineEdit>(w, QString::fromLatin1(name));
}

QWidget *named(QWidget *w, const char *name)
{
    return control(w, QString::fromLatin1(name));
}

QComboBox *combo(QWidget *w, const char *name)
{
    return control<QComboBox>(w, QString::fromLatin1(name));
}

// Keys go to whatever has the focus, as from the keyboard.
void key(QWidget *window, int k)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == window ? target : window, Qt::Key(k));
}

// Each character to whatever has the focus; a Persian letter as the key event a Persian
// layout sends (QTest only spells Latin keys).
void type(QWidget *window, const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != window)
            target = window;
        if (c.unicode() < 0x80) {
            QTest::keyClicks(target, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// A box disabled by itself, not by a disabled panel around it.
bool switchedOn(QWidget *w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

void signIn()
{
    Session::instance().signIn(QStringLiteral("1"), QStringLiteral(u"احمدي"), QStringLiteral(u"علي"),
                               QStringLiteral("ali"), QStringLiteral("2"));
    Session::instance().refreshDate();
}

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

qint64 stockItem(const char *name, const char *sto1, const char *supdru = "0")
{
    return test::lookupItem({{QStringLiteral("NAME1"), QString::fromLatin1(name)},
                             {QStringLiteral("STO1"), QString::fromLatin1(sto1)},
                             {QStringLiteral("SUPDRU"), QString::fromLatin1(supdru)},
                             {QStringLiteral("SUPSTO"), QString::fromLatin1(sto1)}});
}

// The location box picked with the arrow keys, as the user does (typed text is refused).
void choose(TForm15 *w, const char *boxName, const QString &location)
{
    QComboBox *c = combo(w, boxName);
    c->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4 && c->currentText() != location; ++i)
        QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentText(), location);
}

// Finds an item through the name box's type-ahead and takes it to the quantity box.
void findItem(TForm15 *w, const char *name)
{
    QCOMPARE(QApplication::focusWidget(), w->lookupPart()->firstSearchBox());
    type(w, QString::fromLatin1(name));
    QTRY_COMPARE(box(w, "DBEdit2")->text(), QString::fromLatin1(name));
    key(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), named(w, "MaskEdit2"));
}

// The first row: item, quantity, source, Enter.
void firstRow(TForm15 *w, const char *name, const char *quantity, const QString &source = QStringLiteral(u"انبار1"))
{
    findItem(w, name);
    type(w, QString::fromLatin1(quantity));
    key(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), named(w, "ComboBox1"));
    choose(w, "ComboBox1", source);
    key(w, Qt::Key_Return);
}

// A further row through the quantity box's Enter and the row button.
void nextRow(TForm15 *w, const char *name, const char *quantity)
{
    findItem(w, name);
    type(w, QString::fromLatin1(quantity));
    key(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), named(w, "Button21"));
    key(w, Qt::Key_Return);
}

QStringList rowNames()
{
    QStringList out;
    QSqlQuery q = transferRowsQuery(Op);
    while (q.next())
        out << QStringLiteral("%1:%2").arg(q.value(QStringLiteral("RADEF")).toInt()).arg(q.value(QStringLiteral("NAME1")).toString());
    return out;
}

// A window opened as F5 leaves it, the entry opened by Enter in the manual number.
struct OpenWindow {
    DbFixture fixture;
    TForm15 w;
    OpenWindow()
    {
        signIn();
        w.resize(1366, 738);
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("transfer window not active");
        w.openFromMain();
    }
    void openEntry()
    {
        QCOMPARE(QApplication::focusWidget(), named(&w, "Edit10"));
        key(&w, Qt::Key_Return);
    }
};

class TransferWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Messages::setHandler([](const Messages::Request &) { return true; }); }

    // Two rows entered by keys, the second first refused far above the stock and then
    // corrected in its quantity box, then F1.
    void enterAndRegister()
    {
        OpenWindow o;
        const qint64 a = stockItem("AMOXI", "20", "3");
        const qint64 b = stockItem("BETA", "1");
        TForm15 *w = &o.w;
        QVERIFY(!named(w, "Panel1")->isEnabled());
        QVERIFY(named(w, "Button3")->isHidden());
        o.openEntry();
        QCOMPARE(box(w, "Edit10")->text(), QStringLiteral("-"));
        QVERIFY(named(w, "Panel1")->isEnabled());
        firstRow(w, "AMOXI", "5");
        QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
        QCOMPARE(combo(w, "ComboBox2")->currentText(), QStringLiteral(u"داروخانه"));
        QVERIFY(!combo(w, "ComboBox1")->isEnabled() && !combo(w, "ComboBox2")->isEnabled());
        QVERIFY(!named(w, "Button3")->isHidden() && named(w, "Button3")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit2"));
        QCOMPARE(box(w, "Edit2")->text(), QString());

        {
            test::ScriptedMessages refused;
            nextRow(w, "BETA", "100");
            QCOMPARE(refused.told,
                     QStringList{QStringLiteral(u"تعداد درخواست از موجودي انبار بيشتر است اصلاح نماييد (موجودي انبار1: 1)")});
            QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
            QTRY_COMPARE(QApplication::focusWidget(), named(w, "MaskEdit2"));
        }
        box(w, "MaskEdit2")->selectAll();
        type(w, QStringLiteral("1"));
        key(w, Qt::Key_Return);
        key(w, Qt::Key_Return);
        QCOMPARE(rowNames(), (QStringList{QStringLiteral("1:AMOXI"), QStringLiteral("2:BETA")}));
        QCOMPARE(w->rowsModel()->rowCount(), 2);

        control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->setFocus();
        type(w, QStringLiteral("x"));
        test::ScriptedMessages messages;
        key(w, Qt::Key_F1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M2\"")).toInt(), 1);
        // The saved sheet's number is told before the window takes the next one.
        QCOMPARE(messages.told, QStringList{QStringLiteral(u"برگه انتقال کالا به شماره %1 ثبت شد.")
                                                .arg(db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"M2\"")).toString())});
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOZIHT\" FROM \"M2\"")).toString(), QStringLiteral("x"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEOP\" FROM \"M2\"")).toString(), Op);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARIK1\" FROM \"M2\"")).toString(), box(w, "DBEdit145")->text());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARIKH\" FROM \"M2\"")).toString(), box(w, "Edit12")->text());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M22\"")).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\" WHERE \"COD1\" = ?"), {b}).toDouble(), 0.0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"COD1\" = ?"), {a}).toDouble(), 8.0);
        // Back to the opened state for the next sheet.
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit10"));
        QCOMPARE(box(w, "Edit10")->text(), QString());
        QVERIFY(named(w, "Button3")->isHidden());
        QVERIFY(switchedOn(combo(w, "ComboBox1")));
        QCOMPARE(combo(w, "ComboBox1")->currentText(), QString());
        QVERIFY(!named(w, "Panel1")->isEnabled());
        QVERIFY(named(w, "Panel17")->isHidden());
    }

    // The source's stock check on Enter in the location box, from either source.
    void firstRowStockCheck_data()
    {
        QTest::addColumn<QString>("sto1");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("refusal");
        const QString store = QStringLiteral(u"تعداد درخواست از موجودي انبار بيشتر است اصلاح نماييد (موجودي انبار1: %1)");
        QTest::newRow("11 of 10") << "10" << "11" << QStringLiteral(u"انبار1") << store.arg(10);
        QTest::newRow("10 of 10") << "10" << "10" << QStringLiteral(u"انبار1") << QString();
        QTest::newRow("2.5 of 2.4") << "2.4" << "2.5" << QStringLiteral(u"انبار1") << store.arg(QStringLiteral("2.4"));
        QTest::newRow("2.4 of 2.4") << "2.4" << "2.4" << QStringLiteral(u"انبار1") << QString();
        QTest::newRow("from the pharmacy, above its 3")
            << "100" << "50" << QStringLiteral(u"داروخانه")
            << QStringLiteral(u"تعداد درخواست از موجودي داروخانه بيشتر است اصلاح نماييد (موجودي داروخانه: 3)");
        QTest::newRow("from the pharmacy, 3 of 3") << "0" << "3" << QStringLiteral(u"داروخانه") << QString();
    }
    void firstRowStockCheck()
    {
        QFETCH(QString, sto1);
        QFETCH(QString, quantity);
        QFETCH(QString, source);
        QFETCH(QString, refusal);
        OpenWindow o;
        stockItem("AMOXI", sto1.toLatin1().constData(), "3");
        test::ScriptedMessages messages;
        o.openEntry();
        firstRow(&o.w, "AMOXI", quantity.toLatin1().constData(), source);
        if (!refusal.isEmpty()) {
            QCOMPARE(messages.told, QStringList{refusal});
            QCOMPARE(QApplication::focusWidget(), named(&o.w, "MaskEdit2"));
            QCOMPARE(transferRowCount(Op), 0);
        } else {
            QVERIFY(messages.told.isEmpty());
            QCOMPARE(transferRowCount(Op), 1);
        }
    }

    // The source picked with the mouse from its open list, either name, with the quantity
    // typed first or not yet: the entry line and the rows stay on screen; a row without its
    // quantity is refused with a word and the cursor in the quantity box, the item kept; the
    // row then goes in with Enter.
    void sourcePickedFromTheList_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("quantityFirst");
        for (const bool quantityFirst : {true, false}) {
            QTest::addRow("pharmacy%s", quantityFirst ? "" : ", no quantity yet")
                << QStringLiteral(u"داروخانه") << QStringLiteral(u"انبار1") << quantityFirst;
            QTest::addRow("store%s", quantityFirst ? "" : ", no quantity yet")
                << QStringLiteral(u"انبار1") << QStringLiteral(u"داروخانه") << quantityFirst;
        }
    }
    void sourcePickedFromTheList()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(bool, quantityFirst);
        OpenWindow o;
        stockItem("AMOXI", "20", "30");
        TForm15 *w = &o.w;
        o.openEntry();
        findItem(w, "AMOXI");
        QComboBox *from = combo(w, "ComboBox1");
        if (quantityFirst) {
            type(w, QStringLiteral("5"));
            key(w, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), from);
        }
        // Shown, and not squeezed out of the window by the boxes' new texts.
        const auto onScreen = [w] {
            for (const char *name : {"Panel3", "DBGrid2", "MaskEdit2", "ComboBox1", "ComboBox2"}) {
                QWidget *c = named(w, name);
                const QRect shown(c->mapTo(w, QPoint(0, 0)), c->size());
                if (!c->isVisible() || c->height() < 10 || !w->rect().contains(shown)) {
                    qWarning("%s is not on screen", name);
                    return false;
                }
            }
            return true;
        };
        QVERIFY(onScreen());
        // The list opens from the arrow, at the box's left end in right-to-left.
        QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(from->isRightToLeft() ? 8 : from->width() - 8, from->height() / 2));
        QAbstractItemView *list = from->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex entry = list->model()->index(from->findText(source), 0);
        QVERIFY(entry.isValid());
        QTest::qWait(QApplication::doubleClickInterval() + 50); // an open list ignores a click at once
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(from->currentText(), source);
        QCOMPARE(combo(w, "ComboBox2")->currentText(), destination);
        QVERIFY(onScreen());
        QCOMPARE(QApplication::focusWidget(), from);
        if (!quantityFirst) {
            test::ScriptedMessages messages;
            key(w, Qt::Key_Return);
            QCOMPARE(messages.told, QStringList{purchasing::quantityMissingMessage()});
            QVERIFY(rowNames().isEmpty());
            QVERIFY(onScreen());
            QCOMPARE(QApplication::focusWidget(), named(w, "MaskEdit2"));
            QCOMPARE(box(w, "DBEdit2")->text(), QStringLiteral("AMOXI"));
            type(w, QStringLiteral("5"));
            key(w, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), from);
        }
        key(w, Qt::Key_Return);
        QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
        QVERIFY(onScreen());
        QCOMPARE(w->rowsModel()->rowCount(), 1);
    }

    // The quantity box: an eleventh character empties it, a letter is dropped, a malformed
    // number is refused when the row is added.
    void quantityBox()
    {
        OpenWindow o;
        stockItem("AMOXI", "10");
        test::ScriptedMessages messages;
        o.openEntry();
        findItem(&o.w, "AMOXI");
        type(&o.w, QStringLiteral("1a2"));
        QCOMPARE(box(&o.w, "MaskEdit2")->text(), QStringLiteral("12"));
        type(&o.w, QStringLiteral("34567890"));
        QCOMPARE(box(&o.w, "MaskEdit2")->text(), QStringLiteral("1234567890"));
        type(&o.w, QStringLiteral("1"));
        QCOMPARE(box(&o.w, "MaskEdit2")->text(), QString());
        type(&o.w, QStringLiteral("1.2.3"));
        key(&o.w, Qt::Key_Return);
        choose(&o.w, "ComboBox1", QStringLiteral(u"انبار1"));
        key(&o.w, Qt::Key_Return);
        QCOMPARE(messages.told.size(), 1);
        QCOMPARE(messages.told.first(), badQuantityMessage());
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(QApplication::focusWidget(), named(&o.w, "MaskEdit2"));
    }

    // The paired location boxes.
    void pairing()
    {
        OpenWindow o;
        o.openEntry();
        choose(&o.w, "ComboBox2", QStringLiteral(u"انبار1"));
        QCOMPARE(combo(&o.w, "ComboBox1")->currentText(), QStringLiteral(u"داروخانه"));
        choose(&o.w, "ComboBox1", QStringLiteral(u"انبار1"));
        QCOMPARE(combo(&o.w, "ComboBox2")->currentText(), QStringLiteral(u"داروخانه"));
        QComboBox *source = combo(&o.w, "ComboBox1");
        source->setFocus();
        source->lineEdit()->selectAll();
        type(&o.w, QStringLiteral(u"داروخانه فرعي1"));
        QCOMPARE(source->currentText(), QString());
    }

    // The same item twice: the message, "ادامه", the sheet unchanged.
    void duplicateItem()
    {
        OpenWindow o;
        stockItem("AMOXI", "10");
        o.openEntry();
        firstRow(&o.w, "AMOXI", "1");
        nextRow(&o.w, "AMOXI", "2");
        TForm22 *message = Form22();
        QVERIFY(message->isVisible());
        QCOMPARE(message->windowModality(), Qt::WindowModal);
        QCOMPARE(message->parentWidget(), &o.w);
        QTest::mouseClick(control<QPushButton>(message, QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!message->isVisible());
        QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAMBER\" FROM \"M\"")).toDouble(), 1.0);
        QCOMPARE(box(&o.w, "Edit2")->text(), QString());
        QCOMPARE(box(&o.w, "DBEdit2")->text(), QString());
    }

    // Rows 1, 2, 3 with row 2 deleted and a new row added; then every row deleted.
    void deleteRows()
    {
        OpenWindow o;
        for (const char *name : {"AAA", "BBB", "CCC", "DDD"})
            stockItem(name, "10");
        TForm15 *w = &o.w;
        // F3 before any row, then F1: nothing happens and the mode stays until F9.
        o.openEntry();
        key(w, Qt::Key_F3);
        QVERIFY(w->inRowDeletionMode());
        key(w, Qt::Key_F1);
        QVERIFY(w->inRowDeletionMode());
        key(w, Qt::Key_F9);
        QVERIFY(!w->inRowDeletionMode());
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit2"));

        firstRow(w, "AAA", "1");
        nextRow(w, "BBB", "1");
        nextRow(w, "CCC", "1");
        QTableView *rows = control<QTableView>(w, QStringLiteral("DBGrid2"));
        key(w, Qt::Key_F3);
        QVERIFY(named(w, "Button6")->isHidden());
        QVERIFY(!named(w, "Button7")->isHidden() && !named(w, "Button8")->isHidden());
        QVERIFY(named(w, "Button3")->isHidden());
        QVERIFY(!named(w, "Panel1")->isEnabled());
        const int nameColumn = w->rowsModel()->record().indexOf(QStringLiteral("NAME1"));
        const QRect cell = rows->visualRect(w->rowsModel()->index(1, nameColumn));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
        key(w, Qt::Key_F1);
        QVERIFY(!w->inRowDeletionMode());
        QVERIFY(!named(w, "Button3")->isHidden());
        QVERIFY(!named(w, "Button2")->isHidden());
        QCOMPARE(rowNames(), (QStringList{QStringLiteral("1:AAA"), QStringLiteral("2:CCC")}));
        nextRow(w, "DDD", "1");
        QCOMPARE(rowNames(), (QStringList{QStringLiteral("1:AAA"), QStringLiteral("2:CCC"), QStringLiteral("3:DDD")}));

        for (int i = 0; i < 3; ++i) {
            key(w, Qt::Key_F3);
            key(w, Qt::Key_F1);
        }
        QCOMPARE(transferRowCount(Op), 0);
        QVERIFY(named(w, "Button3")->isHidden());
        QVERIFY(named(w, "Button6")->isHidden());
        for (const char *c : {"ComboBox1", "ComboBox2"}) {
            QVERIFY(switchedOn(combo(w, c)));
            QCOMPARE(combo(w, c)->currentText(), QString());
        }
    }

    // A saved sheet's header takes the place of the live one: reviewing it keeps the window
    // within the screen, its numbers under their own headings.
    void reviewKeepsTheWidth()
    {
        OpenWindow o;
        QTest::mouseClick(named(&o.w, "Button9"), Qt::LeftButton);
        key(&o.w, Qt::Key_F8);
        QTest::qWait(50);
        QVERIFY2(o.w.minimumSizeHint().width() <= 1366, qPrintable(QString::number(o.w.minimumSizeHint().width())));
        QVERIFY(o.w.minimumWidth() <= 1366);
        for (const char *shown : {"DBEdit63", "DBEdit64", "DBEdit66", "DBEdit67", "DBEdit68"})
            QVERIFY2(named(&o.w, shown)->isVisible(), shown);
        for (const char *hidden : {"Edit10", "Edit18", "Edit8", "Edit11", "Edit12"})
            QVERIFY2(!named(&o.w, hidden)->isVisible(), hidden);
        // Back from the review, the live header returns.
        key(&o.w, Qt::Key_F9);
        for (const char *shown : {"Edit10", "Edit18", "Edit8", "Edit11", "Edit12"})
            QVERIFY2(named(&o.w, shown)->isVisible(), shown);
    }

    // The function keys in the window's states, with the button each presses.
    void functionKeys_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        const auto row = [](const char *state, int key, const char *button) {
            QTest::addRow("%s %s", state, qPrintable(QKeySequence(key).toString()))
                << QString::fromLatin1(state) << key << QString::fromLatin1(button);
        };
        row("entry", Qt::Key_F1, "");
        row("entry", Qt::Key_F2, "Button22");
        row("entry", Qt::Key_F3, "Button6");
        row("entry", Qt::Key_F4, "Button19");
        row("entry", Qt::Key_F5, "Button9");
        row("entry", Qt::Key_F9, "Button2");
        row("entry", Qt::Key_F12, "Button24");
        row("entry", Qt::Key_F7, "");
        row("rows", Qt::Key_F1, "Button3");
        row("rows", Qt::Key_F3, "Button6");
        row("rows", Qt::Key_F9, "Button2");
        row("deleting", Qt::Key_F1, "Button7");
        row("deleting", Qt::Key_F5, "");
        row("deleting", Qt::Key_F9, "Button8");
        row("deleting", Qt::Key_F12, "");
        row("barcode", Qt::Key_F12, "Button23");
        row("searching", Qt::Key_F5, "");
        row("searching", Qt::Key_F12, "");
    }
    void functionKeys()
    {
        QFETCH(QString, state);
        QFETCH(int, key);
        QFETCH(QString, button);
        OpenWindow o;
        stockItem("AMOXI", "10");
        o.openEntry();
        if (state == QLatin1String("rows"))
            firstRow(&o.w, "AMOXI", "1");
        if (state == QLatin1String("deleting"))
            transfer_window_test::key(&o.w, Qt::Key_F3);
        if (state == QLatin1String("barcode"))
            transfer_window_test::key(&o.w, Qt::Key_F12);
        if (state == QLatin1String("searching"))
            transfer_window_test::key(&o.w, Qt::Key_F5);
        QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
        for (QPushButton *b : o.w.findChildren<QPushButton *>())
            spies.append({b->objectName(), std::make_shared<QSignalSpy>(b, &QPushButton::clicked)});
        test::ScriptedMessages messages;
        transfer_window_test::key(&o.w, key);
        QStringList pressed;
        for (const auto &[name, spy] : spies)
            if (spy->count() > 0)
                pressed << name;
        QCOMPARE(pressed, button.isEmpty() ? QStringList() : QStringList{button});
        // The search and barcode keys, named on the window, say why they press nothing.
        const bool named = key == Qt::Key_F5 || key == Qt::Key_F12;
        if (named)
            QCOMPARE(messages.told.size(), button.isEmpty() ? 1 : 0);
    }

    // F12 shows the barcode box; a code found there goes to the quantity on Enter.
    void barcodeBox()
    {
        OpenWindow o;
        test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("SCANNED")},
                          {QStringLiteral("BARCOD3"), QStringLiteral("6260000000013")}});
        o.openEntry();
        key(&o.w, Qt::Key_F12);
        QVERIFY(!named(&o.w, "Panel18")->isHidden());
        QCOMPARE(QApplication::focusWidget(), named(&o.w, "Edit35"));
        type(&o.w, QStringLiteral("6260000000013"));
        QCOMPARE(box(&o.w, "DBEdit2")->text(), QStringLiteral("SCANNED"));
        // Five characters search nothing: the item stays.
        box(&o.w, "Edit35")->clear();
        type(&o.w, QStringLiteral("62600"));
        QCOMPARE(box(&o.w, "DBEdit2")->text(), QString());
        key(&o.w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), named(&o.w, "Edit35"));
        key(&o.w, Qt::Key_F12);
        QVERIFY(named(&o.w, "Panel18")->isHidden());
        QCOMPARE(QApplication::focusWidget(), named(&o.w, "Edit2"));
    }

    // Cancel with and without rows: the operator's rows go, another's stay; the window hides.
    void cancel_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("no rows") << false;
        QTest::newRow("rows") << true;
    }
    void cancel()
    {
        QFETCH(bool, withRows);
        OpenWindow o;
        const qint64 a = stockItem("AMOXI", "10");
        TransferRowInput other{LongerOp, QStringLiteral("-"), std::nullopt, QStringLiteral("1"),
                               QStringLiteral(u"انبار1"), QStringLiteral(u"داروخانه")};
        QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {a});
        q.next();
        other.item = TransferItem::fromRecord(q.record());
        QCOMPARE(addTransferRow(other), AddRowOutcome::Added);
        o.openEntry();
        if (withRows)
            firstRow(&o.w, "AMOXI", "1");
        key(&o.w, Qt::Key_F9);
        QVERIFY(!o.w.isVisible());
        QVERIFY(Form1()->isVisible());
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(transferRowCount(LongerOp), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\"")).toDouble(), 10.0);
        Form1()->hide();
    }

    // The Persian-name box asks for the Persian layout and gives the English one back.
    void persianNameLayout()
    {
        OpenWindow o;
        o.openEntry();
        KeyboardLayout::instance().clearHistory();
        QTest::mouseClick(box(&o.w, "Edit6"), Qt::LeftButton);
        QCOMPARE(KeyboardLayout::instance().requestedHistory(), QStringList{KeyboardLayout::Persian});
        QTest::mouseClick(box(&o.w, "Edit3"), Qt::LeftButton);
        QCOMPARE(KeyboardLayout::instance().requestedHistory(),
                 (QStringList{KeyboardLayout::Persian, KeyboardLayout::English}));
    }

    // On a 1366x768 screen the window, opened and with rows, overlaps nothing.
    void fitsTheScreen()
    {
        if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768)) {
            QCOMPARE(test::rerunOnScreen(QStringLiteral("TransferWindowTest"), QStringLiteral("fitsTheScreen"), 1366, 768),
                     0);
            return;
        }
        OpenWindow o;
        stockItem("AMOXI", "10");
        QVERIFY(o.w.minimumSizeHint().width() <= 1366 && o.w.minimumSizeHint().height() <= 738);
        // Maximised on a desktop, the window gets the work area above the task bar.
        o.w.showNormal();
        o.w.setGeometry(test::usableScreenArea());
        o.openEntry();
        firstRow(&o.w, "AMOXI", "1");
        QTest::qWait(100);
        const QStringList offences = test::geometryOffences(&o.w);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
        // The saved-sheet search over the same window.
        key(&o.w, Qt::Key_F5);
        QVERIFY(!named(&o.w, "Panel8")->isHidden());
        QTest::qWait(100);
        const QStringList searching = test::geometryOffences(&o.w);
        QVERIFY2(searching.isEmpty(), qPrintable(searching.join(QLatin1Char('\n'))));
    }
};

// A sheet registered for the signed-in operator, one row of the item.
qint64 savedSheet(qint64 item, const char *manual, const QString &date)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {item});
    q.next();
    TransferRowInput in{Op, QStringLiteral("-"), TransferItem::fromRecord(q.record()), QStringLiteral("2"),
                        QStringLiteral(u"انبار1"), QStringLiteral(u"داروخانه")};
    if (addTransferRow(in) != AddRowOutcome::Added)
        qFatal("row not added");
    return registerTransfer({Op, QString::fromLatin1(manual), date, transferCompactDate(date), QStringLiteral("10:00:00"), {}})
        .number;
}

// The saved-sheet search of the transfer window: list, filter, review, back, delete.
class TransferSavedWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Messages::setHandler([](const Messages::Request &) { return true; }); }

    void searchReviewBack()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        const qint64 a = stockItem("AMOXI", "20");
        const qint64 b = stockItem("BETA", "20");
        const qint64 first = savedSheet(a, "11", QStringLiteral("1402/01/05"));
        const qint64 second = savedSheet(b, "22", QStringLiteral("1402/02/05"));
        db::exec(QStringLiteral("INSERT INTO \"M\" (\"OPRATO\", \"RADEF\") VALUES (?, 1)"), {LongerOp});
        db::exec(QStringLiteral("INSERT INTO \"MM\" (\"OPRATO\", \"RADEF\") VALUES (?, 1)"), {Op});
        o.openEntry();
        firstRow(w, "AMOXI", "1");
        QCOMPARE(transferRowCount(Op), 1);

        key(w, Qt::Key_F5);
        QVERIFY(!named(w, "Panel8")->isHidden());
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(u"***  جستجوي انتقال كالا  ***")));
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(transferRowCount(LongerOp), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"MM\"")).toInt(), 0);
        QCOMPARE(w->savedPart()->headerList()->rowCount(), 2);
        QCOMPARE(box(w, "DBEdit75")->text(), QString::number(second));
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit15"));
        QCOMPARE(box(w, "Edit32")->text(), QString()); // F5 alone counts nothing

        type(w, QStringLiteral("1"));
        QCOMPARE(w->savedPart()->headerList()->rowCount(), 1);
        QCOMPARE(box(w, "Edit32")->text(), QStringLiteral("1"));
        QCOMPARE(box(w, "DBEdit75")->text(), QString::number(first));

        key(w, Qt::Key_F8);
        QVERIFY(named(w, "Panel8")->isHidden());
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(u"***  بازبيني برگ انتقال كالا  ***")));
        QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
        QCOMPARE(box(w, "DBEdit64")->text(), QStringLiteral("11"));
        QVERIFY(!named(w, "Button14")->isHidden());
        QCOMPARE(QApplication::focusWidget(), named(w, "Button14"));

        key(w, Qt::Key_F9);
        QVERIFY(!named(w, "Panel8")->isHidden());
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(w->savedPart()->headerList()->rowCount(), 1); // the list keeps its last result

        key(w, Qt::Key_F9);
        QVERIFY(named(w, "Panel8")->isHidden());
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit10"));
        QVERIFY(!named(w, "Button9")->isHidden());
    }

    // F7 on a sheet of today: edit mode with the sheet's rows and header; a row added, F1
    // saves and returns to the list. A sheet of another day is not loaded.
    void editFromList()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        const qint64 a = stockItem("AMOXI", "20");
        stockItem("BETA", "20");
        savedSheet(a, "11", QStringLiteral("1300/01/01"));
        const qint64 sheet = savedSheet(a, "22", Session::instance().persianDate());
        key(w, Qt::Key_F5);
        QCOMPARE(box(w, "DBEdit75")->text(), QString::number(sheet));
        QTest::mouseClick(named(w, "Button15"), Qt::LeftButton);
        QVERIFY(named(w, "Panel8")->isHidden());
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(u"***   ويرايش برگ انتقال کالا  ***")));
        QVERIFY(!named(w, "Button12")->isHidden());
        QVERIFY(named(w, "Button3")->isHidden());
        QCOMPARE(box(w, "Edit26")->text(), QStringLiteral("22"));
        QCOMPARE(box(w, "Edit16")->text(), Session::instance().persianDate());
        QCOMPARE(rowNames(), QStringList{QStringLiteral("1:AMOXI")});
        QVERIFY(!switchedOn(combo(w, "ComboBox1")));
        QCOMPARE(combo(w, "ComboBox1")->currentText(), QStringLiteral(u"انبار1"));
        nextRow(w, "BETA", "3");
        QCOMPARE(rowNames(), (QStringList{QStringLiteral("1:AMOXI"), QStringLiteral("2:BETA")}));
        key(w, Qt::Key_F1);
        QVERIFY(!named(w, "Panel8")->isHidden());
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"VRAISH\" FROM \"M2\" WHERE \"NUMFA\" = ?"), {sheet}).toString(),
                 QStringLiteral(u"ويرايش"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M22\" WHERE \"NUMFA\" = ?"), {sheet}).toInt(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\" WHERE \"NAME1\" = 'BETA'")).toDouble(), 17.0);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit15"));

        // The sheet of another day stays in the list.
        const int first = 0;
        QTableView *list = control<QTableView>(w, QStringLiteral("DBGrid3"));
        list->setCurrentIndex(w->savedPart()->headerList()->index(first, 0));
        QCOMPARE(box(w, "DBEdit75")->text(), QStringLiteral("1"));
        key(w, Qt::Key_F7);
        QVERIFY(!named(w, "Panel8")->isHidden());
        QCOMPARE(transferRowCount(Op), 0);
    }

    // F2 prints the sheet being entered with the expected number; F4 shows the language
    // panel, whose Persian choice picks the Persian template.
    void printEnteredSheet()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        stockItem("AMOXI", "20");
        db::exec(QStringLiteral("UPDATE \"MMMMM\" SET \"RPIMAR\" = 9"));
        o.openEntry();
        firstRow(w, "AMOXI", "1");
        key(w, Qt::Key_F4);
        QVERIFY(!named(w, "Panel38")->isHidden());
        QTest::mouseClick(named(w, "RadioButton6"), Qt::LeftButton);
        QTest::mouseClick(named(w, "Button41"), Qt::LeftButton);
        QVERIFY(named(w, "Panel38")->isHidden());
        key(w, Qt::Key_F2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SHOMAR\" FROM \"MPRIN1\" WHERE \"OPRATO\" = ?"), {Op}).toString(),
                 QStringLiteral("10"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMFAM\" FROM \"MPRIN1\"")).toString(), QStringLiteral("-"));
        QVERIFY(Form70()->isVisible());
        Form70()->hide();
    }

    // Enter goes round the filter boxes; Esc leaves them for the panel's buttons.
    void filterKeys()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        stockItem("AMOXI", "20");
        savedSheet(1, "11", QStringLiteral("1402/01/05"));
        key(w, Qt::Key_F5);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit15"));
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            key(w, Qt::Key_Return);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Edit13", "MaskEdit9", "MaskEdit8", "MaskEdit37", "MaskEdit38", "ComboBox10",
                                        "Edit15"}));
        key(w, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), named(w, "Button10"));
        key(w, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), named(w, "Button13"));
    }

    // The search button clicked hands the focus to the computer number; the search panel's
    // boxes rest in grey-blue, and a sheet's shown date, time and operator in darker blue.
    void searchButtonAndBoxColours()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        const qint64 a = stockItem("AMOXI", "20");
        savedSheet(a, "22", Session::instance().persianDate());
        const QColor resting(231, 238, 245), lit(244, 239, 138), sheetBox(173, 197, 220);
        const auto colour = [w](const char *name) { return named(w, name)->palette().color(QPalette::Base); };
        QTest::mouseClick(named(w, "Button9"), Qt::LeftButton);
        QVERIFY(!named(w, "Panel8")->isHidden());
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit23"));
        QCOMPARE(colour("Edit23"), lit);
        for (const char *name : {"Edit15", "Edit13", "MaskEdit9", "MaskEdit8", "MaskEdit37", "MaskEdit38", "ComboBox10"})
            QCOMPARE(colour(name), resting);
        for (const char *name : {"Edit15", "Edit13", "MaskEdit9", "MaskEdit8", "MaskEdit37", "MaskEdit38", "ComboBox10"}) {
            const QString left = QApplication::focusWidget()->objectName();
            key(w, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), named(w, name));
            QCOMPARE(colour(name), lit);
            QCOMPARE(colour(qPrintable(left)), resting);
        }

        // The sheet of today loaded for edit.
        key(w, Qt::Key_F7);
        QVERIFY(named(w, "Panel8")->isHidden());
        for (const char *name : {"Edit16", "Edit22", "Edit25"})
            QCOMPARE(colour(name), sheetBox);
        QTest::mouseClick(named(w, "Edit16"), Qt::LeftButton);
        QCOMPARE(colour("Edit16"), lit);
        QTest::mouseClick(named(w, "Edit22"), Qt::LeftButton);
        QCOMPARE(colour("Edit22"), lit);
        QCOMPARE(colour("Edit16"), sheetBox);

        // F5 from another box starts at the manual number.
        key(w, Qt::Key_F9);
        key(w, Qt::Key_F9);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit10"));
        key(w, Qt::Key_F5);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit15"));
    }

    // F6 shows who saved the last edit of the current sheet; a click on the panel or leaving
    // it hides it.
    void lastEditorPanel()
    {
        OpenWindow o;
        TForm15 *w = &o.w;
        const qint64 a = stockItem("AMOXI", "20");
        const qint64 sheet = savedSheet(a, "22", QStringLiteral("1402/01/05"));
        db::exec(QStringLiteral("UPDATE \"M2\" SET \"NUMEOV\" = 'Sara', \"TARIKV\" = '1402/01/06', \"SAATV\" = '10:20:30' "
                                "WHERE \"NUMFA\" = ?"),
                 {sheet});
        key(w, Qt::Key_F5);
        QWidget *panel = named(w, "Panel40");
        QVERIFY(panel->isHidden());
        key(w, Qt::Key_F6);
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), panel);
        QCOMPARE(box(w, "DBEdit232")->text(), QStringLiteral("Sara"));
        QCOMPARE(box(w, "DBEdit231")->text(), QStringLiteral("1402/01/06"));
        QCOMPARE(box(w, "DBEdit230")->text(), QStringLiteral("10:20:30"));
        QTest::mouseClick(box(w, "DBEdit231"), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        key(w, Qt::Key_F6);
        QVERIFY(panel->isVisible());
        QTest::mouseClick(named(w, "Edit23"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), named(w, "Edit23"));
        QVERIFY(panel->isHidden());
    }

    // Who reaches the question, and what each answer does.
    void deleteRule_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("asked");
        QTest::newRow("ticked, clerk, yesterday") << true << "2" << false << false;
        QTest::newRow("ticked, clerk, today") << true << "2" << true << true;
        QTest::newRow("ticked, manager, yesterday") << true << "1" << false << true;
        QTest::newRow("not ticked, clerk, yesterday") << false << "2" << false << true;
    }
    void deleteRule()
    {
        QFETCH(bool, option);
        QFETCH(QString, jobCode);
        QFETCH(bool, today);
        QFETCH(bool, asked);
        OpenWindow o;
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral(u"احمدي"), QStringLiteral(u"علي"),
                                   QStringLiteral("ali"), jobCode);
        // Stored, never loaded by the management window in this run.
        Options::instance().set(QStringLiteral("APRIN1"), QStringLiteral("NK"), option);
        Options::instance().set(QStringLiteral("APRIN1"), QStringLiteral("NK"), false);
        db::exec(QStringLiteral("UPDATE \"APRIN1\" SET \"NK\" = ?"), {option ? QStringLiteral("true") : QStringLiteral("false")});
        const qint64 a = stockItem("AMOXI", "20");
        savedSheet(a, "11", today ? Session::instance().persianDate() : QStringLiteral("1300/01/01"));
        key(&o.w, Qt::Key_F5);
        key(&o.w, Qt::Key_F3);
        TForm24 *question = Form24();
        QCOMPARE(question->isVisible(), asked);
        if (!asked)
            return;
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QTRY_COMPARE(QApplication::focusWidget(), control(question, QStringLiteral("BitBtn1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!question->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M2\"")).toInt(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), named(&o.w, "Edit15"));
        key(&o.w, Qt::Key_F3);
        QVERIFY(question->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control(question, QStringLiteral("BitBtn1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!question->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M2\"")).toInt(), 1);
        QVERIFY(named(&o.w, "Button11")->isEnabled());
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &o.w);
        key(&o.w, Qt::Key_F3);
        QTest::mouseClick(control<QPushButton>(question, QStringLiteral("BitBtn2")), Qt::LeftButton);
        QVERIFY(!question->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M2\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ZM2\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\"")).toDouble(), 20.0);
        QCOMPARE(o.w.savedPart()->headerList()->rowCount(), 0);
    }
};

// F5 of the main window opens the window for a new sheet with the operator's rows given up.
class TransferOpenerTest : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowF5()
    {
        DbFixture fixture;
        for (const QString &op : {Op, LongerOp})
            db::exec(QStringLiteral("INSERT INTO \"M\" (\"OPRATO\", \"RADEF\") VALUES (?, 1)"), {op});
        windows::installOpeners();
        signIn();
        Form1()->applyJobCodeRights({QStringLiteral("StaticText5")});
        activate(Form1());
        QTest::keyClick(Form1(), Qt::Key_F5);
        TForm15 *w = Form15();
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusWidget(), named(w, "Edit10"));
        QCOMPARE(box(w, "Edit21")->text(), QStringLiteral(u"دارد"));
        QCOMPARE(box(w, "Edit8")->text(), Op);
        for (const char *off : {"Panel1", "Panel3", "Panel4"})
            QVERIFY2(!named(w, off)->isEnabled(), off);
        for (const char *hidden : {"Panel18", "Button3", "Button6", "Button12", "Button14", "Button21", "Panel17",
                                   "Edit16", "Edit22", "Edit25"})
            QVERIFY2(named(w, hidden)->isHidden(), hidden);
        for (const char *shown : {"Button19", "Button22"})
            QVERIFY2(!named(w, shown)->isHidden(), shown);
        QVERIFY(switchedOn(combo(w, "ComboBox1")) && combo(w, "ComboBox1")->currentText().isEmpty());
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(transferRowCount(LongerOp), 1);
        QCOMPARE(box(w, "DBEdit145")->text().size(), 8);
        w->hide();
        Form1()->hide();
    }
};

TARVAN_TEST(TransferWindowTest)
TARVAN_TEST(TransferOpenerTest)
TARVAN_TEST(TransferSavedWindowTest)

} // namespace transfer_window_test
} // namespace

#include "transfer_window_test.moc"
