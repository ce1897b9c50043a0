// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_document_posting.h"
#include "platform/common_texts.h"

#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/stock_locations.h"
#include "db/tables.h"
#include "db/transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace tarvan::db {

namespace {

void requireTransaction(const QSqlDatabase &db)
{
    if (!Transaction::isActive(db))
        throw DbError(QStringLiteral("stock posting outside a transaction"));
}

bool declared(const QString &table, const QString &column)
{
    const TableDecl *t = Schema::instance().table(table);
    if (!t)
        return false;
    for (const Column &c : t->columns)
        if (c.name == column)
            return true;
    return false;
}

} // namespace

QString counterColumn(Location location)
{
    switch (location) {
    case Location::Pharmacy: return pharmacyCounter();
    case Location::Store1: return storeCounters().at(0);
    case Location::Store2: return storeCounters().at(1);
    case Location::Store3: return storeCounters().at(2);
    default: break;
    }
    return subPharmacyCounters().at(int(location) - int(Location::SubPharmacy1));
}

std::optional<Location> locationFromLineName(const QString &name)
{
    const QString n = name.trimmed();
    if (n == locations::pharmacy())
        return Location::Pharmacy;
    if (n == locations::store1())
        return Location::Store1;
    if (n == locations::store2())
        return Location::Store2;
    if (n == locations::store3())
        return Location::Store3;
    return std::nullopt;
}

std::optional<Location> locationFromRowText(const QString &text)
{
    if (text != text.trimmed())
        return std::nullopt;
    return locationFromLineName(text);
}

std::optional<Location> locationFromDispensingName(const QString &text)
{
    if (text == locations::pharmacy())
        return Location::Pharmacy;
    for (int n = 1; n <= 7; ++n)
        if (text == locations::subPharmacy(n))
            return Location(int(Location::SubPharmacy1) + n - 1);
    return std::nullopt;
}

QString lineNameOf(Location location)
{
    switch (location) {
    case Location::Pharmacy: return locations::pharmacy();
    case Location::Store1: return locations::store1();
    case Location::Store2: return locations::store2();
    case Location::Store3: return locations::store3();
    default: return {};
    }
}

