// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/reference_rows_panel.h"

#include "ui_reference_rows_panel.h"

ReferenceRowsPanel::ReferenceRowsPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::ReferenceRowsPanel>())
{
    m_ui->setupUi(this);
}

ReferenceRowsPanel::~ReferenceRowsPanel() = default;
