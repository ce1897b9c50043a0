// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_language_panel.h"

#include "ui_document_language_panel.h"

DocumentLanguagePanel::DocumentLanguagePanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::DocumentLanguagePanel>())
{
    m_ui->setupUi(this);
}

DocumentLanguagePanel::~DocumentLanguagePanel() = default;
