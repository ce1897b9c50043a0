// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/list_language_panel.h"

#include "ui_list_language_panel.h"

ListLanguagePanel::ListLanguagePanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ListLanguagePanel>())
{
    m_ui->setupUi(this);
}

ListLanguagePanel::~ListLanguagePanel() = default;
