// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the header asks of the insurers' links on the same window: the serial box and the
// council number start the insurers' sessions, and the quick switch reads back the patient
// they handed over. The links implement these; the window tells the header parts which.
#include <QString>

#include <utility>

namespace tarvan::dispensing {

struct HealthInsuranceHandoff;

// The patient's names the health-insurance window's citizen session gave.
struct HandedPatientNames {
    QString firstName;
    QString familyName;
};

class HealthInsuranceSteps
{
public:
    virtual ~HealthInsuranceSteps() = default;
    // Enter in the serial box: empties the national-code boxes of the health-insurance window.
    virtual void serialEnter() = 0;
    // The citizen session behind the wait window.
    virtual void openCitizenSession() = 0;
    // Esc in the council number: the partner query with the handed values.
    virtual void lookUpPrescriber(const HealthInsuranceHandoff &values) = 0;
    // The prescriber taken from the list, told to the health-insurance window.
    virtual void setPrescriberParty(const QString &contractingParty) = 0;
    virtual HandedPatientNames handedPatientNames() = 0;
};

class SocialSecuritySteps
{
public:
    virtual ~SocialSecuritySteps() = default;
    // Esc in the serial box under a social-security plan: the silent eligibility check.
    virtual void startEligibilityCheck() = 0;
    // The first and family name of the prescription the social-security window handed over.
    virtual std::pair<QString, QString> handedPatientNames() = 0;
};

} // namespace tarvan::dispensing
