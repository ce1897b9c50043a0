// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's reference invoice: its rows, its grand total and the button that
// returns without it.
#include <QFrame>
#include <memory>

namespace Ui {
class ReferenceRowsPanel;
}

class ReferenceRowsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ReferenceRowsPanel(QWidget *parent = nullptr);
    ~ReferenceRowsPanel() override;
    Ui::ReferenceRowsPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReferenceRowsPanel> m_ui;
};
