// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/windows/header/header_notice.h"

namespace tarvan::dispensing {

// Notice: the patient already has a prescription of this doctor on this visit date; it only informs.
class TForm107 : public HeaderNotice
{
    Q_OBJECT
public:
    explicit TForm107(QWidget *parent = nullptr);
};

TForm107 *Form107();

} // namespace tarvan::dispensing
