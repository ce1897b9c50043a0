// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_document_posting.h"

#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/stock_locations.h"
#include "db/tables.h"
#include "db/transaction.h"

#include <QSqlRecord>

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

bool changeCounters(qint64 itemCode, const QHash<QString, CounterChange> &changes, const QSqlDatabase &db,
                    QVariantList *after)
{
    const QStringList &locations = locationCounters();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        if (!locations.contains(it.key()))
            throw DbError(QStringLiteral("not a location counter: %1").arg(it.key()));
    if (changes.isEmpty())
        return true;

    // Every right-hand side of one UPDATE sees the row as it was, so each total is written
    // out from the old counters with the changed ones replaced by their new values.
    QVariantList params;
    const auto term = [&](const QString &column) {
        const auto change = changes.constFind(column);
        if (change == changes.cend())
            return QStringLiteral("COALESCE(%1, 0)").arg(quoted(column));
        params << change->value.toSqlValue();
        if (change->kind == CounterChange::Kind::Set)
            return QStringLiteral("CAST(? AS NUMERIC)");
        return QStringLiteral("(COALESCE(%1, 0) + CAST(? AS NUMERIC))").arg(quoted(column));
    };
    QStringList assignments;
    for (const QString &column : locations)
        if (changes.contains(column))
            assignments << QStringLiteral("%1 = %2").arg(quoted(column), stockTotalSql({column, {column}}, term));
    for (const StockTotal &total : stockTotals())
        assignments << QStringLiteral("%1 = %2").arg(quoted(total.column), stockTotalSql(total, term));
    params << itemCode;
    QStringList cols;
    for (const QString &c : stockCounterColumns())
        cols << quoted(c);
    // The counters after come back with the change itself (RETURNING, on both engines).
    CachedQuery q = execCached(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? RETURNING %4")
                                   .arg(quoted(QStringLiteral("D")), assignments.join(QStringLiteral(", ")),
                                        quoted(QStringLiteral("COD1")), cols.join(QStringLiteral(", "))),
                               params, db);
    if (!q.next())
        return false;
    if (after) {
        after->clear();
        for (int i = 0; i < cols.size(); ++i)
            *after << q.value(i);
    }
    return true;
}

StockDocumentPosting::StockDocumentPosting(const QSqlDatabase &db) : m_db(db) {}

StockCounters StockDocumentPosting::counters(qint64 itemCode, bool lockRow)
{
    QStringList cols;
    for (const QString &c : stockCounterColumns())
        cols << quoted(c);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(cols.join(QStringLiteral(", ")), quoted(QStringLiteral("D")), quoted(QStringLiteral("COD1")));
    if (lockRow && Database::dialectOf(m_db) == Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    CachedQuery q = execCached(sql, {itemCode}, m_db);
    if (!q.next())
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode),
                      QStringLiteral("کالايي با کد %1 در فهرست کالاها نيست.").arg(itemCode));
    QVariantList values;
    for (int i = 0; i < stockCounterColumns().size(); ++i)
        values << q.value(i);
    return countersFrom(itemCode, values);
}

StockCounters StockDocumentPosting::countersFrom(qint64 itemCode, const QVariantList &values)
{
    StockCounters result;
    const QStringList names = stockCounterColumns();
    for (int i = 0; i < names.size(); ++i) {
        const QVariant v = values.value(i);
        const auto value = Quantity::fromVariant(v);
        if (!value && !v.isNull())
            throw DbError(QStringLiteral("unreadable counter %1 of item %2").arg(names.at(i)).arg(itemCode),
                          QStringLiteral("موجودي کالاي %1 خوانا نيست.").arg(itemCode));
        result.values.insert(names.at(i), value.value_or(Quantity()));
    }
    return result;
}

StockMove StockDocumentPosting::move(qint64 itemCode, Location location, Quantity delta)
{
    requireTransaction(m_db);
    StockMove result;
    result.before = counters(itemCode, true);
    result.after = add(itemCode, location, delta);
    return result;
}

StockCounters StockDocumentPosting::add(qint64 itemCode, Location location, Quantity delta)
{
    requireTransaction(m_db);
    QVariantList after;
    if (!changeCounters(itemCode, {{counterColumn(location), {CounterChange::Kind::Add, delta}}}, m_db, &after))
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode),
                      QStringLiteral("کالايي با کد %1 در فهرست کالاها نيست.").arg(itemCode));
    return countersFrom(itemCode, after);
}

StockMove StockDocumentPosting::applyRowStockEffect(qint64 itemCode, const QString &location, Quantity quantity,
                                                  int direction)
{
    const Quantity delta = direction < 0 ? -quantity : quantity;
    if (const auto where = locationFromRowText(location))
        return move(itemCode, *where, delta);
    // No location: adding nothing to one counter is the same statement, which rewrites the
    // totals from their components as every posting does.
    return move(itemCode, Location::Pharmacy, Quantity());
}

qint64 StockDocumentPosting::nextNumber(const QString &counterTable, const QString &column)
{
    requireTransaction(m_db);
    if (!declared(counterTable, column))
        throw DbError(QStringLiteral("undeclared counter %1.%2").arg(counterTable, column));
    const QString table = quoted(counterTable);
    const QString col = quoted(column);
    // The number comes back from the UPDATE itself (RETURNING, on both engines). On
    // PostgreSQL the row lock it takes makes a second workstation wait for this commit; on
    // SQLite BEGIN IMMEDIATE already holds the database's write lock.
    const QString bump = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 RETURNING %2").arg(table, col);
    {
        QSqlQuery q = exec(bump, {}, m_db);
        if (q.next())
            return q.value(0).toLongLong();
    }
    // No row yet (a new or imported database). On PostgreSQL the table's one-row key makes a
    // second workstation's insert wait for this one's commit and then do nothing, after which
    // its UPDATE finds the committed row: no stronger lock than the UPDATE's is needed, so
    // two first numbers can never deadlock. On SQLite nobody else inserts meanwhile.
    if (Database::dialectOf(m_db) == Dialect::PostgreSQL)
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (0) ON CONFLICT DO NOTHING").arg(table, col), {}, m_db);
    else
        exec(QStringLiteral("INSERT INTO %1 (%2) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM %1)").arg(table, col), {}, m_db);
    QSqlQuery again = exec(bump, {}, m_db);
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
