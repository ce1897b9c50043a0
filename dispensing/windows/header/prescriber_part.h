// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's side of the insurer log-ins: the prescriber look-up of the
// health-insurance service (Esc in the council number, the prescriber list), the
// social-security eligibility panel and the age of the social-security token.
#include "dispensing/eprescription_handoff.h"
#include "dispensing/token_clock.h"

#include <QObject>
#include <QTimer>
#include <optional>

class QStandardItemModel;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class HealthInsuranceSteps;

class PrescriberPart : public QObject
{
    Q_OBJECT
public:
    explicit PrescriberPart(TForm29 *window);

    // The health-insurance link the look-up and the chosen prescriber go to, none by default.
    void setHealthInsurance(HealthInsuranceSteps *healthInsurance) { m_healthInsurance = healthInsurance; }

    // The values made ready for the health-insurance window by the last prescriber look-up,
    // with the chosen prescriber's identifier once one is taken.
    const std::optional<HealthInsuranceHandoff> &handoff() const { return m_handoff; }
    const QList<PrescriberRecord> &prescribers() const { return m_prescribers; }
    // Reads the operator's prescriber records again (the panel does so when shown).
    void reloadPrescribers();

    // The token clock, for the social-security windows: started when a token is fetched;
    // a token is fresh while the clock runs.
    void startTokenClock();
    bool tokenFresh();
    qint64 tokenCount();
    // The window's show sets the count to 1.
    void resetTokenClockOnShow();
    // Clocks for tests.
    void setTokenClock(TokenClock clock);

    void MaskEdit20Esc();
    void DBGrid26Take();      // Enter or double click: the prescriber, then the paper code
    void ComboBox17KeyPress(); // the prescriber without a code
    void Button148Click();    // "OK"
    void Button150Click();    // "جستجو در خدمات"
    void Timer4Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takePrescriber();

    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
    HealthInsuranceSteps *m_healthInsurance = nullptr;
    QStandardItemModel *m_model;
    QList<PrescriberRecord> m_prescribers;
    std::optional<HealthInsuranceHandoff> m_handoff;
    TokenClock m_token;
    QTimer *Timer4;
};

} // namespace tarvan::dispensing
