// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes the dispensing window makes to the current item while a line is entered: its
// two sale prices (for the line at hand or for good), its optional code and its follow-up
// settings. Every write of D here is one UPDATE of the changed columns by COD1, so that a
// stock move posted meanwhile by another workstation is never written back over.
#include "catalogue/item_corrections.h"
#include "db/money.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

namespace price_texts {
QString temporaryFirstPrice(); // "ثبت نسخه قيمت موقت"
QString permanentFirstPrice(); // "ثبت نسخه قيمت دائم"
QString freePrice();           // "ثبت نسخه"
} // namespace price_texts

// The management lock and the optional code are the catalogue's, shared with the hospital.
using catalogue::priceLockApplies;
using catalogue::saveOptionalCode;

// The item the change is made for.
struct PricedItem {
    qint64 code = 0; // COD1
    QString name;    // NAME1 as shown
};

// A first price typed for the line at hand: logged when it differs from the price the box
// held on entry; D is not written. Returns whether a row was logged. Throws DbError.
bool logTemporaryFirstPrice(const PricedItem &item, Rials before, Rials typed);

// The first price made permanent: D.SALE1 := typed, with its log row in the same
// transaction when it differs from the stored price. Returns whether a row was logged.
// Throws DbError (nothing written then).
bool savePermanentFirstPrice(const PricedItem &item, Rials typed);

// The free price changed for the line at hand: logged against the price shown before the
// change; D is not written. Returns whether a row was logged. Throws DbError.
bool logTemporaryFreePrice(const PricedItem &item, Rials before, Rials typed);

// The free price made permanent: D.SALE := typed, with its log row in the same transaction
// when it differs from the stored price. Returns whether a row was logged. Throws DbError.
bool savePermanentFreePrice(const PricedItem &item, Rials typed);

// The follow-up settings of an item: K the follow-up item's COD1 (empty: none), K1 "*" or
// empty, K2 "$" (follow-up dispensed twice) or empty.
struct FollowUpSettings {
    QString k, k1, k2;
};
std::optional<FollowUpSettings> readFollowUpSettings(qint64 item);
void saveFollowUpSettings(qint64 item, const FollowUpSettings &settings);

// The cash-status list: saved prescriptions dated on or after the prescription date, in
// number order, with their cash-box number and payment letter.
struct CashStatusRow {
    qint64 number = 0; // NUMFA
    QString box;       // SHOMAR
    QString payment;   // DRYFT
};
QList<CashStatusRow> readCashStatus(const QString &prescriptionDate);

// The list refreshes only at the seconds whose last digit is 1, 5 or 9 of the clock text
// "hh:mm:ss"; a shorter text never refreshes it.
bool cashStatusRefreshSecond(const QString &clockText);

} // namespace tarvan::dispensing
