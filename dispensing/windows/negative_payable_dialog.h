// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/save_notices.h"

class QLabel;
class QPushButton;

// A negative payable cannot be saved or printed.
class TForm106 : public tarvan::dispensing::SaveNoticeWindow
{
    Q_OBJECT
public:
    explicit TForm106(QWidget *parent = nullptr);
    void showFor(QWidget *caller);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Button1Click();
};

TForm106 *Form106();
