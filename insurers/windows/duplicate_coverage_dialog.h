// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coverage page's refusal to register an item a second time for the same insurer. The
// caller stays disabled until "ادامه" is pressed.
#include "insurers/windows/continue_message.h"

class TForm81 : public ContinueMessage
{
    Q_OBJECT

public:
    explicit TForm81(QWidget *parent = nullptr);
};

TForm81 *Form81();
