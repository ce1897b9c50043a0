// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cash_reports.h"

#include "cashdesk/card_paid.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "shell/persian_calendar.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace tarvan::cashdesk {

namespace {

// The mark of a row whose card payment the terminal stand-in approved.
const QString StandInMark = QStringLiteral("پوز آزمايشي");

const QString DeleteReceiptHeaderSql = QStringLiteral("DELETE FROM \"SPRIN2\" WHERE \"OPRATO\" = ?");
const QString InsertReceiptHeaderSql = db::insertStatement(
    QStringLiteral("SPRIN2"),
    {QStringLiteral("NUMFA"), QStringLiteral("JAMBAH"), QStringLiteral("GHABEL"), QStringLiteral("HAGHFA"),
     QStringLiteral("DASTMO"), QStringLiteral("TAKHFI"), QStringLiteral("SHOMAR"), QStringLiteral("OPRATO"),
     QStringLiteral("NBE"), QStringLiteral("TARIKG"), QStringLiteral("username")},
    db::FixedValues{{QStringLiteral("JAFARS"), QStringLiteral("''")}});
const QString ReceiptHeaderSql = QStringLiteral(
    "SELECT \"NUMFA\", \"JAMBAH\", \"GHABEL\", \"HAGHFA\", \"DASTMO\", \"TAKHFI\", \"SHOMAR\", \"OPRATO\", \"NBE\", "
    "\"TARIKG\", \"JAFARS\", \"username\" FROM \"SPRIN2\" WHERE \"OPRATO\" = ?");
const QString ReceiptLinesSql = QStringLiteral(
    "SELECT \"RADEF\", \"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", \"SALE\", \"SALTOT\", \"AKHTEL\", \"SAHMSA\", "
    "\"SAHMBE\", \"ARTICL\" FROM \"C22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\"");

const QString DeleteReportHeaderSql = QStringLiteral("DELETE FROM \"SPRIN1\" WHERE \"OPRATO\" = ?");
const QString InsertReportHeaderSql = db::insertStatement(
    QStringLiteral("SPRIN1"),
    {QStringLiteral("TARIKH"), QStringLiteral("TARIKH1"), QStringLiteral("TARIKH2"), QStringLiteral("operator"),
     QStringLiteral("NBE"), QStringLiteral("MARJOY"), QStringLiteral("OPRATO")});
const QString ReportHeaderSql = QStringLiteral(
    "SELECT \"TARIKH\", \"TARIKH1\", \"TARIKH2\", \"operator\", \"NBE\", \"MARJOY\", \"OPRATO\" FROM \"SPRIN1\" "
    "WHERE \"OPRATO\" = ?");

QVariantMap rowOf(const QSqlQuery &q)
{
    QVariantMap row;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), q.value(i).isNull() ? QVariant(QString()) : q.value(i));
    return row;
}

QList<QVariantMap> reportRowsOf(QSqlQuery q)
{
    QList<QVariantMap> rows;
    while (q.next())
        rows << rowOf(q);
    return rows;
}

QString digitsOrEmpty(const std::optional<SaleReview> &sale, Rials SaleReview::*amount)
{
    return sale ? ((*sale).*amount).toString() : QString();
}

// The WHERE conditions of a report and their bound values.
struct ReportConditions {
    QStringList sql;
    QVariantList values;

    void between(const char *column, const QString &from, const QString &to)
    {
        sql << QStringLiteral("%1 >= ? AND %1 <= ?").arg(db::quoted(QString::fromLatin1(column)));
        values << from << to;
    }
    void notBefore(const char *column, const QString &from)
    {
        if (from.isEmpty())
            return;
        sql << QStringLiteral("%1 >= ?").arg(db::quoted(QString::fromLatin1(column)));
        values << from;
    }
    void prefix(const char *column, const QString &box)
    {
        if (box.isEmpty())
            return;
        sql << db::startsWithIgnoringCase(QString::fromLatin1(column));
        values << db::prefixPattern(box);
    }
    QString where() const { return QStringLiteral(" WHERE ") + sql.join(QStringLiteral(" AND ")); }
};

void periodAndCashier(ReportConditions &c, const CashReportInput &in, bool forReturns)
{
    c.between("SANDOGTAREKH", in.startDate, in.endDate);
    switch (in.mode) {
    case CashReportMode::DateOnly:
        return;
    case CashReportMode::Time:
        if (!in.startTime.isEmpty() || !in.endTime.isEmpty())
            c.between("SANDOGSAAT", in.startTime, in.endTime.isEmpty() ? QStringLiteral("99:99:99") : in.endTime);
        break;
    case CashReportMode::Cashier:
        // The start time, even hidden, still bounds the returns sum.
        if (forReturns)
            c.notBefore("SANDOGSAAT", in.startTime);
        break;
    }
    c.prefix("SANDOGOPRATOR", in.cashierFirst);
    c.prefix("SANDOGSAATEND", in.cashierFamily);
}

