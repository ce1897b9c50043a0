// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registering the dispensed social-security prescription: the request built from the
// operator's lines and unit codes, the one-time-code check, the service's per-line amounts
// written into the lines, the account of the answer, and on success the archive row with
// the unit codes it used. No widgets.
#include "insurers/social_security_client.h"
#include "platform/social_security_service.h"

#include <QString>
#include <optional>

namespace tarvan::insurers {

// What the registration reads of the window.
struct RegistrationFields {
    QString operatorKey;
    QString headId;       // E_HeadEprscId, the head the request names
    QString oneTimeCode;  // the patient's one-time code
    QString shownHeadId;  // EHeadEprscId, archived
    QString doctorId;     // dEocId
    QString nationalCode; // the patient's national code
    QString trackingCode; // the tracking code
    QString resultText;   // the result box's text before the call (F4 appends to it)
};

// How the prescription goes to the social-security service.
enum class SocialRegistrationKind {
    Plain,        // F1, PostPresc
    WithWarnings, // F4, PostPrescWithWarnings with the temporary submitting code
};

struct RegistrationOutcome {
    bool called = false;
    // A stop before the call: the message to tell, or empty for a silent stop (no line to send).
    QString stopMessage;
    SocialReply reply;
    social_security::TPostPrescOut answer;
    // An answer that cannot be read: told, and nothing was written.
    std::optional<QString> badAnswer;
    // The result box's text after the answer, as archived; on success the window then shows successText().
    QString resultText;
    // The lines F4 writes into the developer log.
    QString developerLog;
    bool archived = false;
};

// The request of F1: the lines with a count (OtpNeeded and GovsubsidyPrice left empty), the
// operator's unit codes under the head, trimmed, and the one-time code. Stops without a
// request when no line has a count (no message), when a line needs the one-time code and
// none was typed, or when the lines or unit codes exceed what the request holds.
struct RegistrationRequest {
    std::optional<social_security::TPostPrescIN> request;
    QString stopMessage;
};
RegistrationRequest buildRegistrationRequest(const QString &operatorKey, const QString &headId,
                                             const QString &oneTimeCode);

// Why an answer cannot be used, before anything is written: more line results than the
// record holds, or a number that cannot be read with "." as the decimal point.
std::optional<QString> badRegistrationAnswer(const social_security::TPostPrescOut &answer, bool granted);

// The service's amounts written into the operator's lines in one transaction, each result
// into the first line with its drug code and a count. For each result: the instruction of
// the line it was written into, nothing when no line matched. Call only for an answer that
// badRegistrationAnswer accepts. Throws db::DbError.
QList<std::optional<QString>> writeLineResults(const QString &operatorKey,
                                               const social_security::TPostPrescOut &answer);

// The account of an answer.
QStringList registrationHeadLines(const social_security::TPostPrescOut &answer);
QStringList lineResultLines(int index, const social_security::TPostPrescItem &item);
QStringList instructionLines(int index, const QString &instruction, SocialRegistrationKind kind);
// What the result box shows after a registration.
QString successText(const QString &requestId);

// The patient's amount archived from IsNotePatient: its first ten characters, read with
// "." as the decimal point; nothing when blank or unreadable.
std::optional<double> archivedPatientAmount(const QString &isNotePatient);

// F1 or F4 from end to end, short of the window: the call, the line amounts, the account
// and, on Status 1, the archive. Throws db::DbError.
RegistrationOutcome registerPrescription(SocialSecurityClient &client, const RegistrationFields &fields,
                                         SocialRegistrationKind kind, const QString &temporarySubmittingCode = {});

// The archive of a granted registration: the archive row, the copy of the operator's unit
// codes under the head and the delete of the operator's unit codes, one transaction.
// Throws db::DbError.
void archiveRegistration(const RegistrationFields &fields, const social_security::TPostPrescOut &answer,
                         const QString &resultText);

} // namespace tarvan::insurers
