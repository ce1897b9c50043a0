// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_entry.h"

#include "catalogue/item_reader.h"
#include "catalogue/price_log.h"
#include "platform/common_texts.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/schema.h"
#include "db/stock_counters.h"
#include "db/statement_cache.h"
#include "db/tables.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "purchasing/null_values.h"
#include "purchasing/registration.h"

namespace tarvan::purchasing {

namespace {

// An empty text bound as '' rather than NULL, to compare with COALESCE(column, '').
QString nonNull(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("") : text;
}

} // namespace

// The counters after the row: the location's counter moves, the totals follow from their
// components as the posting computes them.
db::StockCounters countersAfter(const db::StockCounters &before, const QString &location, Quantity delta)
{
    db::StockCounters a = before;
    if (const auto where = db::locationFromRowText(location))
        a.set(db::counterOf(*where), a.value(db::counterOf(*where)) + delta);
    db::recomputeStockTotals(a.values);
    return a;
}


QString rowIncompleteReason(const RowInput &row)
{
    const auto empty = [](const QString &caption) {
        return QStringLiteral("رديف اضافه نشد: «%1» خالي است.").arg(caption);
    };
    if (row.code == 0)
        return QStringLiteral("رديف اضافه نشد: کالايي انتخاب نشده است.");
    if (row.quantity.isEmpty())
        return empty(QStringLiteral("تعداد"));
    const auto quantity = Quantity::parse(foldDigits(row.quantity));
    if (!quantity)
        return QStringLiteral("رديف اضافه نشد: «تعداد» عدد نيست.");
    // A row of nothing would post nothing yet stand on the document as a line.
    if (*quantity <= Quantity())
        return QStringLiteral("رديف اضافه نشد: «تعداد» بايد بيشتر از صفر باشد.");
    if (row.unitPrice.isEmpty())
        return empty(QStringLiteral("بهاءخريدواحد"));
    if (row.total.isEmpty())
        return empty(QStringLiteral("بهاءخريدکل"));
    if (row.location.isEmpty())
        return empty(QStringLiteral("محل کالا"));
    if (row.supplier.isEmpty())
        return empty(QStringLiteral("نام فروشنده"));
    if (row.referenceNumber.isEmpty())
        return empty(QStringLiteral("شماره فاکتور مرجع"));
    return {};
}

AddedRow addWorkingRow(Family family, const RowInput &row)
{
    const bool purchase = family == Family::Purchase;
    AddedRow result;
    if (!rowIncompleteReason(row).isEmpty())
        return result;
    const auto quantity = Quantity::parse(foldDigits(row.quantity));

    const QString table = db::quoted(workingTable(family));
    db::Transaction tx;
    if (row.unitPrice != QLatin1String("0")) {
        const QVariant hit = db::scalarCached(
            QStringLiteral("SELECT 1 FROM %1 WHERE \"COD1\" = ? AND COALESCE(\"NAME1\", '') = ? "
                           "AND COALESCE(\"FORM\", '') = ? AND COALESCE(\"DOZ\", '') = ? AND \"OPRATO\" = ?")
                .arg(table),
            {row.code, nonNull(row.name1), nonNull(row.form), nonNull(row.doz), row.operatorKey});
        if (hit.isValid()) {
            result.outcome = AddOutcome::Duplicate;
            return result;
        }
    }

    const std::optional<catalogue::Item> item = catalogue::readItem(row.code, catalogue::ItemView::Prices);
    if (!item)
        throw db::DbError(QStringLiteral("item %1 missing").arg(row.code),
                          common_texts::ItemCodeUnknown.arg(row.code));
    const QString itemSale1 = catalogue::shownNumber(item->sale1);
    const bool nonInsured = isNonInsured(item->articl);

    result.salePrice = purchase && !nonInsured ? itemSale1 : row.salePrice;
    const db::StockCounters before = db::StockDocumentPosting().counters(row.code);
    const db::StockCounters afterRow = countersAfter(before, row.location, purchase ? *quantity : -*quantity);

    QStringList columns{QStringLiteral("RADEF"), QStringLiteral("COD1"), QStringLiteral("NAME1"),
                        QStringLiteral("NAME3"), QStringLiteral("FORM"), QStringLiteral("DOZ"),
                        QStringLiteral("FORM1"), QStringLiteral("DOZ1"), QStringLiteral("GROHKA"),
                        QStringLiteral("NAMBER"), QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"),
                        QStringLiteral("ANTGAL"), QStringLiteral("OPRATO")};
    // After the greatest number, so that the renumbering keeps the new row last even when
    // a gap left by a deleted row makes the count smaller than that number.
    const int last = db::scalarCached(QStringLiteral("SELECT MAX(\"RADEF\") FROM %1 WHERE \"OPRATO\" = ?").arg(table),
                                {row.operatorKey})
                         .toInt();
    QVariantList values{last + 1, row.code, orNull(row.name1),
                        purchase ? orNull(row.name3) : QVariant(row.name3), orNull(row.form), orNull(row.doz),
                        orNull(row.form1), orNull(row.doz1), orNull(row.group), quantity->toSqlValue(),
                        parseTypedRials(row.unitPrice).value_or(Rials()), parseTypedRials(row.total).value_or(Rials()), row.location,
                        row.operatorKey};
    if (purchase) {
        columns << QStringLiteral("SALEUNI") << QStringLiteral("DATAAN");
        values << (result.salePrice.isEmpty() ? QVariant() : parseTypedRials(result.salePrice).value_or(Rials()).toSqlValue())
               << row.expiry;
    }
    for (const QString &c : db::stockCounterColumns()) {
        columns << c << QStringLiteral("1") + c;
        values << before.value(c).toSqlValue() << afterRow.value(c).toSqlValue();
    }
    db::execCached(db::insertStatement(workingTable(family), columns), values);

    // Renumber 1, 2, 3 ... in row order; the new row has the greatest number so far.
    QList<qint64> order;
    {
        db::CachedQuery rows = db::execCached(QStringLiteral("SELECT \"RADEF\" FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                                      .arg(table),
                                  {row.operatorKey});
        while (rows.next())
            order << rows.value(0).toLongLong();
    }
    // Through negative numbers first, so that no two rows share a number on the way.
    db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = -\"RADEF\" - 1 WHERE \"OPRATO\" = ?").arg(table),
             {row.operatorKey});
    for (int i = 0; i < order.size(); ++i)
        db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = ? WHERE \"OPRATO\" = ? AND \"RADEF\" = ?").arg(table),
                 {i + 1, row.operatorKey, -order.at(i) - 1});
    result.radef = order.size();

    // The log records a price the registration will really write into the item.
    if (purchase && nonInsured && !row.salePrice.isEmpty() && row.salePrice != QLatin1String("0")
        && row.salePrice != itemSale1) {
        catalogue::PriceChange change;
        change.code = row.code;
        change.name1 = row.name1;
        change.kind = catalogue::PriceKind::Approved;
        change.first = row.salePrice;
        change.second = itemSale1;
        change.source = QStringLiteral("ثبت فاکتور خريد");
        catalogue::appendPriceChange(change);
    }
    tx.commit();
    result.outcome = AddOutcome::Added;
    return result;
}