bool isTime(const QString &text)
{
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    return time.match(text).hasMatch();
}

} // namespace

QString receiptTemplate(bool english)
{
    return english ? QStringLiteral("S\\A-EN1") : QStringLiteral("S\\A-F1");
}

reporting::ReportRequest receiptPreviewRequest(bool english)
{
    return reporting::ReportRequest{reporting::Viewer::Prescription, QStringLiteral("TForm53"),
                                    QStringLiteral("Button12"), QString(),
                                    {QStringLiteral("RadioButton3"),
                                     english ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2")}};
}

reporting::ReportData receiptData(std::optional<qint64> numfa, const PrintingOperator &by)
{
    db::Transaction tx;
    std::optional<SaleReview> sale = numfa ? saleReview(*numfa) : std::nullopt;
    if (sale) {
        // A sale the card already paid part of is collected for the rest: its receipt says
        // what this payment pays, as the queue does.
        const QString letter = db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\" WHERE \"NUMFA\" = ?"), {sale->numfa})
                                   .toString();
        Sale queued;
        queued.payable = sale->payable;
        queued.letter = letter;
        queued.cardPaid = cardPaid(sale->numfa);
        sale->payable = queued.leftToCollect();
    }
    db::exec(DeleteReceiptHeaderSql, {by.operatorKey});
    db::exec(InsertReceiptHeaderSql,
             {sale ? QString::number(sale->numfa) : QString(), digitsOrEmpty(sale, &SaleReview::goods),
              digitsOrEmpty(sale, &SaleReview::payable), digitsOrEmpty(sale, &SaleReview::technicalFee),
              digitsOrEmpty(sale, &SaleReview::compounding), digitsOrEmpty(sale, &SaleReview::discount),
              sale ? QString::number(sale->number) : QString(), by.operatorKey, by.pharmacy, by.today, by.userName});
    reporting::ReportData data;
    data.headers.insert(QStringLiteral("SPRIN2"), reportRowsOf(db::exec(ReceiptHeaderSql, {by.operatorKey})));
    if (sale)
        data.rows = reportRowsOf(db::exec(ReceiptLinesSql, {sale->numfa}));
    tx.commit();
    return data;
}

QString reportCode(CashReportKind kind)
{
    return kind == CashReportKind::Received ? QStringLiteral("SS") : QStringLiteral("SZ");
}

QString reportLetter(CashReportKind kind)
{
    return kind == CashReportKind::Received ? QStringLiteral("$") : QStringLiteral("N");
}

reporting::ReportRequest cashReportRequest(CashReportKind kind)
{
    return reporting::ReportRequest{reporting::Viewer::Main, QStringLiteral("TForm53"), QStringLiteral("Edit13"),
                                    reportCode(kind), {}};
}

CashReportMode cashReportMode(bool dateOnlyTicked, bool timeTicked)
{
    if (dateOnlyTicked)
        return CashReportMode::DateOnly;
    return timeTicked ? CashReportMode::Time : CashReportMode::Cashier;
}

std::optional<QString> cashReportRefusal(const CashReportInput &in)
{
    if (!parsePersianDate(in.startDate) || !parsePersianDate(in.endDate))
        return QStringLiteral("تاريخ گزارش را کامل و درست وارد کنيد (سال/ماه/روز).");
    for (const QString &time : {in.startTime, in.endTime})
        if (!time.isEmpty() && !isTime(time))
            return QStringLiteral("ساعت گزارش را کامل و درست وارد کنيد (ساعت:دقيقه:ثانيه).");
    return std::nullopt;
}

std::optional<qint64> returnsSum(const CashReportInput &in)
{
    ReportConditions c;
    periodAndCashier(c, in, true);
    c.prefix("NOEFRO", in.saleTypePrefix);
    c.prefix("DRYFT", reportLetter(in.kind));
    const QVariant sum = db::scalar(QStringLiteral("SELECT SUM(\"GHABEL\") FROM \"C2\"") + c.where(), c.values);
    return sum.isNull() ? std::nullopt : std::optional<qint64>(sum.toLongLong());
}

QList<Sale> cashReportRows(const CashReportInput &in)
{
    ReportConditions c;
    periodAndCashier(c, in, false);
    return salesWhere(c.sql.join(QStringLiteral(" AND ")), c.values,
                      QStringLiteral(" ORDER BY \"SANDOGTAREKH\", \"SANDOGSAAT\", \"NUMFA\""));
}

