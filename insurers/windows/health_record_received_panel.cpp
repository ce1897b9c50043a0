// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_received_panel.h"

#include "ui_health_record_received_panel.h"

HealthRecordReceivedPanel::HealthRecordReceivedPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::HealthRecordReceivedPanel>())
{
    m_ui->setupUi(this);
}

HealthRecordReceivedPanel::~HealthRecordReceivedPanel() = default;
