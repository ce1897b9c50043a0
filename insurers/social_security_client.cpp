// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_client.h"

#include "insurers/social_security_settings.h"
#include "shell/messages.h"

namespace tarvan::insurers {

using namespace social_security;

QString socialFailureReport(const SocialReply &reply)
{
    const QString error = QStringLiteral(u"ارور: ") + reply.error;
    const QString warning = QStringLiteral(u"هشدار: ") + reply.warning;
    if (onlyWarnings(reply))
        return warning;
    if (reply.error.trimmed().isEmpty())
        return QStringLiteral(u"ارور: سرويس درخواست را نپذيرفت و دليلي نگفت");
    if (reply.warning.trimmed().isEmpty())
        return error;
    return error + QStringLiteral("\n\n") + warning;
}

bool onlyWarnings(const SocialReply &reply)
{
    return reply.error.trimmed().isEmpty() && !reply.warning.trimmed().isEmpty();
}

void tellSocialRefusal(const SocialReply &reply)
{
    Messages::tell(socialFailureReport(reply), onlyWarnings(reply) ? Messages::Icon::Warning : Messages::Icon::Error);
}

QString socialTokenFailure(const QString &error)
{
    return QStringLiteral(u"ارور: ") + error;
}

SocialSecurityClient::SocialSecurityClient(std::shared_ptr<SocialSecurityService> service)
    : m_service(std::move(service))
{
}

void SocialSecurityClient::setRunner(Runner runner)
{
    m_runner = std::move(runner);
}

void SocialSecurityClient::run(const std::function<void()> &call)
{
    if (m_runner)
        m_runner(call);
    else
        call();
}

QString SocialSecurityClient::fetchToken(const SocialCredentials &credentials)
{
    const TTokenIN in{credentials.username.trimmed(), credentials.password.trimmed(), credentials.clientId.trimmed(),
                      credentials.clientSecret.trimmed()};
    const CallFlags flags = m_flags;
    QString error;
    TTokenOut out;
    run([&] { m_service->TokenFetch(error, in, flags.showInput, flags.showOutput, flags.testMode, out); });
    m_token = out;
    return error;
}

SocialReply SocialSecurityClient::headsByTrackingCode(const QString &nationalCode, const QString &trackingCode,
                                                      TGetHeadPrescsOut &result)
{
    return reply(&SocialSecurityService::GetHeadPrescsAddTrackingCode, result, nationalCode, trackingCode);
}

SocialReply SocialSecurityClient::detailsOfPrescription(const QString &headEprscId, TGetDetailsOfPrescOut &result)
{
    return reply(&SocialSecurityService::GetDetailsOfPresc, result, headEprscId);
}

template <typename Method, typename Result, typename... In>
SocialReply SocialSecurityClient::reply(Method method, Result &result, const In &...in)
{
    SocialReply r;
    const CallFlags f = m_flags;
    const QString token = m_token.token;
    SocialSecurityService &service = *m_service;
    run([&] {
        (service.*method)(r.status, r.error, r.warning, in..., token, f.showInput, f.showOutput, f.testMode, result);
    });
    return r;
}

SocialReply SocialSecurityClient::headsOfPatient(const QString &nationalCode, TGetHeadPrescsOut &result)
{
    return reply(&SocialSecurityService::GetHeadPrescs, result, nationalCode);
}

SocialReply SocialSecurityClient::postPrescription(const TPostPrescIN &request, TPostPrescOut &result)
{
    return reply(&SocialSecurityService::PostPresc, result, request);
}

SocialReply SocialSecurityClient::postWithWarnings(const QString &temporarySubmittingCode, TPostPrescOut &result)
{
    return reply(&SocialSecurityService::PostPrescWithWarnings, result, temporarySubmittingCode);
}

SocialReply SocialSecurityClient::inquireUnitCode(const TInquiryBarcodeIN &request, QString &result)
{
    return reply(&SocialSecurityService::InquiryBarcode, result, request);
}

SocialReply SocialSecurityClient::reactivateUnitCode(const QString &prescriptionId, QString &result)
{
    return reply(&SocialSecurityService::ReactivationBarcode, result, prescriptionId);
}

SocialReply SocialSecurityClient::referBack(const QString &headEprscId, const QString &comment, QString &result)
{
    return reply(&SocialSecurityService::PostReferedPresc, result, headEprscId, comment);
}

SocialReply SocialSecurityClient::postPaperPrescription(const TPostNonElectronicPrescIN &request,
                                                        TPostNonElectronicPrescOut &result)
{
    return reply(&SocialSecurityService::PostNonElectronicPresc, result, request);
}

SocialReply SocialSecurityClient::removePrescription(const QString &requestId, QString &result)
{
    return reply(&SocialSecurityService::RemovePresc, result, requestId);
}

SocialReply SocialSecurityClient::patientInfo(const QString &nationalCode, TPatientInfoOut &result)
{
    return reply(&SocialSecurityService::PatientInfo, result, nationalCode);
}

SocialReply SocialSecurityClient::drugInstructions(TGetDrugInstructionOut &result)
{
    return reply(&SocialSecurityService::GetDrugInstruction, result);
}

SocialReply SocialSecurityClient::drugAmounts(TGetDrugAmountOut &result)
{
    return reply(&SocialSecurityService::GetDrugAmount, result);
}

SocialReply SocialSecurityClient::drugList(TGetDrugListOut &result)
{
    return reply(&SocialSecurityService::GetDrugList, result);
}

SocialReply SocialSecurityClient::sendOneTimeCode(const QString &patientMobile, const QString &headId, QString &result)
{
    return reply(&SocialSecurityService::PostDrugOtp, result, patientMobile, headId);
}

SocialSecurityClient &socialSecurityClient()
{
    static SocialSecurityClient client(socialSecurityService());
    return client;
}

} // namespace tarvan::insurers
