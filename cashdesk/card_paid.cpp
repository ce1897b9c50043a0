// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_paid.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::cashdesk {

namespace {

const QString PaidSql =
    QStringLiteral("SELECT COALESCE(SUM(\"MABLAGH\"), 0) FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" = ?");

} // namespace

Rials cardPaid(qint64 numfa)
{
    return storedRialsOrZero(db::scalar(PaidSql, {numfa}));
}

QHash<qint64, Rials> cardPaidWhere(const QString &saleConditions, const QVariantList &values)
{
    QHash<qint64, Rials> paid;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMFA\", SUM(\"MABLAGH\") FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" IN "
                                          "(SELECT \"NUMFA\" FROM \"C2\" WHERE %1) GROUP BY \"NUMFA\"")
                               .arg(saleConditions),
                           values);
    while (q.next())
        paid.insert(q.value(0).toLongLong(), storedRialsOrZero(q.value(1)));
    return paid;
}

Rials recordCardPayment(qint64 numfa, const QString &date, const QString &time)
{
    QSqlQuery sale = db::exec(QStringLiteral("SELECT \"GHABEL\", \"NOEFRO\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {numfa});
    if (!sale.next())
        return Rials();
    // A return's payable is money given back, not a payment.
    if (sale.value(1).toString().startsWith(QStringLiteral(u"مرجوعي")))
        return Rials();
    const Rials payable = storedRialsOrZero(sale.value(0));
    sale.finish();
    const Rials amount = payable - cardPaid(numfa);
    if (amount <= Rials())
        return Rials();
    db::exec(db::insertStatement(QStringLiteral("cashdesk_card_paid"),
                                 {QStringLiteral("NUMFA"), QStringLiteral("MABLAGH"), QStringLiteral("TARIKH"),
                                  QStringLiteral("SAAT")}),
             {numfa, amount, date, time});
    return amount;
}

void recordApprovedCardPayment(qint64 numfa, const CardApproval &a)
{
    db::exec(db::insertStatement(QStringLiteral("cashdesk_card_paid"),
                                 {QStringLiteral("NUMFA"), QStringLiteral("MABLAGH"), QStringLiteral("TARIKH"),
                                  QStringLiteral("SAAT")}),
             {numfa, a.amount, a.date, a.time});
    if (a.standIn)
        db::exec(db::insertStatement(QStringLiteral("cashdesk_card_standin"),
                                     {QStringLiteral("NUMFA"), QStringLiteral("TARIKH"), QStringLiteral("SAAT")}),
                 {numfa, a.date, a.time});
}

std::optional<CardBalance> keepApprovalOfSavedSale(qint64 numfa, const CardApproval &a)
{
    db::Transaction tx;
    QSqlQuery sale = db::exec(QStringLiteral("SELECT \"GHABEL\", \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {numfa});
    if (!sale.next())
        return std::nullopt;
    const Rials payable = storedRialsOrZero(sale.value(0));
    const QString letter = sale.value(1).toString();
    sale.finish();
    const Rials before = cardPaid(numfa);
    recordApprovedCardPayment(numfa, a);
    const CardBalance balance{before + a.amount, payable};
    if (balance.paidInFull() && letter == QLatin1String("-"))
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"DRYFT\" = 'N', \"SANDOGTAREKH\" = ?, \"SANDOGSAAT\" = ?, "
                                "\"SANDOGOPRATOR\" = ?, \"SANDOGSAATEND\" = ? WHERE \"NUMFA\" = ? AND \"DRYFT\" = '-'"),
                 {a.date, a.time, a.firstName, a.familyName, numfa});
    tx.commit();
    return balance;
}

void forgetCardPayments(qint64 numfa)
{
    db::exec(QStringLiteral("DELETE FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" = ?"), {numfa});
}

QString cardBalanceNote(const CardBalance &b)
{
    if (b.paid.isZero() || b.left().isZero())
        return QString();
    const QString paid = QStringLiteral("از اين نسخه %1 ريال با کارت پرداخت شده است و مبلغ قابل پرداخت آن اکنون %2 ريال است؛ ")
                             .arg(b.paid.toString(), b.payable.toString());
    if (b.left() > Rials())
        return paid + QStringLiteral("%1 ريال باقي مانده است که بايد در صندوق دريافت شود.").arg(b.left().toString());
    return paid + QStringLiteral("%1 ريال بايد به بيمار پس داده شود.").arg((-b.left()).toString());
}

} // namespace tarvan::cashdesk
