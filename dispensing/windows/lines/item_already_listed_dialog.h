// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/line_dialogs.h"
#include <memory>

namespace Ui {
class TForm34;
}

// The item is already on the prescription; "continue" empties the line for a new search.
class TForm34 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);
    ~TForm34() override;
    Ui::TForm34 *ui() const { return m_ui.get(); }
    void showFor(QWidget *caller, std::function<void()> next);

public slots:
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::TForm34> m_ui;
    std::function<void()> m_next;
};

TForm34 *Form34();
