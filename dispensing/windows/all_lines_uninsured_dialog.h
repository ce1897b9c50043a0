// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/save_notices.h"

class QLabel;
class TForm29;
class QPushButton;

// Every line of an insurer prescription is non-insured: it cannot be saved on the insurer's
// list. "Continue" keeps the lines and the payable and switches the prescription to the
// free-prescription plan.
class TForm85 : public tarvan::dispensing::SaveNoticeWindow
{
    Q_OBJECT
public:
    explicit TForm85(QWidget *parent = nullptr);
    // `dispensing` is the dispensing window, disabled while this is shown.
    void showFor(TForm29 *dispensing);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr; // the plan's name, standing in the gap of Label2
    QPushButton *BitBtn1 = nullptr;

public slots:
    void BitBtn1Click();
};

TForm85 *Form85();
