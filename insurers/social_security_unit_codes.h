// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit codes of the packs handed out: the inquiry's request from the scan, the row an
// accepted code leaves in taminbarcod, the list of the operator's codes under a head and the
// reactivation that removes one. No widgets.
#include "insurers/social_security_client.h"
#include "platform/social_security_service.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tarvan::insurers {

// A recorded unit code as the list shows it.
struct SocialUnitCode {
    qint64 key = 0;
    QString drugCode;
    QString identifier;
    QString extracted; // s2
    QVariant count;
    QString answerLine; // s7: the identifier the reactivation needs
    QVariant lineKey;   // b1
};

// The columns of the list, in order, and their headings.
const QStringList &socialUnitCodeHeadings();
QVariantList socialUnitCodeCells(const SocialUnitCode &code);

QList<SocialUnitCode> readSocialUnitCodes(const QString &operatorKey, const QString &headId);

// The first line of the service's inquiry answer.
QString firstAnswerLine(const QString &answer);

// What the window gives the inquiry.
struct UnitCodeInquiry {
    QString operatorKey;
    QString headId;   // E_HeadEprscId
    QString drugCode; // COD5 of the current line, empty without one
    std::optional<qint64> lineKey;
    QString scan;  // as typed
    QString count; // as typed
};

struct UnitCodeOutcome {
    // The code taken from the scan; empty when the scan holds none (nothing was asked).
    QString unitCode;
    // A count that is no number: told, nothing asked.
    QString refusal;
    bool called = false;
    SocialReply reply;
    QString answer;
    qint64 recordedKey = 0; // the new row on Status 1
};

// The inquiry from the scan to the recorded row. Throws db::DbError.
UnitCodeOutcome inquireUnitCode(SocialSecurityClient &client, const UnitCodeInquiry &inquiry);

// Deletes one of the operator's recorded codes. Throws db::DbError.
void deleteSocialUnitCode(const QString &operatorKey, qint64 key);

// The developer log's account of a call answered by one text.
QString answerWithStatus(const QString &answer, const SocialReply &reply);
QStringList statusLines(const SocialReply &reply);

} // namespace tarvan::insurers
