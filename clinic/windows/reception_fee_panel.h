// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fee panel of the reception window: the fee rows of the current admission and their buttons.
// Its behaviour lives in the reception window's parts, which reach the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class ReceptionFeePanel;
}

class ReceptionFeePanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReceptionFeePanel(QWidget *parent = nullptr);
    ~ReceptionFeePanel() override;

    Ui::ReceptionFeePanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReceptionFeePanel> m_ui;
};
