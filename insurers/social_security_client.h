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
// A part the service left empty is left out, so that a refusal with warnings alone reads as
// the warnings.
QString socialFailureReport(const SocialReply &reply);
// Whether a refused call gave warnings and no error.
bool onlyWarnings(const SocialReply &reply);
// Shows the failure report: as a warning when the service gave warnings alone, else as an
// error.
void tellSocialRefusal(const SocialReply &reply);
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
    SocialReply headsOfPatient(const QString &nationalCode, social_security::TGetHeadPrescsOut &result);
    SocialReply postPrescription(const social_security::TPostPrescIN &request,
                                 social_security::TPostPrescOut &result);
    SocialReply postWithWarnings(const QString &temporarySubmittingCode, social_security::TPostPrescOut &result);
    SocialReply inquireUnitCode(const social_security::TInquiryBarcodeIN &request, QString &result);
    SocialReply reactivateUnitCode(const QString &prescriptionId, QString &result);
    SocialReply referBack(const QString &headEprscId, const QString &comment, QString &result);
    SocialReply postPaperPrescription(const social_security::TPostNonElectronicPrescIN &request,
                                      social_security::TPostNonElectronicPrescOut &result);
    SocialReply removePrescription(const QString &requestId, QString &result);
    SocialReply patientInfo(const QString &nationalCode, social_security::TPatientInfoOut &result);
    SocialReply drugInstructions(social_security::TGetDrugInstructionOut &result);
    SocialReply drugAmounts(social_security::TGetDrugAmountOut &result);
    SocialReply drugList(social_security::TGetDrugListOut &result);
    SocialReply sendOneTimeCode(const QString &patientMobile, const QString &headId, QString &result);

private:
    void run(const std::function<void()> &call);
    // Runs one of the service's operations: the reply's three outs, then `in`, the kept token,
    // the flags and `result`.
    template <typename Method, typename Result, typename... In>
    SocialReply reply(Method method, Result &result, const In &...in);

    std::shared_ptr<social_security::SocialSecurityService> m_service;
    Runner m_runner;
    social_security::CallFlags m_flags;
    social_security::TTokenOut m_token;
};

// The run's one session, over the program's service.
SocialSecurityClient &socialSecurityClient();

} // namespace tarvan::insurers
