// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language choice of a document's print (English or Persian) and the button that
// hides it.
#include <QFrame>
#include <memory>

namespace Ui {
class DocumentLanguagePanel;
}

class DocumentLanguagePanel : public QFrame
{
    Q_OBJECT
public:
    explicit DocumentLanguagePanel(QWidget *parent = nullptr);
    ~DocumentLanguagePanel() override;
    Ui::DocumentLanguagePanel *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::DocumentLanguagePanel> m_ui;
};
