// SPDX-License-Identifier: GPL-3.0-or-later
#include "health_record_journey_steps.h"

#include "db/database.h"
#include "insurers/health_record_work_rows.h"
#include "screen_driver.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace tarvan::test {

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

} // namespace tarvan::test
