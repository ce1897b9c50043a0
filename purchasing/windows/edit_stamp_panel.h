// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who last saved an edit of the document selected in the saved list, and when.
#include <QFrame>
#include <memory>

namespace Ui {
class EditStampPanel;
}

class EditStampPanel : public QFrame
{
    Q_OBJECT
public:
    explicit EditStampPanel(QWidget *parent = nullptr);
    ~EditStampPanel() override;
    Ui::EditStampPanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::EditStampPanel> m_ui;
};
