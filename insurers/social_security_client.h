// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security session of the run: the kept token, the three call flags and the
// calls that carry them. No widgets. Each call runs through the runner, which the window
// sets to run it off the user-interface thread while a wait window holds the input.
#include "platform/social_security_service.h"

#include <functional>
#include <memory>

namespace tarvan::insurers {

struct SocialCredentials;

// What a call other than TokenFetch answered besides its result.
struct SocialReply {
    qint32 status = 0;
    QString error;
    QString warning;
    bool granted() const { return status == 1; }
};

// The one message of a refused call: "ارور: " and Error, two line breaks, "هشدار: " and Warning.
QString socialFailureReport(const SocialReply &reply);
// A refused TokenFetch: "ارور: " and Error.
QString socialTokenFailure(const QString &error);

class SocialSecurityClient
{
public:
    using Runner = std::function<void(const std::function<void()> &call)>;

    explicit SocialSecurityClient(std::shared_ptr<social_security::SocialSecurityService> service);

    void setRunner(Runner runner);
    // The developer panel's three flags; every call passes them (true, true, false unless changed).
    void setFlags(social_security::CallFlags flags) { m_flags = flags; }
    social_security::CallFlags flags() const { return m_flags; }

    // TokenFetch with the credentials, blanks trimmed. The kept token becomes what came
    // back, also after a refusal. Returns the Error, empty on success.
    QString fetchToken(const SocialCredentials &credentials);
    const QString &token() const { return m_token.token; }
    // The token kept is dropped (tests; a new run).
    void forgetToken() { m_token = {}; }

    SocialReply headsByTrackingCode(const QString &nationalCode, const QString &trackingCode,
                                    social_security::TGetHeadPrescsOut &result);
    SocialReply detailsOfPrescription(const QString &headEprscId, social_security::TGetDetailsOfPrescOut &result);

private:
    void run(const std::function<void()> &call);

    std::shared_ptr<social_security::SocialSecurityService> m_service;
    Runner m_runner;
    social_security::CallFlags m_flags;
    social_security::TTokenOut m_token;
};

// The run's one session, over the program's service.
SocialSecurityClient &socialSecurityClient();

} // namespace tarvan::insurers
