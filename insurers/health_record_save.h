// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save of a dispensed prescription to the national health record: the record built from
// the head's boxes and the operator's work rows, optionally checked by the validator first,
// then saved; the answer's identifiers come back for the head's boxes.
#include "insurers/health_record_settings.h"
#include "platform/health_record_library.h"

#include <QString>
#include <memory>

namespace tarvan::health {

// The head's texts a save reads, each named after the box that holds it.
struct SaveHead {
    QString Edit22, ComboBox1; // health identifier and its issuer
    QString Edit229, Edit230, Edit69, Edit70, Edit82, Edit83, Edit84, Edit191, Edit192, Edit193, Edit79;
    QString Edit91, Edit202, Edit233, Edit238, Edit85, Edit86, Edit87, Edit94, Edit95, Edit96, Edit232, Edit227;
    QString Edit64, Edit68, Edit62, Edit61, Edit63, Edit67, Edit197, Edit199, Edit200, Edit201;
    QString Edit110, Edit58;
    QString Edit56, Edit75, Edit76, Edit54, Edit55, Edit52, Memo3, Edit53, Edit57, Edit65, Edit81, Edit93, Edit77,
        Edit78, Edit71, Edit72, Edit80, Edit90, Edit99, Edit59, Edit60, Edit89, Edit217, Edit73, Edit74;
    bool editing = false;    // "ويرايش"
    bool validate = false;   // "TESTSPAS"
    bool foreigner = false;  // "اتباع"
};

struct BuiltPrescription {
    std::unique_ptr<DispensedPrescription> record; // none when the head or rows cannot be sent
    QString message;                               // why not
};

// The record as it would be sent. Nothing is sent; the library only makes its values.
BuiltPrescription buildDispensedPrescription(HealthRecordLibrary &library, const SaveHead &head,
                                             const QString &operatorKey, const HealthRecordSettings &settings);

struct SaveOutcome {
    QString message; // the one message to show (empty for none)
    bool saved = false;
    QString compositionUid, patientUid, messageUid; // to put into the three boxes when not editing
};

SaveOutcome saveDispensedPrescription(HealthRecordLibrary &library, const SaveHead &head,
                                      const QString &operatorKey, const HealthRecordSettings &settings);

} // namespace tarvan::health
