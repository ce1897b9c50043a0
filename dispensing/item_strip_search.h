// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The searches of the dispensing window's item strip over the item master D. Each box
// gives a statement with bound values; the window feeds it to the strip grid's model.
#include "catalogue/item_search.h"

#include <QString>

#include <functional>

namespace tarvan::dispensing {

using catalogue::Search;

// The texts of the strip's boxes at the moment of a search.
struct StripBoxes {
    QString cod1;   // computer code COD1
    QString name1;  // trade name NAME1 (and the readings of the brand-name search)
    QString form;   // FORM
    QString doz;    // DOZ
    QString name2;  // generic name NAME2
    QString name3;  // Persian name NAME3
    QString code;   // optional code COD2, or generic code COD5
    QString usable; // in-use filter, a prefix of USABLE
    QString group;  // group filter, a prefix of GROHKA
};

// The group filter the cosmetics check box puts into the strip before each search.
QString stripGroupFilter(bool cosmeticsOnly);

enum class NameMatch { Prefix, Contains };

// Every box as a prefix of its column (the trade name contained anywhere with Contains),
// ordered by group and trade name. An empty box passes every item.
Search fullStripSearch(const StripBoxes &boxes, NameMatch nameMatch = NameMatch::Prefix);

// The query a change of one box runs: Keep when the box is empty.
enum class StripBox { Cod1, Form, Doz, Name2, Name3, Code };
Search boxChangedSearch(StripBox box, const StripBoxes &boxes);

// The brand-name search, tried reading after reading until one finds items.
enum class Reading {
    None,            // the box is empty: nothing runs
    TradeName,       // the full strip with the text as a trade-name prefix
    OptionalCode,    // the text equal to COD2
    InitialAndPrice, // first letter of NAME1, then the beginning of SALE1
    Barcode,         // 12 or more characters beginning with eight digits
    ShortBarcode,    // exactly four characters
    GenericName,     // the text as a generic-name prefix; the last reading, found or not
};

struct BrandNameResult {
    Search search;          // what the list shows
    Reading reading = Reading::None;
    bool found = false;     // the search shows at least one item
    QString barcode;        // the code that was looked up (the first 16 characters)
    // A barcode hit leaves the list's height as it is; other readings size it.
    bool keepsGridHeight() const { return reading == Reading::Barcode || reading == Reading::ShortBarcode; }
};

// Reads a reading's first page (for the list, or only to test it) and tells whether it
// found an item; throws DbError.
using FirstPage = std::function<bool(const Search &search)>;

// Tries the readings in order, each through `firstPage`, and returns the first that finds
// items (the last, the generic name, found or not). A list that shows each tried reading's
// first page thus reads every page once. Throws DbError.
BrandNameResult brandNameSearch(const StripBoxes &boxes, const FirstPage &firstPage = catalogue::hasRows);

// The barcode look-up of the strip (also the scanner box): the code cut to 16 characters
// equal to BARCOD1 .. BARCOD7 in turn, among items whose USABLE equals the in-use filter.
// Codes of 12 or more characters and of exactly 4 are looked up; for others the search
// is Keep (the current item stays). The look-up is one statement, which finds no rows when
// no column holds the code.
struct StripBarcodeResult {
    Search search;
    QString code;
};
StripBarcodeResult stripBarcodeLookup(const QString &typed, const QString &usable);
// What a scan that found no item tells the user: that no item carries the code, or, when an
// item carries it whose in-use value is not the filter's, that this keeps it out of the
// strip. Throws DbError.
QString stripBarcodeMissMessage(const QString &code, const QString &usable);

// The exact-price boxes: items whose first price SALE1 (or second price SALE) equals the
// typed price, among the items of the in-use and group filters. Keep when the box is
// empty; NoRows when the text is not a whole number.
enum class PriceBox { Sale1, Sale };
Search exactPriceSearch(PriceBox box, const QString &price, const StripBoxes &boxes);

} // namespace tarvan::dispensing
