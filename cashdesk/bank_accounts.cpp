// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/bank_accounts.h"

#include "cashdesk/ledger_payments.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

using namespace Qt::StringLiterals;

namespace tarvan::cashdesk {

namespace {

const QString RowColumns = QStringLiteral(
    "SELECT \"PRIMAR\", \"TARCHK\", \"BANK\", COALESCE(\"MANDH\", 0), COALESCE(\"BARDST\", 0), COALESCE(\"VAREZ\", 0),"
    " \"NUMFAM\", \"SHOMAR\", \"NUMEFR\", \"SAAT\", \"TARIKH\", \"NOEFAC\", \"TOZCHK\", COALESCE(\"MAKOS\", 0),"
    " COALESCE(\"PRIMA1\", 0) FROM \"HBANK\"");
const QString BankRowsSql = RowColumns + QStringLiteral(" WHERE \"BANK\" = ? ORDER BY \"PRIMAR\"");
const QString RowSql = RowColumns + QStringLiteral(" WHERE \"PRIMAR\" = ?");
const QString BalanceSql = QStringLiteral(
    "SELECT COALESCE(\"MANDH\", 0) FROM \"HBANK\" WHERE \"BANK\" = ? ORDER BY \"PRIMAR\" DESC LIMIT 1");
const QString InsertRowSql = db::insertStatement(
    u"HBANK"_s, {u"TARCHK"_s, u"BANK"_s, u"MANDH"_s, u"BARDST"_s, u"VAREZ"_s, u"NUMFAM"_s, u"SHOMAR"_s, u"NUMEFR"_s,
                 u"SAAT"_s, u"TARIKH"_s, u"NOEFAC"_s, u"TOZCHK"_s, u"MAKOS"_s, u"PRIMA1"_s});
const QString MarkReversedSql = QStringLiteral("UPDATE \"HBANK\" SET \"MAKOS\" = 1 WHERE \"PRIMAR\" = ?");
const QString DeleteBankSql = QStringLiteral("DELETE FROM \"HBANK\" WHERE \"BANK\" = ?");

const QString ChequeSql = QStringLiteral(
    "SELECT \"TARCHK\", \"NUMFAM\", \"SHOMAR\", \"NUMEFR\", \"SAAT\", \"TARIKH\", \"NOEFAC\", \"TOZCHK\", \"PASS\""
    " FROM \"HESSA1\" WHERE \"PRIMAR\" = ?");
// Passed only while it was not: two workstations cannot cash one cheque twice.
const QString PassChequeSql = QStringLiteral(
    "UPDATE \"HESSA1\" SET \"PASS\" = ?, \"BANK\" = ? WHERE \"PRIMAR\" = ? AND (\"PASS\" IS NULL OR \"PASS\" <> ?)");
const QString SetBackChequeSql = QStringLiteral("UPDATE \"HESSA1\" SET \"PASS\" = ?, \"BANK\" = ? WHERE \"PRIMAR\" = ?");

const QStringList &bankNames()
{
    static const QStringList list{
            u"بانک ملي ايران"_s,
            u"بانک صادرات ايران"_s,
            u"بانک تجارت"_s,
            u"بانک رفاه کارگران"_s,
            u"بانک ملت"_s,
            u"بانک سپه"_s,
            u"بانک مسکن"_s,
            u"بانک کشاورزي"_s,
            u"بانک پارسيان"_s,
            u"بانک10"_s};
    return list;
}

BankRow bankRowFrom(const QSqlQuery &q)
{
    BankRow r;
    r.key = q.value(0).toLongLong();
    r.dueDate = q.value(1).toString();
    r.bank = q.value(2).toString();
    r.balance = storedRialsOrZero(q.value(3));
    r.withdrawn = storedRialsOrZero(q.value(4));
    r.deposited = storedRialsOrZero(q.value(5));
    r.reference = q.value(6).toString();
    r.number = q.value(7).toString();
    r.counterparty = q.value(8).toString();
    r.time = q.value(9).toString();
    r.date = q.value(10).toString();
    r.kind = q.value(11).toString();
    r.remarks = q.value(12).toString();
    r.reversed = q.value(13).toInt() == 1;
    r.chequeKey = q.value(14).toLongLong();
    return r;
}

// Postings to one bank wait for each other until the end of the transaction: SQLite's write
// transaction does so already; PostgreSQL takes a lock keyed by the bank.
void lockBank(const QString &bankName)
{
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("SELECT pg_advisory_xact_lock(71, hashtext(?))"), {bankName});
}

Rials balanceOf(const QString &bankName)
{
    return storedRialsOrZero(db::scalar(BalanceSql, {bankName}));
}

QVariant chequeOrNull(qint64 key)
{
    return key != 0 ? QVariant(key) : QVariant(QMetaType::fromType<qint64>());
}

qint64 insertRow(const BankRow &r, bool reversal)
{
    return db::insertReturningKey(InsertRowSql, QStringLiteral("PRIMAR"),
                                  {r.dueDate, r.bank, r.balance, r.withdrawn, r.deposited, r.reference, r.number,
                                   r.counterparty, r.time, r.date, r.kind, r.remarks,
                                   reversal ? QVariant(1) : QVariant(QMetaType::fromType<int>()),
                                   chequeOrNull(r.chequeKey)});
}

} // namespace

QStringList bank::names()
{
    return bankNames();
}

QList<BankRow> bankRows(const QString &bankName)
{
    QSqlQuery q = db::exec(BankRowsSql, {bankName});
    QList<BankRow> rows;
    while (q.next())
        rows << bankRowFrom(q);
    return rows;
}

