// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small window that asks whether a change of the current item is saved in the item
// master: "بله" or "خير". It does not wait: the step of the chosen button runs once the
// window is hidden.
#include "dispensing/windows/lines/line_dialogs.h"

#include <memory>

namespace Ui {
class SaveQuestion;
}

namespace tarvan::dispensing {

class SaveQuestion : public LineMessageWindow
{
    Q_OBJECT
public:
    SaveQuestion(const QString &question, int width, QWidget *parent = nullptr);
    ~SaveQuestion() override;
    Ui::SaveQuestion *ui() const { return m_ui.get(); }
    // `yes` saves, `no` abandons. Asked again while open, the window keeps the steps it was
    // first given.
    void ask(std::function<void()> yes, std::function<void()> no);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // Closes the window without either step.
    void dismiss();

private:
    std::unique_ptr<Ui::SaveQuestion> m_ui;
    std::function<void()> m_yes, m_no;
};

} // namespace tarvan::dispensing
