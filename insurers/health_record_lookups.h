// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single questions of the health-record window: who a patient is, the library's
// version, a patient's active prescriptions, what the national lists know about a drug, a
// piece of equipment or a provider, and a patient's coverage. Each question is one call (the
// coverage question two); its answer is returned for the window to show and nothing is
// stored. An answer other than "OK" comes back as the message to show unchanged.
#include "platform/health_record_library.h"

#include <QString>
#include <optional>

namespace tarvan::health {

// A look-up's outcome: what to show as a message (empty for none) and whether the answer
// was "OK".
struct Answered {
    bool ok = false;
    QString message;
};

struct Identity {
    QString firstName, lastName, fatherName, birthDate, nationalCode, nationality, gender;
};
struct IdentityAnswer : Answered {
    std::optional<Identity> identity;
};
// The birth year is read as a whole number first; when it is none the library is not
// called and the message says so.
IdentityAnswer lookUpIdentity(HealthRecordLibrary &library, const QString &nationalCode, const QString &birthYear);

// The library's version text, whatever its answer says.
QString libraryVersion(HealthRecordLibrary &library);

// The active prescriptions: on "OK" the message is "Count: ", the count and a line break,
// then each identifier's ID and a line break.
Answered activePrescriptionsByNationalCode(HealthRecordLibrary &library, const QString &nationalCode);
Answered activePrescriptionsByPatient(HealthRecordLibrary &library, const QString &identifier);

Answered drugInfo(HealthRecordLibrary &library, const QString &irc);
Answered equipmentInfo(HealthRecordLibrary &library, const QString &irc);
// The provider of the installation's national code (see HealthRecordSettings).
Answered providerInfo(HealthRecordLibrary &library, const QString &nationalCode);
// The doctor of a medical council number: names, identifier, role and specialty.
Answered doctorInfo(HealthRecordLibrary &library, const QString &councilNumber);

// The coverage panel's boxes of the first entry, each coded value as its display text, code
// list and code.
struct CodedTexts {
    QString value, terminology, code;
};
// A coded value of an answer as boxes show it.
CodedTexts codedTexts(const DO_CODED_TEXT &coded);
struct Coverage {
    QString firstName, lastName, insuredNumber, bookletExpiry, birthDate;
    CodedTexts insurer, insuranceBox, maritalStatus, gender;
    QString nationalCode, relation, inquiryId, postalCode, remark;
    // From the entry's extensions, when it names them; the relation one replaces `relation`.
    std::optional<QString> familyMembers, responsibleFullName, ownerId, covered;
};
struct CoverageAnswer : Answered {
    std::optional<Coverage> first; // none when the answer holds no entry
    QString text;                  // every entry's lines
};
// Asks by national code; when that fails, by the same text as a foreign national's
// identifier. Only the failure of both is a message: the two answers on two lines.
CoverageAnswer lookUpCoverage(HealthRecordLibrary &library, const QString &nationalCode,
                              const QString &coverageSystemKey);

// The identifiers the calls are built with.
DO_IDENTIFIER makeIdentifier(HealthRecordLibrary &library, const QString &assigner, const QString &issuer,
                             const QString &id, const QString &type);

// A text of the library's answer as a box shows it (folded as every text entering the
// system).
QString receivedText(const SdkText &field);

} // namespace tarvan::health
