// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"
#include "db/quantity.h"
#include "db/stock_counters.h"

#include <QHash>
#include <functional>
#include <limits>
#include <optional>

namespace tarvan::db {

class RowReader;

// A stock location of the item master: the main pharmacy, three stores, seven
// sub-pharmacies. Each has its counter column in D.
enum class Location {
    Pharmacy, Store1, Store2, Store3,
    SubPharmacy1, SubPharmacy2, SubPharmacy3, SubPharmacy4, SubPharmacy5, SubPharmacy6,
    SubPharmacy7,
};

QString counterColumn(Location location);
// The location's counter (locations and their counters share one order).
constexpr Counter counterOf(Location location)
{
    return Counter(int(location));
}
// The location names that document lines carry: "داروخانه", "انبار1", "انبار2", "انبار3".
std::optional<Location> locationFromLineName(const QString &name);
QString lineNameOf(Location location); // empty for the sub-pharmacies
// The location of a purchase or return row: the whole text compared exactly, blanks and
// case included, so "داروخانه فرعي1" or " انبار1" is no location.
std::optional<Location> locationFromRowText(const QString &text);
// The location of a hospital sheet line: "داروخانه" or one of the seven sub-pharmacies
// "داروخانه فرعي1" .. "داروخانه فرعي7", compared exactly. The stores are no such location.
std::optional<Location> locationFromDispensingName(const QString &text);

// An item's counters: the eleven location counters and the four totals.
struct StockCounters {
    CounterValues values{};
    Quantity value(Counter counter) const { return values[std::size_t(counter)]; }
    // By column name, for a caller that walks named columns; 0 for a name of no counter.
    Quantity value(QStringView column) const
    {
        const std::optional<Counter> counter = counterNamed(column);
        return counter ? value(*counter) : Quantity();
    }
    void set(Counter counter, Quantity value) { values[std::size_t(counter)] = value; }
};

// How one location counter of an item changes: by a quantity added to it (negative takes
// stock away) or to a value typed or counted.
struct CounterChange {
    enum class Kind { Add, Set };
    Kind kind = Kind::Add;
    Quantity value;
};

// A column of the item's row that a document writes in the same statement as its stock (a
// purchase's expiry and prices): `expression` is SQL over the row's own columns whose "?"
// take `params`. The column must not be a stock counter.
struct ItemAssignment {
    QString column;
    QString expression;
    QVariantList params;
};

// The one movement rule of the item master: changes the named location counters of the item
// and recomputes SUPSTO, STODRU, DRTOTA and SUPPLY from them in the same statement, so the
// totals can never disagree with the locations. Only location counters may be named (throws
// DbError otherwise). Returns whether the item's row exists; `after`, when given, receives the
// item's stock counters (stockCounterColumns() order) as the change left them. `extra` columns
// are written by the same statement.
bool changeCounters(qint64 itemCode, const QHash<QString, CounterChange> &changes,
                    const QSqlDatabase &db = Database::connection(), QVariantList *after = nullptr,
                    const QList<ItemAssignment> &extra = {});

struct StockMove {
    StockCounters before;
    StockCounters after;
};

// The one way a document (prescription, purchase, return, transfer, hospital invoice)
// changes stock and draws its number. Every call must run inside the caller's
// Transaction, so that a document's lines, counters and number commit or roll back
// together. Counters change in SQL in one statement with the totals recomputed, never
// read, computed and written back.
//
// One lock order for every document: a document first locks all the items it will move, in
// item-code order (lockItems), and only then moves stock, writes its header or draws its
// number. Two documents over some of the same items then wait for each other at their first
// common item and can never deadlock halfway. move() refuses an item that was not locked
// this way in the same transaction, so no document can forget the order.
class StockDocumentPosting
{
public:
    explicit StockDocumentPosting(const QSqlDatabase &db = Database::connection());

