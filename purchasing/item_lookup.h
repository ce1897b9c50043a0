// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item lookup of the purchase and return windows: the statements behind the search
// boxes, the price boxes, the trade-name type-ahead and the barcode box. Every statement
// binds the typed texts; a prefix box matches the beginning of its column without case.
#include "catalogue/item_search.h"

namespace tarvan::purchasing {

using catalogue::Search;

using LookupBoxes = catalogue::ItemLookupBoxes;

enum class CodeBox { None, Cod1, Cod2 };

// Every box narrows together: the prefix boxes as prefixes (an empty one narrows nothing),
// and with `equal` set that box's code compared exactly instead. `ordered` lists by group
// and name.
Search boxSearch(const LookupBoxes &boxes, CodeBox equal, bool ordered);

enum class PriceColumn { Sale1, Sale };
// Items whose price equals the typed one, in use; the other boxes take no part.
Search priceSearch(PriceColumn column, const QString &price, const QString &usable);

// The items carrying `code` in barcode column 1..7, in use by exact match of the filter.
Search barcodeSearch(int column, const QString &code, const QString &usable);

// Whether a text of the trade-name box looks like a scanned pack barcode (the first 16
// characters are tested).
bool looksLikeBarcode(const QString &text);

// The barcode columns in turn; the first that finds rows wins. NoRows when none does.
Search sevenBarcodeSearch(const QString &code, const QString &usable);

// The trade-name box's search after its pause: a barcode-looking text (or exactly four
// characters) tried as a barcode, then the ordered box search, the NAME2 prefix and the
// exact COD2. `barcode` tells whether a barcode statement found the rows.
struct TypeAheadResult {
    Search search;       // the statement whose rows the grid shows (NoRows: nothing found)
    bool found = false;
    bool barcode = false;
};
TypeAheadResult typeAheadSearch(const LookupBoxes &boxes);

// Enter in the barcode box: a text of 16 characters or more is cut to 16 and shown so;
// 12 to 16 characters or exactly 4 are searched; any other length does nothing.
struct BarcodeBoxResult {
    QString text;        // what the box holds afterwards
    bool searched = false;
    bool found = false;
    Search search;       // the winning statement, or NoRows
};
BarcodeBoxResult barcodeBoxSearch(const QString &typed, const QString &usable);

// The catalogue's item list for the purchase window's "add a product": items whose code
// begins with the current item's code, in use, by group and name.
Search catalogueListFor(qint64 currentCode, const QString &usable);

} // namespace tarvan::purchasing
