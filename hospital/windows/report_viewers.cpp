// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/report_viewers.h"
#include "hospital/report_choice.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"
#include "ui_hospital_report_viewer.h"

namespace tarvan::hospital {

HospitalViewer::HospitalViewer(const QString &className, QWidget *parent)
    : reporting::ReportViewer(reporting::Viewer::Main, parent), m_ui(std::make_unique<Ui::HospitalReportViewerForm>()),
      m_viewer(className)
{
    m_ui->setupUi(this);
    // The window goes by its class name, as start-up and the tests know it.
    setObjectName(className);
    attach(m_ui->CRViewer91, m_ui->PrintButton, m_ui->ExportButton);
}

HospitalViewer::~HospitalViewer() = default;

bool HospitalViewer::showChoice(const ReportOptions &options, const reporting::ReportData &data, const QString &code)
{
    const std::optional<reporting::DispatchRow> row = chooseHospitalTemplate(m_viewer, code, options);
    if (!row) {
        Messages::tell(noHospitalReportMessage(), Messages::Icon::Warning);
        return false;
    }
    return showTemplate(row->templateName, data);
}

QString HospitalViewer::shownTemplate() const
{
    return currentReport() ? currentReport()->templateName : QString();
}

bool printChoiceDirect(const QString &viewer, const ReportOptions &options, const reporting::ReportData &data,
                       QString *pdfPath)
{
    const std::optional<reporting::DispatchRow> row = chooseHospitalTemplate(viewer, QString(), options);
    if (!row) {
        Messages::tell(noHospitalReportMessage(), Messages::Icon::Warning);
        return false;
    }
    QString error;
    const std::optional<reporting::RenderedReport> rendered = reporting::renderReport(row->templateName, data, &error);
    if (!rendered) {
        Messages::tell(error, Messages::Icon::Error);
        return false;
    }
    const QString pdf = reporting::printReportDirect(*rendered);
    if (pdfPath)
        *pdfPath = pdf;
    return true;
}

} // namespace tarvan::hospital

TForm59::TForm59(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm59"), parent) {}
TForm59 *Form59()
{
    return tarvan::windows::single<TForm59>();
}

TForm62::TForm62(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm62"), parent) {}
TForm62 *Form62()
{
    return tarvan::windows::single<TForm62>();
}

TForm63::TForm63(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm63"), parent) {}
TForm63 *Form63()
{
    return tarvan::windows::single<TForm63>();
}

TForm64::TForm64(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm64"), parent) {}
TForm64 *Form64()
{
    return tarvan::windows::single<TForm64>();
}

TForm65::TForm65(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm65"), parent) {}
TForm65 *Form65()
{
    return tarvan::windows::single<TForm65>();
}

TForm66::TForm66(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm66"), parent) {}
TForm66 *Form66()
{
    return tarvan::windows::single<TForm66>();
}

TForm67::TForm67(QWidget *parent) : tarvan::hospital::HospitalViewer(QStringLiteral("TForm67"), parent) {}
TForm67 *Form67()
{
    return tarvan::windows::single<TForm67>();
}
