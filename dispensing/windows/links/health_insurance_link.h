// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's connections to the health-insurance window: "خدمات الکترونيک",
// the citizen session started from the serial box or "جستجو در خدمات", the prescriber
// look-up, and what that window hands back (the patient, the prescriber list, the return).
#include "dispensing/windows/header/insurer_steps.h"
#include "insurers/windows/health_insurance_dispensing_side.h"

#include <QObject>
#include <QPointer>

class TForm29;
class TForm131;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

struct HealthInsuranceHandoff;


class HealthInsuranceLink : public QObject, public insurers::DispensingSide, public HealthInsuranceSteps
{
    Q_OBJECT
public:
    explicit HealthInsuranceLink(TForm29 *window);
    ~HealthInsuranceLink() override;

    // The health-insurance window, made on first use and told about this window.
    TForm131 *healthWindow();

    void Button126Click();
    // Esc in the serial box under a plan other than social security, and the last steps of
    // "جستجو در خدمات": the three sessions behind the wait window "توکن".
    void openCitizenSession() override;
    // Esc in the council number: the partner query with the handed values.
    void lookUpPrescriber(const HealthInsuranceHandoff &values) override;
    void setPrescriberParty(const QString &contractingParty) override;
    void ComboBox17Exit();
    void serialEnter() override; // empties the national-code boxes of the health-insurance window

    QString operatorKey() const override;
    QString prescriberNumber() const override;
    QString visitDate() const override;
    QString nationalCode() const override;
    void receivePatient(const insurers::PatientHandover &patient) override;
    void clearPatientMemo() override;
    void showPrescriberList() override;
    void returnFromHealthInsurance(bool hasHandOffRows) override;
    void showHandOff(const insurers::HandOffLabels &labels) override;
    void typeHandOffPlanCode(const QString &code) override;
    void setHandOffSource(const QString &marker) override;
    void setTrackingCode(const QString &code) override;

    HandedPatientNames handedPatientNames() override;

signals:
    // The hand-off rows are read again on the way back to this window.
    void handOverToReload();
    // The hand-off panel comes up with what the insurer's window handed back.
    void handOverToShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm29 *m_w;
    QPointer<TForm131> m_health;
    tarvan::dispensing::DispensingPages *m_pages;
};

} // namespace tarvan::dispensing
