// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_report_panel.h"

#include "ui_reception_report_panel.h"

ReceptionReportPanel::ReceptionReportPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ReceptionReportPanel>())
{
    m_ui->setupUi(this);
}

ReceptionReportPanel::~ReceptionReportPanel() = default;
