// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer's price workbooks (.xls): the drug price sheet copied into the items' sale
// price, and the health-services list loaded into AA. A workbook is read and checked whole
// before anything is written; a missing or bad workbook changes nothing.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tarvan::catalogue {

// One worksheet as text: rows top to bottom, cells by column from 0. Whole numbers come as
// integer text ("12345", never "12345.0"); empty cells as "".
struct Sheet {
    QString error; // Persian, empty when the sheet was read
    QList<QStringList> rows;
    bool ok() const { return error.isEmpty(); }
};

Sheet readSheet(const QString &path, const QString &sheetName);

// The default files, in the user's documents folder.
QString defaultPriceWorkbook();          // "tarvan.xls"
QString defaultHealthServicesWorkbook(); // "tarvan1.XLS"

// The five spellings of the non-insured condition.
QStringList nonInsuredSpellings();
// A code as compared: digits folded, spaces trimmed, leading zeros of a number dropped.
QString comparableCode(const QString &code);
// The coverage condition as stored in AA.
QString mapCoverageCondition(const QString &condition);

struct LoadResult {
    QString error; // Persian; when set, nothing was written
    int rows = 0;  // items priced, or price-list rows loaded
    bool reloaded = false;
    bool ok() const { return error.isEmpty(); }
};

// Copies F10 of the first sheet row whose F26 equals each item's COD5 into its SALE1,
// for every item not marked non-insured; a zero or empty price is left out. One transaction.
LoadResult transferSheetPrices(const Sheet &sheet);
LoadResult transferWorkbookPrices(const QString &path); // sheet "Sheet1$"

// Loads sheet "KH$" into AA: reload when the probe code "00001" is there at most once,
// then the changed prices of duplicated codes, then SALTOT from SALE where missing.
LoadResult loadHealthServices(const Sheet &sheet);
LoadResult loadHealthServicesWorkbook(const QString &path);

// Sets SALE to `value` on every item that has a COD5, in one transaction; returns the count.
int setFreeSaleOfCodedItems(const QString &value);

// The rows of the drug price sheet whose F26 equals `code` (compared as codes); all rows
// when `code` is empty.
QList<QStringList> sheetRowsWithCode(const Sheet &sheet, const QString &code);

// The items the drug price list shows: those not marked non-insured (all of them) or those
// whose COD5 equals `cod5`. Columns COD1, COD5, NAME1, FORM, DOZ, SALE1, ARTICL, SALE.
QString pricedItemsSql(const QString &cod5, QVariantList *params);
// Saves the two fields the drug price list edits on an item. A SALE that is not a whole
// number is refused with a Persian message (returned) and nothing is written.
QString savePricedItem(qint64 cod1, const QString &articl, const QString &sale);

// The health-services list with a row key for edits (column "K"), sorted by NAME1: all
// rows, or those whose NAME1 starts with `namePrefix`, or whose NAME3 equals `code`.
QString healthServicesSql(const QString &namePrefix, const QString &code, QVariantList *params);
// Sets the price in force of one row of AA; a text that is not a whole number is refused
// with a Persian message (returned) and nothing is written.
QString setPriceInForce(const QVariant &rowKey, const QString &price);

} // namespace tarvan::catalogue
