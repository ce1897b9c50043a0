// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The filter boxes over the saved-document list, one under each column they filter.
#include <QFrame>
#include <memory>

namespace Ui {
class HeaderFiltersPanel;
}

class HeaderFiltersPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HeaderFiltersPanel(QWidget *parent = nullptr);
    ~HeaderFiltersPanel() override;
    Ui::HeaderFiltersPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::HeaderFiltersPanel> m_ui;
};
