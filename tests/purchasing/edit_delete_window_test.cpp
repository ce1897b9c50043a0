// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/tables.h"
#include "document_steps.h"
#include "purchasing/document_tables.h"
#include "purchasing/registration.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace edit_delete_window_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::purchasing::Family;
using tarvan::test::DbFixture;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget *named(QWidget *w, const char *name)
{
    auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

int count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
}

QString working(const char *column)
{
    QStringList values;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"%1\" FROM \"FA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                               .arg(QString::fromLatin1(column)),
                           {Session::instance().operatorKey()});
    while (q.next())
        values << QString::number(q.value(0).toDouble());
    return values.join(QLatin1Char(','));
}

double pharmacyStock(qint64 code)
{
    return db::scalar(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"COD1\" = ?"), {code}).toDouble();
}

void clickRow(QTableView *grid, int row)
{
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

class EditDeleteWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        Messages::setHandler([](const Messages::Request &) { return true; });
    }

    // A purchase registered, edited through its keys (a row deleted, a quantity corrected),
    // saved, then deleted after a first "no".
    void purchaseEditedAndDeleted()
    {
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        typeRow(w, "cou", "10", "900");
        typeRow(w, "bra", "3", "500");
        typeRow(w, "pla", "2", "100");
        key(w, Qt::Key_F1);
        QCOMPARE(count("FA2"), 1);
        QCOMPARE(pharmacyStock(items.percent), 2.0);

        key(w, Qt::Key_F5);
        key(w, Qt::Key_F7);
        QVERIFY(w->windowTitle().endsWith(s("***  ويرايش فاکتورخريد  ***")));
        QVERIFY(named(w, "Button12")->isVisible());
        QVERIFY(named(w, "Button3")->isHidden());
        QVERIFY(!box(w, "Edit26")->isReadOnly() && !box(w, "Edit27")->isReadOnly());
        QVERIFY(box(w, "Edit16")->isReadOnly());
        QCOMPARE(working("RADEF"), QStringLiteral("1,2,3"));
        QCOMPARE(count("FAA"), 3);

        // Delete mode: F3, the second row picked with the mouse, F1.
        auto *rows = qobject_cast<QTableView *>(named(w, "DBGrid2"));
        key(w, Qt::Key_F3);
        QVERIFY(named(w, "Button7")->isVisible());
        QVERIFY(!named(w, "Panel3")->isEnabled());
        QVERIFY(box(w, "DBEdit10")->styleSheet().contains(QStringLiteral("#f80e0e")));
        // The blank panel covers the save and back buttons meanwhile.
        QVERIFY(named(w, "Panel12")->isVisible());
        QVERIFY(named(w, "Panel12")->geometry().contains(named(w, "Button12")->geometry()));
        // F9 leaves delete mode with every row in place; F3 enters it again.
        key(w, Qt::Key_F9);
        QVERIFY(named(w, "Button7")->isHidden() && named(w, "Panel12")->isHidden());
        QVERIFY(named(w, "Panel3")->isEnabled());
        QCOMPARE(working("RADEF"), QStringLiteral("1,2,3"));
        key(w, Qt::Key_F3);
        clickRow(rows, 1);
        QCOMPARE(box(w, "DBEdit10")->text(), QStringLiteral("2"));
        key(w, Qt::Key_F1);
        QCOMPARE(working("NAMBER"), QStringLiteral("10,2"));
        QCOMPARE(working("RADEF"), QStringLiteral("1,2"));
        QCOMPARE(box(w, "DBEdit9")->text(), QStringLiteral("9200"));
        QVERIFY(named(w, "Button7")->isHidden());
        QVERIFY(named(w, "Button12")->isEnabled());

        // The quantity of the last row corrected to 4: same number, new total, and its own
        // location whatever the location box shows.
        auto *location = qobject_cast<QComboBox *>(named(w, "ComboBox1"));
        location->setCurrentIndex(location->findText(s("انبار1")));
        key(w, Qt::Key_F11);
        QVERIFY(named(w, "Panel61")->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w, "Edit286"));
        type(w, QStringLiteral("4"));
        key(w, Qt::Key_Return);
        QCOMPARE(working("NAMBER"), QStringLiteral("10,4"));
        QCOMPARE(working("BUYTOT"), QStringLiteral("9000,400"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"ANTGAL\" FROM \"FA\" WHERE \"RADEF\" = 2")).toString(),
                 s("داروخانه"));
        QCOMPARE(box(w, "Edit286")->text(), QStringLiteral("4"));
        QVERIFY(named(w, "Panel61")->isHidden());

        key(w, Qt::Key_F1); // the edit saved
        QVERIFY(named(w, "Panel8")->isVisible());
        QCOMPARE(count("FA2-2"), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"VRAISH\" FROM \"FA2\"")).toString(), s("ويرايش"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"JAMTOT\" FROM \"HESAAB\"")).toLongLong(), qint64(9400));
        QCOMPARE(pharmacyStock(items.percent), 4.0);
        QCOMPARE(pharmacyStock(items.generic), 0.0);
        QCOMPARE(count("FA") + count("FAA"), 0);

        // "خير" first: nothing changes; then "بله".
        QList<Messages::Request> asked;
        bool answer = false;
        Messages::setHandler([&](const Messages::Request &r) {
            asked << r;
            return answer;
        });
        key(w, Qt::Key_F3);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].noIsDefault);
        QCOMPARE(asked[0].yesText, s("بله"));
        QCOMPARE(asked[0].noText, s("خير"));
        QCOMPARE(count("FA2"), 1);
        QVERIFY(w->isEnabled());
        answer = true;
        key(w, Qt::Key_F3);
        QCOMPARE(count("FA2"), 0);
        QCOMPARE(count("ZFA2"), 1);
        QCOMPARE(pharmacyStock(items.percent), 0.0);
        QCOMPARE(pharmacyStock(items.syrup), 0.0);
        QCOMPARE(QApplication::focusWidget(), box(w, "Edit15"));
    }

    // Another workstation saves an edit of the invoice this window has open for edit, then
    // edits it again while this window's list still shows the older version: F1 and the
    // deletion are each refused with the reason, the stock keeps the other workstation's
    // quantities, and after the refusal the list shows the invoice as it is now.
    void changedAtAnotherWorkstation()
    {
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        typeRow(w, "pla", "2", "100");
        key(w, Qt::Key_F1);
        const qint64 number = db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"FA2\"")).toLongLong();
        QCOMPARE(pharmacyStock(items.percent), 2.0);
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });

        key(w, Qt::Key_F5);
        key(w, Qt::Key_F7);
        const QString other = QStringLiteral("OTHER WORKSTATION");
        const auto editElsewhere = [&](const char *quantity) {
            const qint64 version = test::documents::loadForEdit(test::documents::Kind::Purchase, number, other);
            test::documents::setQuantity(test::documents::Kind::Purchase, other, 1, QString::fromLatin1(quantity));
            test::documents::saveEdit(test::documents::Kind::Purchase, number, version, other);
        };
        editElsewhere("5");
        QCOMPARE(pharmacyStock(items.percent), 5.0);
        key(w, Qt::Key_F1);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(s("اين فاکتور در ايستگاه ديگري ويرايش شده است")), qPrintable(told[0]));
        QCOMPARE(pharmacyStock(items.percent), 5.0);

        key(w, Qt::Key_F9);
        QVERIFY(named(w, "Panel8")->isVisible());
        editElsewhere("7");
        key(w, Qt::Key_F3);
        QCOMPARE(told.size(), 3); // the question, then the refusal
        QVERIFY2(told[2].contains(s("ويرايش شده است؛ چيزي تغيير نکرد")), qPrintable(told[2]));
        QCOMPARE(count("FA2"), 1);
        QCOMPARE(pharmacyStock(items.percent), 7.0);
        key(w, Qt::Key_F3);
        QCOMPARE(count("FA2"), 0);
        QCOMPARE(pharmacyStock(items.percent), 0.0);
    }

    // Deleting the only row of a new document: the row's deletion is told, the register and
    // delete buttons go, the footer is emptied and disabled; with no row left, delete mode
    // ends on F1 quietly.
    void deletingTheOnlyRow()
    {
        DbFixture fixture;
        test::insertLookupItems();
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        typeRow(w, "cou", "2", "900");
        QVERIFY(named(w, "Button3")->isVisible());
        key(w, Qt::Key_F3);
        key(w, Qt::Key_F1);
        QCOMPARE(count("FA"), 0);
        QCOMPARE(told, QStringList{QStringLiteral("رديف 1 حذف شد.")});
        told.clear();
        for (const char *name : {"Button3", "Button6", "Button7", "Button8"})
            QVERIFY2(named(w, name)->isHidden(), name);
        QVERIFY(!named(w, "Panel4")->isEnabled());
        QVERIFY(box(w, "DBEdit9")->text().isEmpty() && box(w, "Edit17")->text().isEmpty());
        key(w, Qt::Key_F3);
        QVERIFY(named(w, "Button7")->isVisible());
        key(w, Qt::Key_F1);
        QVERIFY(named(w, "Button7")->isHidden());
        QVERIFY(named(w, "Panel1")->isEnabled());
        QVERIFY(told.isEmpty());
    }

    // In a new invoice: a row move with an empty strip does nothing, a typed row takes the
    // current row's number and place; a new quantity that is no number changes nothing; a
    // bonus quantity left on the card adds its row after a quantity edit.
    void correctionsOfANewInvoice()
    {
        DbFixture fixture;
        test::insertLookupItems();
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        typeRow(w, "cou", "10", "900");
        typeRow(w, "bra", "3", "500");
        typeRow(w, "pla", "2", "100");
        QVERIFY(named(w, "Button6")->isVisible());
        auto *rows = qobject_cast<QTableView *>(named(w, "DBGrid2"));
        clickRow(rows, 1);
        key(w, Qt::Key_F11);
        QTest::mouseClick(named(w, "Button114"), Qt::LeftButton);
        QCOMPARE(working("NAMBER"), QStringLiteral("10,3,2"));

        typeRowToLocation(w, "lab", "5", "40");
        clickRow(rows, 1);
        QTest::mouseClick(named(w, "Button114"), Qt::LeftButton);
        QCOMPARE(working("NAMBER"), QStringLiteral("10,5,2"));
        QCOMPARE(working("RADEF"), QStringLiteral("1,2,3"));
        QCOMPARE(working("BUYTOT"), QStringLiteral("9000,200,200"));
        QVERIFY(named(w, "Panel61")->isHidden());

        clickRow(rows, 0);
        key(w, Qt::Key_F11);
        type(w, QStringLiteral("x"));
        key(w, Qt::Key_Return);
        QCOMPARE(told.size(), 1);
        QCOMPARE(working("NAMBER"), QStringLiteral("10,5,2"));
        box(w, "Edit286")->clear();
        box(w, "Edit65")->setText(QStringLiteral("1"));
        QTest::mouseClick(box(w, "Edit286"), Qt::LeftButton);
        type(w, QStringLiteral("8"));
        key(w, Qt::Key_Return);
        QCOMPARE(working("NAMBER"), QStringLiteral("8,5,2,1"));
        QCOMPARE(working("BUYTOT"), QStringLiteral("7200,200,200,0"));
        QVERIFY(box(w, "Edit65")->text().isEmpty());
    }

    // A return loaded for editing keeps its supplier and reference boxes; F9 abandons it
    // with nothing saved changed.
    void returnEditKeepsItsReference()
    {
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        db::exec(QStringLiteral("INSERT INTO \"BA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\") VALUES (?, 1, ?, 'COUGH', 5, ?, 700, 3500)"),
                 {Session::instance().operatorKey(), items.syrup, s("داروخانه")});
        purchasing::DocumentBoxes b;
        b.operatorKey = Session::instance().operatorKey();
        b.supplier = QStringLiteral("Alborz");
        b.referenceNumber = QStringLiteral("R-7");
        b.referenceDate = QStringLiteral("1403/12/01");
        b.date = Session::instance().persianDate();
        b.time = QStringLiteral("10:00:00");
        b.goods = b.grand = QStringLiteral("3500");
        purchasing::registerDocument(Family::Return, b);
        const double stock = pharmacyStock(items.syrup);

        TForm19 window;
        DocumentWindow *w = &window;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->openFromMain();
        key(w, Qt::Key_F5);
        key(w, Qt::Key_F7);
        QVERIFY(w->windowTitle().endsWith(s("***  ويرايش فاکتوربرگشت ازخريد ***")));
        for (const char *name : {"Edit26", "Edit27", "Edit10", "Edit9", "MaskEdit4"})
            QVERIFY2(box(w, name)->isReadOnly(), name);
        QCOMPARE(box(w, "Edit10")->text(), QStringLiteral("R-7"));
        QTest::mouseClick(box(w, "Edit27"), Qt::LeftButton);
        type(w, QStringLiteral("x"));
        QCOMPARE(box(w, "Edit27")->text(), QStringLiteral("Alborz"));
        QCOMPARE(count("BA"), 1);
        QCOMPARE(count("BAA"), 1);
        key(w, Qt::Key_F9);
        QCOMPARE(count("BA") + count("BAA"), 0);
        QCOMPARE(count("BA2-2"), 1);
        QCOMPARE(pharmacyStock(items.syrup), stock);
    }

    // Esc in the quantity box opens the package panel: 3 packages of 12 make 36, and 12 stays
    // with the item.
    void packageQuantity()
    {
        DbFixture fixture;
        const test::LookupItems items = test::insertLookupItems();
        TForm5 window;
        DocumentWindow *w = &window;
        startDocument(w, true);
        QTest::mouseClick(box(w, "Edit2"), Qt::LeftButton);
        type(w, QStringLiteral("cou"));
        QTRY_COMPARE(w->lookupPart()->itemModel()->rowCount(), 1);
        key(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w, "MaskEdit2"));
        key(w, Qt::Key_Escape);
        QVERIFY(named(w, "Panel18")->isVisible());
        QCOMPARE(QApplication::focusWidget(), box(w, "Edit64"));
        type(w, QStringLiteral("3"));
        key(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(w, "DBEdit49"));
        box(w, "DBEdit49")->selectAll();
        type(w, QStringLiteral("x"));
        key(w, Qt::Key_Return);
        QVERIFY(box(w, "MaskEdit2")->text().isEmpty()); // not a number: nothing set
        box(w, "DBEdit49")->selectAll();
        type(w, QStringLiteral("12"));
        key(w, Qt::Key_Return);
        QCOMPARE(box(w, "MaskEdit2")->text(), QStringLiteral("36"));
        QCOMPARE(QApplication::focusWidget(), box(w, "Edit19"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"K2\" FROM \"D\" WHERE \"COD1\" = ?"), {items.syrup}).toString(),
                 QStringLiteral("12"));
    }
};

TARVAN_TEST(EditDeleteWindowTest)

} // namespace edit_delete_window_test
} // namespace

#include "edit_delete_window_test.moc"
