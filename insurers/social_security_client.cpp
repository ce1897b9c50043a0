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
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetHeadPrescsAddTrackingCode(r.status, r.error, r.warning, nationalCode, trackingCode, token, f.showInput,
                                       f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::detailsOfPrescription(const QString &headEprscId, TGetDetailsOfPrescOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetDetailsOfPresc(r.status, r.error, r.warning, headEprscId, token, f.showInput, f.showOutput, f.testMode,
                            result);
    });
}

SocialReply SocialSecurityClient::reply(const Operation &operation)
{
    SocialReply r;
    const CallFlags flags = m_flags;
    const QString token = m_token.token;
    run([&] { operation(*m_service, r, token, flags); });
    return r;
}

SocialReply SocialSecurityClient::headsOfPatient(const QString &nationalCode, TGetHeadPrescsOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetHeadPrescs(r.status, r.error, r.warning, nationalCode, token, f.showInput, f.showOutput, f.testMode,
                        result);
    });
}

SocialReply SocialSecurityClient::postPrescription(const TPostPrescIN &request, TPostPrescOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PostPresc(r.status, r.error, r.warning, request, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::postWithWarnings(const QString &temporarySubmittingCode, TPostPrescOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PostPrescWithWarnings(r.status, r.error, r.warning, temporarySubmittingCode, token, f.showInput,
                                f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::inquireUnitCode(const TInquiryBarcodeIN &request, QString &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.InquiryBarcode(r.status, r.error, r.warning, request, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::reactivateUnitCode(const QString &prescriptionId, QString &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.ReactivationBarcode(r.status, r.error, r.warning, prescriptionId, token, f.showInput, f.showOutput,
                              f.testMode, result);
    });
}

SocialReply SocialSecurityClient::referBack(const QString &headEprscId, const QString &comment, QString &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PostReferedPresc(r.status, r.error, r.warning, headEprscId, comment, token, f.showInput, f.showOutput,
                           f.testMode, result);
    });
}

SocialReply SocialSecurityClient::postPaperPrescription(const TPostNonElectronicPrescIN &request,
                                                        TPostNonElectronicPrescOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PostNonElectronicPresc(r.status, r.error, r.warning, request, token, f.showInput, f.showOutput, f.testMode,
                                 result);
    });
}

SocialReply SocialSecurityClient::removePrescription(const QString &requestId, QString &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.RemovePresc(r.status, r.error, r.warning, requestId, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::patientInfo(const QString &nationalCode, TPatientInfoOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PatientInfo(r.status, r.error, r.warning, nationalCode, token, f.showInput, f.showOutput, f.testMode,
                      result);
    });
}

SocialReply SocialSecurityClient::drugInstructions(TGetDrugInstructionOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetDrugInstruction(r.status, r.error, r.warning, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::drugAmounts(TGetDrugAmountOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetDrugAmount(r.status, r.error, r.warning, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::drugList(TGetDrugListOut &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.GetDrugList(r.status, r.error, r.warning, token, f.showInput, f.showOutput, f.testMode, result);
    });
}

SocialReply SocialSecurityClient::sendOneTimeCode(const QString &patientMobile, const QString &headId, QString &result)
{
    return reply([&](SocialSecurityService &s, SocialReply &r, const QString &token, const CallFlags &f) {
        s.PostDrugOtp(r.status, r.error, r.warning, patientMobile, headId, token, f.showInput, f.showOutput,
                      f.testMode, result);
    });
}

SocialSecurityClient &socialSecurityClient()
{
    static SocialSecurityClient client(socialSecurityService());
    return client;
}

} // namespace tarvan::insurers