QVariantMap reportRow(const Sale &s)
{
    return QVariantMap{{QStringLiteral("NUMFA"), QString::number(s.numfa)},
                       {QStringLiteral("SHOMAR"), QString::number(s.number)},
                       {QStringLiteral("GHABEL"), s.payable.toString()},
                       {QStringLiteral("TARIKS"), s.date},
                       {QStringLiteral("SAATSA"), s.time},
                       {QStringLiteral("NUMEBB"), s.family},
                       {QStringLiteral("NUMEBK"), s.first},
                       {QStringLiteral("NOEFRO"), s.saleType},
                       {QStringLiteral("NUMEOP"), s.operatorName},
                       {QStringLiteral("DRYFT"), s.letter},
                       {QStringLiteral("SANDOGTAREKH"), s.cashDate},
                       {QStringLiteral("SANDOGSAAT"), s.cashTime},
                       {QStringLiteral("SANDOGOPRATOR"), s.cashierFirst},
                       {QStringLiteral("SANDOGSAATEND"), s.cashierFamily},
                       {QStringLiteral("SEFR2"), s.fromCustomer},
                       {QStringLiteral("SEFR3"), s.toCustomer}};
}

QVariantMap replaceReportHeader(const QVariantMap &v, const QString &operatorKey)
{
    db::exec(DeleteReportHeaderSql, {operatorKey});
    db::exec(InsertReportHeaderSql,
             {v.value(QStringLiteral("TARIKH")).toString(), v.value(QStringLiteral("TARIKH1")).toString(),
              v.value(QStringLiteral("TARIKH2")).toString(), v.value(QStringLiteral("operator")).toString(),
              v.value(QStringLiteral("NBE")).toString(), v.value(QStringLiteral("MARJOY")).toString(), operatorKey});
    QSqlQuery q = db::exec(ReportHeaderSql, {operatorKey});
    return q.next() ? rowOf(q) : QVariantMap();
}

CashReport makeCashReport(const CashReportInput &in, const PrintingOperator &by)
{
    CashReport report;
    db::Transaction tx;
    const std::optional<qint64> returns = returnsSum(in);
    report.rows = cashReportRows(in);
    const QVariantMap header = replaceReportHeader(
        {{QStringLiteral("TARIKH"), by.today},
         {QStringLiteral("TARIKH1"), in.endDate},
         {QStringLiteral("TARIKH2"), in.startDate},
         {QStringLiteral("operator"), in.cashierFamily + QLatin1Char(' ') + in.cashierFirst},
         {QStringLiteral("NBE"), by.pharmacy},
         {QStringLiteral("MARJOY"), QString::number(returns.value_or(0))}},
        by.operatorKey);
    const QSet<qint64> standIn = standInApprovals();
    ReportConditions period;
    periodAndCashier(period, in, false);
    const QHash<qint64, Rials> paidByCard = cardPaidWhere(period.sql.join(QStringLiteral(" AND ")), period.values);
    tx.commit();
    // Payments the terminal stand-in approved moved no money: each such row says so, and
    // their count and sum stand apart under the list.
    qint64 standInCount = 0;
    Rials standInSum;
    for (const Sale &s : std::as_const(report.rows)) {
        QVariantMap row = reportRow(s);
        const bool fromStandIn = standIn.contains(s.numfa);
        row.insert(QStringLiteral("POSTEST"), fromStandIn ? StandInMark : QString());
        // What the card approvals paid, and, when an edit changed the payable since, what
        // is left to collect or to give back.
        const auto paid = paidByCard.constFind(s.numfa);
        const CardBalance balance{paid == paidByCard.cend() ? Rials() : *paid, s.payable};
        row.insert(QStringLiteral("POSAMOUNT"), balance.paid.isZero() ? QString() : balance.paid.toString());
        QString rest;
        if (!balance.paid.isZero() && balance.left() > Rials() && s.letter != letterOf(Marking::Received))
            rest = QStringLiteral("%1 دريافت نشده").arg(balance.left().toString());
        else if (!balance.paid.isZero() && balance.left() < Rials())
            rest = QStringLiteral("%1 پس دادني").arg((-balance.left()).toString());
        row.insert(QStringLiteral("REST"), rest);
        report.data.rows << row;
        if (fromStandIn) {
            ++standInCount;
            standInSum += balance.paid;
        }
    }
    report.data.headers.insert(QStringLiteral("SPRIN1"), {header});
    if (standInCount > 0)
        report.data.headers.insert(QStringLiteral("STANDIN"),
                                   {QVariantMap{{QStringLiteral("COUNT"), QString::number(standInCount)},
                                                {QStringLiteral("SUM"), standInSum.toString()}}});
    return report;
}

} // namespace tarvan::cashdesk
