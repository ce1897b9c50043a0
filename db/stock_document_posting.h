// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"
#include "db/quantity.h"

#include <QHash>
#include <optional>

namespace tarvan::db {

// A stock location of the item master: the main pharmacy, three stores, seven
// sub-pharmacies. Each has its counter column in D.
enum class Location {
    Pharmacy, Store1, Store2, Store3,
    SubPharmacy1, SubPharmacy2, SubPharmacy3, SubPharmacy4, SubPharmacy5, SubPharmacy6,
    SubPharmacy7,
};

QString counterColumn(Location location);
// The location names that document lines carry: "داروخانه", "انبار1", "انبار2", "انبار3".
std::optional<Location> locationFromLineName(const QString &name);
QString lineNameOf(Location location); // empty for the sub-pharmacies
// The location of a purchase or return row: the whole text compared exactly, blanks and
// case included, so "داروخانه فرعي1" or " انبار1" is no location.
std::optional<Location> locationFromRowText(const QString &text);

// An item's counters: the eleven location counters and the four totals, by column name.
struct StockCounters {
    QHash<QString, Quantity> values;
    Quantity value(const QString &column) const { return values.value(column); }
};

struct StockMove {
    StockCounters before;
    StockCounters after;
};

// The one way a document (prescription, purchase, return, transfer, hospital invoice)
// changes stock and draws its number. Every call must run inside the caller's
// Transaction, so that a document's lines, counters and number commit or roll back
// together. Counters change in SQL in one statement with the totals recomputed, never
// read, computed and written back.
class StockDocumentPosting
{
public:
    explicit StockDocumentPosting(const QSqlDatabase &db = Database::connection());

    // Adds `delta` (negative to take stock away) to the item's counter of `location` and
    // recomputes SUPSTO, STODRU, DRTOTA and SUPPLY in the same statement; returns the
    // item's counters before and after, for the line's snapshot. Throws DbError when the
    // item does not exist or the statement fails.
    StockMove move(qint64 itemCode, Location location, Quantity delta);

    // The stock step of one purchase or return row: adds direction (+1 goods arrive, -1 goods
    // leave) times `quantity` to the counter of the row's location and rewrites the totals
    // from their components; a row of no location moves nothing but still rewrites the
    // totals. Returns the counters before (as stored, a drifted total as it was) and after,
    // for the row's snapshot. Throws DbError naming the code when the item has no row in D,
    // before anything is written.
    StockMove applyRowStockEffect(qint64 itemCode, const QString &location, Quantity quantity, int direction);

    // Reads an item's counters (inside the transaction, the row locked on PostgreSQL).
    StockCounters counters(qint64 itemCode, bool lockRow = false);

    // Raises the one-row counter table's number by one and returns the new number; the
    // row is created (at 0) when missing. Table and column must be declared in the schema,
    // and the table given its one-row key by keepCounterToOneRow.
    qint64 nextNumber(const QString &counterTable, const QString &column);

    // Schema upgrade step of a counter table: keeps only its highest row and, on PostgreSQL,
    // gives it a key that admits one row, so that two workstations drawing the first
    // number of an empty table cannot both insert.
    static void keepCounterToOneRow(const QSqlDatabase &db, const QString &counterTable, const QString &column);

private:
    QSqlDatabase m_db;
};

} // namespace tarvan::db
