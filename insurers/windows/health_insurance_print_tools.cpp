// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_print_tools.h"

#include "insurers/health_insurance_prints.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "ui_health_insurance_tools.h"
#include "ui_health_insurance_window.h"

namespace tarvan::insurers {

HealthPrintTools::HealthPrintTools(TForm131 *window, Ui::HealthInsuranceTools *tools, HealthLinesPart *lines)
    : QObject(window), m_window(window), m_lines(lines)
{
    connect(tools->Button91, &QPushButton::clicked, this, &HealthPrintTools::Button91Click);
    connect(tools->Button92, &QPushButton::clicked, this, &HealthPrintTools::Button92Click);
    connect(tools->Button96, &QPushButton::clicked, this, [this] { print(HealthPrint::A5); });
    connect(tools->Button97, &QPushButton::clicked, this, [this] { print(HealthPrint::Receipt); });
    connect(tools->Button73, &QPushButton::clicked, this, &HealthPrintTools::Button73Click);
}

void HealthPrintTools::Button91Click()
{
    const QString op = m_window->operatorKey();
    tellingErrors([&] { markRuralExclusions(op, drugGroupText(), ruralPlanText()); });
    m_lines->reload();
}

void HealthPrintTools::Button92Click()
{
    const Ui::TForm131 *ui = m_window->ui();
    const HealthLogHead head{ui->Edit75->text(), ui->Edit77->text(), ui->Edit27->text(), ui->Edit28->text(),
                             ui->Edit70->text(), ui->Edit40->text(), ui->Edit29->text(), ui->Label70->text()};
    const QString op = m_window->operatorKey();
    tellingErrors([&] { writeHealthLog(op, head); });
}

void HealthPrintTools::print(HealthPrint print)
{
    const Ui::TForm131 *ui = m_window->ui();
    const HealthPrintHead head{ui->Label70->text(), ui->Edit75->text(), ui->Edit77->text(),
                               ui->Edit28->text(),  ui->Edit29->text(), ui->Edit27->text(), ui->Edit40->text()};
    const QString op = m_window->operatorKey();
    reporting::ReportData data;
    if (!tellingErrors([&] { data = healthPrintData(op, head); }))
        return;
    QString error;
    const auto report = reporting::renderReport(healthPrintTemplate(print), data, &error);
    if (!report) {
        Messages::tell(error, Messages::Icon::Error);
        return;
    }
    reporting::printReportDirect(*report);
}

void HealthPrintTools::Button73Click()
{
    m_window->ui()->DBGrid1->setUpdatesEnabled(true);
    m_lines->reload();
    if (m_lines->model()->rowCount() == 0)
        Messages::tell(noLinesText(), Messages::Icon::Information);
}

} // namespace tarvan::insurers
