// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/validity_before_visit_dialog.h"

#include "dispensing/prescription_dates.h"
#include "shell/windows/window_registry.h"

namespace tarvan::dispensing {

TForm108::TForm108(QWidget *parent) : HeaderNotice({date_texts::ValidityBeforeVisit}, parent)
{
    setObjectName(QStringLiteral("TForm108"));
}

TForm108 *Form108()
{
    return windows::single<TForm108>();
}

} // namespace tarvan::dispensing
