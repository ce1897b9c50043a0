// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_developer_part.h"

#include "db/text_fold.h"
#include "insurers/social_security_developer_log.h"
#include "insurers/social_security_registration.h"
#include "insurers/social_security_unit_codes.h"
#include "insurers/windows/social_security_side.h"
#include "insurers/windows/social_security_window.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

namespace tarvan::insurers {

using namespace social_security;

SocialDeveloperPart::SocialDeveloperPart(TForm148 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    const QList<std::pair<QPushButton *, void (SocialDeveloperPart::*)()>> buttons{
        {m_ui->Button25, &SocialDeveloperPart::Button25Click},
        {m_ui->Button33, &SocialDeveloperPart::Button33Click},
        {m_ui->Button34, &SocialDeveloperPart::Button34Click},
        {m_ui->Btn_GetDrugList, &SocialDeveloperPart::Btn_GetDrugListClick},
        {m_ui->Btn_RemovePresc, &SocialDeveloperPart::Btn_RemovePrescClick},
        {m_ui->Button35, &SocialDeveloperPart::Button35Click},
        {m_ui->Button49, &SocialDeveloperPart::Button49Click},
        {m_ui->Btn_GetHeadPrescs, &SocialDeveloperPart::Btn_GetHeadPrescsClick},
        {m_ui->Btn_GetDetailsOfPresc, &SocialDeveloperPart::Btn_GetDetailsOfPrescClick},
        {m_ui->Btn_PostReferedPresc, &SocialDeveloperPart::Btn_PostReferedPrescClick},
        {m_ui->Button16, &SocialDeveloperPart::Button16Click},
        {m_ui->Button17, &SocialDeveloperPart::Button17Click},
        {m_ui->Button18, &SocialDeveloperPart::Button18Click},
        {m_ui->Button19, &SocialDeveloperPart::Button19Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
}

void SocialDeveloperPart::logged(const std::function<QString()> &call)
{
    if (m_ui->Panel2->isHidden())
        return;
    m_ui->RE_Log->clear();
    QString text;
    if (tellingErrors([&] { text = call(); }))
        m_ui->RE_Log->setPlainText(text);
}

void SocialDeveloperPart::Button25Click()
{
    logged([] {
        const TPostNonElectronicPrescIN request = testPaperPrescription();
        if (request.Lines.isEmpty())
            return QString();
        TPostNonElectronicPrescOut answer;
        const SocialReply reply = socialSecurityClient().postPaperPrescription(request, answer);
        return paperPrescriptionLog(answer, reply);
    });
}

void SocialDeveloperPart::Button33Click()
{
    logged([] {
        TGetDrugInstructionOut answer;
        const SocialReply reply = socialSecurityClient().drugInstructions(answer);
        return drugInstructionLog(answer, reply);
    });
}

void SocialDeveloperPart::Button34Click()
{
    logged([] {
        TGetDrugAmountOut answer;
        const SocialReply reply = socialSecurityClient().drugAmounts(answer);
        return drugAmountLog(answer, reply);
    });
}

void SocialDeveloperPart::Btn_GetDrugListClick()
{
    logged([] {
        TGetDrugListOut answer;
        const SocialReply reply = socialSecurityClient().drugList(answer);
        return drugListLog(answer, reply);
    });
}

void SocialDeveloperPart::Btn_RemovePrescClick()
{
    logged([this] {
        QString answer;
        const SocialReply reply = socialSecurityClient().removePrescription(m_ui->E_RequestId->text(), answer);
        return answerWithStatus(answer, reply);
    });
}

void SocialDeveloperPart::Button35Click()
{
    logged([this] {
        TPatientInfoOut answer;
        const SocialReply reply = socialSecurityClient().patientInfo(foldDigits(m_ui->Edit2->text()).trimmed(), answer);
        return patientInfoLog(answer, reply);
    });
    if (!m_ui->Panel2->isHidden() && m_window->side())
        m_window->side()->showEligibilityText(m_ui->RE_Log->toPlainText());
}

void SocialDeveloperPart::Button49Click()
{
    logged([this] {
        QString answer;
        const SocialReply reply = socialSecurityClient().sendOneTimeCode(m_ui->E_PatientMobile->text(),
                                                                         m_ui->E_HeadId->text(), answer);
        return answerWithStatus(answer, reply);
    });
}

void SocialDeveloperPart::Btn_GetHeadPrescsClick()
{
    logged([this] {
        TGetHeadPrescsOut answer;
        const SocialReply reply = socialSecurityClient().headsOfPatient(foldDigits(m_ui->Edit2->text()).trimmed(), answer);
        return headsLog(answer, reply);
    });
}

void SocialDeveloperPart::Btn_GetDetailsOfPrescClick()
{
    logged([this] {
        TGetDetailsOfPrescOut answer;
        const SocialReply reply = socialSecurityClient().detailsOfPrescription(m_ui->E_HeadEprscId->text(), answer);
        return detailsLog(answer, reply);
    });
}

void SocialDeveloperPart::Btn_PostReferedPrescClick()
{
    logged([this] {
        QString answer;
        const SocialReply reply = socialSecurityClient().referBack(m_ui->E_HeadEprscId->text(),
                                                                   m_ui->Mem_Barcodes->toPlainText(), answer);
        return answerWithStatus(answer, reply);
    });
}

void SocialDeveloperPart::Button16Click()
{
    logged([this] {
        const RegistrationRequest request = buildRegistrationRequest(
            m_window->operatorKey(), m_ui->E_HeadEprscId->text(), foldDigits(m_ui->Edit4->text()));
        if (!request.request)
            return request.stopMessage;
        TPostPrescOut answer;
        const SocialReply reply = socialSecurityClient().postPrescription(*request.request, answer);
        return registrationLog(answer, reply);
    });
}

void SocialDeveloperPart::Button17Click()
{
    logged([this] {
        TPostPrescOut answer;
        const SocialReply reply =
            socialSecurityClient().postWithWarnings(m_ui->E_TemporarySubmittingCode->text(), answer);
        return registrationLog(answer, reply);
    });
}

void SocialDeveloperPart::Button18Click()
{
    logged([this] {
        const TInquiryBarcodeIN request{m_ui->E_DrugCode->text().trimmed(), QStringLiteral("1"),
                                        m_ui->E_Identifier->text().trimmed(), m_ui->E_HeadEprscId->text().trimmed()};
        QString answer;
        const SocialReply reply = socialSecurityClient().inquireUnitCode(request, answer);
        return answerWithStatus(answer, reply);
    });
}

void SocialDeveloperPart::Button19Click()
{
    logged([this] {
        QString answer;
        const SocialReply reply =
            socialSecurityClient().reactivateUnitCode(m_ui->E_PrescriptionId->text().trimmed(), answer);
        return answerWithStatus(answer, reply);
    });
}

} // namespace tarvan::insurers