namespace {

// The changes of one movement, by location (Location order); a location without a change
// is left out of the statement.
using LocationChanges = std::array<std::optional<CounterChange>, LocationCounterCount>;

// The text of one movement UPDATE and the locations whose changes its "?" take, in the
// order the text names them; the extra columns' values and the item's code follow.
struct CounterStatement {
    QString sql;
    QList<int> changeAt;
};

// Every stock move of every document runs one of a handful of texts (one per set of changed
// counters and extra columns). Writing the text out cost as much as running it, so each
// distinct text is written once per thread and kept, found by which counters change how;
// the values are always bound.
const CounterStatement &counterStatement(const LocationChanges &changes, const QList<ItemAssignment> &extra)
{
    quint32 shape = 0;
    for (int i = 0; i < LocationCounterCount; ++i) {
        if (const std::optional<CounterChange> &change = changes[std::size_t(i)]) {
            shape |= 1u << i;
            if (change->kind == CounterChange::Kind::Set)
                shape |= 1u << (i + 16);
        }
    }
    QString extraKey;
    for (const ItemAssignment &a : extra) {
        extraKey += QChar(u'\x1e');
        extraKey += a.column;
        extraKey += QChar(u'\x1f');
        extraKey += a.expression;
    }
    thread_local QHash<std::pair<quint32, QString>, CounterStatement> statements;
    const std::pair<quint32, QString> key{shape, extraKey};
    const auto found = statements.constFind(key);
    if (found != statements.cend())
        return *found;

    // Every right-hand side of one UPDATE sees the row as it was, so each total is written
    // out from the old counters with the changed ones replaced by their new values.
    const QStringList &locations = locationCounters();
    CounterStatement statement;
    const auto term = [&](const QString &column) {
        const int at = int(locations.indexOf(column));
        const std::optional<CounterChange> &change = changes[std::size_t(at)];
        if (!change)
            return QStringLiteral("COALESCE(%1, 0)").arg(quoted(column));
        statement.changeAt << at;
        if (change->kind == CounterChange::Kind::Set)
            return QStringLiteral("CAST(? AS NUMERIC)");
        return QStringLiteral("(COALESCE(%1, 0) + CAST(? AS NUMERIC))").arg(quoted(column));
    };
    QStringList assignments;
    for (int i = 0; i < LocationCounterCount; ++i)
        if (changes[std::size_t(i)])
            assignments << QStringLiteral("%1 = %2").arg(quoted(locations.at(i)), stockTotalSql({locations.at(i), {locations.at(i)}}, term));
    for (const StockTotal &total : stockTotals())
        assignments << QStringLiteral("%1 = %2").arg(quoted(total.column), stockTotalSql(total, term));
    for (const ItemAssignment &a : extra)
        assignments << QStringLiteral("%1 = %2").arg(quoted(a.column), a.expression);
    QStringList cols;
    for (const QString &c : stockCounterColumns())
        cols << quoted(c);
    // The counters after come back with the change itself (RETURNING, on both engines).
    statement.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? RETURNING %4")
                        .arg(quoted(QStringLiteral("D")), assignments.join(QStringLiteral(", ")),
                             quoted(QStringLiteral("COD1")), cols.join(QStringLiteral(", ")));
    return *statements.insert(key, statement);
}

// Runs the movement; false when the item has no row. `after` takes the counters as the
// statement left them, as stored or as quantities.
bool runCounterChanges(qint64 itemCode, const LocationChanges &changes, const QSqlDatabase &db,
                       const QList<ItemAssignment> &extra, QVariantList *after, CounterValues *afterValues)
{
    const CounterStatement &statement = counterStatement(changes, extra);
    QVariantList params;
    params.reserve(statement.changeAt.size() + extra.size() + 1);
    for (const int at : statement.changeAt)
        params << changes[std::size_t(at)]->value.toSqlValue();
    for (const ItemAssignment &a : extra)
        params << a.params;
    params << itemCode;
    RowReader q = readCached(statement.sql, params, db);
    if (!q.next())
        return false;
    if (after) {
        after->clear();
        after->reserve(CounterCount);
        for (int i = 0; i < CounterCount; ++i)
            *after << q.value(i);
    }
    if (afterValues) {
        for (int i = 0; i < CounterCount; ++i) {
            const QVariant v = q.value(i);
            const std::optional<Quantity> value = Quantity::fromVariant(v);
            if (!value && !v.isNull())
                throw DbError(QStringLiteral("unreadable counter %1 of item %2").arg(counterName(Counter(i))).arg(itemCode),
                              QStringLiteral("موجودي کالاي %1 خوانا نيست.").arg(itemCode));
            (*afterValues)[std::size_t(i)] = value.value_or(Quantity());
        }
    }
    return true;
}

void checkExtraColumns(const QList<ItemAssignment> &extra)
{
    for (const ItemAssignment &a : extra)
        if (counterNamed(a.column))
            throw DbError(QStringLiteral("a stock counter written beside the movement rule: %1").arg(a.column));
}

// One location's change; returns the counters after it.
StockCounters changeOneCounter(qint64 itemCode, Location location, Quantity delta, const QSqlDatabase &db,
                               const QList<ItemAssignment> &extra = {})
{
    checkExtraColumns(extra);
    LocationChanges changes;
    changes[std::size_t(location)] = CounterChange{CounterChange::Kind::Add, delta};
    StockCounters after;
    if (!runCounterChanges(itemCode, changes, db, extra, nullptr, &after.values))
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode), common_texts::ItemCodeUnknown.arg(itemCode));
    return after;
}

} // namespace

bool changeCounters(qint64 itemCode, const QHash<QString, CounterChange> &changes, const QSqlDatabase &db,
                    QVariantList *after, const QList<ItemAssignment> &extra)
{
    LocationChanges byLocation;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const std::optional<Counter> counter = counterNamed(it.key());
        if (!counter || int(*counter) >= LocationCounterCount)
            throw DbError(QStringLiteral("not a location counter: %1").arg(it.key()));
        byLocation[std::size_t(*counter)] = it.value();
    }
    checkExtraColumns(extra);
    if (changes.isEmpty() && extra.isEmpty())
        return true;
    return runCounterChanges(itemCode, byLocation, db, extra, after, nullptr);
}

