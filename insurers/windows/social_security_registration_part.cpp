// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_registration_part.h"

#include "db/text_fold.h"
#include "insurers/social_security_archive.h"
#include "insurers/social_security_registration.h"
#include "insurers/social_security_unit_codes.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/social_security_lines_part.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

namespace tarvan::insurers {

namespace {
const QString CodeSent = QStringLiteral(u"شماره همراه باموفقيت ارسال گرديد");
const QString ConfirmWarnings =
    QStringLiteral(u"نسخه هنوز ثبت نشده است: پس از خواندن هشدارها، با «F4 ثبت الکترونيک بدون هشدار» آن را ثبت کنيد.");
} // namespace

SocialRegistrationPart::SocialRegistrationPart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui())
{
    connect(m_ui->Button9, &QPushButton::clicked, this, &SocialRegistrationPart::Button9Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &SocialRegistrationPart::Button23Click);
    connect(m_ui->Button36, &QPushButton::clicked, this, &SocialRegistrationPart::Button36Click);
    connect(m_ui->Button51, &QPushButton::clicked, this, &SocialRegistrationPart::Button51Click);
}

RegistrationFields SocialRegistrationPart::fields() const
{
    RegistrationFields f;
    f.operatorKey = m_window->operatorKey();
    f.headId = m_ui->E_HeadEprscId->text();
    f.oneTimeCode = foldDigits(m_ui->Edit4->text());
    f.shownHeadId = m_ui->EHeadEprscId->text();
    f.doctorId = m_ui->dEocId->text();
    f.nationalCode = foldDigits(m_ui->Edit2->text()).trimmed();
    f.trackingCode = foldDigits(m_ui->Edit24->text()).trimmed();
    f.resultText = m_ui->RichEdit1->toPlainText();
    return f;
}

void SocialRegistrationPart::Button9Click()
{
    m_ui->E_TemporarySubmittingCode->clear();
    registerWith(SocialRegistrationKind::Plain);
}

void SocialRegistrationPart::Button23Click()
{
    registerWith(SocialRegistrationKind::WithWarnings);
}

void SocialRegistrationPart::registerWith(SocialRegistrationKind kind)
{
    RegistrationOutcome outcome;
    const RegistrationFields f = fields();
    const QString temporaryCode = m_ui->E_TemporarySubmittingCode->text();
    const bool done = tellingErrors(
        [&] { outcome = registerPrescription(socialSecurityClient(), f, kind, temporaryCode); });
    if (!done) {
        // The line amounts may be written although the archive failed: show what is stored.
        m_window->lines()->reloadLines();
        return;
    }
    if (!outcome.called) {
        if (!outcome.stopMessage.isEmpty())
            Messages::tell(outcome.stopMessage, Messages::Icon::Warning);
        return;
    }
    if (outcome.badAnswer) {
        Messages::tell(*outcome.badAnswer, Messages::Icon::Error);
        return;
    }
    showOutcome(outcome);
}

void SocialRegistrationPart::showOutcome(const RegistrationOutcome &outcome)
{
    if (!outcome.developerLog.isEmpty())
        m_ui->RE_Log->append(outcome.developerLog);
    m_ui->RichEdit1->setPlainText(outcome.resultText);
    m_ui->E_RequestId->setText(outcome.answer.RequestId);
    m_ui->E_TemporarySubmittingCode->setText(outcome.answer.TemporarySubmittingCode);
    m_window->lines()->reloadLines();
    if (!outcome.reply.granted()) {
        // Warnings with a submitting code wait for the person to read them and confirm.
        if (onlyWarnings(outcome.reply) && !outcome.answer.TemporarySubmittingCode.isEmpty())
            Messages::tell(socialFailureReport(outcome.reply) + QStringLiteral("\n\n") + ConfirmWarnings,
                           Messages::Icon::Warning);
        else
            tellSocialRefusal(outcome.reply);
    } else {
        m_window->lines()->Button15Click();
        m_ui->Edit18->setText(outcome.answer.Regdate);
        m_ui->TotalPrice->setText(outcome.answer.PhaRequestPrice);
        m_ui->RichEdit1->setPlainText(successText(outcome.answer.RequestId));
        m_ui->Panel10->show();
        m_ui->Button43->setFocus();
    }
    m_ui->Edit3->clear();
    m_ui->Edit4->clear();
}

void SocialRegistrationPart::Button36Click()
{
    m_ui->Panel10->show();
    m_ui->RichEdit1->clear();
    SocialRemoval removal;
    const QString requestId = m_ui->E_RequestId->text();
    const bool done = tellingErrors([&] { removal = removeRegistration(socialSecurityClient(), requestId); });
    m_ui->RichEdit1->setPlainText(answerWithStatus(removal.answer, removal.reply));
    m_ui->Button38->setFocus();
    if (done)
        m_ui->Edit19->setText(QString::number(removal.rowsFound));
}

void SocialRegistrationPart::Button51Click()
{
    m_ui->E_PatientMobile->setText(foldDigits(m_ui->Edit3->text()));
    m_ui->E_HeadId->setText(m_ui->E_HeadEprscId->text());
    QString answer;
    const SocialReply reply =
        socialSecurityClient().sendOneTimeCode(m_ui->E_PatientMobile->text(), m_ui->E_HeadId->text(), answer);
    m_ui->RE_Log->setPlainText(answer);
    if (!reply.granted())
        tellSocialRefusal(reply);
    else
        Messages::tell(CodeSent, Messages::Icon::Information);
}

} // namespace tarvan::insurers
