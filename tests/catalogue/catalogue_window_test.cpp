// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_texts.h"
#include "catalogue/item_entry.h"
#include "catalogue/value_lists.h"
#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "platform/keyboard_layout.h"
#include "platform/shown_path.h"
#include "test_registry.h"

#include <QApplication>

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace catalogue_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class CatalogueWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void searchAndRegister()
    {
        DbFixture fixture;
        const qint64 aspirin = test::insertItem(QStringLiteral("ASPIRIN"));
        test::insertItem(QStringLiteral("BISACODYL"));
        QStringList asked;
        Messages::setHandler([&](const Messages::Request &r) { asked << r.text; return true; });

        TForm2 window;
        window.openFromMain();
        auto *grid = window.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        auto *name = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QVERIFY(grid && name);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->count(), 31);

        // Typing in the name box lists the matching items.
        QTest::keyClicks(name, QStringLiteral("as"));
        QCOMPARE(window.itemModel()->rowCount(), 1);
        QCOMPARE(window.currentCode(), aspirin);

        // An entry without its commitment condition is not saved, and the person is told
        // which box is missing; the cursor goes there.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("CODEINE"));
        window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
        auto *condition = window.findChild<QComboBox *>(QStringLiteral("ComboBox2"));
        condition->setCurrentIndex(-1);
        condition->setEditText(QString());
        window.Button1Click();
        QCOMPARE(asked, QStringList{catalogue::missingFieldMessage(catalogue::EntryField::Condition)});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = 'CODEINE'")).toInt(), 0);
        asked.clear();

        // A complete entry is registered after the confirmation and shown as the last row.
        QCOMPARE(condition->itemText(0), QStringLiteral("-")); // the ordinary condition first
        condition->setCurrentIndex(2);
        window.Button1Click();
        // Nothing chosen for use: the question also says why the item will not be offered.
        QCOMPARE(asked.value(0), catalogue::texts::confirmSave() + u'\n' + catalogue::usableMissingNote());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = 'CODEINE'")).toInt(), 1);
        const int last = window.itemModel()->rowCount() - 1;
        QCOMPARE(window.itemModel()->record(last).value(QStringLiteral("NAME1")).toString(), QStringLiteral("CODEINE"));
        QCOMPARE(grid->currentIndex().row(), last);
        QVERIFY(name->text().isEmpty());

        // Registering the same item again is refused with the duplicate message.
        asked.clear();
        QTest::keyClicks(name, QStringLiteral("codeine"));
        window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
        window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        window.Button1Click();
        QCOMPARE(asked.value(1), catalogue::texts::duplicateItem());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\"")).toInt(), 3);

        // The barcode box looks the code up on Enter.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD3\" = '1234' WHERE \"COD1\" = ?"), {aspirin});
        auto *barcode = window.findChild<QLineEdit *>(QStringLiteral("Edit17"));
        QTest::keyClicks(barcode, QStringLiteral("1234"));
        QTest::keyClick(barcode, Qt::Key_Return);
        QCOMPARE(window.itemModel()->rowCount(), 1);
        QCOMPARE(window.currentCode(), aspirin);

        // Editing the price through the card writes the log row with the save.
        window.Button4Click();
        auto *sale1 = window.findChild<QLineEdit *>(QStringLiteral("DBEdit15"));
        QVERIFY(sale1->isVisibleTo(&window));
        sale1->setText(QStringLiteral("12500"));
        window.Button5Click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {aspirin}).toLongLong(), 12500);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt(), 1);
        QVERIFY(!sale1->isVisibleTo(&window));
        Messages::setHandler(nullptr);
    }
};

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(focused());
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

void type(const QString &text)
{
    QVERIFY(focused());
    QTest::keyClicks(focused(), text);
}

