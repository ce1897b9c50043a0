// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_rules.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_connection_part.h"
#include "insurers/windows/health_insurance_dispensing_side.h"
#include "insurers/windows/health_insurance_flags.h"
#include "insurers/windows/health_insurance_registration_part.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "insurers/windows/health_insurance_lines.h"
#include "shell/messages.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_window.h"

#include <QTimer>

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

using namespace tarvan;
using namespace tarvan::insurers;

void TForm131::lookUpPrescriber(const QString &serial, const QString &councilNumber, const QString &group,
                                const QString &word, const QString &visitDigits)
{
    loadSettingsBoxes();
    m_ui->Edit27->setText(serial);
    m_ui->Edit29->setText(councilNumber);
    m_ui->ComboBox4->setCurrentText(group);
    m_ui->Edit41->setText(word);
    m_ui->Edit28->setText(shownDate(visitDigits));
    m_sessions->Button7Click();
}

void TForm131::setProgress(int value)
{
    m_ui->ProgressBar1->setValue(value);
}

void TForm131::Timer1Timer()
{
    Timer1->stop();
    m_ui->Edit71->setText(QStringLiteral("0"));
    // A flag left by an earlier road must not stop this start-up.
    m_ui->Edit58->setText(QStringLiteral("0"));
    const QString op = operatorKey();
    if (!tellingErrors([&] { deleteHandOffRows(op); }))
        return;
    m_lines->reload();
    m_ui->Panel17->show();
    setProgress(10);
    if (!tellingErrors([] { clearHealthSessionColumns(); }))
        return;
    for (QLineEdit *box : {m_ui->Edit28, m_ui->Edit40, m_ui->Edit29, m_ui->Edit27, m_ui->Edit70})
        box->clear();
    // A new session starts without the last patient: names, age, summary and totals.
    for (QLineEdit *box : {m_ui->Edit75, m_ui->Edit77, m_ui->Edit76, m_ui->Edit38, m_ui->Edit68, m_ui->Edit69,
                           m_ui->DBEdit9, m_ui->DBEdit10, m_ui->DBEdit1, m_checksPart->checksUi()->Edit42})
        box->clear();
    for (QLabel *label : {m_ui->Label35, m_ui->Label70, m_ui->Label77, m_ui->Label82})
        label->clear();
    m_ui->Memo4->clear();
    m_connection->setStopped({});
    m_registrationPart->forgetViewedList();
    if (!tellingErrors([&] { deleteHealthLines(op); }))
        return;
    m_lines->reload();
    loadSettingsBoxes();
    if (m_side) {
        m_ui->Edit29->setText(m_side->prescriberNumber());
        m_ui->Edit28->setText(shownDate(visitDigits(m_side->visitDate())));
    }
    m_ui->Edit5->setText(QStringLiteral("1"));
    setProgress(20);

    // Settings nobody has entered yet are no failure of the service: the person is told
    // once what is missing and how to enter it, and the window waits for the settings.
    if (const QString missing = missingHealthSettingsText(m_connection->shownSettings()); !missing.isEmpty()) {
        m_ui->Panel17->hide();
        m_ui->Label35->setText(missing.section(u'\n', 0, 0));
        m_connection->setStopped(missing);
        Messages::tell(missing, Messages::Icon::Warning);
        return;
    }
    m_sessions->Button23Click();
    if (m_ui->Edit58->text() == QLatin1String("1")) {
        m_ui->Edit58->setText(QStringLiteral("0"));
        m_connection->setStopped(m_ui->Label35->text());
        return;
    }
    setProgress(30);
    m_sessions->Button12Click();
    if (m_ui->Edit58->text() == QLatin1String("1")) {
        m_ui->Edit58->setText(QStringLiteral("0"));
        m_connection->setStopped(m_ui->Label35->text());
        return;
    }
    setProgress(50);
    if (!tellingErrors([] { clearHealthSessionColumns(); }))
        return;
    for (QLineEdit *box : {m_ui->Edit28, m_ui->Edit40, m_ui->Edit29})
        box->clear();
    if (!tellingErrors([&] { deleteUnitCodes(op); }))
        return;
    m_ui->Button44->hide();
    checksUi()->Button36->hide();
    m_ui->Button56->show();
    m_ui->Button57->show();
    checksUi()->Button65->show();
    m_connection->setConnected();
    setProgress(100);
    m_ui->Panel17->hide();
    // The window keeps the keyboard, whatever the opener did after showing it.
    raise();
    activateWindow();
    m_ui->Edit27->setFocus(Qt::OtherFocusReason);
}
