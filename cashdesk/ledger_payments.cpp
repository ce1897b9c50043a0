// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/ledger_payments.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"


namespace tarvan::cashdesk {

namespace {

const QString InvoiceSql = QStringLiteral(
    "SELECT \"NOEFAC\", \"NUMFAM\", \"NUMEFR\", \"SHOMAR\", \"SAAT\", \"TARIKH\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?");

const QString InsertPartSql = db::insertStatement(
    QStringLiteral("HESSA1"),
    {QStringLiteral("PRIMA1"), QStringLiteral("NOEFAC"), QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
     QStringLiteral("SHOMAR"), QStringLiteral("SAAT"), QStringLiteral("TARIKH"), QStringLiteral("NAGHDI"),
     QStringLiteral("CHKI"), QStringLiteral("TARCHK"), QStringLiteral("TOZCHK")});

// The payment side moves in the statement itself, so that two workstations paying one
// invoice at once both count; the other side stops being empty.
const QString PayDebitSql = QStringLiteral(
    "UPDATE \"HESAAB\" SET \"BEDHKR\" = COALESCE(\"BEDHKR\", 0) + ?, \"BESTAN\" = COALESCE(\"BESTAN\", 0),"
    " \"SABT\" = ? WHERE \"PRIMAR\" = ?");
const QString PayCreditSql = QStringLiteral(
    "UPDATE \"HESAAB\" SET \"BESTAN\" = COALESCE(\"BESTAN\", 0) + ?, \"BEDHKR\" = COALESCE(\"BEDHKR\", 0),"
    " \"SABT\" = ? WHERE \"PRIMAR\" = ?");

const QString PartSql = QStringLiteral(
    "SELECT \"PRIMA1\", COALESCE(\"NAGHDI\", 0), COALESCE(\"CHKI\", 0), \"PASS\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?");
// Only a part that no bank has drawn goes; the condition holds at the moment of the delete.
const QString DeletePartSql = QStringLiteral(
    "DELETE FROM \"HESSA1\" WHERE \"PRIMAR\" = ? AND (\"PASS\" IS NULL OR \"PASS\" <> ?)");
const QString InvoiceKindSql = QStringLiteral("SELECT \"NOEFAC\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?");
const QString UnpayDebitSql = QStringLiteral(
    "UPDATE \"HESAAB\" SET \"BEDHKR\" = COALESCE(\"BEDHKR\", 0) - ?,"
    " \"SABT\" = CASE WHEN COALESCE(\"BEDHKR\", 0) - ? = 0 THEN ? ELSE \"SABT\" END,"
    " \"VRAESH\" = COALESCE(\"VRAESH\", 0) + 1 WHERE \"PRIMAR\" = ?");
const QString UnpayCreditSql = QStringLiteral(
    "UPDATE \"HESAAB\" SET \"BESTAN\" = COALESCE(\"BESTAN\", 0) - ?,"
    " \"SABT\" = CASE WHEN COALESCE(\"BESTAN\", 0) - ? = 0 THEN ? ELSE \"SABT\" END,"
    " \"VRAESH\" = COALESCE(\"VRAESH\", 0) + 1 WHERE \"PRIMAR\" = ?");

const QString RemarksSql = QStringLiteral("UPDATE \"HESSA1\" SET \"TOZCHK\" = ? WHERE \"PRIMAR\" = ?");
const QString PartInvoiceSql = QStringLiteral("SELECT \"PRIMA1\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?");

// The kinds whose payments go to the debit side (their amount stands on the credit side).
bool paysDebit(const QString &kind)
{
    return ledger::amountIsCredit(kind);
}

} // namespace

LedgerOutcome registerPayment(const NewPayment &p)
{
    // An empty amount box is 0.
    const std::optional<Rials> cash = parseOptionalRials(p.cash, Separators::Refused, Sign::NotNegative).orZero();
    const std::optional<Rials> cheque = parseOptionalRials(p.cheque, Separators::Refused, Sign::NotNegative).orZero();
    if (!cash || !cheque)
        return {LedgerOutcome::Refused, ledger::BadPayment, 0};
    if (cash->isZero() && cheque->isZero())
        return {LedgerOutcome::Refused, ledger::EmptyPayment, 0};
    QString due = foldDigits(p.dueDate).trimmed();
    if (due.isEmpty())
        due = QStringLiteral("0");
    else if (!isLedgerDate(due))
        return {LedgerOutcome::Refused, ledger::BadDueDate, 0};

    db::Transaction tx;
    QSqlQuery invoice = db::exec(InvoiceSql, {p.invoiceKey});
    if (!invoice.next())
        return {LedgerOutcome::Refused, ledger::InvoiceGone, 0};
    const QString kind = invoice.value(0).toString();
    const qint64 key = db::insertReturningKey(
        InsertPartSql, QStringLiteral("PRIMAR"),
        {p.invoiceKey, invoice.value(0), invoice.value(1), invoice.value(2), invoice.value(3), invoice.value(4),
         invoice.value(5), cash->toSqlValue(), cheque->toSqlValue(), due, foldInput(p.remarks)});
    db::exec(paysDebit(kind) ? PayDebitSql : PayCreditSql,
             {(*cash + *cheque).toSqlValue(), ledger::Settled, p.invoiceKey});
    tx.commit();
    return {LedgerOutcome::Done, {}, key};
}

LedgerOutcome deletePayment(qint64 partKey)
{
    db::Transaction tx;
    QSqlQuery part = db::exec(PartSql, {partKey});
    if (!part.next())
        return {LedgerOutcome::Refused, ledger::PartGone, 0};
    const qint64 invoiceKey = part.value(0).toLongLong();
    const qint64 paid = part.value(1).toLongLong() + part.value(2).toLongLong();
    if (part.value(3).toString() == ledger::Passed)
        return {LedgerOutcome::Refused, ledger::PassedCheque, invoiceKey};
    if (db::exec(DeletePartSql, {partKey, ledger::Passed}).numRowsAffected() != 1)
        return {LedgerOutcome::Refused, ledger::PassedCheque, invoiceKey};
    const QString kind = db::scalar(InvoiceKindSql, {invoiceKey}).toString();
    db::exec(paysDebit(kind) ? UnpayDebitSql : UnpayCreditSql, {paid, paid, ledger::Unsettled, invoiceKey});
    tx.commit();
    return {LedgerOutcome::Done, {}, invoiceKey};
}

qint64 invoiceOfPart(qint64 partKey)
{
    return db::scalar(PartInvoiceSql, {partKey}).toLongLong();
}

void saveRemarks(qint64 partKey, const QString &remarks)
{
    db::exec(RemarksSql, {foldInput(remarks), partKey});
}

} // namespace tarvan::cashdesk
