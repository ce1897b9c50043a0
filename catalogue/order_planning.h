// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Order planning: every item's minimum total stock MINTOT and order quantity SEFARESH from
// the quantity dispensed on prescriptions over a period, scaled by two coefficients.
#include "db/quantity.h"

#include <QString>
#include <optional>

namespace tarvan::catalogue {

struct PlanningInput {
    QString fromDate;
    QString toDate;
    QString orderCoefficient;   // empty reads as "1"; its fraction is dropped
    QString orderMethod;        // "تقسيم" divides; anything else multiplies
    QString minimumCoefficient; // empty reads as "1"; must be a whole number
    QString minimumMethod;
};

struct PlannedValues {
    QString mintot;
    QString sefaresh;
};

struct PlanStep {
    std::optional<PlannedValues> values; // empty when the coefficients stop the run
    QString error;                       // the message then
};

// The rule for one item with its summed sales (empty when it has no line in the period).
PlanStep planItem(std::optional<Quantity> sales, const PlanningInput &input);

// The order coefficient as the box shows it after a run: its whole part ("1" when empty).
QString shownOrderCoefficient(const QString &text);

struct PlanningOutcome {
    bool ok = false;
    QString error;       // Persian message when not ok; nothing was written then
    int planned = 0;     // in-use items planned
    int minimumsChanged = 0; // items whose MINTOT or MINDUR now differs from before the run
};

// What the user is told after a run: how many items were planned and how many items'
// minimum stocks the run changed, since it writes over minimums set by hand.
QString planningDoneMessage(const PlanningOutcome &outcome);

// Sets MINTOT, SEFARESH and MINDUR of every item to 5, in one statement.
void resetOrderPlanning();

// Resets MINTOT, SEFARESH and MINDUR of every item to 5, then plans the in-use items;
// everything is computed first and written in one transaction.
PlanningOutcome runOrderPlanning(const PlanningInput &input);

} // namespace tarvan::catalogue
