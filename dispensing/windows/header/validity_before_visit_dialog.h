// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/header/header_notice.h"

namespace tarvan::dispensing {

// Notice: the validity date lies before the visit date; the dates stay as they are.
class TForm108 : public HeaderNotice
{
    Q_OBJECT
public:
    explicit TForm108(QWidget *parent = nullptr);
};

TForm108 *Form108();

} // namespace tarvan::dispensing
