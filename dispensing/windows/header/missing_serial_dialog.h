// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/header/header_notice.h"

namespace tarvan::dispensing {

// Notice: an insurer prescription has no booklet serial; the window stays enabled.
class TForm120 : public HeaderNotice
{
    Q_OBJECT
public:
    explicit TForm120(QWidget *parent = nullptr);
};

TForm120 *Form120();

} // namespace tarvan::dispensing
