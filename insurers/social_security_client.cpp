// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_client.h"

#include "insurers/social_security_settings.h"

namespace tarvan::insurers {

using namespace social_security;

QString socialFailureReport(const SocialReply &reply)
{
    return QStringLiteral(u"ارور: ") + reply.error + QStringLiteral("\n\n") + QStringLiteral(u"هشدار: ") + reply.warning;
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
    SocialReply r;
    const CallFlags flags = m_flags;
    const QString token = m_token.token;
    run([&] {
        m_service->GetHeadPrescsAddTrackingCode(r.status, r.error, r.warning, nationalCode, trackingCode, token,
                                                flags.showInput, flags.showOutput, flags.testMode, result);
    });
    return r;
}

SocialReply SocialSecurityClient::detailsOfPrescription(const QString &headEprscId, TGetDetailsOfPrescOut &result)
{
    SocialReply r;
    const CallFlags flags = m_flags;
    const QString token = m_token.token;
    run([&] {
        m_service->GetDetailsOfPresc(r.status, r.error, r.warning, headEprscId, token, flags.showInput,
                                     flags.showOutput, flags.testMode, result);
    });
    return r;
}

SocialSecurityClient &socialSecurityClient()
{
    static SocialSecurityClient client(socialSecurityService());
    return client;
}

} // namespace tarvan::insurers
