// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows that many tests put into a fresh database (see DbFixture): plans of the plans table
// with only the columns a test names.
#include <QString>
#include <QVariantList>
#include <optional>

namespace tarvan::test {

// The fee payers a plan names (CNOEFR.PRDAHK).
inline QString organisationPays() { return QStringLiteral(u"سازمان"); }
inline QString sharedPays() { return QStringLiteral(u"مشترک"); }
inline QString insuredPays() { return QStringLiteral(u"بيمه شده"); }

// One plan (CNOEFR). Columns left unset keep the table's defaults.
struct Plan {
    QString name;                      // NOF
    std::optional<qint64> row;         // COD, as older databases number their rows
    std::optional<int> quickCode;      // CODAKH, the quick-switch code
    std::optional<int> organisationShare; // S
    std::optional<int> insuredShare;   // S1
    QString feePayer;                  // PRDAHK
    QString contractCode;              // CODBET
    QString insurerNumber;             // NUMEB
    QString limit;                     // MRDP
};

// A plan reached by its quick-switch code, with the contract code "B<code>" and the insurer
// number "N<code>".
Plan quickPlan(const QString &name, int code, const QString &feePayer);

// Inserts the plan; throws db::DbError as the insert does (a repeated quick code, for one).
void addPlan(const Plan &plan);

// The stock of an item in its locations; the totals (all stores, stores and pharmacy, all
// sub-pharmacies, everything) follow from them.
struct Stock {
    int store1 = 0;       // STO1
    int pharmacy = 0;     // SUPDRU
    int subPharmacy1 = 0; // DR1
};
void setStock(qint64 item, const Stock &stock);
// A drug of the small item master (see insertItem) with that stock.
qint64 stockedItem(const QString &name, const Stock &stock);

// Sets columns of an item: `assignments` is the SET list with "?" for `values`.
void setItem(qint64 item, const QString &assignments, const QVariantList &values = {});

// One line of a purchase invoice (FA2-2): `quantity` of the item bought at `unit` rials each
// from `seller` on `date`.
void purchase(qint64 invoice, qint64 code, const QString &date, const QString &quantity, qint64 unit,
              const QString &seller);

// The rows of a table.
int rowCount(const QString &table);

} // namespace tarvan::test
