// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_rules.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/health_insurance_dispensing_side.h"
#include "insurers/windows/health_insurance_flags.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "insurers/windows/health_insurance_lines.h"
#include "shell/messages.h"
#include "ui_health_insurance_window.h"


namespace tarvan::insurers {

namespace {

void appendLog(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

} // namespace

HealthSessionsPart::HealthSessionsPart(TForm131 *window, Ui::TForm131 *ui) : QObject(window), m_window(window), m_ui(ui)
{
}

void HealthSessionsPart::report(const CallResult &result, bool setsFlag)
{
    m_ui->Label35->setText(result.error);
    if (result.ok)
        return;
    Messages::tell(result.error, Messages::Icon::Error);
    if (setsFlag)
        m_ui->Edit58->setText(QStringLiteral("1"));
}

void HealthSessionsPart::Button23Click()
{
    const CallResult r = healthInsuranceClient().token(m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->Edit34->text(),
                                                       m_ui->Edit36->text(), m_ui->Edit37->text(), flagsOf(m_ui));
    report(r, true);
    if (r.ok)
        appendLog(m_ui->Memo1, {QStringLiteral("token ") + healthInsuranceClient().tokenRecord().token});
}

void HealthSessionsPart::Button12Click()
{
    const CallResult r =
        healthInsuranceClient().userSession(m_ui->Edit6->text(), m_ui->Edit7->text(), flagsOf(m_ui));
    report(r, true);
    if (!r.ok)
        return;
    const auto &user = healthInsuranceClient().userRecord();
    appendLog(m_ui->Memo1, userSessionLog(user));
    m_window->setWindowTitle(userSessionCaption(user));
}

void HealthSessionsPart::Button17Click()
{
    const CallResult r = healthInsuranceClient().citizenSession(m_ui->Edit27->text(), flagsOf(m_ui));
    report(r, true);
    if (!r.ok)
        return;
    const auto &citizen = healthInsuranceClient().citizenRecord();
    m_ui->Memo4->setPlainText(patientSummary(citizen).join(u'\n'));
    m_ui->Edit75->setText(citizen.firstName);
    m_ui->Edit77->setText(citizen.lastName);
    m_ui->Edit76->setText(QString::number(citizen.age));
    m_ui->Label82->setText(fundLine(citizen.fundId));
    if (!citizen.message.isEmpty())
        Messages::tell(citizen.message);
    if (m_ui->Edit5->text() != QLatin1String("1"))
        passPatient();
}

void HealthSessionsPart::passPatient()
{
    const auto &citizen = healthInsuranceClient().citizenRecord();
    const ValidityParts validity = validityParts(citizen.validityDate);
    m_ui->Edit38->setText(shownDate(validity.whole));
    DispensingSide *side = m_window->dispensingSide();
    if (!side)
        return;
    side->receivePatient({validity.year, validity.month, validity.day, m_ui->Memo4->toPlainText(),
                            citizen.firstName, citizen.lastName});
}

void HealthSessionsPart::Button7Click()
{
    if (const std::optional<QString> word = partnerWord(m_ui->ComboBox4->currentText()))
        m_ui->Edit41->setText(*word);
    const CallResult r = healthInsuranceClient().partnerInfo(m_ui->Edit29->text(), serviceDate(m_ui->Edit28->text()),
                                                             m_ui->Edit41->text(), flagsOf(m_ui));
    report(r, true);
    if (!r.ok)
        return;
    const auto &partners = healthInsuranceClient().partnerRecord();
    appendLog(m_ui->Memo1, partnerLog(partners));
    DispensingSide *side = m_window->dispensingSide();
    if (side)
        side->clearPatientMemo();
    const bool write = m_ui->Edit5->text() != QLatin1String("1");
    if (!tellingErrors([&] { replacePrescribers(m_window->operatorKey(), partners, write); }))
        return;
    if (write && side)
        side->showPrescriberList();
}

void HealthSessionsPart::Button79Click()
{
    Button23Click();
    Button12Click();
}

} // namespace tarvan::insurers
