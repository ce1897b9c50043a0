// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/header/header_notice.h"

namespace tarvan::dispensing {

// Notice: the optional code of a new or corrected doctor belongs to another doctor; nothing is saved.
class TForm78 : public HeaderNotice
{
    Q_OBJECT
public:
    explicit TForm78(QWidget *parent = nullptr);
};

TForm78 *Form78();

} // namespace tarvan::dispensing
