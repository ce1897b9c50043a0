// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a service prescription while it is entered: the share coefficient from the
// plan, the pricing of a line, the operator's working rows and the totals over them.
#include "db/money.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace tarvan::clinic {

// The insurer's share coefficient in whole tenths: 10 is "1", 5 is "0.5".
inline constexpr int FullShare = 10;
QString coefficientText(int tenths); // "1", "0.9" ... "0.1", "0"
// The coefficient of an insurer's percentage 100, 90, ... 0; nothing for any other value.
std::optional<int> coefficientOfPercent(qint64 percent);

struct PlanCoefficient {
    enum class Outcome { Set, Kept, UnknownPlan } outcome = Outcome::Kept;
    int tenths = FullShare;
};
// The coefficient after the plan box holds `plan`: the plan's percentage when it is one of
// the table's, else `current` (with UnknownPlan when no plan has that name). Throws DbError.
PlanCoefficient coefficientFromPlan(const QString &plan, int current);

struct LineAmounts {
    Rials insuredTotal; // quantity times insured unit price
    Rials insurerShare; // of the insured total, at the coefficient, half to even
    Rials insuredShare;
    Rials freeTotal;    // quantity times free unit price
};
struct PricedLine {
    enum class Outcome { Priced, QuantityNotNumber, PriceNotNumber, TooLarge } outcome = Outcome::Priced;
    qint64 quantity = 0;
    Rials insuredUnit;
    Rials freeUnit;
    LineAmounts amounts;
};
// Prices a line from the typed quantity and unit prices (an empty free price is 0).
PricedLine priceLine(const QString &quantity, const QString &insuredUnit, const QString &freeUnit, int tenths);

// What a new working row carries besides its amounts.
struct LineEntry {
    QString operatorKey; // first name, blank, family name
    QString name;        // the price-list row's
    QString codes[4];    // COD1 .. COD4 of the price-list row
    QString group;       // the counter's work group
    QString plan;        // the insurer plan
    QString date;        // today
    bool free = false;
};

struct Totals {
    Rials insured;      // insured lines' totals
    Rials insurerShare; // insured lines' insurer shares
    Rials insuredShare; // insured lines' insured shares
    Rials free;         // free totals of every line
    Rials difference;   // what the free total exceeds the insured total by, else 0
    Rials payable;      // the larger total less the insurer's share
};
// Completes difference and payable from the four sums.
Totals completedTotals(Rials insured, Rials insurerShare, Rials insuredShare, Rials free);

enum class LineAdded { Added, QuantityNotNumber, PriceNotNumber, TooLarge };
// Prices and stores one working row, in one transaction with the check that the
// operator's totals still fit. Throws DbError.
LineAdded addLine(const LineEntry &entry, const QString &quantity, const QString &insuredUnit,
                  const QString &freeUnit, int tenths);

// The operator's working rows, by key. Throws DbError.
QList<QSqlRecord> workingLines(const QString &operatorKey);
// The totals of the operator's working rows; nothing when there are none. Throws DbError.
std::optional<Totals> workingTotals(const QString &operatorKey);
// Deletes one working row of the operator. Throws DbError.
void deleteWorkingLine(const QString &operatorKey, qint64 key);
// Deletes every working row of the operator (an unsaved prescription). Throws DbError.
void discardWorkingLines(const QString &operatorKey);

} // namespace tarvan::clinic
