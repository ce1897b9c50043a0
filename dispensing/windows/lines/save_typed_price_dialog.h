// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/save_question.h"

// Whether the first price typed over the price box is saved in the item master.
class TForm84 : public tarvan::dispensing::SaveQuestion
{
    Q_OBJECT
public:
    explicit TForm84(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

TForm84 *Form84();
