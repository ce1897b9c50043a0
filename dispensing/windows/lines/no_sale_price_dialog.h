// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/line_dialogs.h"
#include <memory>

namespace Ui {
class TForm92;
}

// The item has no sale price: the line is not registered and the dispenser goes back to
// the quantity box.
class TForm92 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm92(QWidget *parent = nullptr);
    ~TForm92() override;
    Ui::TForm92 *ui() const { return m_ui.get(); }
    void showFor(QWidget *caller, std::function<void()> back);

public slots:
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::TForm92> m_ui;
    std::function<void()> m_back;
};

TForm92 *Form92();
