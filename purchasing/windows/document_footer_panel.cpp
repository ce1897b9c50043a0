// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_footer_panel.h"

#include "ui_document_footer_panel.h"

DocumentFooterPanel::DocumentFooterPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::DocumentFooterPanel>())
{
    m_ui->setupUi(this);
}

DocumentFooterPanel::~DocumentFooterPanel() = default;

void DocumentFooterPanel::setFamily(tarvan::purchasing::Family family)
{
    using tarvan::purchasing::Family;
    // The percentage box has always had a different name in each window.
    m_ui->percentBox->setObjectName(family == Family::Purchase ? QStringLiteral("MaskEdit13")
                                                               : QStringLiteral("MaskEdit1"));
    if (family != Family::Purchase) {
        delete m_ui->Button40;
        m_ui->Button40 = nullptr;
    }
}
