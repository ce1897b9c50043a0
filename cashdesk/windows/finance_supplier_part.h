// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finance window's supplier picker: the supplier list with its search box, the navigator
// that inserts, changes and deletes suppliers, and the pick that writes a supplier's name into
// the counterparty box.
#include <QObject>

namespace Ui {
class TForm71;
}
class TForm71;
class QStandardItemModel;
class RecordNavigator;

class FinanceSupplierPart : public QObject
{
    Q_OBJECT
public:
    FinanceSupplierPart(TForm71 *window, Ui::TForm71 *ui);

    // The list lies over the entry column while it is shown.
    void setPickerShown(bool shown);
    // Takes the current supplier into the counterparty box; `hideSearch` hides the search box too.
    void pickSupplier(bool hideSearch);
    void loadSuppliers();
    void Button22Click(); // F10: supplier picker

private:
    bool postSupplier(int row, qint64 key);
    void removeSupplier(qint64 key);

    Ui::TForm71 *m_ui;
    QStandardItemModel *m_suppliers = nullptr;
    RecordNavigator *m_navigator = nullptr;
    bool m_picking = false;
};
