// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/lines/save_question.h"

// Whether the optional code typed over the code box is saved in the item master.
class TForm87 : public tarvan::dispensing::SaveQuestion
{
    Q_OBJECT
public:
    explicit TForm87(QWidget *parent = nullptr);
};

TForm87 *Form87();
