// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exchange's message for one prescription: the payload member built from the head,
// its insured drug lines and the settings, and the envelope around it. Both are one line of
// JSON without white space, members in the exchange's order (a JSON object type would sort
// them), texts escaped for JSON.
#include "insurers/transfer_selection.h"
#include "insurers/transfer_settings.h"

#include <QDateTime>
#include <QString>

namespace tarvan::insurers {

// The specialty code of a doctor's specialty text; 171166 for any text not listed.
int specialtyCode(const QString &specialty);

// A stored Persian date yyyy/mm/dd as the exchange writes it, yyyy-mm-dd; empty stays empty.
QString exchangeDate(const QString &stored);

// The member "payload":{...}, without braces around it.
QString transferPayload(const TransferHead &head, const QList<TransferLine> &lines, const TransferSettings &settings,
                        const TransferInstallation &installation);

// The identifier of one message: the local time's year, then month, day, hour, minute and
// second in two digits each and the milliseconds in three.
QString plainIdentifier(const QDateTime &localTime);

// The envelope around a payload (its line breaks removed); the sender identifier is trimmed.
QString transferEnvelope(const QString &payload, const QString &senderId, const QString &plainId,
                         const QString &encryptedId);

// A text as a JSON string, quotes included.
QString jsonText(const QString &text);

} // namespace tarvan::insurers
