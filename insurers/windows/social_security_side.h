// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the social-security window reads of the dispensing window and asks of it. The
// dispensing window implements it; the social-security window never reaches into the
// dispensing window's controls.
#include <QString>
#include <optional>

namespace tarvan::insurers {

class SocialSecuritySide
{
public:
    virtual ~SocialSecuritySide() = default;
    virtual QString operatorKey() const = 0;
    virtual QString saleType() const = 0;     // the plan name
    virtual QString visitDigits() const = 0;  // the visit date as eight digits
    virtual QString doctorField() const = 0;  // the council number as typed
    virtual QString nationalCode() const = 0; // the national code or booklet serial
    // The token clock: running while the kept token counts as fresh.
    virtual bool tokenClockRunning() = 0;
    // Starts the clock with its label at "0".
    virtual void startTokenClock() = 0;
    // The clock's label reads "0" when it was left empty.
    virtual void fillEmptyTokenLabel() = 0;
    // A token fetch hides the dispensing window's message panel.
    virtual void hideMessagePanel() = 0;
    // What the return asks of the sale type: nothing, the plan of the quick code, or that
    // plan and one more Enter when the cursor reaches the serial box.
    enum class PlanStep { None, Apply, ApplyAndContinue };
    // Back to the dispensing window: its hand-off list read again (the panel shown only with
    // rows), the rows marked as the social-security service's, the working lines read again.
    virtual void returnFromSocialSecurity(PlanStep step = PlanStep::None) = 0;
    // The eligibility answer copied into the dispensing window's eligibility text.
    virtual void showEligibilityText(const QString &text) = 0;
    // The eligibility panel shown with the cursor on its "OK".
    virtual void showEligibilityPanel() = 0;
    // The doctor-specialty panel hidden before a silent check.
    virtual void hideDoctorSpecialtyPanel() = 0;
    // The birth date ("yyyy/mm/dd") into the dispensing window's birth-date box.
    virtual void setBirthDate(const QString &date) = 0;
    // The patient registry's age: `birthDate` goes into the registry's box first when given;
    // the age text the registry then shows.
    virtual QString registryAge(const std::optional<QString> &birthDate) = 0;
    // The patient's names into the dispensing window's name boxes.
    virtual void setPatientNames(const QString &firstName, const QString &lastName) = 0;

    // The hand-back's summary on the dispensing window's hand-off panel; a label left
    // without value keeps what it showed.
    struct HandBackLabels {
        QString nationalCode;                    // Label286
        QString doctorCode;                      // Label288
        QString requestId;                       // Label289
        QString doctorName;                      // Label298
        std::optional<QString> prescriptionDate; // Label287
        QString organisationShare;               // Label294
    };
    virtual void showHandBack(const HandBackLabels &labels) = 0;
};

} // namespace tarvan::insurers
