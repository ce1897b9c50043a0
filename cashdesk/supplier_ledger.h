// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supplier ledger: invoices the pharmacy owes on or is owed on (HESAAB), their payment
// parts (HESSA1), the live search, the balance of a list and the ledger report's rows.
#include "db/money.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::cashdesk {

// Invoice kinds and settlement states, as stored.
namespace ledger {
inline const QString Purchase = QStringLiteral("خريد");
inline const QString PurchaseReturn = QStringLiteral("برگشت ازخريد");
inline const QString Sale = QStringLiteral("فروش");
inline const QString Expense = QStringLiteral("هزينه");
inline const QString Services = QStringLiteral("خدمات");
inline const QString Unsettled = QStringLiteral("بلاتکليف");
inline const QString Settled = QStringLiteral("ثبت گرديد");
// The five kinds in their fixed order (the kind box lists them so).
QStringList kinds();
// Whether the invoice amount of a kind is written to the credit side (BESTAN); otherwise
// it goes to the debit side (BEDHKR).
bool amountIsCredit(const QString &kind);

inline const QString BadAmount = QStringLiteral("مبلغ فاکتور بايد عددي صحيح و بدون فاصله باشد.");
inline const QString BadNumber = QStringLiteral("شماره فاکتور بايد عددي صحيح باشد.");
inline const QString BadDate = QStringLiteral("تاريخ فاکتور بايد به صورت 1399/01/05 وارد شود.");
inline const QString InvoiceGone = QStringLiteral("اين فاکتور در اين فاصله حذف شده است.");
} // namespace ledger

struct LedgerRow {
    qint64 key = 0; // PRIMAR
    QString kind;   // NOEFAC
    QString counterparty; // NUMEFR
    QString reference;    // NUMFAM
    std::optional<qint64> number; // SHOMAR
    QString time;  // SAAT
    QString date;  // TARIKH
    std::optional<Rials> amount; // JAMTOT
    std::optional<Rials> debit;  // BEDHKR
    std::optional<Rials> credit; // BESTAN
    QString state; // SABT
    std::optional<int> edits; // VRAESH
};

struct PaymentPart {
    qint64 key = 0;
    Rials cash;    // NAGHDI
    Rials cheque;  // CHKI
    QString chequeDate;  // TARCHK
    QString chequeState; // PASS
    QString bank;
    QString remarks;     // TOZCHK
};

// What the search boxes hold; an empty text adds no condition. The range applies only when
// both of its ends are given; both ends are included.
struct LedgerSearch {
    QString counterparty, reference, date, amount, debit, credit, state, kind, number;
    QString from, to;
};

// Every row in date and time order.
QList<LedgerRow> allLedgerRows();
// The live search: each filled box matches the beginning of its column's text (the digits of
// a number column); a missing value counts as empty text. Rows in the order they were
// registered.
QList<LedgerRow> searchLedger(const LedgerSearch &search);
// The invoice with the key, as a list of one (none when it is gone).
QList<LedgerRow> ledgerRowsWithKey(qint64 key);
// The payment parts of one invoice, in the order they were registered.
QList<PaymentPart> paymentPartsOf(qint64 invoiceKey);

// A hand-registered invoice as typed.
struct NewInvoice {
    QString kind, counterparty, reference, number, date, amount;
};

struct LedgerOutcome {
    enum Kind { Done, NothingWritten, Refused, HasParts };
    Kind kind = Done;
    QString message; // for Refused
    qint64 key = 0;  // the registered row
};

// Registers the invoice with the clock text as its time. Nothing is written (and nothing is
// said) when the kind is not one of the five or the counterparty, reference, date or amount
// is empty; an amount or a given number that is not a whole number, or a date not written
// yyyy/mm/dd, is refused with a message. Throws db::DbError.
LedgerOutcome registerInvoice(const NewInvoice &invoice, const QString &clock);

// The editable columns of an invoice.
struct InvoiceEdit {
    qint64 key = 0;
    QString counterparty, reference, number, date;
};
// Saves the edit in one transaction: the columns, the edit counter raised by one, and the
// same columns in the copies the invoice's payment parts hold. Refused as registration is
// for a bad number or date. Throws db::DbError.
LedgerOutcome saveInvoiceEdit(const InvoiceEdit &edit);

// Deletes an invoice without payment parts; one with parts is left (HasParts). Throws
// db::DbError.
LedgerOutcome deleteInvoice(qint64 key);

struct LedgerBalance {
    Rials debit;
    Rials credit;
    Rials remainder;  // never negative
    QString diagnosis;    // "بس", "بد" or "-"
};
LedgerBalance balanceOf(const QList<LedgerRow> &rows);

// The ledger report: in one transaction replaces the operator's HPRIN1 row with the range,
// today's date, the pharmacy's name and the balance, and stamps the operator's key on every
// listed row. Returns the report's data (the rows and the header). Throws db::DbError.
struct LedgerReportHeader {
    QString from, to, today, pharmacy, operatorKey;
};
reporting::ReportData writeLedgerReport(const QList<LedgerRow> &rows, const LedgerReportHeader &header,
                                        const LedgerBalance &balance);
// The request that opens the ledger report in the main viewer.
reporting::ReportRequest ledgerReportRequest();

struct Supplier {
    qint64 key = 0;
    QString code;
    QString name;
};
// Every supplier by code, or those whose name contains the text.
QList<Supplier> suppliers(const QString &nameContains = {});
// Adds the supplier (key 0) or changes the one with the key; returns its key. Throws
// db::DbError.
qint64 saveSupplier(const Supplier &supplier);
void deleteSupplier(qint64 key);

// A typed date range end or invoice date: yyyy/mm/dd with a month 01..12 and a day 01..31.
bool isLedgerDate(const QString &text);

} // namespace tarvan::cashdesk
