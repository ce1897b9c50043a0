// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer panel's log of the social-security service: each answer written out field
// by field, then the status lines. No widgets.
#include "insurers/social_security_client.h"
#include "platform/social_security_service.h"

#include <QString>

namespace tarvan::insurers {

QString drugInstructionLog(const social_security::TGetDrugInstructionOut &answer, const SocialReply &reply);
QString drugAmountLog(const social_security::TGetDrugAmountOut &answer, const SocialReply &reply);
QString drugListLog(const social_security::TGetDrugListOut &answer, const SocialReply &reply);
QString patientInfoLog(const social_security::TPatientInfoOut &answer, const SocialReply &reply);
QString paperPrescriptionLog(const social_security::TPostNonElectronicPrescOut &answer, const SocialReply &reply);
QString headsLog(const social_security::TGetHeadPrescsOut &answer, const SocialReply &reply);
QString detailsLog(const social_security::TGetDetailsOfPrescOut &answer, const SocialReply &reply);
QString registrationLog(const social_security::TPostPrescOut &answer, const SocialReply &reply);

// The test lines of the paper-prescription button (TBL_PostNonElectronicPresc), with the
// fixed test patient, doctor and mobile. Throws db::DbError.
social_security::TPostNonElectronicPrescIN testPaperPrescription();

} // namespace tarvan::insurers
