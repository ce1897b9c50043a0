// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick sale-type switch of the prescription header: the plan's order code (CODAKH of
// CNOEFR) typed into one box. "77" and "99" name no plan: they make a counter sale and
// open the health-insurance or social-security e-prescription window.
#include "db/sale_type_names.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

inline const QString OtcSaleType = saletypes::otc();
inline const QString HealthInsuranceHandOffCode = QStringLiteral("77");
inline const QString SocialSecurityHandOffCode = QStringLiteral("99");
// The plan code the health-insurance window types after handing a prescription over.
inline const QString HealthInsurancePlanCode = QStringLiteral("11");

// The health-insurance plans under which a hand-off also brings the patient's names from
// the health-insurance window.
bool isHealthInsuranceHandOffPlan(const QString &saleType);

// Typed characters the box accepts: Backspace, Enter, Esc, the codes 16 to 18, the blank,
// "." and the digits. The same filter serves the date boxes.
bool quickSwitchKeyPasses(QChar key);

struct PlanByCode {
    QString name;          // NOF: the sale type
    QString insurerCode;   // CODBET
    QString insurerNumber; // NUMEB
    QString feePayer;      // PRDAHK
};

// The plan with this order code (the one with the lowest COD when several share it);
// nothing for an empty, non-numeric or unknown code.
std::optional<PlanByCode> planByCode(const QString &code);

enum class QuickSwitchKind {
    Plan,                  // a plan code: apply its sale type
    HealthInsuranceHandOff,// "77": counter sale, then the health-insurance e-prescription
    SocialSecurityHandOff, // "99": counter sale, then the social-security e-prescription
    NoPlan,                // no plan has the code: the focus stays in the box
    Empty,                 // Enter on an empty box: go to the sale-type picker
};

struct QuickSwitch {
    QuickSwitchKind kind = QuickSwitchKind::NoPlan;
    // The plan taken, fee payer included; for "77" and "99" the counter-sale plan.
    std::optional<PlanByCode> plan;
};

// What Enter with this code does.
QuickSwitch resolveQuickSwitch(const QString &code);

} // namespace tarvan::dispensing
