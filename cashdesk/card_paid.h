// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What card payments paid of a sale. A card approval moves the approved amount and no more:
// it is kept apart from the sale's payable, which an edit of the prescription may change
// afterwards, so that the cash reports show what the terminal took and the edit can say
// what is left to collect or to give back.
#include "db/money.h"

#include <QHash>
#include <QVariantList>
#include <QString>
#include <optional>

namespace tarvan::cashdesk {

// Records, inside the caller's transaction, a card payment of `numfa` for what was left of
// its payable (the payable less what earlier card payments paid); nothing when nothing was
// left, or when the sale is a return. Returns the amount recorded.
Rials recordCardPayment(qint64 numfa, const QString &date, const QString &time);
// A card payment the terminal approved before the sale it pays was saved (from the
// dispensing window): the amount it took, and who took it when, for the cash box's stamps.
struct CardApproval {
    Rials amount;
    bool standIn = false; // approved by the terminal stand-in, not a terminal
    QString date, time;   // Persian date and hh:mm:ss of the approval
    QString firstName, familyName;
};
// Records, inside the caller's transaction, exactly the approved amount as a card payment of
// `numfa` (and the stand-in's approval when it gave it).
void recordApprovedCardPayment(qint64 numfa, const CardApproval &approval);

// Forgets the sale's card payments (the sale marked unpaid again at the cash box).
void forgetCardPayments(qint64 numfa);

// The sum of the sale's card payments; zero when none.
Rials cardPaid(qint64 numfa);
// The same for the sales of `C2` under conditions the cash desk's own code builds (values
// bound), only those with a card payment.
QHash<qint64, Rials> cardPaidWhere(const QString &saleConditions, const QVariantList &values);

// How a sale's new payable stands against what card payments already paid.
struct CardBalance {
    Rials paid;    // by card
    Rials payable; // the sale's payable now
    Rials left() const { return payable - paid; } // below zero: to give back
    bool paidInFull() const { return paid >= payable; }
};

// A card payment approved for a sale already saved (charged from the prescription browser):
// recorded in its own transaction, and the sale marked paid by card ("N", with the stamps)
// when it was unpaid and its card payments now cover it. Nothing, writing nothing, when the
// sale is gone. Throws db::DbError when the database fails.
std::optional<CardBalance> keepApprovalOfSavedSale(qint64 numfa, const CardApproval &approval);

// What the dispensing window tells after an edit of a sale paid by card whose payable no
// longer matches what was paid; empty when it matches or nothing was paid by card.
QString cardBalanceNote(const CardBalance &balance);

} // namespace tarvan::cashdesk
