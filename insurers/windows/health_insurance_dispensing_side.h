// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-insurance window reads of the dispensing window and hands to it. The
// dispensing window implements it; the health-insurance window never reaches into the
// dispensing window's controls.
#include <QString>

namespace tarvan::insurers {

struct PatientHandover {
    QString validityYear;
    QString validityMonth;
    QString validityDay;
    QString summary;
    QString firstName;
    QString familyName;
};

class DispensingSide
{
public:
    virtual ~DispensingSide() = default;
    virtual QString operatorKey() const = 0;
    virtual QString prescriberNumber() const = 0; // the council-number box as typed
    virtual QString visitDate() const = 0;        // yyyy/mm/dd
    // The citizen session's patient: validity boxes with their steps, names, summary memo
    // and the prescriber and patient panel.
    virtual void receivePatient(const PatientHandover &patient) = 0;
    // The partner answer: the patient memo emptied, and with the list written, the
    // prescriber list shown and focused.
    virtual void clearPatientMemo() = 0;
    virtual void showPrescriberList() = 0;
    // The return: the dispensing window shown with its hand-off list and working lines
    // reloaded, the hand-off panel shown only when the operator has hand-off rows.
    virtual void returnFromHealthInsurance(bool hasHandOffRows) = 0;
};

} // namespace tarvan::insurers