StockDocumentPosting::StockDocumentPosting(const QSqlDatabase &db) : m_db(db) {}

std::optional<QVariantList> StockDocumentPosting::storedCountersNow(qint64 itemCode, bool lockRow)
{
    QStringList cols;
    for (const QString &c : stockCounterColumns())
        cols << quoted(c);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(cols.join(QStringLiteral(", ")), quoted(QStringLiteral("D")), quoted(QStringLiteral("COD1")));
    if (lockRow && Database::dialectOf(m_db) == Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    RowReader q = readCached(sql, {itemCode}, m_db);
    if (!q.next())
        return std::nullopt;
    QVariantList values;
    for (int i = 0; i < cols.size(); ++i)
        values << q.value(i);
    return values;
}

StockCounters StockDocumentPosting::counters(qint64 itemCode, bool lockRow)
{
    const std::optional<QVariantList> values = storedCountersNow(itemCode, lockRow);
    if (!values)
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode),
                      common_texts::ItemCodeUnknown.arg(itemCode));
    return countersFrom(itemCode, *values);
}

StockCounters StockDocumentPosting::countersFrom(qint64 itemCode, const QVariantList &values)
{
    StockCounters result;
    for (int i = 0; i < CounterCount; ++i) {
        const QVariant v = values.value(i);
        const auto value = Quantity::fromVariant(v);
        if (!value && !v.isNull())
            throw DbError(QStringLiteral("unreadable counter %1 of item %2").arg(counterName(Counter(i))).arg(itemCode),
                          QStringLiteral("موجودي کالاي %1 خوانا نيست.").arg(itemCode));
        result.values[std::size_t(i)] = value.value_or(Quantity());
    }
    return result;
}

bool StockDocumentPosting::lockedNow() const
{
    return m_transaction != 0 && m_transaction == Transaction::serial(m_db);
}

void StockDocumentPosting::lockItems(const QList<qint64> &codes)
{
    requireTransaction(m_db);
    if (!lockedNow()) {
        m_items.clear();
        m_highestLocked = std::numeric_limits<qint64>::min();
        m_transaction = Transaction::serial(m_db);
    }
    QList<qint64> fresh;
    for (qint64 code : codes)
        if (!m_items.contains(code))
            fresh << code;
    std::sort(fresh.begin(), fresh.end());
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
    if (fresh.isEmpty())
        return;
    if (fresh.first() < m_highestLocked)
        throw DbError(QStringLiteral("item %1 locked after item %2: out of code order").arg(fresh.first()).arg(m_highestLocked));

    const qsizetype counters = stockCounterColumns().size();
    const bool postgres = Database::dialectOf(m_db) == Dialect::PostgreSQL;
    // A few statement texts serve every document: the list of codes is padded with its last
    // code to the next power of two, and long lists go in chunks, still in code order. Each
    // text is written once per thread.
    const auto lockStatement = [postgres](qsizetype width) -> const QString & {
        thread_local QHash<qsizetype, QString> texts;
        const qsizetype key = width * 2 + (postgres ? 1 : 0);
        const auto found = texts.constFind(key);
        if (found != texts.cend())
            return *found;
        QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4) ORDER BY %1")
                          .arg(quoted(QStringLiteral("COD1")), quotedList(stockCounterColumns()), quoted(QStringLiteral("D")),
                               QStringList(int(width), QStringLiteral("?")).join(QStringLiteral(", ")));
        // The rows are locked as the sorted result is read, so in code order.
        if (postgres)
            sql += QStringLiteral(" FOR UPDATE");
        return *texts.insert(key, sql);
    };
    constexpr int Chunk = 256;
    for (qsizetype from = 0; from < fresh.size(); from += Chunk) {
        const qsizetype count = qMin<qsizetype>(Chunk, fresh.size() - from);
        qsizetype width = 1;
        while (width < count)
            width *= 2;
        QVariantList params;
        for (qsizetype i = 0; i < width; ++i)
            params << fresh.at(from + qMin(i, count - 1));
        for (qsizetype i = from; i < from + count; ++i)
            m_items.insert(fresh.at(i), LockedItem());
        RowReader q = readCached(lockStatement(width), params, m_db);
        while (q.next()) {
            LockedItem &item = m_items[q.value(0).toLongLong()];
            item.found = true;
            item.stored.reserve(counters);
            for (qsizetype i = 0; i < counters; ++i)
                item.stored << q.value(int(i) + 1);
        }
    }
    m_highestLocked = fresh.last();
}

