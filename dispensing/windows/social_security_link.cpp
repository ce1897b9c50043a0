// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/social_security_link.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/handover_part.h"
#include "dispensing/windows/prescriber_part.h"
#include "dispensing/windows/working_line_edits.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/social_security_window.h"
#include "shell/messages.h"
#include "ui_dispensing_window.h"

namespace tarvan::dispensing {

SocialSecurityLink::SocialSecurityLink(TForm29 *window) : QObject(window), m_w(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("SocialSecurityLink"));
    window->setHandler(QStringLiteral("Button147Click"), [this] { Button147Click(); });
    connect(m_ui->Button151, &QPushButton::clicked, this, &SocialSecurityLink::Button151Click);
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
    socialWindow()->openFromDispensing(m_ui->Edit47->text() != QLatin1String("OTC"), age);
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
    return m_ui->Edit8->text();
}

QString SocialSecurityLink::saleType() const
{
    return m_ui->Edit47->text();
}

QString SocialSecurityLink::visitDigits() const
{
    return m_ui->MaskEdit33->text();
}

QString SocialSecurityLink::doctorField() const
{
    return m_ui->MaskEdit20->text();
}

QString SocialSecurityLink::nationalCode() const
{
    return m_ui->MaskEdit18->text();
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
    if (m_ui->Label293->text().isEmpty())
        m_ui->Label293->setText(QStringLiteral("0"));
}

void SocialSecurityLink::hideMessagePanel()
{
    if (m_ui->Panel74->isVisible())
        m_ui->Panel74->hide();
}

void SocialSecurityLink::returnFromSocialSecurity()
{
    bool handOff = false;
    try {
        handOff = insurers::hasHandOffRows(operatorKey());
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    m_w->show();
    m_w->raise();
    m_w->activateWindow();
    if (auto *handOver = m_w->part<HandOverPart>()) {
        handOver->reload();
        m_ui->Panel73->setVisible(handOff);
    }
    if (auto *lines = m_w->part<WorkingLineEdits>())
        lines->reloadLines();
}

} // namespace tarvan::dispensing
