// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report panel of the reception window: the date range, the eight lists and the report choices.
// Its behaviour lives in the reception window's parts, which reach the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class ReceptionReportPanel;
}

class ReceptionReportPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ReceptionReportPanel(QWidget *parent = nullptr);
    ~ReceptionReportPanel() override;

    Ui::ReceptionReportPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ReceptionReportPanel> m_ui;
};
