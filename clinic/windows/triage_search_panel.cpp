// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_search_panel.h"

#include "ui_triage_search_panel.h"

TriageSearchPanel::TriageSearchPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::TriageSearchPanel>())
{
    m_ui->setupUi(this);
}

TriageSearchPanel::~TriageSearchPanel() = default;
