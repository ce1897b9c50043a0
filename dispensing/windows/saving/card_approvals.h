// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card approval taken in the dispensing window: what the print panel's card button needs
// of the prescription on screen. The saves answer it and the window hands it to the panel,
// so that the panel never reaches into the saves.
#include "cashdesk/card_paid.h"
#include "db/money.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The saved prescription shown for review (F8): its number and running number.
struct ReviewedPrescription {
    qint64 number = 0;
    QString runningNumber;
};

// An approval of `amount` now, by the signed-in user.
cashdesk::CardApproval cardApprovalNow(Rials amount, bool standIn);

class CardApprovals
{
public:
    virtual const std::optional<ReviewedPrescription> &reviewed() const = 0;
    // The card terminal approved `amount` for the prescription being worked on: kept with
    // it by the next save (new or edit), which marks it paid by card while that covers it.
    virtual void cardApproved(Rials amount, bool standIn) = 0;

protected:
    ~CardApprovals() = default;
};

} // namespace tarvan::dispensing
