// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/edit_stamp_panel.h"

#include "ui_edit_stamp_panel.h"

EditStampPanel::EditStampPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::EditStampPanel>())
{
    m_ui->setupUi(this);
}

EditStampPanel::~EditStampPanel() = default;
