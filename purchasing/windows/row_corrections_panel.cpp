// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/row_corrections_panel.h"

#include "ui_row_corrections_panel.h"

RowCorrectionsPanel::RowCorrectionsPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::RowCorrectionsPanel>())
{
    m_ui->setupUi(this);
}

RowCorrectionsPanel::~RowCorrectionsPanel() = default;
