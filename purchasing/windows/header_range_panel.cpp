// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/header_range_panel.h"

#include "ui_header_range_panel.h"

#include "shell/windows/date_box.h"

HeaderRangePanel::HeaderRangePanel(QWidget *parent) : FormPanel(parent)
{
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *date : {ui()->MaskEdit37, ui()->MaskEdit38})
        tarvan::windows::installDateBox(date);
}

void HeaderRangePanel::setFamily(tarvan::purchasing::Family family)
{
    if (family != tarvan::purchasing::Family::Purchase) {
        delete ui()->Edit63;
        ui()->Edit63 = nullptr;
    }
}
