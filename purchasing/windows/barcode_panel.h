// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The barcode box of the document windows' item lookup, with the producer it names and
// the button that looks the code up.
#include <QFrame>
#include <memory>

namespace Ui {
class BarcodePanel;
}

class BarcodePanel : public QFrame
{
    Q_OBJECT
public:
    explicit BarcodePanel(QWidget *parent = nullptr);
    ~BarcodePanel() override;
    Ui::BarcodePanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::BarcodePanel> m_ui;
};
