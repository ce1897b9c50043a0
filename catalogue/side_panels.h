// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's side panels: the stock panel's counters, the national drug list (IRX)
// mapping, the insurance filter and the producer list. List queries come back as searches
// with bound values for the window's models.
#include "catalogue/item_search.h"
#include "db/money.h"
#include "db/quantity.h"

#include <QHash>
#include <QStringList>

namespace tarvan::catalogue {

// Writes the given location counters of one item as typed and recomputes SUPSTO, STODRU,
// DRTOTA and SUPPLY in the same statement. Unknown column names are refused (DbError).
void saveStockCounters(qint64 cod1, const QHash<QString, Quantity> &locations);
// The order count, which is kept as typed.
void saveOrderCount(qint64 cod1, Quantity count);
// The insurer-approved price typed in the stock panel (no price log row, as for the
// stock panel's other direct writes).
void saveStockPanelPrice(qint64 cod1, Rials sale1);

// Gives each item with a generic code (COD5 not "0") the first row of IRX of its code not yet
// given (a1 = '0'): BARCOD10 := RxCode, BARCOD9 := IRC, and marks that row a1 = '1'.
// One transaction; returns the number of items given codes.
int transferNationalCodes();
// Sets BARCOD10, BARCOD9 and BARCOD8 of every item to `text`. One transaction.
int resetNationalCodes(const QString &text);

// Item lists of the national drug list panel.
Search itemsWithNationalCode();
Search itemsWithoutNationalCode();
Search itemsByRxCode(const QString &rxCode);
Search itemsByNamePrefix(const QString &prefix);
// Lists of IRX.
Search nationalList();
Search nationalListByRxCode(const QString &rxCode);
Search nationalListByGenericCode(const QString &genericCode);
Search nationalListByBrandPrefix(const QString &prefix);
Search nationalListByMark(const QString &mark);

// The insurance filter panel.
Search insuredItems();
Search nonInsuredNonCosmeticItems();
Search nonInsuredEquipmentItems();
Search itemsInSubPharmacy7();

// Producers sorted by NUME; by prefix keep() when the prefix is empty.
Search allProducers();
Search producersByPrefix(const QString &prefix);

// The number of rows a search gives.
qint64 countRows(const Search &search);

} // namespace tarvan::catalogue
