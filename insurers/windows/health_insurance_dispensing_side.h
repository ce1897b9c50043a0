// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-insurance window reads of the dispensing window and hands to it. The
// dispensing window implements it; the health-insurance window never reaches into the
// dispensing window's controls.
#include <QString>
#include <optional>

namespace tarvan::insurers {

struct PatientHandover {
    QString validityYear;
    QString validityMonth;
    QString validityDay;
    QString summary;
    QString firstName;
    QString familyName;
};

// The labels of the dispensing window's hand-over panel.
struct HandOffLabels {
    QString nationalCode;                    // Label286
    std::optional<QString> prescriptionDate; // Label287, yyyymmdd; nothing leaves it as it was
    QString councilNumber;                   // Label288
    QString trackingCode;                    // Label289
    QString organisationShare;               // Label294
    QString sequenceNumber;                  // Label295
};

class DispensingSide
{
public:
    virtual ~DispensingSide() = default;
    virtual QString operatorKey() const = 0;
    virtual QString prescriberNumber() const = 0; // the council-number box as typed
    virtual QString visitDate() const = 0;        // yyyy/mm/dd
    virtual QString nationalCode() const = 0;     // the national-code box as typed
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
    // The hand-off: the hand-over panel shown with the operator's rows and these labels.
    virtual void showHandOff(const HandOffLabels &labels) = 0;
    // The plan code typed into the quick switch (a new prescription unless correction mode
    // is on) and the serial box marked to go on by itself; the code's Enter follows once,
    // after the health-insurance window has gone.
    virtual void typeHandOffPlanCode(const QString &code) = 0;
    virtual void setHandOffSource(const QString &marker) = 0; // the source marker
    virtual void setTrackingCode(const QString &code) = 0;    // the panel's tracking code
};

} // namespace tarvan::insurers
