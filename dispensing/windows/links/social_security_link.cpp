// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/social_security_link.h"

#include "db/database.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/links/patient_register_window.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/social_security_eligibility_wait.h"
#include "insurers/windows/social_security_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_patient_register_window.h"
#include "insurers/windows/social_security_patient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace tarvan::dispensing {

namespace {
constexpr qint64 ActivationWaitMs = 1000;
} // namespace

SocialSecurityLink::SocialSecurityLink(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("SocialSecurityLink"));
    connect(m_pages->Panel5->Button147, &QPushButton::clicked, this, &SocialSecurityLink::Button147Click);
    connect(m_pages->Panel74->Button151, &QPushButton::clicked, this, &SocialSecurityLink::Button151Click);
}

SocialSecurityLink::~SocialSecurityLink()
{
    if (TForm148 *w = Form148(); w->side() == this)
        w->setSide(nullptr);
}

TForm148 *SocialSecurityLink::socialWindow()
{
    TForm148 *w = Form148();
    w->setSide(this);
    return w;
}

void SocialSecurityLink::Button147Click()
{
    qint64 age = 0;
    if (auto *clock = m_w->part<PrescriberPart>())
        age = clock->tokenCount();
    socialWindow()->openFromDispensing(m_pages->Panel2->Edit47->text() != QLatin1String("OTC"), age);
}

void SocialSecurityLink::Button151Click()
{
    socialWindow()->Button1Click();
}

void SocialSecurityLink::newSaveDone()
{
    socialWindow()->clearNationalCode();
}

QString SocialSecurityLink::operatorKey() const
{
    return m_pages->Panel2->Edit8->text();
}

QString SocialSecurityLink::saleType() const
{
    return m_pages->Panel2->Edit47->text();
}

QString SocialSecurityLink::visitDigits() const
{
    return m_pages->Panel17->MaskEdit33->text();
}

QString SocialSecurityLink::doctorField() const
{
    return m_pages->Panel17->MaskEdit20->text();
}

QString SocialSecurityLink::nationalCode() const
{
    return m_pages->Panel17->MaskEdit18->text();
}

bool SocialSecurityLink::tokenClockRunning()
{
    auto *clock = m_w->part<PrescriberPart>();
    return clock && clock->tokenFresh();
}

void SocialSecurityLink::startTokenClock()
{
    if (auto *clock = m_w->part<PrescriberPart>())
        clock->startTokenClock();
}

void SocialSecurityLink::fillEmptyTokenLabel()
{
    if (m_pages->Panel1->Label293->text().isEmpty())
        m_pages->Panel1->Label293->setText(QStringLiteral("0"));
}

void SocialSecurityLink::hideMessagePanel()
{
    if (m_pages->Panel74->isVisible())
        m_pages->Panel74->hide();
}

void SocialSecurityLink::returnFromSocialSecurity(PlanStep step)
{
    bool handOff = false;
    tellingErrors([&] { handOff = insurers::hasHandOffRows(operatorKey()); });
    m_w->show();
    m_w->raise();
    m_w->activateWindow();
    emit handOverToReload();
    m_pages->Panel73->setVisible(handOff);
    m_pages->Panel7->Edit381->setText(QStringLiteral("T"));
    if (auto *lines = m_w->part<WorkingLineEdits>())
        lines->reloadLines();
    if (step == PlanStep::None)
        return;
    auto *header = m_w->part<DispensingHeader>();
    if (!header)
        return;
    // The code and its Enter come once the social-security window has closed and this one is
    // back: an entry into the quick-switch box starts a new prescription, so the code is
    // written after it.
    QTimer::singleShot(0, header, [this, header, step] {
        // A message the serial box may tell must find this window active, or the keyboard
        // would go nowhere when it closes.
        QElapsedTimer waited;
        waited.start();
        while (!m_w->isActiveWindow() && waited.elapsed() < ActivationWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        header->focusQuickSwitchBox();
        // The box may still hold the code that chose the plan before: written anew, it is
        // looked up again.
        m_pages->Panel2->Edit214->clear();
        m_pages->Panel2->Edit214->setText(QStringLiteral("5"));
        if (step == PlanStep::ApplyAndContinue)
            m_pages->Panel17->Edit380->setText(QStringLiteral("1"));
        header->confirmQuickSwitchCode();
    });
}

void SocialSecurityLink::showEligibilityText(const QString &text)
{
    m_pages->Panel74->RichEdit1->setPlainText(text);
}

void SocialSecurityLink::showEligibilityPanel()
{
    m_pages->Panel74->show();
    m_pages->Panel74->raise();
    // The wait window has closed: the keyboard comes back here.
    m_w->activateWindow();
    FocusWinControl(m_pages->Panel74->Button148);
}

void SocialSecurityLink::hideDoctorSpecialtyPanel()
{
    m_pages->Panel71->hide();
}

void SocialSecurityLink::setBirthDate(const QString &date)
{
    m_pages->Panel17->MaskEdit10->setText(date);
}

QString SocialSecurityLink::registryAge(const std::optional<QString> &birthDate)
{
    TForm138 *registry = Form138();
    registry->setEnabled(true);
    if (birthDate)
        registry->ui()->MaskEdit1->setText(*birthDate);
    registry->Button4Click();
    return registry->ui()->Edit14->text();
}

void SocialSecurityLink::setPatientNames(const QString &firstName, const QString &lastName)
{
    m_pages->Panel17->Edit9->setText(firstName);
    m_pages->Panel17->Edit54->setText(lastName);
}

void SocialSecurityLink::showHandBack(const HandBackLabels &labels)
{
    emit handOverToShow();
    m_pages->Panel73->Label286->setText(labels.nationalCode);
    m_pages->Panel73->Label288->setText(labels.doctorCode);
    m_pages->Panel73->Label289->setText(labels.requestId);
    m_pages->Panel73->Label298->setText(labels.doctorName);
    if (labels.prescriptionDate)
        m_pages->Panel73->Label287->setText(*labels.prescriptionDate);
    m_pages->Panel73->Label294->setText(labels.organisationShare);
}

void SocialSecurityLink::startEligibilityCheck()
{
    socialWindow();
    Form146()->start();
}

std::pair<QString, QString> SocialSecurityLink::handedPatientNames()
{
    return insurers::handedPatientNames(*socialWindow());
}

} // namespace tarvan::dispensing
