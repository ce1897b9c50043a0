// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_footer_panel.h"

#include "ui_document_footer_panel.h"

void DocumentFooterPanel::setFamily(tarvan::purchasing::Family family)
{
    using tarvan::purchasing::Family;
    // The percentage box has always had a different name in each window.
    ui()->percentBox->setObjectName(family == Family::Purchase ? QStringLiteral("MaskEdit13")
                                                               : QStringLiteral("MaskEdit1"));
    if (family != Family::Purchase) {
        delete ui()->Button40;
        ui()->Button40 = nullptr;
    }
}