namespace {

// The statement that reads a document's rows and locks the items they name, on the server.
QString rowsAndItemsStatement(const QString &table, const QStringList &columns, const QString &keyColumn)
{
    // On the server, one round trip: the rows, sorted by the code they name, drive a nested
    // loop whose inner side locks that code's item, so the items are locked in code order as
    // the rows pass; the rows are then put back in row order. The rows' codes are taken as the
    // master's key type, so that the master is reached through its key; a row whose code is
    // not that item's own (a fraction) finds no item.
    QStringList rowColumns;
    QStringList selected;
    for (const QString &c : columns) {
        rowColumns << quoted(c);
        selected << QStringLiteral("\"R\".") + quoted(c);
    }
    if (!columns.contains(QStringLiteral("COD1")))
        rowColumns << quoted(QStringLiteral("COD1"));
    if (!columns.contains(QStringLiteral("RADEF")))
        rowColumns << quoted(QStringLiteral("RADEF"));
    selected << QStringLiteral("\"R\".\"COD1\"") << QStringLiteral("\"L\".\"COD1\"");
    for (const QString &c : stockCounterColumns())
        selected << QStringLiteral("\"L\".") + quoted(c);
    return QStringLiteral("SELECT %5 FROM (SELECT %1 FROM %2 WHERE %4 = ? ORDER BY CAST(\"COD1\" AS BIGINT) OFFSET 0) AS \"R\" "
                       "LEFT JOIN LATERAL (SELECT \"COD1\", %3 FROM \"D\" WHERE \"COD1\" = CAST(\"R\".\"COD1\" AS BIGINT) "
                       "FOR UPDATE) AS \"L\" ON \"L\".\"COD1\" = \"R\".\"COD1\" ORDER BY \"R\".\"RADEF\"")
            .arg(rowColumns.join(QStringLiteral(", ")), quoted(table), quotedList(stockCounterColumns()),
                 quoted(keyColumn), selected.join(QStringLiteral(", ")));
}

} // namespace

void StockDocumentPosting::lockItemsOfRows(const QString &table, const QStringList &columns, const QString &keyColumn,
                                           const QVariant &key, const std::function<void(const RowReader &)> &take)
{
    requireTransaction(m_db);
    if (lockedNow() && !m_items.isEmpty())
        throw DbError(QStringLiteral("items of %1 locked after other items").arg(table));
    m_items.clear();
    m_highestLocked = std::numeric_limits<qint64>::min();
    m_transaction = Transaction::serial(m_db);

    const int codeAt = int(columns.size());
    const bool server = Database::dialectOf(m_db) == Dialect::PostgreSQL;
    // Written once per thread for each engine, table, columns and key.
    thread_local QHash<QString, QString> statements;
    const QString cacheKey = (server ? QLatin1String("P\x1e") : QLatin1String("S\x1e")) + table + QLatin1Char('\x1e')
                             + columns.join(QLatin1Char('\x1f')) + QLatin1Char('\x1e') + keyColumn;
    auto sql = statements.constFind(cacheKey);
    if (sql == statements.cend())
        sql = statements.insert(cacheKey, server ? rowsAndItemsStatement(table, columns, keyColumn)
                                                 : QStringLiteral("SELECT %1, \"COD1\" FROM %2 WHERE %3 = ? ORDER BY \"RADEF\"")
                                                       .arg(quotedList(columns), quoted(table), quoted(keyColumn)));
    if (!server) {
        // Inside this process a statement costs no round trip, and two plain reads cost less
        // than one that joins them: the rows, then their items as lockItems() reads them (the
        // immediate transaction already excludes every other writer).
        QList<qint64> codes;
        {
            RowReader q = readCached(*sql, {key}, m_db);
            while (q.next()) {
                take(q);
                codes << q.value(codeAt).toLongLong();
            }
        }
        lockItems(codes);
        return;
    }
    const qsizetype counters = stockCounterColumns().size();
    RowReader q = readCached(*sql, {key}, m_db);
    while (q.next()) {
        take(q);
        const qint64 code = q.value(codeAt).toLongLong();
        LockedItem &item = m_items[code];
        if (!q.isNull(codeAt + 1) && !item.found) {
            item.found = true;
            item.stored.reserve(counters);
            for (qsizetype i = 0; i < counters; ++i)
                item.stored << q.value(codeAt + 2 + int(i));
        }
        m_highestLocked = qMax(m_highestLocked, code);
    }
}

