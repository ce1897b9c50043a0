// SPDX-License-Identifier: GPL-3.0-or-later
#include "health_record_journey_steps.h"

#include "db/database.h"
#include "insurers/health_record_work_rows.h"
#include "screen_driver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace tarvan::test {

bool enterDrugsWithGenericCodes(ProgramRun &run, const QList<std::pair<QString, QString>> &drugs)
{
    pressKey(Qt::Key_F10);
    QWidget *catalogue = topWindow("TForm2");
    if (!run.activate(catalogue, QStringLiteral("the catalogue does not open with F10")))
        return false;
    for (const auto &[name, generic] : drugs) {
        const bool entered = typeCatalogueItem(catalogue, name)
            && clickAndType(control(catalogue, QStringLiteral("MaskEdit3")), generic)
            && chooseInComboBox(catalogue->findChild<QComboBox *>(QStringLiteral("ComboBox2")), QStringLiteral("-"))
            && pressKey(Qt::Key_F1);
        if (!run.check(entered, QStringLiteral("the catalogue does not take ") + name))
            return false;
        settle(300);
    }
    pressKey(Qt::Key_F9);
    return run.check(activateAfterClose(topWindow("TForm1")), QStringLiteral("F9 does not leave the catalogue"));
}

void loadSampleNationalDrugList()
{
    // The README's statement, one per row of the list; a1 "0": not yet given to an item.
    const auto drug = [](const QString &rx, const QString &brand, const QString &generic) {
        db::exec(QStringLiteral("INSERT INTO \"IRX\" (\"RxCode\", \"FullEnBrandName\", \"GenericCode\", \"IRC\", "
                                "\"PackageCount\", \"b4\", \"a1\") VALUES (?, ?, ?, ?, ?, ?, '0')"),
                 {rx, brand, generic, QStringLiteral("IRC-") + rx, QStringLiteral("10"), QStringLiteral("B4-") + rx});
    };
    drug(QStringLiteral("RX-1001"), SampleAmoxicillin, QStringLiteral("10010"));
    drug(QStringLiteral("RX-2002"), SampleAcetaminophen, QStringLiteral("20020"));
}

bool chooseCounterSale(QWidget *dispensing)
{
    if (!clickReaches(control(dispensing, QStringLiteral("Button22"))))
        return false;
    auto *saleTypes = qobject_cast<QAbstractItemView *>(control(dispensing, QStringLiteral("DBGrid6")));
    if (!saleTypes)
        return false;
    for (int i = 0; i < 30 && saleTypes->currentIndex().siblingAtColumn(1).data().toString() != QLatin1String("OTC"); ++i)
        pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    auto *plan = qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit47")));
    return plan && plan->text() == QLatin1String("OTC");
}

bool storeHandedLine(ProgramRun &run, QWidget *dispensing, QWidget *record, const QString &quantity, int rowsAfter,
                     const QString &operatorKey)
{
    if (!run.check(waitActive(dispensing), QStringLiteral("the hand-off does not bring the dispensing window")))
        return false;
    settle(500); // the item search runs once the box is set
    run.step(QStringLiteral("handed-%1").arg(rowsAfter));
    pressKey(Qt::Key_Return);
    if (!run.check(waitFocus(control(dispensing, QStringLiteral("MaskEdit3"))),
                   QStringLiteral("Enter on the handed item does not bring the quantity box")))
        return false;
    typeText(quantity);
    pressKey(Qt::Key_Return);
    settle(300);
    if (!run.check(health::workRows(operatorKey).size() == rowsAfter,
                   QStringLiteral("a line stored after a hand-off is not registered as one work row")))
        return false;
    return run.check(waitActive(record), QStringLiteral("the health-record window does not come back after the line"));
}

bool handOverAndStore(ProgramRun &run, QWidget *record, QWidget *dispensing, int row, bool byCode,
                      const QString &expected, const QString &quantity, int rowsAfter, const QString &operatorKey)
{
    auto *list = qobject_cast<QAbstractItemView *>(control(record, QStringLiteral("DBGrid2")));
    if (!run.check(list && clickRow(list, row), QStringLiteral("the fetched item cannot be chosen"))
        || !run.check(clickReaches(control(record, byCode ? QStringLiteral("Button14") : QStringLiteral("Button15"))),
                      QStringLiteral("the hand-off button is out of reach")))
        return false;
    settle(300);
    auto *search = qobject_cast<QLineEdit *>(control(dispensing, byCode ? QStringLiteral("Edit7") : QStringLiteral("Edit2")));
    if (!run.check(!record->isVisible() && search && search->text() == expected,
                   QStringLiteral("the hand-off does not fill the dispensing window's search with ") + expected))
        return false;
    return storeHandedLine(run, dispensing, record, quantity, rowsAfter, operatorKey);
}

} // namespace tarvan::test
