// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace goods_search_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;

void row(qint64 numfa, qint64 code, const QString &name, const QString &date, const QString &quantity)
{
    db::exec(QStringLiteral("INSERT INTO \"FA2-2\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"TARIKH\", "
                            "\"NUMEFR\") VALUES (?, 1, ?, ?, ?, ?, ?)"),
             {numfa, code, name, quantity, date, numfa == 9 ? QVariant() : QVariant(QStringLiteral("Alborz"))});
}

class GoodsSearchTest : public QObject
{
    Q_OBJECT
private slots:
    // The saved purchase rows of an item in a date range, through the keys of the panel.
    void goodsSearch()
    {
        DbFixture fixture;
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Messages::setHandler([](const Messages::Request &) { return true; });
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"TOZIHT\") VALUES (7, 7, 'boxes wet')"));
        row(7, 101, QStringLiteral("AMOXICILLIN 500"), QStringLiteral("1402/05/01"), QStringLiteral("2"));
        row(8, 101, QStringLiteral("AMOXICILLIN 500"), QStringLiteral("1402/05/31"), QStringLiteral("3"));
        row(8, 101, QStringLiteral("AMOXICILLIN 500"), QStringLiteral("1402/06/01"), QStringLiteral("4"));
        row(8, 102, QStringLiteral("XAMOX"), QStringLiteral("1402/05/10"), QStringLiteral("5"));
        row(9, 103, QStringLiteral("Amoxiclav"), QStringLiteral("1402/05/15"), QStringLiteral("1"));

        TForm5 w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.openFromMain();
        key(&w, Qt::Key_F5);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Button36")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit14"));
        auto *list = w.findChild<QTableView *>(QStringLiteral("DBGrid4"));

        // Blank date boxes: nothing lies in the range.
        QTest::mouseClick(box(&w, "Edit60"), Qt::LeftButton);
        type(&w, QStringLiteral("AMO"));
        QCOMPARE(list->model()->rowCount(), 0);
        box(&w, "Edit60")->clear();

        QTest::mouseClick(box(&w, "MaskEdit14"), Qt::LeftButton);
        box(&w, "MaskEdit14")->home(false);
        type(&w, QStringLiteral("14020501"));
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit11"));
        box(&w, "MaskEdit11")->home(false);
        type(&w, QStringLiteral("14020531"));
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "Edit60"));
        type(&w, QStringLiteral("amoxi"));
        QCOMPARE(list->model()->rowCount(), 3); // both end days, the name's beginning only
        QCOMPARE(box(&w, "DBEdit20")->text(), QStringLiteral("7"));
        QCOMPARE(w.findChild<QPlainTextEdit *>(QStringLiteral("DBMemo2"))->toPlainText(), QStringLiteral("boxes wet"));
        box(&w, "Edit60")->selectAll();
        key(&w, Qt::Key_Backspace);
        QCOMPARE(list->model()->rowCount(), 4); // every row of the range

        type(&w, QStringLiteral("AMOXICI"));
        QCOMPARE(list->model()->rowCount(), 2);
        auto *sum = w.findChild<QPushButton *>(QStringLiteral("Button43"));
        QTest::mouseClick(sum, Qt::LeftButton);
        QCOMPARE(box(&w, "DBEdit35")->text(), QStringLiteral("5")); // the listed rows only
        QCOMPARE(list->currentIndex().row(), 1);

        QTest::mouseClick(box(&w, "Edit61"), Qt::LeftButton);
        type(&w, QStringLiteral("102"));
        QCOMPARE(list->model()->rowCount(), 1);
        QTest::mouseClick(sum, Qt::LeftButton);
        QCOMPARE(box(&w, "DBEdit35")->text(), QStringLiteral("5"));
        box(&w, "Edit61")->clear();

        // A current row without seller leaves the sum as it was.
        box(&w, "DBEdit35")->clear();
        QTest::mouseClick(box(&w, "Edit60"), Qt::LeftButton);
        box(&w, "Edit60")->selectAll();
        type(&w, QStringLiteral("Amoxicl"));
        QCOMPARE(list->model()->rowCount(), 1);
        QTest::mouseClick(sum, Qt::LeftButton);
        QCOMPARE(box(&w, "DBEdit35")->text(), QString());
    }
};

TARVAN_TEST(GoodsSearchTest)

} // namespace goods_search_test
} // namespace

#include "goods_search_test.moc"
