// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_lines_part.h"

#include "insurers/social_security_client.h"
#include "insurers/social_security_work.h"
#include "insurers/windows/social_security_lines.h"
#include "insurers/windows/social_security_window.h"
#include "platform/social_security_service.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

#include <QApplication>

namespace tarvan::insurers {

SocialLinesPart::SocialLinesPart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui()),
      m_lines(new SocialLinesModel([window] { return window->operatorKey(); }, this))
{
    m_ui->DBGrid1->setModel(m_lines);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    for (int c = m_lines->hiddenFrom(); c < m_lines->columnCount(); ++c)
        m_ui->DBGrid1->setColumnHidden(c, true);
    // A typed count is saved by Enter in the grid, by leaving the grid and by moving to
    // another line; the grid's editor only hands it to the line.
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, m_lines,
            &SocialLinesModel::submit);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SocialLinesPart::showCurrentLine);
    m_ui->DBGrid1->installEventFilter(this);
    // The window ends this watch before its controls go.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](QWidget *w) { return w && (w == m_ui->DBGrid1 || m_ui->DBGrid1->isAncestorOf(w)); };
        if (inGrid(old) && !inGrid(now))
            m_lines->submit();
    });

    connect(m_ui->Button6, &QPushButton::clicked, this, &SocialLinesPart::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &SocialLinesPart::Button7Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &SocialLinesPart::Button15Click);
    connect(m_ui->DeleteLineButton, &QPushButton::clicked, this, &SocialLinesPart::deleteCurrentLine);
    connect(m_ui->Button44, &QPushButton::clicked, this, [this] { print(SocialPrint::PrescribingA5); });
    connect(m_ui->Button45, &QPushButton::clicked, this, [this] { print(SocialPrint::PrescribingReceipt); });
    connect(m_ui->Button46, &QPushButton::clicked, this, [this] { print(SocialPrint::DeliveryA4); });
    connect(m_ui->Button48, &QPushButton::clicked, this, &SocialLinesPart::Button48Click);
}

bool SocialLinesPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid1 && windows::isEnterPress(event))
        m_lines->submit();
    return QObject::eventFilter(watched, event);
}

void SocialLinesPart::Button6Click()
{
    social_security::TGetDetailsOfPrescOut details;
    const SocialReply reply = socialSecurityClient().detailsOfPrescription(m_ui->E_HeadEprscId->text(), details);
    if (!reply.granted()) {
        tellSocialRefusal(reply);
        return;
    }
    std::optional<QString> bad;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] { bad = replaceWithFetchedLines(key, details); }))
        return;
    if (bad) {
        Messages::tell(*bad, Messages::Icon::Error);
        return;
    }
    reloadLines();
    m_ui->Edit20->setText(QStringLiteral("1"));
}

void SocialLinesPart::Button7Click()
{
    const QString key = m_window->operatorKey();
    if (tellingErrors([&] { priceSocialLines(key); }))
        reloadLines();
}

void SocialLinesPart::reloadLines()
{
    tellingErrors([&] { m_lines->reload(); });
    if (m_lines->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_lines->index(0, 0));
    showCurrentLine();
}

std::optional<SocialLine> SocialLinesPart::currentLine() const
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_lines->lines().size())
        return std::nullopt;
    return m_lines->lines().at(row);
}

void SocialLinesPart::showCurrentLine()
{
    const std::optional<SocialLine> line = currentLine();
    const auto shown = [&](const char *column) {
        return line ? socialCellText(column, line->value(column)) : QString();
    };
    m_ui->LineSubsidy->setText(shown("TTY"));
    m_ui->LineOrganisation->setText(shown("DRTOTA"));
    m_ui->LineInsured->setText(shown("SAHMBE"));
    m_ui->LineFranchise->setText(shown("ASD"));
    m_ui->LineInstruction->setText(shown("DrugInstruction"));
    m_ui->LineForm->setText(shown("FORM"));
    m_ui->LineMaxCount->setText(shown("MaxCount"));
    emit lineShown();
}

void SocialLinesPart::Button15Click()
{
    SocialTotals t;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] { t = socialTotals(key); }))
        return;
    m_ui->TotalPrice->setText(t.total.toString());
    m_ui->TotalOrganisation->setText(t.organisation.toString());
    m_ui->TotalInsured->setText(t.insured.toString());
    m_ui->TotalSubsidy->setText(t.subsidy.toString());
    showCurrentLine();
}

void SocialLinesPart::deleteCurrentLine()
{
    const std::optional<SocialLine> line = currentLine();
    if (!line)
        return;
    const qint64 lineKey = line->key;
    const QString key = m_window->operatorKey();
    if (tellingErrors([&] { deleteSocialLine(key, lineKey); }))
        reloadLines();
}

void SocialLinesPart::print(SocialPrint layout)
{
    const SocialPrintHead head{m_ui->EdocSpec->text(),  m_ui->EpatientFirstName->text(),
                               m_ui->EpatientLastName->text(), m_ui->EprescDate->text(),
                               m_ui->dEocId->text(),    m_ui->Edit2->text(), m_ui->EdoctorFullName->text()};
    reporting::ReportData data;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] { data = socialPrintData(key, head); }))
        return;
    QString error;
    const auto report = reporting::renderReport(socialPrintTemplate(layout), data, &error);
    if (!report) {
        Messages::tell(error, Messages::Icon::Error);
        return;
    }
    reporting::printReportDirect(*report);
}

void SocialLinesPart::Button48Click()
{
    // The grid shows what the log holds, without the fixed line, until it is read again.
    tellingErrors([&] { m_lines->reload(SocialLineSet::WithoutFixedLine); });
    if (m_ui->EcustName->text().isEmpty())
        m_ui->EcustName->setText(QStringLiteral("-"));
    if (m_ui->mcomments->toPlainText().isEmpty())
        m_ui->mcomments->setPlainText(QStringLiteral("-"));
    SocialLogHead head;
    head.patientFirstName = m_ui->EpatientFirstName->text();
    head.patientLastName = m_ui->EpatientLastName->text();
    head.nationalCode = m_ui->Edit2->text();
    head.prescDate = prescriptionDateDigits(m_ui->EprescDate->text());
    head.headId = m_ui->EHeadEprscId->text();
    head.doctorName = m_ui->EdoctorFullName->text();
    head.doctorId = m_ui->dEocId->text();
    head.doctorSpecialty = m_ui->EdocSpec->text();
    head.centreName = m_ui->EcustName->text();
    head.comments = m_ui->mcomments->toPlainText();
    const QString key = m_window->operatorKey();
    tellingErrors([&] { writeSocialLog(key, head); });
    if (m_lines->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_lines->index(0, 0));
    showCurrentLine();
}

} // namespace tarvan::insurers
