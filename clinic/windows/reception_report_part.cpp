// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_report_part.h"

#include "clinic/windows/reception_fee_part.h"
#include "clinic/windows/clinic_links.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/shown_date.h"
#include "db/text_fold.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_fee_panel.h"
#include "ui_reception_report_panel.h"
#include "ui_reception_window.h"

#include <QApplication>
#include <QRadioButton>

namespace tarvan::clinic {

ReceptionReportPart::ReceptionReportPart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_panel(window->ui()->Panel6->ui())
{
    connect(m_ui->Button7, &QPushButton::clicked, this, &ReceptionReportPart::Button7Click);
    connect(m_panel->Button8, &QPushButton::clicked, this, &ReceptionReportPart::Button8Click);
    connect(m_panel->Button10, &QPushButton::clicked, this, &ReceptionReportPart::Button10Click);
    connect(m_ui->Button18, &QPushButton::clicked, this, &ReceptionReportPart::Button18Click);
    connect(m_ui->Panel8->ui()->Button36, &QPushButton::clicked, this, &ReceptionReportPart::Button36Click);
    connect(m_ui->Panel8->ui()->Button40, &QPushButton::clicked, this, &ReceptionReportPart::Button40Click);
    const std::pair<QPushButton *, ReceptionList> lists[] = {
        {m_panel->Button5, ReceptionList::Visits},          {m_panel->Button4, ReceptionList::ByPatient},
        {m_panel->Button2, ReceptionList::ByDoctor},        {m_panel->Button6, ReceptionList::Receipts},
        {m_panel->Button11, ReceptionList::DoctorsVisits},  {m_panel->Button32, ReceptionList::DoctorOnPlan},
        {m_panel->Button38, ReceptionList::AdmissionCosts}, {m_panel->Button39, ReceptionList::PharmacyCosts}};
    for (const auto &[button, list] : lists)
        connect(button, &QPushButton::clicked, this, [this, list = list] { runList(list); });
    m_panel->MaskEdit2->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ReceptionReportPart::focusMoved);
}

bool ReceptionReportPart::panelShown() const
{
    return !m_ui->Panel6->isHidden();
}

void ReceptionReportPart::Button7Click()
{
    const QString date = m_ui->Edit2->text();
    m_panel->MaskEdit2->setText(date);
    m_panel->MaskEdit1->setText(date);
    m_ui->DBGrid6->hide();
    m_ui->Panel8->ui()->DBGrid7->hide();
    m_ui->Panel8->ui()->Button20->hide();
    m_ui->Panel6->show();
    m_panel->MaskEdit2->setFocus();
    m_panel->MaskEdit2->setCursorPosition(0);
}

void ReceptionReportPart::Button8Click()
{
    m_ui->Panel6->hide();
}

void ReceptionReportPart::focusMoved(QWidget *from, QWidget *to)
{
    // Leaving the panel for another control of the reception closes it; another window
    // taking the focus (the viewer) leaves it open.
    if (!panelShown() || !from || !to || to->window() != m_window)
        return;
    if (m_ui->Panel6->isAncestorOf(from) && !m_ui->Panel6->isAncestorOf(to))
        Button8Click();
}

bool ReceptionReportPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel->MaskEdit2 && windows::isEnterPress(event)) {
        m_panel->MaskEdit1->setText(m_panel->MaskEdit2->text());
        m_panel->MaskEdit1->setFocus();
        return true;
    }
    return false;
}

ListBoxes ReceptionReportPart::boxes() const
{
    const auto *strip = m_ui->Panel4->ui();
    return {shownDate(m_panel->MaskEdit2), shownDate(m_panel->MaskEdit1), strip->Edit6->text(), strip->Edit7->text(),
            strip->Edit5->text(),          strip->Edit13->text(),          strip->Edit23->text(), strip->Edit28->text()};
}

