// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of the item master D. An item is read by its code, or the items a barcode
// finds, into a typed record that carries only the columns of the caller's view: the
// statement names those columns, and each value is taken by its position, once.
#include "db/money.h"
#include "db/quantity.h"
#include "db/stock_counters.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <span>

namespace tarvan::catalogue {

// The columns of D an item record can carry.
enum class ItemColumn : quint8 {
    COD1, COD2, COD5, COD6,
    NAME1, NAME2, NAME3, FORM, DOZ,
    GROHKA, ARTICL, USABLE, PRODUC, STAGE,
    SALE1, SALE, BUY,
    K, K1, K2, K3, BARCOD9, DOSEMARK,
    MASRAF, MINDUR, MINTOT,
    SUPDRU, STO1, STO2, STO3, DR1, DR2, DR3, DR4, DR5, DR6, DR7, SUPSTO, STODRU, DRTOTA, SUPPLY,
};

// The column's name in D.
QString columnName(ItemColumn column);

// The sets of columns callers read.
enum class ItemView {
    // Line entry, its coverage decision and the registration of the line: names, group,
    // insurance condition, shelf, prices, codes, follow-ups, caps, minimums and the
    // counters a line keeps as its stock before.
    Line,
    // A price change or a purchase row: the name, the insurance condition, the three prices
    // and the follow-up marks.
    Prices,
    // The name, the in-use text and every stock counter.
    Stock,
    // The codes by which other lists know the item, and its dose-instruction mark.
    Codes,
    // What a list to choose an item from shows and follows: codes, names, form, dose,
    // prices, insurance condition, follow-up marks and the stock of the pharmacy and store 1.
    Listing,
};
inline constexpr int ItemViewCount = 5;

// The columns of a view, in the order the statement names them.
std::span<const ItemColumn> columnsOf(ItemView view);
// The same columns as a select list ("COD1", "NAME1", ...).
const QString &selectListOf(ItemView view);

// One item as read: the columns of the view it was read with hold the stored values, the
// others stay empty. Texts are as stored (NULL as empty text); numbers that are NULL, or
// text that is no number, are empty.
struct Item {
    qint64 cod1 = 0;
    QString cod2, cod5, cod6;
    QString name1, name2, name3, form, doz;
    QString grohka; // group
    QString articl; // insurance condition
    QString usable, produc, stage;
    std::optional<Rials> sale1; // the approved price
    std::optional<Rials> sale;  // the second price (kept as text; a fraction of a rial rounded half to even)
    std::optional<Rials> buy;
    QString k, k1, k2, k3; // follow-up item, its marks, the repeat-allowed flag
    QString barcod9;       // "*" marks a compound item
    bool dosemark = false;
    std::optional<Quantity> masraf, mindur, mintot;
    // The stock counters as stored; a counter never written is empty.
    std::optional<Quantity> supdru, sto1, sto2, sto3, dr1, dr2, dr3, dr4, dr5, dr6, dr7, supsto, stodru, drtota,
        supply;

    // A stock counter by its column name (SUPDRU, STO1 .. STO3, DR1 .. DR7, SUPSTO, STODRU,
    // DRTOTA, SUPPLY); empty for any other name.
    std::optional<Quantity> counter(const QString &column) const;
    std::optional<Quantity> counter(db::Counter counter) const;
};

// The item with this code, read with the view's columns; nothing when there is no such item.
// Throws db::DbError.
std::optional<Item> readItem(qint64 code, ItemView view);
// Whether an item with this code exists. Throws db::DbError.
bool itemExists(qint64 code);

// The barcode look-up as items: those whose BARCODn equals the code for the first n of
// 1 .. 7 that holds it in any item (among the items whose USABLE equals `usable`, when
// given), by code; none when no column holds it. The code is used as given (cut it with
// cutBarcode first). Throws db::DbError.
QList<Item> itemsByBarcode(const QString &code, ItemView view, const QString *usable = nullptr);

// Every column of the item by name, for the card that shows them all; empty when there is
// no such item. Throws db::DbError.
QVariantMap readItemRow(qint64 code);

// How the boxes show a stored number: empty when there is none, a counter without trailing
// zeros when whole ("3", "2.50").
QString shownNumber(const std::optional<Quantity> &value);
QString shownNumber(const std::optional<Rials> &value);

} // namespace tarvan::catalogue
