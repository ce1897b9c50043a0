// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/line_dialogs.h"

// The item has no sale price: the line is not registered and the dispenser goes back to
// the quantity box.
class TForm92 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm92(QWidget *parent = nullptr);
    void showFor(QWidget *caller, std::function<void()> back);

    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

public slots:
    void BitBtn1Click();

private:
    std::function<void()> m_back;
};

TForm92 *Form92();
