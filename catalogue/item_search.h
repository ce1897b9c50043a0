// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The searches of the catalogue's item list. Each one is a statement with bound values;
// the window feeds it to its list model, tests read its rows.
#include "catalogue/item_reader.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvan::catalogue {

struct Search {
    enum class Kind {
        Keep,   // run nothing: the list keeps what it shows
        NoRows, // the list becomes empty without asking the database
        Query,  // run `sql` with `params`
    };
    Kind kind = Kind::Keep;
    QString sql;
    QVariantList params;
    // Positions in `params` of bounds on the rows a statement reads from each part of the
    // list before the parts are put in order (their values read everything); a reader of
    // one page sets them to the page's end.
    QList<int> pageEnds;
    // On PostgreSQL the statement is planned for its values each time it runs: a typed
    // prefix decides the plan (one letter matches every item, four match a handful), and a
    // plan kept for any prefix reads every match. Other searches keep their statement.
    bool planForValues = false;

    static Search keep() { return {}; }
    static Search noRows() { return {Kind::NoRows, {}, {}, {}, false}; }
};

// The texts of the entry boxes that the combined search tests, each a prefix of its column.
struct SearchBoxes {
    QString form;   // FORM
    QString name1;  // NAME1
    QString doz;    // DOZ
    QString name2;  // NAME2
    QString name3;  // NAME3
    QString cod1;   // COD1, a prefix of its digits
    QString cod2;   // COD2
    QString articl; // ARTICL
    QString produc; // PRODUC
    QString usable; // USABLE
    QString grohka; // GROHKA
    // The code boxes compare whole codes instead of prefixes (the hospital's search row does
    // so for the box just typed into); an empty box still places no condition, and a
    // computer code that is not a whole number finds no item.
    bool cod1Exact = false;
    bool cod2Exact = false;
};

// The texts of an item-search strip as the purchase, return, transfer and hospital windows
// lay it out: the computer code, the trade name, form, dose, the English and Persian
// names, the optional code and the in-use filter.
struct ItemLookupBoxes {
    QString cod1;   // COD1
    QString name1;  // NAME1
    QString form;   // FORM
    QString doz;    // DOZ
    QString name2;  // NAME2
    QString name3;  // NAME3
    QString cod2;   // COD2
    QString usable; // the in-use filter
};

// Items whose columns start with the boxes' texts (case-insensitively; an empty box passes
// every item, NULL columns included), ordered by NAME1. With `cod5Prefix` set, COD5 must
// start with it too.
Search combinedSearch(const SearchBoxes &boxes, const QString *cod5Prefix = nullptr);

// The item with this computer code; an empty or non-numeric code finds no item.
Search codeSearch(const QString &cod1);
// Items whose optional code starts with the text.
Search optionalCodeSearch(const QString &cod2);

enum class ExactColumn { COD5, COD6, SALE, BUY, SALE1 };
// Items whose column equals the value; price results ordered by NAME1. An empty value, or
// a value that is not a whole number for the number columns, finds no item.
Search exactSearch(ExactColumn column, const QString &value);

// Barcodes are kept to their first 16 characters everywhere.
constexpr int kBarcodeLength = 16;
QString cutBarcode(const QString &code);

// Which barcode columns a look-up tries, and how an in-use text limits it. The shop's
// windows read BARCOD1 .. BARCOD7 and compare the in-use mark whole; the hospital reads all
// ten columns and takes the in-use text as a prefix.
constexpr int kShopBarcodeColumns = 7;
constexpr int kAllBarcodeColumns = 10;
enum class UsableTest { Equals, StartsWith };
struct BarcodeOptions {
    int columns = kShopBarcodeColumns; // kShopBarcodeColumns or kAllBarcodeColumns
    UsableTest usableTest = UsableTest::Equals;
};

// The barcode lookup: the code (cut to 16) is looked up in BARCOD1 .. BARCOD7 in turn and
// the first column that carries it gives the result. Only codes of 12 or more characters
// (packs) or exactly 4 (our own labels) are looked up; others keep the list.
struct BarcodeResult {
    Search search;   // Keep, or the look-up (no rows when no column carries the code)
    QString code;    // the code as looked up (what the box shows afterwards)
};
BarcodeResult barcodeLookup(const QString &typed, const QString *usable = nullptr, BarcodeOptions options = {});
// What a barcode search that found nothing tells the user: no item carries the code, or the
// code has a length that is not looked up (neither 4 nor 12 or more characters).
QString barcodeNotFoundMessage(const QString &code);
QString barcodeNotLookedUpMessage(const QString &code);

// The look-up as one statement: the items whose BARCODn equals `code`, for the first n of
// 1 .. 7 (1 .. 10 with all columns), in that order, that holds it in any item (among the
// items whose USABLE equals, or starts with, `usable`, when given); no rows when none does. Each row carries the view's columns, or
// without a view every column of the item, then BARCODE_N and BARCODE_FIRST, both that n.
Search barcodeSearch(const QString &code, const QString *usable = nullptr, std::optional<ItemView> view = std::nullopt,
                     db::Dialect dialect = db::Database::dialect(), BarcodeOptions options = {});

// Whole lists by computer code: every item, the items in use, the items with a five-digit code.
Search allItems();
Search inUseItems();
Search itemsWithFiveDigitCode();

// Runs a Query search as a scrollable query for a list model (throws db::DbError); Keep
// and NoRows give an inactive query.
QSqlQuery run(const Search &search);
// Rows of a Query search from `offset` on: `count` of them, or all with a negative count.
// A search with an order is read a page at a time (with one row more, to tell whether
// more follow); one without is read whole. Throws db::DbError.
struct Page {
    QSqlRecord columns; // the result's columns, also when no row matched
    QVector<QVector<QVariant>> rows;
    bool more = false;  // rows follow the page
};
Page readPage(const Search &search, qsizetype offset, qsizetype count);
// The statement readPage runs: a search with an order gets its page ends set and LIMIT and
// OFFSET bound; one without is run as it is.
Search pageOf(const Search &search, qsizetype offset, qsizetype count);
// Whether a Query search finds a row, reading at most one. Throws db::DbError.
bool hasRows(const Search &search);
// Convenience for callers that want the rows themselves.
QList<QVariantMap> rows(const Search &search);

} // namespace tarvan::catalogue
