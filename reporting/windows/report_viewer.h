// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/notice_window.h"
#include "shell/report_request.h"
#include "reporting/report_template.h"

#include <QWidget>
#include <optional>

class QPrintPreviewWidget;
class QPrinter;

namespace tarvan::reporting {

// What the two viewer windows share: a request is dispatched, its template filled with the
// caller's data and shown in the preview, from where the user prints or exports a PDF.
class ReportViewer : public QWidget
{
    Q_OBJECT
public:
    // Dispatches and shows the report; an unmatched request or a template error is told to
    // the user and shows nothing. Returns whether a report is shown.
    bool showRequest(const ReportRequest &request, const ReportData &data);
    // Fills and shows a template the caller has already chosen; a template error is told to
    // the user and shows nothing.
    bool showTemplate(const QString &templateName, const ReportData &data);

    // The report on show (empty before the first one).
    const std::optional<RenderedReport> &currentReport() const { return m_current; }

protected:
    ReportViewer(Viewer viewer, QWidget *parent);
    // The subclass hands over its preview control (from its form) and its two buttons.
    void attach(QPrintPreviewWidget *preview, QWidget *printButton, QWidget *exportButton);
    void closeEvent(QCloseEvent *event) override;

private:
    void paint(QPrinter *printer);
    void exportPdf();

    Viewer m_viewer;
    QPrintPreviewWidget *m_preview = nullptr;
    // The window that asked for the report gets the keyboard back when the viewer closes.
    windows::KeyboardReturn m_return;
    std::optional<RenderedReport> m_current;
};

} // namespace tarvan::reporting
