// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-record window reads of the dispensing window and hands to it. The
// dispensing window implements it and makes itself known when it is built; the health-record
// window never reaches into the dispensing window's controls.
#include "insurers/health_record_work_rows.h"

#include <QString>

namespace tarvan::insurers {

class HealthRecordDispensingSide
{
public:
    virtual ~HealthRecordDispensingSide() = default;
    virtual QString operatorKey() const = 0;      // Edit8
    virtual QString prescriptionDate() const = 0; // Edit12
    // The line in hand: patient share, line total, organisation share and quantity.
    virtual health::LineBoxes lineBoxes() const = 0;
    virtual void setLineBoxes(const health::LineBoxes &boxes) = 0;
    // The item strip's generic-code and brand-name searches, run at once, their box focused.
    virtual void searchGenericCode(const QString &code) = 0;
    virtual void searchBrandName(const QString &name) = 0;
    virtual bool itemSearchHasRow() const = 0;
    virtual void setInsuredNumber(const QString &number) = 0; // MaskEdit18
    // Focuses the quick-code box, which starts a new prescription unless correction mode is
    // on, and brings the window to the front.
    virtual void focusQuickCode() = 0;
    // Types the code into the quick-code box and presses Enter there, wherever the focus is.
    virtual void enterQuickCode(const QString &code) = 0;
};

// The dispensing window of this run, or nullptr before it is built.
HealthRecordDispensingSide *healthRecordDispensingSide();
void setHealthRecordDispensingSide(HealthRecordDispensingSide *side);

} // namespace tarvan::insurers
