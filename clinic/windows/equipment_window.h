// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The medical equipment register: device boxes saved as new devices of a health centre, the
// device list (per centre or searched) with each device's repairs, the place and centre
// pickers, and the print of the listed devices. The rules are in clinic/equipment_register.
#include "clinic/equipment_register.h"

#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm114;
}
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace tarvan::clinic {
class EquipmentPickerPart;
}

class TForm114 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm114(QWidget *parent = nullptr);
    ~TForm114() override;

    Ui::TForm114 *ui() const { return m_ui.get(); }

    // The main window's "تجهيزات": shows the window, maximised, in front. Nothing is loaded.
    void openFromMain();

    // The listed device that is current, and its key.
    std::optional<QSqlRecord> currentDevice() const;
    std::optional<qint64> currentDeviceKey() const;

    // Handlers named as the controls they belong to.
    void Button4Click();  // save the device
    void Button5Click();  // save the repair
    void Button8Click();  // empty the device boxes
    void Button9Click();  // empty the repair boxes
    void Button10Click(); // search
    void Button11Click(); // print the listed devices
    void Button1Click();  // leave

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A box of the register and the column it fills.
    struct TextBox {
        QString column;
        QWidget *box; // QLineEdit or QComboBox
    };
    struct FlagBox {
        QString column;
        QCheckBox *box;
    };

    void setUpBoxes();
    void setUpChoiceBox(QComboBox *box, const QString &column);
    void setUpLists();
    // The first, previous, next and last buttons of a list.
    void moveWith(QTableView *grid, const std::array<QToolButton *, 4> &buttons);
    void setUpNavigators();
    // Turns each navigator button on only where it has something to do.
    void updateNavigators();
    void colourRequiredBoxes();

    QString boxText(const TextBox &box) const;
    void setBoxText(const TextBox &box, const QString &text);
    QWidget *focusFor(const QString &column, const QList<TextBox> &boxes) const;

    // Shows a device list and remembers how it was read, so that the navigators read it again.
    void showDevices(std::function<QList<QSqlRecord>()> read);
    void reloadDevices();
    void currentDeviceChanged();
    void showRepairs();
    void copyDeviceIntoBoxes(const QSqlRecord &device);
    void clearDeviceBoxes();
    // The centre and the place stay through the device boxes' emptying.
    static bool keptByReset(const QString &column);
    void updateDeviceReset();
    void removeCurrentDevice();
    void removeCurrentRepair();

    std::unique_ptr<Ui::TForm114> m_ui;
    QList<TextBox> m_deviceBoxes;
    QList<FlagBox> m_flagBoxes;
    QList<TextBox> m_repairBoxes;
    QStandardItemModel *m_deviceModel;
    QStandardItemModel *m_repairModel;
    QList<QSqlRecord> m_devices;
    QList<QSqlRecord> m_repairs;
    std::function<QList<QSqlRecord>()> m_readDevices;
    // The place and centre pickers, with their buttons.
    tarvan::clinic::EquipmentPickerPart *m_pickers = nullptr;
};

// The single equipment register, made on first use.
TForm114 *Form114();
