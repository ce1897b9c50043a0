// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the social-security window reads of the dispensing window and asks of it. The
// dispensing window implements it; the social-security window never reaches into the
// dispensing window's controls.
#include <QString>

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
    // Back to the dispensing window, its hand-off list and working lines read again.
    virtual void returnFromSocialSecurity() = 0;
    // The developer panel's eligibility answer copied into the dispensing window's
    // eligibility text; a side without that text ignores it.
    virtual void showEligibilityText(const QString &text) { Q_UNUSED(text); }
};

} // namespace tarvan::insurers
