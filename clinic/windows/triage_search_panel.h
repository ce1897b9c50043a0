// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triage window's search panel: the filter boxes, the calls and answers lists, the report
// choices and the way to a call's follow-up. Its behaviour lives in the triage window's
// search part, which reaches the controls through ui().
#include <QFrame>
#include <memory>

namespace Ui {
class TriageSearchPanel;
}

class TriageSearchPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TriageSearchPanel(QWidget *parent = nullptr);
    ~TriageSearchPanel() override;

    Ui::TriageSearchPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::TriageSearchPanel> m_ui;
};