// The entry panel and the card as a user types through them: Enter order, colours, the
// keyboard layout of the Persian boxes, the number boxes' key filters and length guards, and
// Esc in the prescribing-cap box opening the list to typing.
class CatalogueEntryKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
    void cleanup() { Messages::setHandler({}); }

    void enterOrderColoursAndLayout()
    {
        DbFixture fixture;
        test::insertItem(QStringLiteral("ASPIRIN"));
        TForm2 window;
        window.openFromMain();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *first = window.findChild<QLineEdit *>(QStringLiteral("Edit6"));
        first->setFocus();
        const QStringList order{"Edit7",     "Edit3",     "ComboBox7", "Edit1",     "Edit4",     "Edit5",
                                "ComboBox1", "ComboBox2", "Edit9",     "ComboBox3", "Edit11",    "Edit12",
                                "Edit13",    "MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5",
                                "MaskEdit6", "ComboBox4"};
        KeyboardLayout::instance().clearHistory();
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            QWidget *before = focused();
            press(Qt::Key_Return);
            visited << focused()->objectName();
            // The box left turns pale, the box entered takes the highlight.
            QVERIFY2(before->styleSheet().contains(QLatin1String("207, 215, 250")), qPrintable(before->objectName()));
            QVERIFY2(focused()->styleSheet().contains(QLatin1String("244, 239, 138")), qPrintable(visited.last()));
        }
        QCOMPARE(visited, order);
        // Entering the Persian name, condition, producer, use and place boxes asks for the
        // Persian layout; leaving them for English (the condition box follows the group box).
        const QStringList history = KeyboardLayout::instance().requestedHistory();
        QCOMPARE(history.count(KeyboardLayout::Persian), 7);
        QCOMPARE(history.last(), KeyboardLayout::English);
        QCOMPARE(KeyboardLayout::instance().current(), KeyboardLayout::English);
        QVERIFY(window.findChild<QLineEdit *>(QStringLiteral("Edit17"))->styleSheet().contains(QLatin1String("227, 255, 223")));

        // Any typed character in the expiry boxes moves on, the day box to the approved price.
        type(QStringLiteral("x"));
        QCOMPARE(focused()->objectName(), QStringLiteral("ComboBox5"));
        type(QStringLiteral("x"));
        type(QStringLiteral("x"));
        QCOMPARE(focused()->objectName(), QStringLiteral("MaskEdit7"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("MaskEdit8"));
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("Edit17"));

        // Esc in a search box goes to the list; from the list Esc goes to the edit button.
        window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setFocus();
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("DBGrid1"));
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("Button4"));
    }

    // F1 on a complete entry saves the item and says which; a purchase price typed into the
    // entry's search box is not stored with a new item, and the message says so.
    void newItemSaveSaysWhat_data()
    {
        QTest::addColumn<QString>("buy");
        QTest::addColumn<bool>("noted");
        QTest::newRow("no purchase price") << QString() << false;
        QTest::newRow("purchase price typed") << QStringLiteral("4500") << true;
    }
    void newItemSaveSaysWhat()
    {
        QFETCH(QString, buy);
        QFETCH(bool, noted);
        DbFixture fixture;
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            if (!r.isQuestion)
                told << r.text;
            return true;
        });
        TForm2 window;
        window.openFromMain();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setFocus();
        type(QStringLiteral("CODEINE"));
        window.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
        window.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        auto *buyBox = window.findChild<QLineEdit *>(QStringLiteral("MaskEdit6"));
        buyBox->setFocus();
        type(buy);
        press(Qt::Key_F1);
        const qint64 code = db::scalar(QStringLiteral("SELECT \"COD1\" FROM \"D\" WHERE \"NAME1\" = 'CODEINE'")).toLongLong();
        QVERIFY(code > 0);
        QCOMPARE(told.size(), 1);
        // The item's Latin name reads as the data it is, apart from the Persian sentence.
        QVERIFY2(told.first().startsWith(QStringLiteral(u"کالاي «") + shownName(QStringLiteral("CODEINE")).chopped(1)),
                 qPrintable(told.first()));
        QVERIFY(told.first().contains(QStringLiteral(u"کد کامپيوتر %1 ثبت شد.").arg(code)));
        QCOMPARE(told.first().contains(QStringLiteral(u"قيمت خريد")), noted);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BUY\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toLongLong(), 0);
        QVERIFY(buyBox->text().isEmpty());
    }

    void numberBoxesAndEditableList()
    {
        DbFixture fixture;
        const qint64 code = test::insertItem(QStringLiteral("ASPIRIN"));
        TForm2 window;
        window.openFromMain();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        struct Case {
            const char *box;
            QString typed;
            QString kept;
        };
        // Letters are dropped; "-" only where a minimum stock may take it; the tenth
        // character of a minimum stock (the eighth of the cap) empties the box.
        const Case cases[] = {
            {"MaskEdit1", QStringLiteral("12a-3"), QStringLiteral("12-3")},
            {"MaskEdit1", QStringLiteral("1234567890"), QString()},
            {"MaskEdit2", QStringLiteral("123456789"), QStringLiteral("123456789")},
            {"MaskEdit8", QStringLiteral("1-2x"), QStringLiteral("12")},
            {"MaskEdit8", QStringLiteral("12345678"), QString()},
            {"MaskEdit5", QStringLiteral("9a-"), QStringLiteral("9")},
        };
        for (const Case &c : cases) {
            auto *box = window.findChild<QLineEdit *>(QLatin1String(c.box));
            box->setFocus();
            box->clear();
            type(c.typed);
            QCOMPARE(box->text(), c.kept);
        }

        // Esc in the cap box opens the list's cells to typing; an edited name is saved.
        QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Edit1")), QStringLiteral("asp"));
        QVERIFY(!window.gridEditable());
        window.findChild<QLineEdit *>(QStringLiteral("MaskEdit8"))->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(window.gridEditable());
        auto *grid = window.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        const int name = window.itemModel()->record().indexOf(QStringLiteral("NAME1"));
        grid->setFocus();
        grid->setCurrentIndex(window.itemModel()->index(0, name));
        // Typing into the current cell opens its editor with the typed text.
        press(Qt::Key_X);
        QVERIFY(focused() != grid);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("ASPIRIN B"));
        press(Qt::Key_Return);
        QTRY_COMPARE(db::scalar(QStringLiteral("SELECT \"NAME1\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toString(),
                     QStringLiteral("ASPIRIN B"));
    }
};

TARVAN_TEST(CatalogueWindowTest)
TARVAN_TEST(CatalogueEntryKeysTest)

} // namespace catalogue_window_test
} // namespace

#include "catalogue_window_test.moc"
