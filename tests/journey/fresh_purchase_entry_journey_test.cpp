// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first purchase invoice, from a fresh database through the windows alone:
// two drugs in the catalogue (F10); the purchase window (F3), whose supplier is added in its
// supplier list by "+", the code and the name, saved with a word and taken into the header;
// a row of quantity 0 refused in Persian; two rows added, both shown in the rows grid; a
// double-click on a row opens the quantity panel, which Esc closes with the window still
// inside the screen; F3 and Enter on a chosen row delete it and say so; F1 registers the
// invoice, whose print (F2, read back from its PDF) and the finance ledger (F12) name the
// supplier.
#include "../hospital/printed_lines.h"
#include "fresh_purchasing_steps.h"
#include "test_registry.h"
#include "told_path.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_purchase_entry_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// Whether any cell of the grid's model shows `text`.
bool gridShows(QTableView *grid, const QString &text)
{
    const QAbstractItemModel *m = grid ? grid->model() : nullptr;
    for (int r = 0; m && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c) && m->index(r, c).data().toString() == text)
                return true;
    return false;
}

// The print of the registered invoice: F2, the report viewer's print button, the PDF it
// names read back. Its lines, without blanks; empty when a step fails.
QStringList printedInvoice(ProgramRun &run, QWidget *purchase)
{
    run.messages().takeTexts();
    pressKey(Qt::Key_F2);
    QWidget *viewer = topWindow("TForm70");
    if (!inFront(run, viewer, QStringLiteral("F2 does not bring the invoice's print to the front")))
        return {};
    run.step(QStringLiteral("print-shown"));
    if (!run.check(QPrinterInfo::defaultPrinter().isNull(), QStringLiteral("the journey expects a machine without a printer"))
        || !run.check(clickReaches(control(viewer, QStringLiteral("PrintButton"))), QStringLiteral("the print button is out of reach")))
        return {};
    const QString told = toldWith(run, QStringLiteral(".pdf"));
    const QString pdf = pathToldIn(told);
    if (!run.check(QFile::exists(pdf), QStringLiteral("the print names no PDF: ") + told)
        || !run.check(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), QStringLiteral("pdftotext is needed")))
        return {};
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished(30000);
    const QStringList lines = printedLines(QString::fromUtf8(reader.readAllStandardOutput()));
    QFile::remove(pdf);
    pressKey(Qt::Key_Escape);
    if (!run.check(QTest::qWaitFor([&] { return !viewer->isVisible(); }, 3000), QStringLiteral("Esc does not close the print"))
        || !run.check(activateAfterClose(purchase), QStringLiteral("closing the print does not give the purchase window back")))
        return {};
    return lines;
}

