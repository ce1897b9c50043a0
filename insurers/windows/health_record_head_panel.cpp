// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_head_panel.h"

#include "ui_health_record_head_panel.h"

HealthRecordHeadPanel::HealthRecordHeadPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::HealthRecordHeadPanel>())
{
    m_ui->setupUi(this);
    // The code lists' own names ("thritaEHR.gender") and the kind of the doctors' council
    // numbers ("Med_Council", "Med_ID") travel with the values but say nothing to the
    // pharmacist: the boxes keep them, out of sight, and their rows give the room to the
    // Persian texts beside them.
    for (QLineEdit *box : {m_ui->Edit35, m_ui->Edit40, m_ui->Edit46, m_ui->Edit186, m_ui->Edit187, m_ui->Edit188,
                           m_ui->Edit189, m_ui->Edit190, m_ui->Edit192, m_ui->Edit194, m_ui->Edit195, m_ui->Edit196,
                           m_ui->Edit198})
        box->hide();
}

HealthRecordHeadPanel::~HealthRecordHeadPanel() = default;
