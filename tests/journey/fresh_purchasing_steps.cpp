// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_purchasing_steps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tarvan::test {

bool inFront(ProgramRun &run, QWidget *window, const QString &fault)
{
    QString why;
    return run.check(window && waitInFrontOnX(window, 3000, &why), fault + QStringLiteral(": ") + why);
}

QString toldWith(ProgramRun &run, const QString &part)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const QStringList texts = run.messages().texts();
        for (auto it = texts.crbegin(); it != texts.crend(); ++it)
            if (it->contains(part)) {
                run.messages().takeTexts();
                return *it;
            }
        settle(50);
    } while (waited.elapsed() < 5000);
    return {};
}

QWidget *openPurchase(ProgramRun &run)
{
    QWidget *main = topWindow("TForm1");
    if (!run.check(main && activateAfterClose(main), QStringLiteral("the main window is not in front")) || !pressKey(Qt::Key_F3))
        return nullptr;
    QWidget *purchase = topWindow("TForm5");
    if (!inFront(run, purchase, QStringLiteral("F3 does not bring the purchase window to the front"))
        || !run.fitsOnScreen(purchase, QStringLiteral("the purchase window is larger than the screen")))
        return nullptr;
    return purchase;
}

bool purchaseHeaderWithNewSupplier(ProgramRun &run, QWidget *purchase, const QString &reference)
{
    if (!run.check(waitFocus(control(purchase, QStringLiteral("Edit10"))),
                   QStringLiteral("the purchase window does not start in the supplier's invoice number")))
        return false;
    typeText(reference);
    pressKey(Qt::Key_Return);
    QWidget *code = control(purchase, QStringLiteral("Edit58"));
    if (!run.check(waitFocus(code), QStringLiteral("Enter in the invoice number does not lead to the supplier's code")))
        return false;
    // The code box is named on screen.
    QWidget *codeLabel = control(purchase, QStringLiteral("codeLabel"));
    if (!run.check(codeLabel && codeLabel->isVisible(), QStringLiteral("the supplier's code box has no label")))
        return false;
    run.step(QStringLiteral("header-number"));
    pressKey(Qt::Key_Return);
    if (!run.check(waitFocus(control(purchase, QStringLiteral("Button22"))),
                   QStringLiteral("Enter in the empty code box does not lead to \":نام فروشنده\"")))
        return false;
    pressKey(Qt::Key_Return);
    auto *list = qobject_cast<QTableView *>(control(purchase, QStringLiteral("DBGrid5")));
    if (!run.check(list && list->isVisible() && waitFocus(list), QStringLiteral("\":نام فروشنده\" does not open the supplier list"))
        || !inFront(run, purchase, QStringLiteral("the supplier list takes the purchase window out of the front")))
        return false;
    run.step(QStringLiteral("supplier-list"));

    // "+": the new row opens on its code; Enter goes on to the name, Enter there saves and picks.
    const int before = list->model()->rowCount();
    if (!run.check(clickReaches(control(purchase, QStringLiteral("NavInsert"))) && list->model()->rowCount() == before + 1
                       && list->isAncestorOf(QApplication::focusWidget()),
                   QStringLiteral("\"+\" does not open a new supplier row for typing")))
        return false;
    typeText(SupplierCode);
    pressKey(Qt::Key_Return);
    settle(200);
    if (!run.check(list->isVisible() && list->isAncestorOf(QApplication::focusWidget()) && list->currentIndex().column() == 1,
                   QStringLiteral("Enter after the supplier's code leaves the list instead of going to the name")))
        return false;
    typeText(SupplierName);
    run.step(QStringLiteral("supplier-typed"));
    pressKey(Qt::Key_Return);
    const QString saved = toldWith(run, SupplierName);
    if (!run.check(saved.contains(QStringLiteral(u"ذخيره شد")) && saved.contains(SupplierCode),
                   QStringLiteral("the new supplier's save says nothing of what it saved: ") + saved))
        return false;
    auto *name = box(purchase, "Edit9");
    if (!run.check(!list->isVisible() && name->text() == SupplierName && waitFocus(name),
                   QStringLiteral("the saved supplier is not taken into the header: ") + name->text())
        || !inFront(run, purchase, QStringLiteral("the supplier's save leaves the purchase window out of the front")))
        return false;
    run.step(QStringLiteral("supplier-picked"));
    pressKey(Qt::Key_Return);
    return run.check(!name->hasFocus() && name->text() == SupplierName,
                     QStringLiteral("Enter in the supplier's name does not go on to the search"));
}

bool typePurchaseRow(ProgramRun &run, QWidget *purchase, const QString &name, const QString &quantity,
                     const QString &unitPrice)
{
    if (!clickReaches(control(purchase, QStringLiteral("Edit2"))) || !typeOver(name.left(6)))
        return false;
    auto *found = box(purchase, "DBEdit2");
    if (!run.check(QTest::qWaitFor([&] { return found->text() == name; }, 3000),
                   QStringLiteral("typing the item's name does not find it: ") + found->text()))
        return false;
    pressKey(Qt::Key_Return);
    if (!run.check(waitFocus(control(purchase, QStringLiteral("MaskEdit2"))),
                   QStringLiteral("Enter on the found item does not lead to the quantity")))
        return false;
    typeText(quantity);
    pressKey(Qt::Key_Return);
    if (!run.check(waitFocus(control(purchase, QStringLiteral("MaskEdit3"))),
                   QStringLiteral("Enter in the quantity does not lead to the unit price")))
        return false;
    typeText(unitPrice);
    pressKey(Qt::Key_Return); // to the sale price, as the item offers it
    pressKey(Qt::Key_Return); // to the location, as it stands
    if (!run.check(waitFocus(control(purchase, QStringLiteral("ComboBox1"))),
                   QStringLiteral("the row's Enters do not reach the location")))
        return false;
    return pressKey(Qt::Key_Return);
}

bool registerPurchaseAndLeave(ProgramRun &run, QWidget *purchase)
{
    pressKey(Qt::Key_F1);
    const QString saved = toldWith(run, QStringLiteral(u"فاکتور خريد به شماره"));
    if (!run.check(saved.contains(QStringLiteral(u"ثبت شد")), QStringLiteral("F1 does not say the invoice was registered"))
        || !inFront(run, purchase, QStringLiteral("the registration leaves the purchase window out of the front")))
        return false;
    run.step(QStringLiteral("purchase-registered"));
    pressKey(Qt::Key_F9);
    QWidget *main = topWindow("TForm1");
    return run.check(QTest::qWaitFor([&] { return !purchase->isVisible(); }, 3000), QStringLiteral("F9 does not close the purchase window"))
        && inFront(run, main, QStringLiteral("F9 does not give the main window back"));
}

} // namespace tarvan::test
