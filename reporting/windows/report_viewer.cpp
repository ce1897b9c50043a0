// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/report_viewer.h"
#include "reporting/report_dispatch.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/window_leaving.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include "shell/windows/file_chooser.h"
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace tarvan::reporting {

ReportViewer::ReportViewer(Viewer viewer, QWidget *parent) : QWidget(parent), m_viewer(viewer)
{
    // Esc closes the preview, as its window's close button does.
    windows::leaveOnEscape(this, [this] { close(); });
}

void ReportViewer::attach(QPrintPreviewWidget *preview, QWidget *printButton, QWidget *exportButton)
{
    m_preview = preview;
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::paint);
    if (auto *b = qobject_cast<QAbstractButton *>(printButton))
        connect(b, &QAbstractButton::clicked, this, [this] {
            // The preview's own printer has nowhere to go without a printer and would print
            // nothing, silently: then the report goes to a PDF file whose path is told.
            if (QPrinterInfo::defaultPrinter().isNull()) {
                if (m_current)
                    printReportDirect(*m_current);
                return;
            }
            m_preview->print();
        });
    if (auto *b = qobject_cast<QAbstractButton *>(exportButton))
        connect(b, &QAbstractButton::clicked, this, &ReportViewer::exportPdf);
}

bool ReportViewer::showRequest(const ReportRequest &request, const ReportData &data)
{
    ReportRequest own = request;
    own.viewer = m_viewer;
    const std::optional<DispatchRow> row = dispatch(own);
    if (!row) {
        Messages::tell(noReportMessage(), Messages::Icon::Warning);
        return false;
    }
    return showTemplate(row->templateName, data);
}

bool ReportViewer::showTemplate(const QString &templateName, const ReportData &data)
{
    QString error;
    std::optional<RenderedReport> rendered = renderReport(templateName, data, &error);
    if (!rendered) {
        Messages::tell(error, Messages::Icon::Error);
        return false;
    }
    m_current = std::move(rendered);
    if (m_preview) {
        m_preview->setZoomFactor(1.0);
        m_preview->updatePreview();
    }
    // Asked again while shown, the viewer keeps the window that first asked.
    if (!isVisible())
        m_return.remember();
    showMaximized();
    raise();
    activateWindow();
    return true;
}

void ReportViewer::paint(QPrinter *printer)
{
    if (m_current)
        printReport(*m_current, *printer);
}

void ReportViewer::exportPdf()
{
    if (!m_current)
        return;
    const QString path = ::tarvan::windows::chooseFileToSave(this, u"ذخيره PDF"_s, QString(), u"PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    QString error;
    if (!writeReportPdf(*m_current, path, &error))
        Messages::tell(error, Messages::Icon::Error);
}

void ReportViewer::closeEvent(QCloseEvent *event)
{
    m_current.reset();
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_return.giveBack();
}

} // namespace tarvan::reporting