std::optional<QString> setItemPrice(qint64 code, ItemPrice which, const QString &enteredText, const QString &text)
{
    const QString t = foldDigits(text.trimmed());
    if (t == enteredText.trimmed())
        return std::nullopt;
    // An emptied price box is 0.
    const auto price = parseOptionalRials(t, Separators::Refused, Sign::NotNegative).orZero();
    if (!price)
        return QStringLiteral("قيمت واردشده عدد صحيح نيست.");
    const bool approved = which == ItemPrice::Approved;
    db::Transaction tx;
    const std::optional<catalogue::Item> item = catalogue::readItem(code, catalogue::ItemView::Prices);
    if (!item)
        return common_texts::ItemCodeUnknown.arg(code);
    const QString name1 = item->name1;
    if (approved)
        db::execCached(QStringLiteral("UPDATE \"D\" SET \"SALE1\" = ? WHERE \"COD1\" = ?"), {*price, code});
    else
        db::execCached(QStringLiteral("UPDATE \"D\" SET \"SALE\" = ? WHERE \"COD1\" = ?"), {price->toString(), code});
    catalogue::PriceChange change;
    change.code = code;
    change.name1 = name1;
    change.kind = approved ? catalogue::PriceKind::Approved : catalogue::PriceKind::Second;
    change.first = enteredText;
    change.second = t;
    change.source = QStringLiteral("فاکتور خريد");
    catalogue::appendPriceChange(change);
    tx.commit();
    return std::nullopt;
}

} // namespace tarvan::purchasing
