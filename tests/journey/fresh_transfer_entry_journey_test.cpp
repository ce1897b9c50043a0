// SPDX-License-Identifier: GPL-3.0-or-later
// A new pharmacy's first stock transfer, from a fresh database through the windows alone:
// two drugs in the catalogue (F10) and bought into the pharmacy by a purchase invoice (F3,
// its supplier added through its list). In the transfer window (F5) an item is chosen, its
// quantity typed and "داروخانه" chosen as the source; a click on the destination list, then
// the next item searched and its quantity typed: the line reads what was typed for it, and
// the row saved holds that quantity. A transfer of more than the pharmacy holds is told
// before anything is saved; corrected, it is added, and the sheet registered moves the stock.
#include "fresh_purchasing_steps.h"
#include "test_registry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_transfer_entry_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString Pharmacy = QStringLiteral(u"داروخانه");
const QString Store1 = QStringLiteral(u"انبار1");

// The rows grid's cell under the caption `caption` of the row showing `item`; empty when no
// row shows it.
QString rowCell(QTableView *grid, const QString &item, const QString &caption)
{
    const QAbstractItemModel *m = grid->model();
    int name = -1, wanted = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString h = m->headerData(c, Qt::Horizontal).toString();
        if (grid->isColumnHidden(c))
            continue;
        if (h == QStringLiteral(u"نام تجاري کالا"))
            name = c;
        if (h == caption)
            wanted = c;
    }
    for (int r = 0; name >= 0 && wanted >= 0 && r < m->rowCount(); ++r)
        if (m->index(r, name).data().toString() == item)
            return m->index(r, wanted).data().toString();
    return {};
}

// The item found by typing its name into "نام ژنريک کالا" and taken with Enter: the keys
// then in the quantity box.
bool chooseItem(ProgramRun &run, QWidget *transfer, const QString &name)
{
    if (!clickReaches(control(transfer, QStringLiteral("Edit2"))) || !typeOver(name.left(6)))
        return false;
    auto *found = box(transfer, "DBEdit2");
    if (!run.check(QTest::qWaitFor([&] { return found->text() == name; }, 3000),
                   QStringLiteral("typing the item's name does not find it: ") + found->text()))
        return false;
    settle(300);
    pressKey(Qt::Key_Return);
    return run.check(waitFocus(control(transfer, QStringLiteral("MaskEdit2"))),
                     QStringLiteral("Enter on the found item does not lead to the quantity"));
}