BankOutcome cashCheque(qint64 chequeKey, const QString &bankName, const QString &amountText)
{
    if (foldDigits(amountText).trimmed().isEmpty())
        return {BankOutcome::NothingWritten, {}, 0};
    const std::optional<Rials> amount = parseTypedRials(amountText, Separators::Refused, Sign::NotNegative);
    if (!amount)
        return {BankOutcome::Refused, bank::BadAmount, 0};
    db::Transaction tx;
    lockBank(bankName);
    QSqlQuery cheque = db::exec(ChequeSql, {chequeKey});
    if (!cheque.next())
        return {BankOutcome::Refused, bank::ChequeGone, 0};
    if (cheque.value(8).toString() == ledger::Passed)
        return {BankOutcome::AlreadyPassed, {}, 0};
    BankRow r;
    r.dueDate = cheque.value(0).toString();
    r.bank = bankName;
    r.withdrawn = *amount;
    r.balance = balanceOf(bankName) - *amount;
    r.reference = cheque.value(1).toString();
    r.number = cheque.value(2).toString();
    r.counterparty = cheque.value(3).toString();
    r.time = cheque.value(4).toString();
    r.date = cheque.value(5).toString();
    r.kind = cheque.value(6).toString();
    r.remarks = cheque.value(7).toString();
    r.chequeKey = chequeKey;
    const qint64 key = insertRow(r, false);
    if (db::exec(PassChequeSql, {ledger::Passed, bankName, chequeKey, ledger::Passed}).numRowsAffected() != 1)
        return {BankOutcome::AlreadyPassed, {}, 0};
    tx.commit();
    return {BankOutcome::Done, {}, key};
}

BankOutcome postFreeOperation(const FreeOperation &op)
{
    const QString date = foldDigits(op.date).trimmed();
    if (foldDigits(op.amount).trimmed().isEmpty() || date.isEmpty())
        return {BankOutcome::NothingWritten, {}, 0};
    const std::optional<Rials> amount = parseTypedRials(op.amount, Separators::Refused, Sign::NotNegative);
    if (!amount)
        return {BankOutcome::Refused, bank::BadAmount, 0};
    db::Transaction tx;
    lockBank(op.bankName);
    BankRow r;
    r.dueDate = date;
    r.bank = op.bankName;
    r.withdrawn = op.deposit ? Rials() : *amount;
    r.deposited = op.deposit ? *amount : Rials();
    r.balance = balanceOf(op.bankName) + (op.deposit ? *amount : -*amount);
    r.counterparty = foldInput(op.name);
    r.remarks = foldInput(op.remarks);
    r.reference = r.number = r.time = r.date = r.kind = QStringLiteral("-");
    const qint64 key = insertRow(r, false);
    tx.commit();
    return {BankOutcome::Done, {}, key};
}

BankOutcome reverseBankRow(qint64 rowKey, bool linkedMode)
{
    db::Transaction tx;
    QSqlQuery q = db::exec(RowSql, {rowKey});
    if (!q.next())
        return {BankOutcome::NothingWritten, {}, 0};
    BankRow r = bankRowFrom(q);
    lockBank(r.bank);
    // Read again under the bank's lock: another workstation may have reversed it meanwhile.
    q = db::exec(RowSql, {rowKey});
    if (!q.next())
        return {BankOutcome::NothingWritten, {}, 0};
    r = bankRowFrom(q);
    const bool withdrawal = r.deposited.isZero() && !r.withdrawn.isZero();
    const bool deposit = r.withdrawn.isZero() && !r.deposited.isZero();
    if (!(withdrawal || (deposit && !linkedMode)))
        return {BankOutcome::NothingWritten, {}, 0};
    if (r.reversed)
        return {BankOutcome::Refused, bank::AlreadyReversed, 0};
    db::exec(MarkReversedSql, {rowKey});
    BankRow counter = r;
    counter.withdrawn = r.deposited;
    counter.deposited = r.withdrawn;
    counter.balance = balanceOf(r.bank) + r.withdrawn - r.deposited;
    counter.chequeKey = 0;
    const qint64 key = insertRow(counter, true);
    if (r.chequeKey != 0)
        db::exec(SetBackChequeSql, {bank::Reversed, bank::Reversed, r.chequeKey});
    tx.commit();
    return {BankOutcome::Done, {}, key};
}

reporting::ReportData writeBankReport(const QList<BankRow> &rows, const ChequeReportHeader &header)
{
    reporting::ReportData data = writeChequeReport({}, header);
    for (const BankRow &r : rows)
        data.rows << QVariantMap{{u"TARCHK"_s, r.dueDate},     {u"BANK"_s, r.bank},         {u"MANDH"_s, r.balance},
                                 {u"BARDST"_s, r.withdrawn},   {u"VAREZ"_s, r.deposited},   {u"NUMFAM"_s, r.reference},
                                 {u"SHOMAR"_s, r.number},      {u"NUMEFR"_s, r.counterparty}, {u"TARIKH"_s, r.date},
                                 {u"TOZCHK"_s, r.remarks}};
    return data;
}

reporting::ReportRequest bankReportRequest()
{
    return reporting::ReportRequest{reporting::Viewer::Main, u"TForm71"_s, u"Edit52"_s, u"B"_s, {}};
}

void emptyBank(const QString &bankName)
{
    db::Transaction tx;
    lockBank(bankName);
    db::exec(DeleteBankSql, {bankName});
    tx.commit();
}

} // namespace tarvan::cashdesk
