// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting a saved prescription: its header is archived in ZC2, the stock its save took
// comes back, its lines and header go and, in the direct-reception mode, the clinic's
// reception row of it too. Everything is one transaction: it commits whole or not at all.
#include <QString>

namespace tarvan::dispensing {

struct DeletionRequest {
    qint64 number = 0;          // NUMFA of the prescription in the browser
    QString operatorKey;        // whose working lines go at the end
    QString operatorName;       // ZC2.OPRATO: who deletes it
    QString today;              // ZC2.TARIKV, yyyy/mm/dd
    QString time;               // ZC2.SAATSV, hh:mm:ss
    bool directReception = false; // the reception row of the prescription goes too
    bool stockKeeping = true;   // the stock switch, for headers that do not say whether their save moved stock
};

struct DeletionResult {
    bool deleted = false;
    QString message;            // why not, for the user
    bool stockGivenBack = false;
};

// The tracking code of the insurer's electronic registration the prescription's lines carry
// (empty for one registered without it). Throws DbError.
QString registrationTrackingCode(qint64 number);

// Never throws: a refusal or a database failure rolls everything back and comes back with
// the user's message.
DeletionResult deletePrescription(const DeletionRequest &request);

} // namespace tarvan::dispensing
