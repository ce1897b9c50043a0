// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_sql.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_rows.h"

#include <QSqlRecord>
#include <algorithm>

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

struct Row {
    QVariantMap columns; // as read from M
    qint64 code = 0;
    Quantity quantity;
    db::StockMove last;  // the row's last step
};

db::DbError rowError(const QString &code, const QString &why)
{
    return db::DbError(QStringLiteral("transfer row of item %1: %2").arg(code, why),
                       QStringLiteral(u"کالاي با کد %1: %2؛ برگه انتقال ثبت نشد.").arg(code, why));
}

void checkRows(const QList<Row> &rows)
{
    QList<ItemToCheck> items;
    for (const Row &r : rows)
        items << ItemToCheck{r.code, !r.columns.value(QStringLiteral("NAMBER")).isNull()};
    checkTransferItems(items, [](qint64 code, const QString &why) { return rowError(QString::number(code), why); });
}

} // namespace

QString transferSheetDate(const QString &date)
{
    return correctedHeaderDate(date);
}

QString transferCompactDate(const QString &date)
{
    return eightDigitDate(date);
}

TransferRegistration registerTransfer(const TransferHeader &header, const std::function<void()> &afterSourcePass)
{
    db::Transaction tx;
    QList<Row> rows;
    {
        QSqlQuery q = transferRowsQuery(header.operatorKey);
        while (q.next()) {
            Row r;
            const QSqlRecord record = q.record();
            for (int i = 0; i < record.count(); ++i)
                r.columns.insert(record.fieldName(i).toUpper(), q.value(i));
            r.code = r.columns.value(QStringLiteral("COD1")).toLongLong();
            r.quantity = Quantity::fromVariant(r.columns.value(QStringLiteral("NAMBER"))).value_or(Quantity());
            rows << r;
        }
    }
    if (rows.isEmpty())
        return {};
    checkRows(rows);

    db::StockDocumentPosting posting;
    for (Row &r : rows)
        r.last = postLocationStep(posting, r.code, r.columns.value(QStringLiteral("ANTGAL")).toString(), -r.quantity);
    if (afterSourcePass)
        afterSourcePass();
    for (Row &r : rows)
        r.last = postLocationStep(posting, r.code, r.columns.value(QStringLiteral("1ANTGA")).toString(), r.quantity);

    TransferRegistration result{true, posting.nextNumber(QStringLiteral("MMMMM"), QStringLiteral("RPIMAR"))};
    db::exec(insertSql(QStringLiteral("M2"),
                       {QStringLiteral("NUMFA"), QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"),
                        QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                        QStringLiteral("SAAT"), QStringLiteral("TOZIHT")}),
             {result.number, result.number, orNull(header.manualNumber), orNull(header.operatorKey),
              orNull(header.date), orNull(header.compactDate), orNull(header.time),
              header.remarks.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(header.remarks)});

    const QStringList copied{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                             QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                             QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("GROHKA"),
                             QStringLiteral("NAMBER"), QStringLiteral("ANTGAL"), QStringLiteral("1ANTGA")};
    QStringList columns{QStringLiteral("NUMFA")};
    columns << copied;
    for (const QString &c : db::stockCounterColumns())
        columns << c;
    for (const QString &c : db::stockCounterColumns())
        columns << QStringLiteral("1") + c;
    const QString saveRow = insertSql(QStringLiteral("M22"), columns);
    for (const Row &r : rows) {
        QVariantList values{result.number};
        for (const QString &c : copied)
            values << r.columns.value(c);
        for (const QString &c : db::stockCounterColumns())
            values << r.last.before.value(c).toSqlValue();
        for (const QString &c : db::stockCounterColumns())
            values << r.last.after.value(c).toSqlValue();
        db::exec(saveRow, values);
    }
    deleteTransferRows(header.operatorKey);
    tx.commit();
    return result;
}

} // namespace tarvan::purchasing
