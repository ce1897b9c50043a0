// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan editor's refusal to delete a plan that coverage exceptions or commitments still
// name. The caller stays disabled until "ادامه" is pressed.
#include "insurers/windows/continue_message.h"

class TForm82 : public ContinueMessage
{
    Q_OBJECT

public:
    explicit TForm82(QWidget *parent = nullptr);
};

TForm82 *Form82();
