// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item search of the hospital's sheet entry: seven search boxes and an in-use filter
// over the item master, a barcode look-up over its ten barcode columns, and where Enter and
// Esc move from each box.
#include "catalogue/item_search.h"

#include <QString>

namespace tarvan::hospital {

// The search row's boxes, one a column, and the in-use filter.
enum class SearchBox { Cod1, Name1, Form, Doz, Name2, Name3, Cod2, Usable };

using HospitalSearchBoxes = catalogue::ItemLookupBoxes;

// Every box is a prefix of its column; the code box just typed into (the computer code or
// the optional code) matches its whole code instead. An empty box places no condition, and
// a computer code that is not a number finds no item.
catalogue::Search hospitalItemSearch(const HospitalSearchBoxes &boxes, SearchBox changed);

// The barcode look-up: texts of exactly 4 or of 12 and more characters are looked up in
// BARCOD1 to BARCOD10 in turn, the first column holding the code giving the rows, among the
// items whose in-use mark starts with `usable`; other lengths keep the list.
catalogue::BarcodeResult hospitalBarcodeLookup(const QString &typed, const QString &usable);

// Where Enter and Esc move from a search box.
enum class SearchMove { QuantityBox, TradeName, Form, Doz, PersianName, ResultGrid, DocumentButton };
SearchMove enterMove(SearchBox box, bool boxEmpty);
SearchMove escapeMove(SearchBox box);

} // namespace tarvan::hospital
