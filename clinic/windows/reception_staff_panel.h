// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The staff-list panel of the reception window: the clinic staff, their work groups and the unlock box.
// Its behaviour lives in the reception window's parts, which reach the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class ReceptionStaffPanel;
}

class ReceptionStaffPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReceptionStaffPanel(QWidget *parent = nullptr);
    ~ReceptionStaffPanel() override;

    Ui::ReceptionStaffPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReceptionStaffPanel> m_ui;
};