bool ReceptionReportPart::runList(ReceptionList list)
{
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = receptionList(list, boxes()); }))
        return false;
    m_listRows = rows;
    if (list == ReceptionList::PharmacyCosts)
        m_pharmacyRows = rows;
    else
        m_window->showAdmissions(rows, listIsCounted(list));
    return true;
}

QList<QRadioButton *> ReceptionReportPart::choices() const
{
    // In the order the viewer tests them, one for each of reportChoices().
    return {m_panel->RadioButton1,  m_panel->RadioButton7,  m_panel->RadioButton3,  m_panel->RadioButton2,
            m_panel->RadioButton5,  m_panel->RadioButton13, m_panel->RadioButton4,  m_panel->RadioButton14,
            m_panel->RadioButton8,  m_panel->RadioButton6,  m_panel->RadioButton9,  m_panel->RadioButton10,
            m_panel->RadioButton11, m_panel->RadioButton12, m_panel->RadioButton15, m_panel->RadioButton16};
}

void ReceptionReportPart::Button10Click()
{
    const QList<QRadioButton *> buttons = choices();
    Q_ASSERT(buttons.size() == reportChoices().size());
    qsizetype index = 0;
    while (index < buttons.size() && !buttons.at(index)->isChecked())
        ++index;
    if (index == buttons.size())
        return;
    QRadioButton *checked = buttons.at(index);
    const ReportChoice &choice = reportChoices().at(index);
    if (!runList(choice.list))
        return;
    const Session &session = Session::instance();
    reporting::ReportData data;
    const bool written = tellingErrors([&] {
        writeListHeader(session.operatorKey(),
                        {session.pharmacyName(), session.persianDate(), shownDate(m_panel->MaskEdit2),
                         shownDate(m_panel->MaskEdit1), m_ui->Panel4->ui()->Edit12->text()});
        data.headers.insert(QStringLiteral("PPRIN1"), listHeaderRows(session.operatorKey()));
    });
    if (written) {
        data.rows = reportRows(m_listRows);
        links().showReport({reporting::Viewer::Main, QStringLiteral("TForm97"), QStringLiteral("Panel6"),
                            choice.viewerValue, {}},
                           data);
    }
    // The choice is spent: the next report needs a choice again.
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
}

void ReceptionReportPart::print(DirectPrint print, std::optional<qint64> key)
{
    if (!key) {
        Messages::tell(print == DirectPrint::QueueNumber ? QStringLiteral("پذيرشي براي چاپ انتخاب نشده است.")
                                                         : NoFeeChosen,
                       Messages::Icon::Warning);
        return;
    }
    const Session &session = Session::instance();
    reporting::ReportData data;
    if (!tellingErrors([&] {
            data = directPrintData(print, *key, session.operatorKey(),
                                   {session.pharmacyName(), session.persianDate(), m_ui->Panel4->ui()->Edit12->text()});
        }))
        return;
    QString error;
    const std::optional<reporting::RenderedReport> report = reporting::renderReport(directPrintTemplate(print), data, &error);
    if (!report) {
        Messages::tell(error, Messages::Icon::Warning);
        return;
    }
    reporting::printReportDirect(*report);
}

void ReceptionReportPart::Button18Click()
{
    print(DirectPrint::QueueNumber, m_window->currentAdmissionKey());
}

void ReceptionReportPart::Button36Click()
{
    const std::optional<QSqlRecord> fee = m_window->feePart()->currentFee();
    print(DirectPrint::FeeReceipt, fee ? std::optional(fee->value(QStringLiteral("PRIM")).toLongLong()) : std::nullopt);
}

void ReceptionReportPart::Button40Click()
{
    const std::optional<QSqlRecord> fee = m_window->feePart()->currentFee();
    if (!fee || fee->value(QStringLiteral("PRIMAR")).isNull()) {
        Messages::tell(NoFeeChosen, Messages::Icon::Warning);
        return;
    }
    print(DirectPrint::AdmissionFees, fee->value(QStringLiteral("PRIMAR")).toLongLong());
}

} // namespace tarvan::clinic