void freshPurchaseEntry(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-purchase-sqlite")
                                                                              : QStringLiteral("fresh-purchase-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;
    enterCatalogueItems({Amoxicillin, Zinc});
    if (QTest::currentTestFailed())
        return;
    QWidget *purchase = openPurchase(run);
    QVERIFY(purchase);
    run.step(QStringLiteral("purchase-opened"));
    QVERIFY(purchaseHeaderWithNewSupplier(run, purchase, QStringLiteral("F-100")));

    // A row of nothing is refused, in Persian, and nothing is added.
    auto *rows = qobject_cast<QTableView *>(control(purchase, QStringLiteral("DBGrid2")));
    QVERIFY(rows);
    QVERIFY(typePurchaseRow(run, purchase, Amoxicillin, QStringLiteral("0"), QStringLiteral("5000")));
    const QString zero = toldWith(run, QStringLiteral(u"تعداد"));
    QVERIFY(run.check(zero.contains(QStringLiteral(u"صفر")), QStringLiteral("a row of quantity 0 is not refused: ") + zero));
    QVERIFY(run.check(rows->model()->rowCount() == 0, QStringLiteral("a row of quantity 0 was added")));
    QVERIFY(inFront(run, purchase, QStringLiteral("the refusal leaves the purchase window out of the front")));
    run.step(QStringLiteral("zero-refused"));

    // The typed row stays: the quantity corrected, the row goes in.
    QVERIFY(clickReaches(control(purchase, QStringLiteral("MaskEdit2"))));
    QVERIFY(typeOver(QStringLiteral("159")));
    QVERIFY(pressKey(Qt::Key_Return) && pressKey(Qt::Key_Return) && pressKey(Qt::Key_Return) && pressKey(Qt::Key_Return));
    QVERIFY(run.check(QTest::qWaitFor([&] { return rows->model()->rowCount() == 1; }, 3000),
                      QStringLiteral("the corrected row is not added")));
    QVERIFY(run.check(rows->isVisible() && gridShows(rows, Amoxicillin), QStringLiteral("the rows grid hides after the first row")));
    run.step(QStringLiteral("first-row"));
    QVERIFY(typePurchaseRow(run, purchase, Zinc, QStringLiteral("40"), QStringLiteral("2000")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return rows->model()->rowCount() == 2; }, 3000), QStringLiteral("the second row is not added")));
    QVERIFY(run.check(rows->isVisible() && gridShows(rows, Zinc), QStringLiteral("the rows grid does not show the second row")));
    QVERIFY(inFront(run, purchase, QStringLiteral("adding rows takes the purchase window out of the front")));
    run.step(QStringLiteral("second-row"));

    // A double-click on a row: the quantity panel over the rows, the window within the screen;
    // Esc closes the panel.
    QWidget *panel = control(purchase, QStringLiteral("Panel61"));
    QVERIFY(panel);
    QVERIFY(clickRow(rows, 0, true));
    QVERIFY(run.check(QTest::qWaitFor([&] { return panel->isVisible(); }, 2000), QStringLiteral("a double-click on a row shows no quantity panel")));
    settle(300);
    QVERIFY(run.fitsOnScreen(purchase, QStringLiteral("the quantity panel grows the purchase window past the screen")));
    QWidget *keys = control(purchase, QStringLiteral("Panel5"));
    const QRect screen = purchase->screen()->availableGeometry();
    QVERIFY(run.check(keys && screen.contains(QRect(keys->mapToGlobal(QPoint(0, 0)), keys->size())),
                      QStringLiteral("the F-key bar is cut at the screen's bottom")));
    QVERIFY(inFront(run, purchase, QStringLiteral("the quantity panel takes the purchase window out of the front")));
    run.step(QStringLiteral("quantity-panel"));
    QVERIFY(clickReaches(control(purchase, QStringLiteral("Edit286"))));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(run.check(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2000), QStringLiteral("Esc does not close the quantity panel")));
    QVERIFY(run.fitsOnScreen(purchase, QStringLiteral("the purchase window stays larger than the screen")));
    QVERIFY(inFront(run, purchase, QStringLiteral("closing the quantity panel takes the purchase window out of the front")));
    run.step(QStringLiteral("quantity-panel-closed"));

    // F3: delete mode, the row chosen in the grid, Enter deletes it and says which.
    QVERIFY(pressKey(Qt::Key_F3));
    QVERIFY(run.check(waitFocus(rows), QStringLiteral("F3 does not put the keys on the rows to choose from")));
    run.step(QStringLiteral("delete-mode"));
    QVERIFY(clickRow(rows, 1));
    QVERIFY(pressKey(Qt::Key_Return));
    const QString deleted = toldWith(run, QStringLiteral(u"حذف شد"));
    QVERIFY(run.check(deleted == QStringLiteral(u"رديف 2 حذف شد."), QStringLiteral("Enter in delete mode does not say which row it deleted: ") + deleted));
    QVERIFY(run.check(rows->model()->rowCount() == 1 && !gridShows(rows, Zinc) && gridShows(rows, Amoxicillin),
                      QStringLiteral("Enter in delete mode does not delete the chosen row")));
    QVERIFY(inFront(run, purchase, QStringLiteral("the deletion takes the purchase window out of the front")));
    run.step(QStringLiteral("row-deleted"));

    // Registered; the print names the supplier under its heading.
    pressKey(Qt::Key_F1);
    const QString saved = toldWith(run, QStringLiteral(u"فاکتور خريد به شماره"));
    QVERIFY(run.check(saved.contains(QStringLiteral(u"ثبت شد")), QStringLiteral("F1 does not say the invoice was registered")));
    QVERIFY(inFront(run, purchase, QStringLiteral("the registration leaves the purchase window out of the front")));
    run.step(QStringLiteral("registered"));
    const QStringList printed = printedInvoice(run, purchase);
    QVERIFY(!printed.isEmpty());
    const QString seller = QStringLiteral(u"نامفروشنده:") + QString(SupplierName).remove(QLatin1Char(' '));
    QVERIFY(run.check(std::any_of(printed.cbegin(), printed.cend(), [&](const QString &l) { return l.contains(seller); }),
                      QStringLiteral("the invoice's print does not name the supplier: ") + printed.join(QLatin1Char('|'))));
    run.step(QStringLiteral("printed"));

    // F9 back to the main window; F12, the finance ledger names the supplier.
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(inFront(run, topWindow("TForm1"), QStringLiteral("F9 does not give the main window back")));
    QVERIFY(pressKey(Qt::Key_F12));
    QWidget *finance = topWindow("TForm71");
    QVERIFY(inFront(run, finance, QStringLiteral("F12 does not bring the finance window to the front")));
    auto *ledger = qobject_cast<QTableView *>(control(finance, QStringLiteral("DBGrid1")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return gridShows(ledger, SupplierName); }, 3000),
                      QStringLiteral("the finance ledger does not name the supplier")));
    run.step(QStringLiteral("ledger"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshPurchaseEntryJourney : public QObject
{
    Q_OBJECT
private slots:
    void supplierRowsAndPrint() { freshPurchaseEntry(Engine::SQLite); }
};

class FreshPurchaseEntryJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void supplierRowsAndPrint()
    {
        if (!journeyPostgresNamed())
            return;
        freshPurchaseEntry(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshPurchaseEntryJourney)
TARVAN_TEST(FreshPurchaseEntryJourneyPostgres)

} // namespace fresh_purchase_entry_journey_test
} // namespace

#include "fresh_purchase_entry_journey_test.moc"
