// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_reader.h"
#include "catalogue/generic_code_item.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/typed_number.h"

#include <QSqlRecord>

#include <array>

namespace tarvan::catalogue {

namespace {

using C = ItemColumn;

QString textOf(const QVariant &v)
{
    return v.toString();
}

std::optional<Quantity> quantityOrNone(const QVariant &v)
{
    return Quantity::fromVariant(v);
}

using Setter = void (*)(Item &, const QVariant &);

struct ColumnRead {
    ItemColumn column;
    const char *name;
    Setter set;
};

// Every readable column, in ItemColumn order.
constexpr ColumnRead kColumns[] = {
    {C::COD1, "COD1", [](Item &i, const QVariant &v) { i.cod1 = v.toLongLong(); }},
    {C::COD2, "COD2", [](Item &i, const QVariant &v) { i.cod2 = textOf(v); }},
    {C::COD5, "COD5", [](Item &i, const QVariant &v) { i.cod5 = textOf(v); }},
    {C::COD6, "COD6", [](Item &i, const QVariant &v) { i.cod6 = textOf(v); }},
    {C::NAME1, "NAME1", [](Item &i, const QVariant &v) { i.name1 = textOf(v); }},
    {C::NAME2, "NAME2", [](Item &i, const QVariant &v) { i.name2 = textOf(v); }},
    {C::NAME3, "NAME3", [](Item &i, const QVariant &v) { i.name3 = textOf(v); }},
    {C::FORM, "FORM", [](Item &i, const QVariant &v) { i.form = textOf(v); }},
    {C::DOZ, "DOZ", [](Item &i, const QVariant &v) { i.doz = textOf(v); }},
    {C::GROHKA, "GROHKA", [](Item &i, const QVariant &v) { i.grohka = textOf(v); }},
    {C::ARTICL, "ARTICL", [](Item &i, const QVariant &v) { i.articl = textOf(v); }},
    {C::USABLE, "USABLE", [](Item &i, const QVariant &v) { i.usable = textOf(v); }},
    {C::PRODUC, "PRODUC", [](Item &i, const QVariant &v) { i.produc = textOf(v); }},
    {C::STAGE, "STAGE", [](Item &i, const QVariant &v) { i.stage = textOf(v); }},
    {C::SALE1, "SALE1", [](Item &i, const QVariant &v) { i.sale1 = storedRials(v); }},
    {C::SALE, "SALE", [](Item &i, const QVariant &v) { i.sale = storedRials(v); }},
    {C::BUY, "BUY", [](Item &i, const QVariant &v) { i.buy = storedRials(v); }},
    {C::K, "K", [](Item &i, const QVariant &v) { i.k = textOf(v); }},
    {C::K1, "K1", [](Item &i, const QVariant &v) { i.k1 = textOf(v); }},
    {C::K2, "K2", [](Item &i, const QVariant &v) { i.k2 = textOf(v); }},
    {C::K3, "K3", [](Item &i, const QVariant &v) { i.k3 = textOf(v); }},
    {C::BARCOD9, "BARCOD9", [](Item &i, const QVariant &v) { i.barcod9 = textOf(v); }},
    {C::DOSEMARK, "DOSEMARK", [](Item &i, const QVariant &v) { i.dosemark = v.toInt() == 1; }},
    {C::MASRAF, "MASRAF", [](Item &i, const QVariant &v) { i.masraf = quantityOrNone(v); }},
    {C::MINDUR, "MINDUR", [](Item &i, const QVariant &v) { i.mindur = quantityOrNone(v); }},
    {C::MINTOT, "MINTOT", [](Item &i, const QVariant &v) { i.mintot = quantityOrNone(v); }},
    {C::SUPDRU, "SUPDRU", [](Item &i, const QVariant &v) { i.supdru = quantityOrNone(v); }},
    {C::STO1, "STO1", [](Item &i, const QVariant &v) { i.sto1 = quantityOrNone(v); }},
    {C::STO2, "STO2", [](Item &i, const QVariant &v) { i.sto2 = quantityOrNone(v); }},
    {C::STO3, "STO3", [](Item &i, const QVariant &v) { i.sto3 = quantityOrNone(v); }},
    {C::DR1, "DR1", [](Item &i, const QVariant &v) { i.dr1 = quantityOrNone(v); }},
    {C::DR2, "DR2", [](Item &i, const QVariant &v) { i.dr2 = quantityOrNone(v); }},
    {C::DR3, "DR3", [](Item &i, const QVariant &v) { i.dr3 = quantityOrNone(v); }},
    {C::DR4, "DR4", [](Item &i, const QVariant &v) { i.dr4 = quantityOrNone(v); }},
    {C::DR5, "DR5", [](Item &i, const QVariant &v) { i.dr5 = quantityOrNone(v); }},
    {C::DR6, "DR6", [](Item &i, const QVariant &v) { i.dr6 = quantityOrNone(v); }},
    {C::DR7, "DR7", [](Item &i, const QVariant &v) { i.dr7 = quantityOrNone(v); }},
    {C::SUPSTO, "SUPSTO", [](Item &i, const QVariant &v) { i.supsto = quantityOrNone(v); }},
    {C::STODRU, "STODRU", [](Item &i, const QVariant &v) { i.stodru = quantityOrNone(v); }},
    {C::DRTOTA, "DRTOTA", [](Item &i, const QVariant &v) { i.drtota = quantityOrNone(v); }},
    {C::SUPPLY, "SUPPLY", [](Item &i, const QVariant &v) { i.supply = quantityOrNone(v); }},
};

constexpr bool inColumnOrder()
{
    for (std::size_t n = 0; n < std::size(kColumns); ++n)
        if (std::size_t(kColumns[n].column) != n)
            return false;
    return true;
}
static_assert(inColumnOrder(), "kColumns follows ItemColumn");

const ColumnRead &readOf(ItemColumn column)
{
    return kColumns[std::size_t(column)];
}

constexpr ItemColumn kLine[] = {
    C::COD1,   C::NAME1,  C::NAME3,  C::FORM,   C::DOZ,    C::GROHKA,  C::ARTICL, C::STAGE,  C::SALE1,
    C::SALE,   C::COD5,   C::COD6,   C::K,      C::K1,     C::K2,      C::K3,     C::BARCOD9, C::MASRAF,
    C::MINDUR, C::MINTOT, C::STO3,   C::SUPDRU, C::SUPSTO, C::STODRU, C::DRTOTA, C::SUPPLY,
};
constexpr ItemColumn kPrices[] = {C::COD1, C::NAME1, C::ARTICL, C::SALE1, C::SALE, C::BUY, C::K, C::K1, C::K2};
constexpr ItemColumn kStock[] = {
    C::COD1, C::NAME1, C::USABLE, C::SUPDRU, C::STO1, C::STO2,   C::STO3,   C::DR1,    C::DR2,
    C::DR3,  C::DR4,   C::DR5,    C::DR6,    C::DR7,  C::SUPSTO, C::STODRU, C::DRTOTA, C::SUPPLY,
};
constexpr ItemColumn kCodes[] = {C::COD1, C::COD2, C::COD5, C::COD6, C::NAME1, C::DOSEMARK};
constexpr ItemColumn kListing[] = {
    C::COD1, C::COD2,   C::NAME1, C::FORM,   C::DOZ, C::SALE1, C::SALE, C::NAME2,
    C::NAME3, C::STO1, C::SUPDRU, C::COD5, C::ARTICL, C::K1,  C::K2,   C::K3,
};

// The views' select lists and key statements, built once.
struct ViewStatements {
    QString selectList;
    QString byCode;
    QString byGenericCode;
};

const ViewStatements &statementsOf(ItemView view)
{
    static const std::array<ViewStatements, ItemViewCount> statements = [] {
        std::array<ViewStatements, ItemViewCount> out;
        for (int v = 0; v < ItemViewCount; ++v) {
            QStringList names;
            for (const ItemColumn c : columnsOf(ItemView(v)))
                names << QLatin1String(readOf(c).name);
            out[v].selectList = db::quotedList(names);
            out[v].byCode = QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD1\" = ?").arg(out[v].selectList);
            out[v].byGenericCode =
                QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD5\" = ? ORDER BY \"COD1\"").arg(out[v].selectList);
        }
        return out;
    }();
    return statements[std::size_t(view)];
}

