// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_rows.h"
#include "purchasing/transfer_sql.h"

#include "db/insert_statement.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/tables.h"
#include "db/text_fold.h"
#include "db/transaction.h"

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

const QString SelectRows = QStringLiteral("SELECT * FROM \"M\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"");

std::optional<Quantity> parsedQuantity(const QString &typed)
{
    const QString t = foldDigits(typed);
    if (t.trimmed().isEmpty() || t != t.trimmed())
        return std::nullopt;
    return Quantity::parse(t);
}

} // namespace

std::optional<TransferItem> TransferItem::fromRecord(const QSqlRecord &record)
{
    const QVariant code = record.value(QStringLiteral("COD1"));
    if (code.isNull() || !code.isValid())
        return std::nullopt;
    TransferItem item;
    item.code = code.toLongLong();
    const auto text = [&record](const char *c) { return record.value(QString::fromLatin1(c)).toString(); };
    item.name1 = text("NAME1");
    item.name3 = text("NAME3");
    item.form = text("FORM");
    item.doz = text("DOZ");
    item.form1 = text("FORM1");
    item.doz1 = text("DOZ1");
    item.group = text("GROHKA");
    for (int c = 0; c < db::CounterCount; ++c)
        item.stock.set(db::Counter(c), Quantity::fromVariant(record.value(db::counterName(db::Counter(c)))).value_or(Quantity()));
    return item;
}

namespace {

// What the source location holds of the row's item now; nothing without an item, without a
// source of the eleven or without the item's row.
std::optional<Quantity> sourceStock(const TransferRowInput &row)
{
    if (!row.item)
        return std::nullopt;
    const auto where = transferLocation(row.source);
    if (!where)
        return std::nullopt;
    const QVariant held = db::scalarCached(
        QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(db::counterName(db::counterOf(*where))),
        {row.item->code});
    if (!held.isValid())
        return std::nullopt;
    return Quantity::fromVariant(held).value_or(Quantity());
}

} // namespace

QString sourceStockMessage(const TransferRowInput &row)
{
    const QString where = row.source == transferLocationNames().at(0) ? QStringLiteral(u"انبار") : row.source;
    const auto held = sourceStock(row);
    return QStringLiteral(u"تعداد درخواست از موجودي %1 بيشتر است اصلاح نماييد").arg(where)
        + (held ? QStringLiteral(u" (موجودي %1: %2)").arg(row.source, plainQuantity(*held)) : QString());
}

QString badQuantityMessage()
{
    return QStringLiteral(u"تعداد بايد عدد باشد، با حداکثر دو رقم اعشار؛ رديف ثبت نشد.");
}

QString quantityMissingMessage()
{
    return QStringLiteral(u"تعداد کالاي انتخاب شده وارد نشده است؛ رديف ثبت نشد. تعداد را وارد کنيد.");
}

bool missesQuantityOnly(const TransferRowInput &row)
{
    return row.item.has_value() && row.quantity.trimmed().isEmpty();
}

bool exceedsSourceStock(const TransferRowInput &row)
{
    const auto quantity = parsedQuantity(row.quantity);
    if (!quantity)
        return false;
    const auto held = sourceStock(row);
    return held && *quantity > *held;
}

QSqlQuery transferRowsQuery(const QString &operatorKey)
{
    return db::exec(SelectRows, {operatorKey});
}

int transferRowCount(const QString &operatorKey)
{
    return db::scalarCached(QStringLiteral("SELECT COUNT(*) FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

int highestTransferRowNumber(const QString &operatorKey)
{
    return db::scalarCached(QStringLiteral("SELECT MAX(\"RADEF\") FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

void renumberTransferRows(const QString &operatorKey)
{
    db::Transaction tx;
    QList<qint64> keys;
    {
        db::CachedQuery rows = db::execCached(QStringLiteral("SELECT \"PRIMAR\" FROM \"M\" WHERE \"OPRATO\" = ? "
                                                 "ORDER BY \"RADEF\", \"PRIMAR\""),
                                  {operatorKey});
        while (rows.next())
            keys << rows.value(0).toLongLong();
    }
    for (int i = 0; i < keys.size(); ++i)
        db::execCached(QStringLiteral("UPDATE \"M\" SET \"RADEF\" = ? WHERE \"PRIMAR\" = ?"), {i + 1, keys.at(i)});
    tx.commit();
}

void deleteTransferRow(const QString &operatorKey, qint64 rowKey)
{
    db::Transaction tx;
    db::execCached(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?"), {operatorKey, rowKey});
    renumberTransferRows(operatorKey);
    tx.commit();
}

void deleteTransferRows(const QString &operatorKey)
{
    db::writeCached(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

AddRowOutcome addTransferRow(const TransferRowInput &row)
{
    if (row.manualNumber.isEmpty() || row.quantity.isEmpty() || row.destination.isEmpty() || !row.item
        || row.source.isEmpty() || row.destination == row.source)
        return AddRowOutcome::Incomplete;
    const auto quantity = parsedQuantity(row.quantity);
    if (!quantity)
        return AddRowOutcome::BadQuantity;
    const TransferItem &item = *row.item;
    if (exceedsSourceStock(row))
        return AddRowOutcome::AboveSourceStock;

    db::Transaction tx;
    const QVariant duplicate = db::scalarCached(
        QStringLiteral("SELECT 1 FROM \"M\" WHERE \"COD1\" = ? AND COALESCE(\"NAME1\", '') = ? "
                       "AND COALESCE(\"FORM\", '') = ? AND COALESCE(\"DOZ\", '') = ? AND \"OPRATO\" = ?"),
        {item.code, item.name1, item.form, item.doz, row.operatorKey});
    if (duplicate.isValid() && !duplicate.isNull())
        return AddRowOutcome::Duplicate;

    // The preview: what the move would leave, from the stock as the item was read.
    const StockSnapshot preview =
        applyLocationStep(applyLocationStep(item.stock, row.source, -*quantity), row.destination, *quantity);

    QStringList columns{QStringLiteral("OPRATO"), QStringLiteral("RADEF"), QStringLiteral("COD1"),
                        QStringLiteral("NAME1"),  QStringLiteral("NAME3"), QStringLiteral("FORM"),
                        QStringLiteral("DOZ"),    QStringLiteral("FORM1"), QStringLiteral("DOZ1"),
                        QStringLiteral("GROHKA"), QStringLiteral("NAMBER"), QStringLiteral("ANTGAL"),
                        QStringLiteral("1ANTGA")};
    QVariantList values{row.operatorKey, highestTransferRowNumber(row.operatorKey) + 1, item.code,
                        orNull(item.name1), orNull(item.name3), orNull(item.form), orNull(item.doz),
                        orNull(item.form1), orNull(item.doz1), orNull(item.group), quantity->toSqlValue(),
                        row.source, row.destination};
    for (const QString &c : db::stockCounterColumns()) {
        columns << c;
        values << item.stock.value(c).toSqlValue();
    }
    for (const QString &c : db::stockCounterColumns()) {
        columns << QStringLiteral("1") + c;
        values << preview.value(c).toSqlValue();
    }
    db::execCached(db::insertStatement(QStringLiteral("M"), columns), values);
    renumberTransferRows(row.operatorKey);
    tx.commit();
    return AddRowOutcome::Added;
}

} // namespace tarvan::purchasing
