// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar the document windows show while a long step (an edit save, an import) runs.
#include <QFrame>
#include <memory>

namespace Ui {
class ProgressPanel;
}

class ProgressPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget *parent = nullptr);
    ~ProgressPanel() override;
    Ui::ProgressPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ProgressPanel> m_ui;
};
