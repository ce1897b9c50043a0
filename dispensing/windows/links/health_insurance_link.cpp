// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/health_insurance_link.h"

#include "dispensing/eprescription_handoff.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/health_insurance_token_wait.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QEvent>
#include <QTimer>

namespace tarvan::dispensing {

HealthInsuranceLink::HealthInsuranceLink(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("HealthInsuranceLink"));
    connect(m_pages->Panel5->Button126, &QPushButton::clicked, this, &HealthInsuranceLink::Button126Click);
    m_pages->Panel71->ComboBox17->installEventFilter(this);
}

bool HealthInsuranceLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel71->ComboBox17 && event->type() == QEvent::FocusOut)
        ComboBox17Exit();
    return false;
}

HealthInsuranceLink::~HealthInsuranceLink()
{
    if (m_health && m_health->dispensingSide() == this)
        m_health->setDispensingSide(nullptr);
}

TForm131 *HealthInsuranceLink::healthWindow()
{
    m_health = Form131();
    m_health->setDispensingSide(this);
    return m_health;
}

void HealthInsuranceLink::Button126Click()
{
    healthWindow()->openFromDispensing();
}

void HealthInsuranceLink::openCitizenSession()
{
    TForm131 *window = healthWindow();
    window->clearPatientBoxes();
    m_pages->Panel71->DBGrid26->hide();
    window->loadSettingsBoxes();
    window->setPatientSerial(m_pages->Panel17->MaskEdit18->text());
    Form149()->start();
}

void HealthInsuranceLink::lookUpPrescriber(const HealthInsuranceHandoff &values)
{
    healthWindow()->lookUpPrescriber(values.serial, values.councilNumber, values.prescriberType, values.prescriberWord,
                                     values.visitDate);
}

void HealthInsuranceLink::ComboBox17Exit()
{
    healthWindow()->setSpecialtyEdited(!m_pages->Panel71->ComboBox17->currentText().isEmpty());
}

void HealthInsuranceLink::setPrescriberParty(const QString &contractingParty)
{
    healthWindow()->setPrescriberParty(contractingParty);
}

void HealthInsuranceLink::serialEnter()
{
    healthWindow()->clearPatientBoxes();
}

QString HealthInsuranceLink::operatorKey() const
{
    return m_pages->Panel2->Edit8->text();
}

QString HealthInsuranceLink::prescriberNumber() const
{
    return m_pages->Panel17->MaskEdit20->text();
}

QString HealthInsuranceLink::visitDate() const
{
    return m_pages->Panel17->MaskEdit22->text();
}

QString HealthInsuranceLink::nationalCode() const
{
    return m_pages->Panel17->MaskEdit18->text();
}

void HealthInsuranceLink::receivePatient(const insurers::PatientHandover &patient)
{
    if (auto *header = m_w->part<DispensingHeader>())
        header->receiveValidity(patient.validityYear, patient.validityMonth, patient.validityDay);
    m_pages->Panel71->Memo2->setPlainText(patient.summary);
    m_pages->Panel17->Edit54->setText(patient.familyName);
    m_pages->Panel17->Edit9->setText(patient.firstName);
    m_pages->Panel71->show();
    m_pages->Panel71->Memo2->show();
}

void HealthInsuranceLink::clearPatientMemo()
{
    m_pages->Panel71->Memo2->clear();
}

void HealthInsuranceLink::showPrescriberList()
{
    m_pages->Panel71->Memo2->hide();
    if (auto *prescribers = m_w->part<PrescriberPart>())
        prescribers->reloadPrescribers();
    m_pages->Panel71->show();
    m_pages->Panel71->DBGrid26->show();
    FocusWinControl(m_pages->Panel71->DBGrid26);
}

void HealthInsuranceLink::returnFromHealthInsurance(bool hasHandOffRows)
{
    m_w->show();
    m_w->raise();
    m_w->activateWindow();
    emit handOverToReload();
    m_pages->Panel73->setVisible(hasHandOffRows);
    if (auto *lines = m_w->part<WorkingLineEdits>())
        lines->reloadLines();
}

void HealthInsuranceLink::showHandOff(const insurers::HandOffLabels &labels)
{
    emit handOverToShow();
    m_pages->Panel73->Label286->setText(labels.nationalCode);
    if (labels.prescriptionDate)
        m_pages->Panel73->Label287->setText(*labels.prescriptionDate);
    m_pages->Panel73->Label288->setText(labels.councilNumber);
    m_pages->Panel73->Label289->setText(labels.trackingCode);
    m_pages->Panel73->Label294->setText(labels.organisationShare);
    m_pages->Panel73->Label295->setText(labels.sequenceNumber);
}

void HealthInsuranceLink::typeHandOffPlanCode(const QString &code)
{
    auto *header = m_w->part<DispensingHeader>();
    if (!header)
        return;
    header->focusQuickSwitchBox();
    m_pages->Panel2->Edit214->setText(code);
    m_pages->Panel17->Edit380->setText(QStringLiteral("1"));
    // The Enter comes once the health-insurance window has closed and this one is back.
    QTimer::singleShot(0, header, [header] { header->confirmQuickSwitchCode(); });
}

void HealthInsuranceLink::setHandOffSource(const QString &marker)
{
    m_pages->Panel7->Edit381->setText(marker);
}

void HealthInsuranceLink::setTrackingCode(const QString &code)
{
    m_pages->Panel73->Label289->setText(code);
}

HandedPatientNames HealthInsuranceLink::handedPatientNames()
{
    const TForm131 *health = healthWindow();
    return {health->patientFirstName(), health->patientFamilyName()};
}

} // namespace tarvan::dispensing
