// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running-balance ledger per bank account (HBANK): withdrawals, deposits, the cashing of
// a supplier cheque and the reversal of an operation. Every operation reads the bank's last
// balance and writes its row while postings to that bank wait for it, so two workstations
// never start from the same balance.
#include "cashdesk/cheque_register.h"
#include "db/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::cashdesk {

namespace bank {
// The ten banks as stored (the tenth without a blank), in the order of their choices.
QStringList names();
inline const QString BadAmount = QStringLiteral("مبلغ بايد عددي صحيح و بدون فاصله باشد.");
inline const QString AlreadyReversed = QStringLiteral("اين عمليات قبلا معکوس شده است.");
inline const QString ChequeGone = QStringLiteral("اين چک در اين فاصله حذف شده است.");
inline const QString Reversed = QStringLiteral("-");
} // namespace bank

struct BankRow {
    qint64 key = 0;        // PRIMAR
    QString dueDate;       // TARCHK
    QString bank;          // BANK
    Rials balance;     // MANDH
    Rials withdrawn;   // BARDST
    Rials deposited;   // VAREZ
    QString reference;     // NUMFAM
    QString number;        // SHOMAR
    QString counterparty;  // NUMEFR
    QString time;          // SAAT
    QString date;          // TARIKH
    QString kind;          // NOEFAC
    QString remarks;       // TOZCHK
    bool reversed = false; // MAKOS 1
    qint64 chequeKey = 0;  // the cashed cheque's HESSA1.PRIMAR, 0 for a free operation
};

// A bank's rows in the order they were written. Throws db::DbError.
QList<BankRow> bankRows(const QString &bankName);

struct BankOutcome {
    enum Kind { Done, NothingWritten, Refused, AlreadyPassed };
    Kind kind = Done;
    QString message; // for Refused
    qint64 key = 0;  // the row written
};

// Cashes a cheque: a withdrawal of `amount` with the cheque's columns and key, and the
// cheque "پاس شد" with the bank's name, in one transaction, only while the cheque is not
// passed yet (AlreadyPassed, nothing written). Throws db::DbError.
BankOutcome cashCheque(qint64 chequeKey, const QString &bankName, const QString &amount);

// A free withdrawal or deposit with a date, a name and a description. Nothing written for
// an empty amount or date; refused for an amount that is not a whole number. Throws
// db::DbError.
struct FreeOperation {
    QString bankName, amount, date, name, remarks;
    bool deposit = false;
};
BankOutcome postFreeOperation(const FreeOperation &operation);

// Reverses a row: marks it and writes its counter-row, and sets back the cheque the row
// cashed, in one transaction. In the linked mode only withdrawals are reversed. A row
// already reversed (or itself a reversal) is refused. Throws db::DbError.
BankOutcome reverseBankRow(qint64 rowKey, bool linkedMode);

// The bank report: replaces the operator's report header and returns the loaded rows with
// it. Throws db::DbError.
reporting::ReportData writeBankReport(const QList<BankRow> &rows, const ChequeReportHeader &header);
reporting::ReportRequest bankReportRequest();

// Deletes every row of one bank in one transaction. Throws db::DbError.
void emptyBank(const QString &bankName);

} // namespace tarvan::cashdesk