std::optional<QVariantList> StockDocumentPosting::storedCounters(qint64 itemCode) const
{
    if (!lockedNow())
        return std::nullopt;
    const auto it = m_items.constFind(itemCode);
    if (it == m_items.constEnd() || !it->found)
        return std::nullopt;
    return it->stored;
}

bool StockDocumentPosting::isLocked(qint64 itemCode) const
{
    return lockedNow() && m_items.contains(itemCode);
}

StockMove StockDocumentPosting::move(qint64 itemCode, Location location, Quantity delta,
                                     const QList<ItemAssignment> &extra)
{
    requireTransaction(m_db);
    const auto it = lockedNow() ? m_items.find(itemCode) : m_items.end();
    if (it == m_items.end())
        throw DbError(QStringLiteral("item %1 moved without being locked first").arg(itemCode));
    if (!it->found)
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode),
                      common_texts::ItemCodeUnknown.arg(itemCode));
    LockedItem &item = *it;
    StockMove result;
    result.before = item.moved ? item.current : countersFrom(itemCode, item.stored);
    result.after = changeOneCounter(itemCode, location, delta, m_db, extra);
    item.current = result.after;
    item.moved = true;
    return result;
}

StockCounters StockDocumentPosting::add(qint64 itemCode, Location location, Quantity delta)
{
    requireTransaction(m_db);
    return changeOneCounter(itemCode, location, delta, m_db);
}

StockMove StockDocumentPosting::applyRowStockEffect(qint64 itemCode, const QString &location, Quantity quantity,
                                                  int direction, const QList<ItemAssignment> &extra)
{
    const Quantity delta = direction < 0 ? -quantity : quantity;
    if (const auto where = locationFromRowText(location))
        return move(itemCode, *where, delta, extra);
    // No location: adding nothing to one counter is the same statement, which rewrites the
    // totals from their components as every posting does.
    return move(itemCode, Location::Pharmacy, Quantity(), extra);
}

qint64 StockDocumentPosting::nextNumber(const QString &counterTable, const QString &column)
{
    return nextNumber(counterTable, column, QString(), QString());
}

