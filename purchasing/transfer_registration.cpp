// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_registration.h"
#include "db/insert_statement.h"
#include "purchasing/transfer_sql.h"

#include "db/dialect.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/statement_cache.h"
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

db::DbError registrationRowError(const QString &code, const QString &why)
{
    return db::DbError(QStringLiteral("transfer row of item %1: %2").arg(code, why),
                       QStringLiteral(u"کالاي با کد %1: %2؛ برگه انتقال ثبت نشد.").arg(code, why));
}

void checkRows(const QList<Row> &rows, const db::StockDocumentPosting &posting)
{
    QList<ItemToCheck> items;
    for (const Row &r : rows)
        items << ItemToCheck{r.code, !r.columns.value(QStringLiteral("NAMBER")).isNull()};
    checkTransferItems(items, lockedCounters(posting), [](qint64 code, const QString &why) {
        return registrationRowError(QString::number(code), why);
    });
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
    const QStringList &columns = rowColumns();
    {
        thread_local const QString select =
            QStringLiteral("SELECT %1 FROM \"M\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"")
                .arg(db::quotedList(columns));
        db::RowReader q = db::readCached(select, {header.operatorKey});
        while (q.next()) {
            Row r;
            for (int i = 0; i < columns.size(); ++i)
                r.columns.insert(columns.at(i), q.value(i));
            r.code = r.columns.value(QStringLiteral("COD1")).toLongLong();
            r.quantity = Quantity::fromVariant(r.columns.value(QStringLiteral("NAMBER"))).value_or(Quantity());
            rows << r;
        }
    }
    if (rows.isEmpty())
        return {};
    db::StockDocumentPosting posting;
    QList<qint64> codes;
    for (const Row &r : rows)
        codes << r.code;
    posting.lockItems(codes);
    checkRows(rows, posting);

    for (Row &r : rows)
        r.last = postLocationStep(posting, r.code, r.columns.value(QStringLiteral("ANTGAL")).toString(), -r.quantity);
    if (afterSourcePass)
        afterSourcePass();
    for (Row &r : rows)
        r.last = postLocationStep(posting, r.code, r.columns.value(QStringLiteral("1ANTGA")).toString(), r.quantity);

    TransferRegistration result{true, posting.nextNumber(QStringLiteral("MMMMM"), QStringLiteral("RPIMAR"))};
    db::writeCached(db::insertStatement(QStringLiteral("M2"),
                             {QStringLiteral("NUMFA"), QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"),
                              QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                              QStringLiteral("SAAT"), QStringLiteral("TOZIHT"), headerVersionColumn()}),
                   {result.number, result.number, orNull(header.manualNumber), orNull(header.operatorKey),
                    orNull(header.date), orNull(header.compactDate), orNull(header.time),
                    header.remarks.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(header.remarks),
                    db::RowVersion::FirstSaved});

    QList<QVariantList> saved;
    for (const Row &r : rows)
        saved << savedRowValues(result.number, r.columns, r.last);
    db::insertRowsCached(QStringLiteral("M22"), savedRowColumns(), saved);
    deleteTransferRows(header.operatorKey);
    tx.commit();
    return result;
}

} // namespace tarvan::purchasing
