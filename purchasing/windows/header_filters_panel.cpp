// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/header_filters_panel.h"

#include "ui_header_filters_panel.h"

HeaderFiltersPanel::HeaderFiltersPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::HeaderFiltersPanel>())
{
    m_ui->setupUi(this);
}

HeaderFiltersPanel::~HeaderFiltersPanel() = default;
