// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eligibility check's answer as the windows show it: the text of the result panel, the
// birth date for the dispensing window's box and whether the person is entitled to
// treatment. No widgets.
#include "insurers/social_security_client.h"
#include "platform/social_security_service.h"

#include <QString>
#include <optional>

namespace tarvan::insurers {

namespace eligibility_texts {
// Said under the answer when the service's birth date is not eight digits; the birth-date
// box and the age then keep what they showed.
inline const QString BadBirthDate =
    QStringLiteral(u"تاريخ تولدي که سرويس داد هشت رقم نيست؛ تاريخ تولد و سن تغيير نکرد.");
} // namespace eligibility_texts

struct EligibilityAnswer {
    QString text;                     // the result panel's lines
    bool granted = false;             // Status 1
    bool entitled = false;            // hasHealthDeserve exactly "true"
    std::optional<QString> birthDate; // "yyyy/mm/dd": granted with an eight-digit birth date
    QString firstName;                // empty after a refusal
    QString lastName;
};

// Reads PatientInfo's reply. A granted reply lists the name, family name, birth date,
// tracking code (each followed by an empty line) and the entitlement; a refusal lists each
// of the problem entries it counts and its Status, Warning and Error.
EligibilityAnswer eligibilityAnswer(const SocialReply &reply, const social_security::TPatientInfoOut &info);

} // namespace tarvan::insurers
