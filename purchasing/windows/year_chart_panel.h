// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year chart of the listed documents, with its print and back buttons; it covers the
// document window's rows while it is shown.
#include <QFrame>
#include <memory>

namespace Ui {
class YearChartPanel;
}

class YearChartPanel : public QFrame
{
    Q_OBJECT
public:
    explicit YearChartPanel(QWidget *parent = nullptr);
    ~YearChartPanel() override;
    Ui::YearChartPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::YearChartPanel> m_ui;
};
