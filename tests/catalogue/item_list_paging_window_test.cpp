// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db/statement_cache.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_list_paging_window_test {

using namespace tarvan;
using tarvan::test::DbFixture;

constexpr int ItemCount = 60000;

// A full-size item master in one statement; every name starts with "I".
void insertItems()
{
    db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"NAME2\", \"GROHKA\") "
                            "WITH RECURSIVE \"N\"(\"I\") AS (SELECT 1 UNION ALL SELECT \"I\" + 1 FROM \"N\" WHERE \"I\" < %1) "
                            "SELECT \"I\", 'Item ' || \"I\", 'gen', 'a' FROM \"N\"")
                 .arg(ItemCount));
}

class ItemListPagingWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // One typed letter that every item matches lists a page of them from one statement;
    // scrolling to the end of the list reads the next page.
    void typedLetterReadsOnePage_data() { test::addEngineRows(); }
    void typedLetterReadsOnePage()
    {
        DbFixture fixture(test::engineFromData());
        insertItems();
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });

        TForm2 window;
        window.resize(1366, 768);
        window.openFromMain();
        auto *grid = window.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        auto *name = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QVERIFY(grid && name);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const quint64 before = db::statementsRun();
        QTest::keyClick(name, Qt::Key_I);
        const int page = window.itemModel()->pageSize();
        QCOMPARE(window.itemModel()->rowCount(), page);
        QCOMPARE(db::statementsRun() - before, quint64(1));
        QVERIFY(window.currentCode() > 0);
        QVERIFY(window.itemModel()->canFetchMore());

        // Ctrl+End goes to the last row listed; the list scrolls to its end and reads on,
        // a page per statement, far from the whole item master.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QTRY_VERIFY(window.itemModel()->rowCount() > page);
        QCOMPARE(grid->currentIndex().row(), page - 1);
        const int listed = window.itemModel()->rowCount();
        QCOMPARE(listed % page, 0);
        QVERIFY(listed <= 5 * page);
        QCOMPARE(db::statementsRun() - before, quint64(listed / page));

        // The count box counts every match, not the rows read so far.
        QCOMPARE(window.itemModel()->rowsFound(), qsizetype(ItemCount));
        QVERIFY(told.isEmpty());
    }
};

TARVAN_TEST(ItemListPagingWindowTest)

} // namespace item_list_paging_window_test
} // namespace

#include "item_list_paging_window_test.moc"
