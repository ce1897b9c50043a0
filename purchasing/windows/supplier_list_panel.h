// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supplier list that floats under the supplier button of the purchase and return
// windows' header, with its navigator.
#include <QFrame>
#include <memory>

namespace Ui {
class SupplierListPanel;
}

class SupplierListPanel : public QFrame
{
    Q_OBJECT
public:
    explicit SupplierListPanel(QWidget *parent = nullptr);
    ~SupplierListPanel() override;
    Ui::SupplierListPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::SupplierListPanel> m_ui;
};
