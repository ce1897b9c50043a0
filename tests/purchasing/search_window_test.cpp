// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "geometry_check.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_tables.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace search_window_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;
using tarvan::purchasing::Family;

void header(bool purchase, qint64 shomar, const QVariant &jamtot, const QString &date, const QString &time)
{
    QString date8 = date;
    date8.remove(QLatin1Char('/'));
    if (purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\") VALUES (?, ?, ?, ?, ?, ?, 'Reza', 'Alborz', 'R')"),
                 {shomar, shomar, jamtot, date, date8, time});
    else
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", "
                                "\"NUMEOP\", \"NUMEFR\", \"NUMFAM\") VALUES (?, ?, ?, ?, ?, 'Reza', 'Alborz', 'R')"),
                 {shomar, jamtot, date, date8, time});
}

QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

class SearchWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    void searchMode_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    // F5 drops the rows being typed, lists the saved documents with the newest selected,
    // filters them as the boxes change, sums them; F9 goes back to a new document.
    void searchMode()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        test::insertLookupItems();
        header(purchase, 7, 12, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        header(purchase, 8, 120, QStringLiteral("1402/05/31"), QStringLiteral("10:00:00"));
        header(purchase, 9, QVariant(), QStringLiteral("1403/01/01"), QStringLiteral("08:00:00"));
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        typeRow(w.get(), "cou", "1", "900");
        const Family family = purchase ? Family::Purchase : Family::Return;
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 1);

        key(w.get(), Qt::Key_F5);
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit15"));
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->currentIndex().row(), 2); // the newest
        QVERIFY(button(w.get(), "Button13")->isEnabled());

        // The sum of the opening list: the header without a grand total adds nothing; the
        // list is walked to its last row.
        list->setCurrentIndex(list->model()->index(0, list->currentIndex().column()));
        QTest::mouseClick(button(w.get(), "Button27"), Qt::LeftButton);
        QCOMPARE(box(w.get(), "Edit56")->text(), QStringLiteral("132"));
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("3"));
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit56"));

        QTest::mouseClick(box(w.get(), "MaskEdit8"), Qt::LeftButton);
        QVERIFY(box(w.get(), "Edit56")->text().isEmpty()); // left, the sum is emptied
        type(w.get(), QStringLiteral("1402"));
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("2"));
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit24"));
        type(w.get(), QStringLiteral("12"));
        QCOMPARE(list->model()->rowCount(), 2); // 12 and 120
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), purchase ? box(w.get(), "Edit23") : box(w.get(), "MaskEdit37"));
        QTest::mouseClick(box(w.get(), "Edit23"), Qt::LeftButton);
        type(w.get(), QStringLiteral("9"));
        QCOMPARE(list->model()->rowCount(), 0);
        QVERIFY(!button(w.get(), "Button13")->isEnabled());
        QVERIFY(!button(w.get(), "Button11")->isEnabled());
        QTest::mouseClick(button(w.get(), "Button27"), Qt::LeftButton);
        QCOMPARE(box(w.get(), "Edit56")->text(), QStringLiteral("0"));
        QCOMPARE(box(w.get(), "Edit51")->text(), QStringLiteral("0"));

        key(w.get(), Qt::Key_F9);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isHidden());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        QVERIFY(w->isVisible());
        QCOMPARE(list->model()->rowCount(), 0);
    }

    // "S" sorts the rows in hand; the sum is that of the unsorted list and leaves the last
    // listed row selected.
    void sortedSum_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void sortedSum()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        header(purchase, 1, 50, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        header(purchase, 2, 300, QStringLiteral("1402/05/02"), QStringLiteral("09:00:00"));
        header(purchase, 3, 7, QStringLiteral("1402/05/03"), QStringLiteral("09:00:00"));
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        QTest::mouseClick(button(w.get(), purchase ? "Button28" : "Button30"), Qt::LeftButton); // by grand total
        const auto grandAt = [list](int row) {
            for (int c = 0; c < list->model()->columnCount(); ++c)
                if (list->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("جمع بهاء"))
                    return list->model()->index(row, c).data().toLongLong();
            return qint64(-1);
        };
        QCOMPARE(grandAt(0), qint64(7));
        QCOMPARE(grandAt(2), qint64(300));
        QTest::mouseClick(button(w.get(), "Button27"), Qt::LeftButton);
        QCOMPARE(box(w.get(), "Edit56")->text(), QStringLiteral("357"));
        QCOMPARE(list->currentIndex().row(), 2);
        // Review takes the selected row of the sorted list.
        key(w.get(), Qt::Key_F8);
        QCOMPARE(box(w.get(), "Edit18")->text(), QStringLiteral("2"));
    }

    // F8 copies the saved rows into the operator's rows and shows the header; F9 removes
    // them and leaves every saved table and the item master as they were.
    void review_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void review()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        header(purchase, 7, 5400, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        header(purchase, 8, 100, QStringLiteral("1402/05/02"), QStringLiteral("09:00:00"));
        const qint64 numfa = db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM %1 WHERE \"SHOMAR\" = 7")
                                            .arg(purchase ? "\"FA2\"" : "\"BA2\""))
                                 .toLongLong();
        const QString rows = purchase ? QStringLiteral("\"FA2-2\"") : QStringLiteral("\"BA2-2\"");
        const std::pair<int, qint64> saved[] = {{2, items.syrup}, {3, items.generic}, {1, items.amoxB}};
        for (const auto &[radef, code] : saved)
            db::exec(QStringLiteral("INSERT INTO %1 (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", "
                                    "\"BUYUNI\", \"BUYTOT\", \"STO1\", \"1STO1\", \"SUPPLY\") "
                                    "VALUES (?, ?, ?, ?, '2', 900, 1800, '1', '3', '5')")
                         .arg(rows),
                     {numfa, radef, code, QStringLiteral("ROW %1").arg(radef)});
        const auto snapshot = [&] {
            QStringList s;
            for (const QString &sql :
                 {QStringLiteral("SELECT COUNT(*) FROM \"FA2\""), QStringLiteral("SELECT COUNT(*) FROM \"BA2\""),
                  QStringLiteral("SELECT COUNT(*) FROM %1").arg(rows), QStringLiteral("SELECT SUM(\"BUYTOT\") FROM %1").arg(rows),
                  QStringLiteral("SELECT SUM(\"STO1\") + SUM(\"SUPDRU\") + SUM(\"SALE1\") + SUM(\"BUY\") FROM \"D\"")})
                s << db::scalar(sql).toString();
            return s;
        };
        const QStringList before = snapshot();
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->openFromMain();
        key(w.get(), Qt::Key_F5);
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        QCOMPARE(list->currentIndex().row(), 1); // the newest
        key(w.get(), Qt::Key_Up);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, list->currentIndex().column())).center());
        QCOMPARE(list->currentIndex().row(), 0);
        key(w.get(), Qt::Key_F8);

        const Family family = purchase ? Family::Purchase : Family::Return;
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 3);
        auto *rowsGrid = w->findChild<QTableView *>(QStringLiteral("DBGrid2"));
        QCOMPARE(rowsGrid->currentIndex().row(), 2); // the last row current
        QSqlQuery copied = db::exec(QStringLiteral("SELECT \"NAME1\", \"SUPPLY\", \"1STO1\" FROM %1 ORDER BY \"RADEF\"")
                                        .arg(purchase ? "\"FA\"" : "\"BA\""));
        QStringList names;
        while (copied.next()) {
            names << copied.value(0).toString();
            QVERIFY(copied.value(1).isNull()); // the stock totals are not copied
            QCOMPARE(copied.value(2).toString().toDouble(), 3.0);
        }
        QCOMPARE(names, (QStringList{QStringLiteral("ROW 1"), QStringLiteral("ROW 2"), QStringLiteral("ROW 3")}));
        QCOMPARE(box(w.get(), "Edit18")->text(), QStringLiteral("7"));
        QCOMPARE(box(w.get(), "Edit17")->text(), QStringLiteral("5400"));
        QCOMPARE(box(w.get(), "Edit27")->text(), QStringLiteral("Alborz"));
        QVERIFY(box(w.get(), "Edit27")->isVisible());
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button14"));
        if (purchase) {
            // The item card follows the current row.
            QCOMPARE(box(w.get(), "DBEdit2")->text(), QStringLiteral("BRANDX"));
            QTest::mouseClick(rowsGrid->viewport(), Qt::LeftButton, {},
                              rowsGrid->visualRect(rowsGrid->model()->index(0, rowsGrid->currentIndex().column())).center());
            QCOMPARE(box(w.get(), "DBEdit2")->text(), QStringLiteral("AMOXICILLIN 500"));
        }

        key(w.get(), Qt::Key_F9);
        QCOMPARE(purchasing::workingRowCount(family, Session::instance().operatorKey()), 0);
        QCOMPARE(snapshot(), before);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit15"));
        QVERIFY(box(w.get(), "Edit27")->isHidden());
        QCOMPARE(list->model()->rowCount(), 2);
        if (!purchase)
            QCOMPARE(list->currentIndex().row(), 1); // the full list, the newest selected
    }

    // The filter boxes light up while focused; the operator and seller boxes ask for the
    // Persian keyboard. F6 shows who last edited the selected document until the panel is
    // clicked or left.
    void searchPanelBoxesAndLastEditor_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void searchPanelBoxesAndLastEditor()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        header(purchase, 7, 12, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        header(purchase, 8, 120, QStringLiteral("1402/05/31"), QStringLiteral("10:00:00"));
        db::exec(QStringLiteral("UPDATE %1 SET \"VRAISH\" = 'ويرايش', \"NUMEOV\" = 'Sara', \"TARIKV\" = '1402/06/02', "
                                "\"SAATV\" = '11:30:00' WHERE \"SHOMAR\" = 8")
                     .arg(purchase ? QStringLiteral("\"FA2\"") : QStringLiteral("\"BA2\"")));
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        key(w.get(), Qt::Key_F5);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit15"));

        const QColor resting(231, 238, 245), lit(244, 239, 138);
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        const QList<std::pair<const char *, bool>> boxes{
            {"Edit24", false}, {"MaskEdit8", false}, {"MaskEdit9", false}, {"Edit13", true},     {"Edit14", true},
            {"Edit15", false}, {"Edit23", false},    {"MaskEdit37", false}, {"MaskEdit38", false}};
        for (const auto &[name, persian] : boxes)
            QCOMPARE(box(w.get(), name)->palette().color(QPalette::Base), qstrcmp(name, "Edit15") ? resting : lit);
        for (const auto &[name, persian] : boxes) {
            QLineEdit *b = box(w.get(), name);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), b);
            QCOMPARE(b->palette().color(QPalette::Base), lit);
            QCOMPARE(KeyboardLayout::instance().current(), persian ? KeyboardLayout::Persian : KeyboardLayout::English);
            KeyboardLayout::instance().clearHistory();
            key(w.get(), Qt::Key_Return); // Enter moves on and the box is left
            QCOMPARE(b->palette().color(QPalette::Base), resting);
            // Leaving a Persian box asks for English first, whatever the next box asks for.
            QCOMPARE(KeyboardLayout::instance().requestedHistory().value(0) == KeyboardLayout::English, persian);
        }
        // The last Enter went on to the edit-mark list.
        auto *edited = w->findChild<QComboBox *>(QStringLiteral("ComboBox10"));
        QCOMPARE(QApplication::focusWidget(), edited);
        QCOMPARE(edited->palette().color(QPalette::Base), lit);
        key(w.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit15"));
        QCOMPARE(edited->palette().color(QPalette::Base), resting);
        if (purchase) {
            // The remarks filter keeps its own colour.
            QLineEdit *remarks = box(w.get(), "Edit63");
            const QColor own = remarks->palette().color(QPalette::Base);
            QTest::mouseClick(remarks, Qt::LeftButton);
            QCOMPARE(remarks->palette().color(QPalette::Base), own);
        }

        // The newest document's last editor.
        auto *grid = w->findChild<QTableView *>(QStringLiteral("DBGrid3"));
        const auto clickRow = [grid](int row) {
            int column = 0;
            while (grid->isColumnHidden(column))
                ++column;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, column)).center());
            QCOMPARE(grid->currentIndex().row(), row);
        };
        clickRow(1);
        auto *panel = w->findChild<QWidget *>(QStringLiteral("Panel40"));
        QVERIFY(!panel->isVisible());
        key(w.get(), Qt::Key_F6);
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), panel);
        QCOMPARE(box(w.get(), "DBEdit232")->text(), QStringLiteral("Sara"));
        QCOMPARE(box(w.get(), "DBEdit231")->text(), QStringLiteral("1402/06/02"));
        QCOMPARE(box(w.get(), "DBEdit230")->text(), QStringLiteral("11:30:00"));
        // The search panel covers the entry panels and the last-editor panel takes its room
        // from the list: the window still fits a laptop's screen.
        QVERIFY(w->minimumSizeHint().width() <= 1366 && w->minimumSizeHint().height() <= 738);
        if (test::usableScreenArea().width() >= 1366) {
            // Maximised on a desktop, the window gets the work area above the task bar.
            w->showMaximized();
            QTest::qWait(300);
            const QStringList offences = test::geometryOffences(w.get());
            QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
        }
        QTest::mouseClick(box(w.get(), "DBEdit231"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        // Leaving it hides it too; the older, never edited document shows empty boxes.
        clickRow(0);
        QTest::mouseClick(button(w.get(), "Button44"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(box(w.get(), "DBEdit232")->text().isEmpty());
        QTest::mouseClick(box(w.get(), "Edit15"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }

    // The search button clicked leaves the focus in the document number filter; Esc goes from
    // a filter box to the way back and round the panel's buttons; the buttons that lead out
    // of entry mode hand the focus back to the header.
    void searchPanelKeys_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void searchPanelKeys()
    {
        QFETCH(bool, purchase);
        DbFixture fixture;
        header(purchase, 7, 12, QStringLiteral("1402/05/01"), QStringLiteral("09:00:00"));
        std::unique_ptr<DocumentWindow> w(purchase ? static_cast<DocumentWindow *>(new TForm5)
                                                   : static_cast<DocumentWindow *>(new TForm19));
        startDocument(w.get(), purchase);
        QTest::mouseClick(button(w.get(), "Button9"), Qt::LeftButton);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit23"));
        key(w.get(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button10"));
        QStringList ring;
        for (int i = 0; i < (purchase ? 6 : 5); ++i) {
            key(w.get(), Qt::Key_Escape);
            ring << QApplication::focusWidget()->objectName();
        }
        const QStringList expected = purchase
            ? QStringList{"Button13", "Button15", "Button11", "Button4", "Button19", "Button10"}
            : QStringList{"Button13", "Button15", "Button11", "Button18", "Button10"};
        QCOMPARE(ring, expected);
        // A disabled next button keeps the focus where it is.
        button(w.get(), "Button13")->setEnabled(false);
        key(w.get(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button10"));
        button(w.get(), "Button13")->setEnabled(true);
        QTest::mouseClick(box(w.get(), "MaskEdit38"), Qt::LeftButton);
        key(w.get(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button10"));
        key(w.get(), Qt::Key_F9);
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());

        // A button pressed and let go elsewhere takes the focus without being clicked.
        const auto holdFocus = [](QPushButton *b) {
            QTest::mousePress(b, Qt::LeftButton);
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));
            QCOMPARE(QApplication::focusWidget(), b);
        };
        if (purchase) {
            holdFocus(button(w.get(), "Button9"));
            key(w.get(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), box(w.get(), "Edit10"));
        } else {
            holdFocus(button(w.get(), "Button2"));
            QTest::mouseClick(box(w.get(), "Edit10"), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), button(w.get(), "Button9"));
        }
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("Panel8"))->isVisible());
    }
};

TARVAN_TEST(SearchWindowTest)

} // namespace search_window_test
} // namespace

#include "search_window_test.moc"
