// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_head_panel.h"

#include "ui_health_record_head_panel.h"

HealthRecordHeadPanel::HealthRecordHeadPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::HealthRecordHeadPanel>())
{
    m_ui->setupUi(this);
}

HealthRecordHeadPanel::~HealthRecordHeadPanel() = default;