namespace {

// The counter's UPDATE that returns the number after it, passing over the numbers
// `takenTable`.`takenColumn` holds when that is given.
QString numberDrawText(const QString &counterTable, const QString &column, const QString &takenTable = {},
                       const QString &takenColumn = {})
{
    if (!declared(counterTable, column))
        throw DbError(QStringLiteral("undeclared counter %1.%2").arg(counterTable, column));
    const bool skipsTaken = !takenTable.isEmpty();
    if (skipsTaken && !declared(takenTable, takenColumn))
        throw DbError(QStringLiteral("undeclared column %1.%2").arg(takenTable, takenColumn));
    const QString table = quoted(counterTable);
    const QString col = quoted(column);
    // Qualified: the taken numbers' table may have a column of the same name.
    QString next = QStringLiteral("COALESCE(%1.%2, 0) + 1").arg(table, col);
    if (skipsTaken) {
        // The number after the counter when it is free; else the end of the run of taken
        // numbers that starts there, plus one: the least taken number past the counter whose
        // successor is free.
        const QString taken = quoted(takenTable);
        const QString takenCol = quoted(takenColumn);
        next = QStringLiteral("CASE WHEN NOT EXISTS (SELECT 1 FROM %1 AS \"T\" WHERE \"T\".%2 = %3) THEN %3 "
                              "ELSE (SELECT MIN(\"T\".%2) + 1 FROM %1 AS \"T\" WHERE \"T\".%2 >= %3 "
                              "AND NOT EXISTS (SELECT 1 FROM %1 AS \"U\" WHERE \"U\".%2 = \"T\".%2 + 1)) END")
                   .arg(taken, takenCol, QLatin1Char('(') + next + QLatin1Char(')'));
    }
    // The number comes back from the UPDATE itself (RETURNING, on both engines). On
    // PostgreSQL the row lock it takes makes a second workstation wait for this commit; on
    // SQLite BEGIN IMMEDIATE already holds the database's write lock.
    return QStringLiteral("UPDATE %1 SET %2 = %3 RETURNING %2").arg(table, col, next);
}

} // namespace

QString StockDocumentPosting::numberDrawStatement(const QString &counterTable, const QString &column)
{
    return numberDrawText(counterTable, column);
}

void StockDocumentPosting::addCounterRow(const QString &counterTable, const QString &column)
{
    requireTransaction(m_db);
    if (!declared(counterTable, column))
        throw DbError(QStringLiteral("undeclared counter %1.%2").arg(counterTable, column));
    const QString table = quoted(counterTable);
    const QString col = quoted(column);
    // On PostgreSQL the table's one-row key makes a second workstation's insert wait for
    // this one's commit and then do nothing, after which its draw finds the committed row:
    // no stronger lock than the draw's is needed, so two first numbers can never deadlock.
    // On SQLite nobody else inserts meanwhile.
    if (Database::dialectOf(m_db) == Dialect::PostgreSQL)
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (0) ON CONFLICT DO NOTHING").arg(table, col), {}, m_db);
    else
        exec(QStringLiteral("INSERT INTO %1 (%2) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM %1)").arg(table, col), {}, m_db);
}

qint64 StockDocumentPosting::nextNumber(const QString &counterTable, const QString &column, const QString &takenTable,
                                        const QString &takenColumn)
{
    requireTransaction(m_db);
    // The statement's text is written once per thread for each counter.
    thread_local QHash<QString, QString> texts;
    const QString key = counterTable + QLatin1Char('\x1f') + column + QLatin1Char('\x1f') + takenTable
                        + QLatin1Char('\x1f') + takenColumn;
    auto bump = texts.constFind(key);
    if (bump == texts.cend())
        bump = texts.insert(key, numberDrawText(counterTable, column, takenTable, takenColumn));
    {
        RowReader q = readCached(*bump, {}, m_db);
        if (q.next())
            return q.value(0).toLongLong();
    }
    // No row yet (a new or imported database).
    addCounterRow(counterTable, column);
    RowReader again = readCached(*bump, {}, m_db);
    if (again.next())
        return again.value(0).toLongLong();
    throw DbError(QStringLiteral("counter %1 has no row").arg(counterTable));
}

void StockDocumentPosting::keepCounterToOneRow(const QSqlDatabase &db, const QString &counterTable, const QString &column)
{
    const QString table = quoted(counterTable);
    const QString col = quoted(column);
    const bool pg = Database::dialectOf(db) == Dialect::PostgreSQL;
    // Of several rows the highest number was given last.
    const QString rowId = pg ? QStringLiteral("ctid") : QStringLiteral("rowid");
    exec(QStringLiteral("DELETE FROM %1 WHERE %3 NOT IN (SELECT %3 FROM %1 ORDER BY COALESCE(%2, 0) DESC LIMIT 1)")
             .arg(table, col, rowId),
         {}, db);
    if (pg)
        exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 ((true))")
                 .arg(quoted(QStringLiteral("ux_%1_one_row").arg(counterTable)), table),
             {}, db);
}

} // namespace tarvan::db
