// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/line_dialogs.h"

// The item is already on the prescription; "continue" empties the line for a new search.
class TForm34 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);
    void showFor(QWidget *caller, std::function<void()> next);

    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

public slots:
    void BitBtn1Click();

private:
    std::function<void()> m_next;
};

TForm34 *Form34();
