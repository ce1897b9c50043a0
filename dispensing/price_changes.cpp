// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/price_changes.h"

#include "catalogue/item_reader.h"
#include "catalogue/price_log.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace price_texts {
QString temporaryFirstPrice()
{
    return QString::fromUtf16(u"ثبت نسخه قيمت موقت");
}
QString permanentFirstPrice()
{
    return QString::fromUtf16(u"ثبت نسخه قيمت دائم");
}
QString freePrice()
{
    return QString::fromUtf16(u"ثبت نسخه");
}
} // namespace price_texts

namespace {

const QString UpdateSale1 = QStringLiteral("UPDATE \"D\" SET \"SALE1\" = ? WHERE \"COD1\" = ?");
const QString UpdateSale = QStringLiteral("UPDATE \"D\" SET \"SALE\" = ? WHERE \"COD1\" = ?");
const QString UpdateFollowUp =
    QStringLiteral("UPDATE \"D\" SET \"K\" = ?, \"K1\" = ?, \"K2\" = ? WHERE \"COD1\" = ?");
const QString SelectCashStatus = QStringLiteral(
    "SELECT \"NUMFA\", \"SHOMAR\", \"DRYFT\" FROM \"C2\" WHERE \"TARIKS\" >= ? ORDER BY \"NUMFA\"");

void append(const PricedItem &item, catalogue::PriceKind kind, const QString &janebe, const QString &marjoo,
            const QString &source)
{
    catalogue::PriceChange change;
    change.code = item.code;
    change.name1 = item.name;
    change.kind = kind;
    change.first = janebe;
    change.second = marjoo;
    change.source = source;
    catalogue::appendPriceChange(change);
}

// A price of the item as it is now, read inside the caller's transaction so that it is the
// one the write replaces.
std::optional<Rials> storedPrice(qint64 code, std::optional<Rials> catalogue::Item::*price)
{
    const std::optional<catalogue::Item> item = catalogue::readItem(code, catalogue::ItemView::Prices);
    return item ? (*item).*price : std::nullopt;
}

// The stored price as the log shows it: none as "0".
QString loggedPrice(std::optional<Rials> price)
{
    return price.value_or(Rials()).toString();
}

} // namespace

bool logTemporaryFirstPrice(const PricedItem &item, Rials before, Rials typed)
{
    if (before == typed)
        return false;
    append(item, catalogue::PriceKind::Approved, before.toString(), typed.toString(),
           price_texts::temporaryFirstPrice());
    return true;
}

bool savePermanentFirstPrice(const PricedItem &item, Rials typed)
{
    db::Transaction tx;
    // Read inside the transaction: the price before is the one this write replaces.
    const std::optional<Rials> stored = storedPrice(item.code, &catalogue::Item::sale1);
    const bool logged = stored != typed;
    if (logged)
        append(item, catalogue::PriceKind::Approved, typed.toString(), loggedPrice(stored),
               price_texts::permanentFirstPrice());
    db::exec(UpdateSale1, {typed, item.code});
    tx.commit();
    return logged;
}

bool logTemporaryFreePrice(const PricedItem &item, Rials before, Rials typed)
{
    if (before == typed)
        return false;
    append(item, catalogue::PriceKind::Second, before.toString(), typed.toString(),
           price_texts::freePrice());
    return true;
}

bool savePermanentFreePrice(const PricedItem &item, Rials typed)
{
    db::Transaction tx;
    const std::optional<Rials> stored = storedPrice(item.code, &catalogue::Item::sale);
    const bool logged = stored != typed;
    if (logged)
        append(item, catalogue::PriceKind::Second, loggedPrice(stored), typed.toString(), price_texts::freePrice());
    db::exec(UpdateSale, {typed.toString(), item.code});
    tx.commit();
    return logged;
}

std::optional<FollowUpSettings> readFollowUpSettings(qint64 item)
{
    const std::optional<catalogue::Item> read = catalogue::readItem(item, catalogue::ItemView::Prices);
    if (!read)
        return std::nullopt;
    return FollowUpSettings{read->k, read->k1, read->k2};
}

void saveFollowUpSettings(qint64 item, const FollowUpSettings &settings)
{
    db::exec(UpdateFollowUp, {settings.k, settings.k1, settings.k2, item});
}

QList<CashStatusRow> readCashStatus(const QString &prescriptionDate)
{
    QList<CashStatusRow> rows;
    QSqlQuery q = db::exec(SelectCashStatus, {prescriptionDate});
    while (q.next())
        rows.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return rows;
}

bool cashStatusRefreshSecond(const QString &clockText)
{
    if (clockText.size() < 8)
        return false;
    const QChar last = clockText.at(7);
    return last == u'1' || last == u'5' || last == u'9';
}

} // namespace tarvan::dispensing
