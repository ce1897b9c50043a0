// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/reference_invoice.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QPushButton>
#include <QTableView>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reference_invoice_test {

using namespace tarvan;
using namespace tarvan::test::steps;
using tarvan::test::DbFixture;

void header(qint64 numfa, const QString &number, const QString &supplier, const QString &date, qint64 grand)
{
    db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"NUMFAM\", \"NUMEFR\", \"TARIKH\", \"JAMTOT\") "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {numfa, numfa, number, supplier, date, grand});
}

void savedRow(qint64 numfa, int radef, qint64 code, const QString &name, qint64 quantity, qint64 unit)
{
    db::exec(QStringLiteral("INSERT INTO \"FA2-2\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"BUYUNI\", "
                            "\"BUYTOT\", \"ANTGAL\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {numfa, radef, code, name, Quantity::fromUnits(quantity).toSqlValue(), unit, quantity * unit,
              QStringLiteral("داروخانه")});
}

// Two suppliers' invoices numbered alike on one day, and others.
void invoices()
{
    header(7, QStringLiteral("4410"), QStringLiteral("Darou Pakhsh"), QStringLiteral("1403/02/10"), 5000);
    header(5, QStringLiteral("4410"), QStringLiteral("O'Hara Co"), QStringLiteral("1403/02/10"), 7000);
    header(9, QStringLiteral("4420"), QStringLiteral("Darou Pakhsh"), QStringLiteral("1403/03/01"), 9000);
    header(11, QStringLiteral("5%1"), QStringLiteral("Behestan"), QStringLiteral("1403/04/01"), 100);
}

class ReferenceInvoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<qint64>("numfa"); // 0: none
        QTest::newRow("first digits: the lowest NUMFA") << "44" << "" << "" << false << qint64(5);
        QTest::newRow("further digits narrow") << "442" << "" << "" << false << qint64(9);
        QTest::newRow("second supplier's whole name") << "4410" << "1403/02/10" << "Darou Pakhsh" << true
                                                      << qint64(7);
        QTest::newRow("part of a name, compared whole") << "4410" << "1403/02/10" << "Darou" << true << qint64(0);
        QTest::newRow("apostrophe in the name") << "44" << "" << "O'Hara Co" << true << qint64(5);
        QTest::newRow("date prefix") << "44" << "1403/03" << "" << false << qint64(9);
        QTest::newRow("% is a plain character") << "5%" << "" << "" << false << qint64(11);
        QTest::newRow("_ is a plain character") << "_4" << "" << "" << false << qint64(0);
        QTest::newRow("nothing matches") << "99" << "" << "" << false << qint64(0);
    }
    void find()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, supplier);
        QFETCH(bool, whole);
        QFETCH(qint64, numfa);
        DbFixture fixture;
        invoices();
        const auto found = purchasing::findReferenceInvoice(number, date, supplier, whole);
        QCOMPARE(found ? found->numfa : qint64(0), numfa);
    }

    // The return typed against a reference invoice, through the keys.
    void returnAgainstAReference()
    {
        DbFixture fixture;
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("u"),
                                   QStringLiteral("1"));
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.window;
            return true;
        });
        invoices();
        const qint64 tonic = test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("TONIC")},
                                               {QStringLiteral("BUY"), 900}});
        const qint64 syrup = test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("SYRUP")},
                                               {QStringLiteral("BUY"), 400},
                                               {QStringLiteral("USABLE"), QStringLiteral("ندارد")}});
        savedRow(7, 1, tonic, QStringLiteral("TONIC"), 5, 1200);
        savedRow(7, 2, syrup, QStringLiteral("SYRUP"), 3, 500);
        savedRow(5, 1, syrup, QStringLiteral("SYRUP"), 1, 450);

        TForm19 w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.openFromMain();
        auto *grid = w.findChild<QTableView *>(QStringLiteral("DBGrid4"));
        type(&w, QStringLiteral("44"));
        // The first invoice found fills the supplier and the date and lists its rows.
        QCOMPARE(box(&w, "Edit9")->text(), QStringLiteral("O'Hara Co"));
        QCOMPARE(box(&w, "MaskEdit4")->text(), QStringLiteral("1403/02/10"));
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(box(&w, "DBEdit36")->text(), QStringLiteral("7000"));
        type(&w, QStringLiteral("1"));
        QCOMPARE(box(&w, "Edit9")->text(), QStringLiteral("O'Hara Co"));
        key(&w, Qt::Key_Return); // on to the date
        key(&w, Qt::Key_Return); // on to the supplier code
        key(&w, Qt::Key_Return); // empty code, a supplier name: on to the supplier box
        QCOMPARE(QApplication::focusWidget(), box(&w, "Edit9"));
        box(&w, "Edit9")->selectAll();
        type(&w, QStringLiteral("Darou"));
        QCOMPARE(grid->model()->rowCount(), 0); // a partial name lists nothing
        type(&w, QStringLiteral(" Pakhsh"));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(box(&w, "DBEdit36")->text(), QStringLiteral("5000"));
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), grid);
        // The current reference row brings its item, in use or not, and its price.
        QCOMPARE(box(&w, "DBEdit2")->text(), QStringLiteral("TONIC"));
        QCOMPARE(box(&w, "MaskEdit3")->text(), QStringLiteral("1200"));
        key(&w, Qt::Key_Down);
        QCOMPARE(box(&w, "DBEdit2")->text(), QStringLiteral("SYRUP"));
        QCOMPARE(box(&w, "MaskEdit3")->text(), QStringLiteral("500"));
        key(&w, Qt::Key_Up);
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(&w, "MaskEdit2"));
        type(&w, QStringLiteral("10")); // more than the reference row's 5
        key(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.panels().row->ComboBox1());
        key(&w, Qt::Key_Down);
        key(&w, Qt::Key_Return);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"BUYTOT\" FROM \"BA\"")).toLongLong(), qint64(12000));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(box(&w, "Edit20")->text(), QStringLiteral("1"));

        // The same reference row again: the duplicate notice.
        key(&w, Qt::Key_Down);
        key(&w, Qt::Key_Up);
        key(&w, Qt::Key_Return);
        type(&w, QStringLiteral("1"));
        key(&w, Qt::Key_Return);
        key(&w, Qt::Key_Return);
        QCOMPARE(told, QStringList{QStringLiteral("TForm14")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BA\"")).toInt(), 1);

        // Without a reference: the item's last purchase price.
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Button28")), Qt::LeftButton);
        QVERIFY(w.panels().referenceRows->isHidden());
        auto *withReference = w.findChild<QPushButton *>(QStringLiteral("Button29"));
        QVERIFY(!withReference->isHidden());
        QTest::mouseClick(box(&w, "Edit2"), Qt::LeftButton);
        type(&w, QStringLiteral("ton"));
        QTRY_COMPARE(w.lookupPart()->itemModel()->rowCount(), 1);
        QCOMPARE(box(&w, "MaskEdit3")->text(), QStringLiteral("900"));
        // Back with a reference while an item is on the card: no price until a row is chosen.
        QTest::mouseClick(withReference, Qt::LeftButton);
        QVERIFY(!w.panels().referenceRows->isHidden());
        QCOMPARE(box(&w, "MaskEdit3")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), grid);
        key(&w, Qt::Key_Down);
        QCOMPARE(box(&w, "MaskEdit3")->text(), QStringLiteral("500"));
    }
};

TARVAN_TEST(ReferenceInvoiceTest)

} // namespace reference_invoice_test
} // namespace

#include "reference_invoice_test.moc"