    // Locks the items (codes in any order, repeats allowed) in one statement, in code order,
    // and reads their counters: on PostgreSQL the rows stay locked until the transaction
    // ends; on SQLite the immediate transaction already excludes every other writer. May be
    // called again in the same transaction for codes above every code locked so far (DbError
    // otherwise). An item missing from D is not an error here: storedCounters() says so.
    void lockItems(const QList<qint64> &codes);
    // The same for the items a document's typed rows name, read with the rows (on
    // PostgreSQL in one statement): the rows of `table` whose `keyColumn` equals `key`, in
    // RADEF order, each handed to `take` with `columns` (declared names) as its first
    // values; the items their COD1 names are locked in code order as lockItems() locks them.
    // Only as the transaction's first lock (DbError otherwise).
    void lockItemsOfRows(const QString &table, const QStringList &columns, const QString &keyColumn,
                         const QVariant &key, const std::function<void(const RowReader &row)> &take);
    // An item lockItems() found: its counters as stored (stockCounterColumns() order, NULL
    // where empty). Nothing when the item is not in D or was not locked.
    std::optional<QVariantList> storedCounters(qint64 itemCode) const;
    bool isLocked(qint64 itemCode) const;

    // Adds `delta` (negative to take stock away) to the item's counter of `location` and
    // recomputes SUPSTO, STODRU, DRTOTA and SUPPLY in the same statement, together with the
    // `extra` columns; returns the item's counters before (as stored, or as this document's
    // last move left them) and after, for the line's snapshot. Throws DbError when the item
    // was not locked first, does not exist, or the statement fails.
    StockMove move(qint64 itemCode, Location location, Quantity delta, const QList<ItemAssignment> &extra = {});

    // The stock step of one purchase or return row: adds direction (+1 goods arrive, -1 goods
    // leave) times `quantity` to the counter of the row's location and rewrites the totals
    // from their components; a row of no location moves nothing but still rewrites the
    // totals. Returns the counters before (as stored, a drifted total as it was) and after,
    // for the row's snapshot. Throws DbError naming the code when the item has no row in D,
    // before anything is written.
    StockMove applyRowStockEffect(qint64 itemCode, const QString &location, Quantity quantity, int direction,
                                  const QList<ItemAssignment> &extra = {});

    // Reads an item's counters (inside the transaction, the row locked on PostgreSQL), for
    // a reader; a document locks through lockItems(). Throws DbError when the item is missing.
    StockCounters counters(qint64 itemCode, bool lockRow = false);
    // An item's counters as stored now (stockCounterColumns() order, NULL where empty; the
    // row locked on PostgreSQL when lockRow); nothing when the item is not in D.
    std::optional<QVariantList> storedCountersNow(qint64 itemCode, bool lockRow = false);

    // The UPDATE of move() alone, returning the item's counters after it; for a caller that
    // has already locked the item and read its counters. Throws DbError.
    StockCounters add(qint64 itemCode, Location location, Quantity delta);
    // Counters read by the caller, one value per column of stockCounterColumns(), checked
    // as counters() checks them. Throws DbError.
    static StockCounters countersFrom(qint64 itemCode, const QVariantList &values);

    // Raises the one-row counter table's number by one and returns the new number; the
    // row is created (at 0) when missing. Table and column must be declared in the schema,
    // and the table given its one-row key by keepCounterToOneRow.
    qint64 nextNumber(const QString &counterTable, const QString &column);
    // The same, passing over the numbers `takenTable`.`takenColumn` already holds (imported
    // documents numbered ahead of the counter): the counter moves to the first free number
    // after it, in the same one statement.
    qint64 nextNumber(const QString &counterTable, const QString &column, const QString &takenTable,
                      const QString &takenColumn);
    // The UPDATE that raises the counter and returns the new number (no row when the table
    // has none), for a statement that draws the number inside its own work, as a part of
    // `WITH`; the counter's row is then locked as nextNumber() locks it. Throws DbError for
    // an undeclared table or column.
    static QString numberDrawStatement(const QString &counterTable, const QString &column);
    // Puts the counter's row (at 0) into a table that has none, as nextNumber() does before
    // it draws again.
    void addCounterRow(const QString &counterTable, const QString &column);

    // Schema upgrade step of a counter table: keeps only its highest row and, on PostgreSQL,
    // gives it a key that admits one row, so that two workstations drawing the first
    // number of an empty table cannot both insert.
    static void keepCounterToOneRow(const QSqlDatabase &db, const QString &counterTable, const QString &column);

private:
    struct LockedItem {
        bool found = false;    // the item is in D
        QVariantList stored;   // as lockItems read them
        bool moved = false;
        StockCounters current; // after this document's last move
    };
    bool lockedNow() const;

    QSqlDatabase m_db;
    quint64 m_transaction = 0; // the transaction the locks belong to
    qint64 m_highestLocked = std::numeric_limits<qint64>::min();
    QHash<qint64, LockedItem> m_items;
};

} // namespace tarvan::db