Item itemFrom(const db::RowReader &query, ItemView view)
{
    Item item;
    int position = 0;
    for (const ItemColumn c : columnsOf(view))
        readOf(c).set(item, query.value(position++));
    return item;
}

} // namespace

QString columnName(ItemColumn column)
{
    return QLatin1String(readOf(column).name);
}

const QString &selectListOf(ItemView view)
{
    return statementsOf(view).selectList;
}

std::span<const ItemColumn> columnsOf(ItemView view)
{
    switch (view) {
    case ItemView::Line: return kLine;
    case ItemView::Prices: return kPrices;
    case ItemView::Stock: return kStock;
    case ItemView::Codes: return kCodes;
    case ItemView::Listing: return kListing;
    }
    return kCodes;
}

std::optional<Quantity> Item::counter(db::Counter counter) const
{
    // In the counters' own order.
    static constexpr std::optional<Quantity> Item::*counters[] = {
        &Item::supdru, &Item::sto1, &Item::sto2,   &Item::sto3,   &Item::dr1,    &Item::dr2,
        &Item::dr3,    &Item::dr4,  &Item::dr5,    &Item::dr6,    &Item::dr7,    &Item::supsto,
        &Item::stodru, &Item::drtota, &Item::supply,
    };
    static_assert(std::size(counters) == db::CounterCount);
    return this->*counters[int(counter)];
}

