// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/prescription_report_window.h"
#include "shell/windows/window_registry.h"
#include "ui_prescription_report_window.h"

TForm69::TForm69(QWidget *parent)
    : tarvan::reporting::ReportViewer(tarvan::reporting::Viewer::Prescription, parent), m_ui(std::make_unique<Ui::TForm69>())
{
    m_ui->setupUi(this);
    attach(m_ui->CRViewer91, m_ui->PrintButton, m_ui->ExportButton);
}

TForm69::~TForm69() = default;

TForm69 *Form69()
{
    return tarvan::windows::single<TForm69>();
}
