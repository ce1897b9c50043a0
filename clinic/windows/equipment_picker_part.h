// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equipment register's two pickers, of the place a device stands in and of the treatment
// centre: each a list shown and hidden by its button, its rows added, changed and deleted
// through its navigator, a row picked by a double click into the device's boxes.
#include "cashdesk/windows/record_navigator.h"
#include "clinic/equipment_register.h"

#include <QObject>

namespace Ui {
class TForm114;
}
class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace tarvan::clinic {

class EquipmentPickerPart : public QObject
{
    Q_OBJECT

public:
    EquipmentPickerPart(Ui::TForm114 *ui, QObject *parent);

    // The place's and the centre's buttons: the picker shown, read afresh, or hidden again.
    void Button2Click();
    void Button3Click();

private:
    struct Picker {
        equipment::PickList list;
        QWidget *panel;
        QTableView *grid;
        QStandardItemModel *model;
        RecordNavigator *navigator;
        QWidget *navigatorFrame;
        QLabel *hint;
    };

    void setUp(Picker &picker, const QString &nameTitle, const RecordNavigator::Buttons &buttons, QPushButton *toggle);
    void showHint(const Picker &picker);
    void toggle(Picker &picker);
    void load(Picker &picker);
    void pick(Picker &picker, const QModelIndex &index);
    bool postRow(Picker &picker, int row, qint64 key);

    Ui::TForm114 *m_ui;
    Picker m_places;
    Picker m_centres;
};

} // namespace tarvan::clinic