std::optional<Quantity> Item::counter(const QString &column) const
{
    for (int n = 0; n < db::CounterCount; ++n)
        if (column == QLatin1String(readOf(ItemColumn(int(C::SUPDRU) + n)).name))
            return counter(db::Counter(n));
    return std::nullopt;
}

std::optional<Item> readItem(qint64 code, ItemView view)
{
    db::RowReader query = db::readCached(statementsOf(view).byCode, {code});
    if (!query.next())
        return std::nullopt;
    return itemFrom(query, view);
}

std::optional<Item> readItemByGenericCode(const QString &genericCode, ItemView view)
{
    db::RowReader query = db::readCached(statementsOf(view).byGenericCode, {genericCode});
    if (!query.next())
        return std::nullopt;
    return itemFrom(query, view);
}

QList<Item> itemsByGenericCode(const QString &genericCode, ItemView view)
{
    db::RowReader query = db::readCached(statementsOf(view).byGenericCode, {genericCode});
    QList<Item> out;
    while (query.next())
        out << itemFrom(query, view);
    return out;
}

bool itemExists(qint64 code)
{
    return db::scalarCached(QStringLiteral("SELECT 1 FROM \"D\" WHERE \"COD1\" = ?"), {code}).isValid();
}

QList<Item> itemsByBarcode(const QString &code, ItemView view, const QString *usable)
{
    const QSqlDatabase db = db::Database::connection();
    const Search lookUp = barcodeSearch(code, usable, view, db::Database::dialectOf(db));
    db::RowReader query = db::readCached(lookUp.sql, lookUp.params, db);
    QList<Item> out;
    while (query.next())
        out << itemFrom(query, view);
    return out;
}

QVariantMap readItemRow(qint64 code)
{
    QVariantMap row;
    db::CachedQuery query = db::execCached(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
    if (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i));
    }
    return row;
}

QString shownNumber(const std::optional<Quantity> &value)
{
    return value ? value->toDisplayString() : QString();
}

QString shownNumber(const std::optional<Rials> &value)
{
    return value ? value->toString() : QString();
}

} // namespace tarvan::catalogue