void freshTransferEntry(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("fresh-transfer-sqlite")
                                                                              : QStringLiteral("fresh-transfer-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;
    enterCatalogueItems({Amoxicillin, Zinc});
    if (QTest::currentTestFailed())
        return;

    // The stock comes in by a purchase: 159 and 40 into the pharmacy.
    QWidget *purchase = openPurchase(run);
    QVERIFY(purchase);
    QVERIFY(purchaseHeaderWithNewSupplier(run, purchase, QStringLiteral("F-200")));
    auto *purchaseRows = qobject_cast<QTableView *>(control(purchase, QStringLiteral("DBGrid2")));
    QVERIFY(typePurchaseRow(run, purchase, Amoxicillin, QStringLiteral("159"), QStringLiteral("5000")));
    QVERIFY(typePurchaseRow(run, purchase, Zinc, QStringLiteral("40"), QStringLiteral("2000")));
    QVERIFY(run.check(QTest::qWaitFor([&] { return purchaseRows->model()->rowCount() == 2; }, 3000),
                      QStringLiteral("the purchase's rows are not added")));
    QVERIFY(registerPurchaseAndLeave(run, purchase));

    // F5: the transfer window; the sheet's number and Enter open it for entry.
    QVERIFY(pressKey(Qt::Key_F5));
    QWidget *transfer = topWindow("TForm15");
    QVERIFY(inFront(run, transfer, QStringLiteral("F5 does not bring the transfer window to the front")));
    QVERIFY(run.fitsOnScreen(transfer, QStringLiteral("the transfer window is larger than the screen")));
    QVERIFY(run.check(waitFocus(control(transfer, QStringLiteral("Edit10"))), QStringLiteral("the transfer window does not start in the sheet's number")));
    QVERIFY(typeText(QStringLiteral("T-1")) && pressKey(Qt::Key_Return));
    run.step(QStringLiteral("transfer-opened"));

    auto *quantity = box(transfer, "MaskEdit2");
    auto *from = qobject_cast<QComboBox *>(control(transfer, QStringLiteral("ComboBox1")));
    auto *to = qobject_cast<QComboBox *>(control(transfer, QStringLiteral("ComboBox2")));
    auto *rows = qobject_cast<QTableView *>(control(transfer, QStringLiteral("DBGrid2")));
    QVERIFY(quantity && from && to && rows);

    // The first item, its quantity, the source; then a click on the destination list.
    QVERIFY(chooseItem(run, transfer, Amoxicillin));
    QVERIFY(typeText(QStringLiteral("10")) && pressKey(Qt::Key_Return));
    QVERIFY(run.check(waitFocus(from), QStringLiteral("Enter in the quantity does not lead to the source")));
    QVERIFY(chooseInComboBox(from, Pharmacy));
    QVERIFY(run.check(to->currentText() == Store1, QStringLiteral("choosing the pharmacy as the source does not set the store as the destination")));
    run.step(QStringLiteral("source-chosen"));
    QVERIFY(clickReaches(to));
    settle(300);
    QVERIFY(inFront(run, transfer, QStringLiteral("a click on the destination takes the transfer window out of the front")));
    run.step(QStringLiteral("destination-clicked"));
    // Whatever the click did, the quantity box is shown with its text or holds none.
    QVERIFY(run.check(quantity->isVisible() || quantity->text().isEmpty(),
                      QStringLiteral("the entry line is hidden with its quantity \"%1\" still in it").arg(quantity->text())));

    // The next item: the quantity typed for it is what its line reads, and what is saved.
    QVERIFY(chooseItem(run, transfer, Zinc));
    QVERIFY(typeText(QStringLiteral("10")));
    QVERIFY(run.check(quantity->text() == QStringLiteral("10"),
                      QStringLiteral("the quantity typed for the next item reads \"%1\"").arg(quantity->text())));
    run.step(QStringLiteral("next-item-quantity"));
    QVERIFY(pressKey(Qt::Key_Return));
    if (from->isEnabled()) {
        // No row yet: Enter in the source adds it.
        QVERIFY(run.check(waitFocus(from), QStringLiteral("Enter in the quantity does not lead to the source")));
        if (from->currentText() != Pharmacy)
            QVERIFY(chooseInComboBox(from, Pharmacy));
        QVERIFY(pressKey(Qt::Key_Return));
    } else {
        QVERIFY(run.check(waitFocus(control(transfer, QStringLiteral("Button21"))), QStringLiteral("Enter in the quantity does not lead to \"ثبت رديف\"")));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(run.check(QTest::qWaitFor([&] { return !rowCell(rows, Zinc, QStringLiteral(u"تعداد")).isEmpty(); }, 3000),
                      QStringLiteral("the row of the next item is not added")));
    QVERIFY(run.check(rowCell(rows, Zinc, QStringLiteral(u"تعداد")).toDouble() == 10.0,
                      QStringLiteral("the row saved holds %1, not the 10 seen").arg(rowCell(rows, Zinc, QStringLiteral(u"تعداد")))));
    QVERIFY(run.check(rowCell(rows, Zinc, QStringLiteral(u"انتقال از")) == Pharmacy, QStringLiteral("the row does not move from the pharmacy")));
    QVERIFY(inFront(run, transfer, QStringLiteral("adding the row takes the transfer window out of the front")));
    run.step(QStringLiteral("row-added"));

    // More than the pharmacy holds: told before anything is saved.
    const int before = rows->model()->rowCount();
    QVERIFY(chooseItem(run, transfer, Amoxicillin));
    QVERIFY(typeText(QStringLiteral("500")) && pressKey(Qt::Key_Return));
    if (!from->isEnabled())
        QVERIFY(run.check(waitFocus(control(transfer, QStringLiteral("Button21"))), QStringLiteral("Enter in the quantity does not lead to \"ثبت رديف\"")));
    QVERIFY(pressKey(Qt::Key_Return));
    const QString over = toldWith(run, QStringLiteral(u"موجودي"));
    QVERIFY(run.check(over.contains(Pharmacy) && over.contains(QStringLiteral("159")),
                      QStringLiteral("a transfer above the pharmacy's stock is not told: ") + over));
    QVERIFY(run.check(rows->model()->rowCount() == before && rowCell(rows, Amoxicillin, QStringLiteral(u"تعداد")).isEmpty(),
                      QStringLiteral("a transfer above the pharmacy's stock was added")));
    QVERIFY(inFront(run, transfer, QStringLiteral("the stock message leaves the transfer window out of the front")));
    QVERIFY(run.check(waitFocus(quantity) && quantity->isVisible(), QStringLiteral("the refused quantity is not given back for correcting")));
    run.step(QStringLiteral("over-stock-told"));
    QVERIFY(typeOver(QStringLiteral("100")) && pressKey(Qt::Key_Return));
    QVERIFY(run.check(waitFocus(control(transfer, QStringLiteral("Button21"))), QStringLiteral("Enter in the quantity does not lead to \"ثبت رديف\"")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(run.check(QTest::qWaitFor([&] { return rowCell(rows, Amoxicillin, QStringLiteral(u"تعداد")).toDouble() == 100.0; }, 3000),
                      QStringLiteral("the corrected quantity is not added")));
    run.step(QStringLiteral("corrected-row"));

    // F1 registers the sheet; the pharmacy's stock then shows the move.
    QVERIFY(pressKey(Qt::Key_F1));
    const QString saved = toldWith(run, QStringLiteral(u"برگه انتقال کالا به شماره"));
    QVERIFY(run.check(saved.contains(QStringLiteral(u"ثبت شد")), QStringLiteral("F1 does not say the sheet was registered")));
    QVERIFY(inFront(run, transfer, QStringLiteral("the registration leaves the transfer window out of the front")));
    QVERIFY(typeText(QStringLiteral("T-2")) && pressKey(Qt::Key_Return));
    QVERIFY(chooseItem(run, transfer, Amoxicillin));
    auto *pharmacyStock = qobject_cast<QLineEdit *>(control(transfer, QStringLiteral("PharmacyStock")));
    auto *storeStock = qobject_cast<QLineEdit *>(control(transfer, QStringLiteral("Store1Stock")));
    QVERIFY(run.check(pharmacyStock && storeStock && pharmacyStock->text() == QStringLiteral("59") && storeStock->text() == QStringLiteral("100"),
                      QStringLiteral("the registered sheet does not move the stock: %1 / %2")
                          .arg(pharmacyStock ? pharmacyStock->text() : QString(), storeStock ? storeStock->text() : QString())));
    run.step(QStringLiteral("stock-moved"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshTransferEntryJourney : public QObject
{
    Q_OBJECT
private slots:
    void quantitySeenIsSaved() { freshTransferEntry(Engine::SQLite); }
};

class FreshTransferEntryJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void quantitySeenIsSaved()
    {
        if (!journeyPostgresNamed())
            return;
        freshTransferEntry(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshTransferEntryJourney)
TARVAN_TEST(FreshTransferEntryJourneyPostgres)

} // namespace fresh_transfer_entry_journey_test
} // namespace

#include "fresh_transfer_entry_journey_test.moc"
