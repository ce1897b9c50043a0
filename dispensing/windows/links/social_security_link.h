// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's connections to the social-security window: "تامين الکترونيک"
// (Ctrl+D and the quick code "99"), "توکن" on the message panel, the national code emptied
// after a new save, the silent eligibility check from the serial box, and what the
// social-security window reads and asks of this window.
#include "dispensing/windows/header/insurer_steps.h"
#include "insurers/windows/social_security_side.h"

#include <QObject>

class TForm29;
class TForm148;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class SocialSecurityLink : public QObject, public insurers::SocialSecuritySide, public SocialSecuritySteps
{
    Q_OBJECT
public:
    explicit SocialSecurityLink(TForm29 *window);
    ~SocialSecurityLink() override;

    // The social-security window, made on first use and told about this window.
    TForm148 *socialWindow();

    void Button147Click();
    void Button151Click();
    // The end of a new save.
    void newSaveDone();

    QString operatorKey() const override;
    QString saleType() const override;
    QString visitDigits() const override;
    QString doctorField() const override;
    QString nationalCode() const override;
    bool tokenClockRunning() override;
    void startTokenClock() override;
    void fillEmptyTokenLabel() override;
    void hideMessagePanel() override;
    void returnFromSocialSecurity(PlanStep step) override;
    void showEligibilityText(const QString &text) override;
    void showEligibilityPanel() override;
    void hideDoctorSpecialtyPanel() override;
    void setBirthDate(const QString &date) override;
    QString registryAge(const std::optional<QString> &birthDate) override;
    void setPatientNames(const QString &firstName, const QString &lastName) override;
    void showHandBack(const HandBackLabels &labels) override;

    // Esc in the serial box under a social-security plan: the silent eligibility check.
    void startEligibilityCheck() override;
    // The patient's names of the social-security window, for the quick switch.
    std::pair<QString, QString> handedPatientNames() override;

signals:
    // The hand-off rows are read again on the way back to this window.
    void handOverToReload();
    // The hand-off panel comes up with what the insurer's window handed back.
    void handOverToShow();

private:
    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
};

} // namespace tarvan::dispensing
