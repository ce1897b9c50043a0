// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash ledger: the cash desk's receipts and payments outside the sales, each under a
// title of the title list with its groups and code. Dates are compared as text.
#include "cashdesk/cash_reports.h"
#include "db/money.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::cashdesk::cashledger {

struct LedgerEntry {
    qint64 key = 0;
    QString date;
    std::optional<Rials> received, paid;
    QString title, group1, group2, group3;
    std::optional<qint64> code;
    QString notes;
};

// An entry's boxes as typed.
struct LedgerEntryBoxes {
    QString date, paid, received, title, group1, group2, group3, code, notes;
};

enum class LedgerRefusal {
    None,
    NoTitle,        // the title box is empty: nothing is saved, the focus goes there
    NoCode,         // the code box is empty: likewise
    CodeNotWhole,   // the code is not a whole number
    AmountNotWhole, // an amount box holds something else than a whole number
};
// The Persian message of a refusal that the user is told (the missing boxes only take the
// focus); empty for the others.
QString refusalMessage(LedgerRefusal refusal);

// Why the boxes cannot be saved, or None.
LedgerRefusal checkEntry(const LedgerEntryBoxes &boxes);
// Adds the entry (key 0) or changes the listed one; empty boxes store nothing. Returns the
// refusal and writes nothing when the boxes cannot be saved; else the entry's key goes to
// `savedKey`. Throws db::DbError.
LedgerRefusal saveEntry(qint64 key, const LedgerEntryBoxes &boxes, qint64 *savedKey = nullptr);
void deleteEntry(qint64 key);
std::optional<LedgerEntry> ledgerEntry(qint64 key);

// The entries dated from `start` to `end`; every entry when both are empty. In entry order.
QList<LedgerEntry> entriesOfPeriod(const QString &start, const QString &end);

struct LedgerSearch {
    QString start, end;              // the period, compared as text
    QString group1, group2, group3;  // prefixes
    QString code;                    // its digits anywhere in the code
    QString title;                   // prefix
};
QList<LedgerEntry> searchEntries(const LedgerSearch &search);

struct LedgerTotals {
    std::optional<Rials> received, paid; // nothing when no entry of the search has one
};
LedgerTotals ledgerTotals(const LedgerSearch &search);
// Received minus paid, an empty total counting as 0.
Rials ledgerBalance(const LedgerTotals &totals);

// --- titles --------------------------------------------------------------------------------

struct LedgerTitle {
    qint64 key = 0;
    QString title, group1, group2, group3, code;
};
QList<LedgerTitle> ledgerTitles();
// Adds (key 0) or changes a title; false, writing nothing, when its code is not empty and
// not a whole number (the code is copied into the entries). Throws db::DbError.
bool saveTitle(const LedgerTitle &title);
void deleteTitle(qint64 key);

// --- report --------------------------------------------------------------------------------

reporting::ReportRequest reportRequest();
// Replaces the operator's report header (today's date and the pharmacy's name) and returns
// it with the listed entries, in one transaction. Throws db::DbError.
reporting::ReportData reportData(const QList<LedgerEntry> &entries, const cashdesk::PrintingOperator &by);

} // namespace tarvan::cashdesk::cashledger
