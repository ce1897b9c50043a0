// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language choice of the saved-document list's report (English or Persian) and the
// button that hides it.
#include <QFrame>
#include <memory>

namespace Ui {
class ListLanguagePanel;
}

class ListLanguagePanel : public QFrame
{
    Q_OBJECT
public:
    explicit ListLanguagePanel(QWidget *parent = nullptr);
    ~ListLanguagePanel() override;
    Ui::ListLanguagePanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::ListLanguagePanel> m_ui;
};
