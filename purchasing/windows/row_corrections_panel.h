// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's corrections of a working row: the rows again with the saved and the
// new quantity, and the buttons that save the quantity, move the row or close the panel.
#include <QFrame>
#include <memory>

namespace Ui {
class RowCorrectionsPanel;
}

class RowCorrectionsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RowCorrectionsPanel(QWidget *parent = nullptr);
    ~RowCorrectionsPanel() override;
    Ui::RowCorrectionsPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::RowCorrectionsPanel> m_ui;
};
