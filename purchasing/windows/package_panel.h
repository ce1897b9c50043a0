// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's package entry: the count per package and the number of packages,
// and the button that turns them into the row's quantity.
#include <QFrame>
#include <memory>

namespace Ui {
class PackagePanel;
}

class PackagePanel : public QFrame
{
    Q_OBJECT
public:
    explicit PackagePanel(QWidget *parent = nullptr);
    ~PackagePanel() override;
    Ui::PackagePanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::PackagePanel> m_ui;
};
