// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/progress_panel.h"

#include "ui_progress_panel.h"

ProgressPanel::ProgressPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ProgressPanel>())
{
    m_ui->setupUi(this);
}

ProgressPanel::~ProgressPanel() = default;
