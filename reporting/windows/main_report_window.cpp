// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/main_report_window.h"
#include "shell/windows/window_registry.h"
#include "ui_main_report_window.h"

TForm70::TForm70(QWidget *parent)
    : tarvan::reporting::ReportViewer(tarvan::reporting::Viewer::Main, parent), m_ui(std::make_unique<Ui::TForm70>())
{
    m_ui->setupUi(this);
    attach(m_ui->CRViewer91, m_ui->PrintButton, m_ui->ExportButton);
}

TForm70::~TForm70() = default;

TForm70 *Form70()
{
    return tarvan::windows::single<TForm70>();
}
