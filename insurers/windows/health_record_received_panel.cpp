// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_received_panel.h"

#include "ui_health_record_received_panel.h"

HealthRecordReceivedPanel::HealthRecordReceivedPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::HealthRecordReceivedPanel>())
{
    m_ui->setupUi(this);
    // As in the head: the code lists' names and the council numbers' kinds are kept, not shown.
    for (QLineEdit *box : {m_ui->Edit128, m_ui->Edit130, m_ui->Edit137, m_ui->Edit141, m_ui->Edit143, m_ui->Edit145,
                           m_ui->Edit147, m_ui->Edit149, m_ui->Edit151, m_ui->Edit153, m_ui->Edit154, m_ui->Edit155,
                           m_ui->Edit157, m_ui->Edit162, m_ui->Edit165, m_ui->Edit166, m_ui->Edit167, m_ui->Edit170,
                           m_ui->Edit175, m_ui->Edit176, m_ui->Edit177, m_ui->Edit178, m_ui->Edit182, m_ui->Edit185})
        box->hide();
}

HealthRecordReceivedPanel::~HealthRecordReceivedPanel() = default;
