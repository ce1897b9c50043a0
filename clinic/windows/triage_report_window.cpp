// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_report_window.h"

#include "shell/windows/window_registry.h"
#include "ui_triage_report_window.h"

#include <QCloseEvent>
#include <QPrintPreviewWidget>

TForm118::TForm118(QWidget *parent)
    : tarvan::reporting::ReportViewer(tarvan::reporting::Viewer::Main, parent), m_ui(std::make_unique<Ui::TForm118>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm118"));
    attach(m_ui->CRViewer91, m_ui->PrintButton, m_ui->ExportButton);
}

TForm118::~TForm118() = default;

void TForm118::showWithoutReport()
{
    // A report still on show goes, as a close would take it.
    if (isVisible())
        close();
    m_ui->CRViewer91->updatePreview();
    m_withoutReport = true;
    m_return.remember();
    showMaximized();
    raise();
    activateWindow();
}

void TForm118::closeEvent(QCloseEvent *event)
{
    ReportViewer::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (m_withoutReport)
        m_return.giveBack();
    m_withoutReport = false;
    emit closed();
}

TForm118 *Form118()
{
    return tarvan::windows::single<TForm118>();
}
