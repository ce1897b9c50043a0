// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_document_posting.h"

#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"

#include <QSqlRecord>

namespace tarvan::db {

namespace {

const QStringList &stores() { static const QStringList l{QStringLiteral("STO1"), QStringLiteral("STO2"), QStringLiteral("STO3")}; return l; }
const QStringList &subPharmacies()
{
    static const QStringList l{QStringLiteral("DR1"), QStringLiteral("DR2"), QStringLiteral("DR3"),
                               QStringLiteral("DR4"), QStringLiteral("DR5"), QStringLiteral("DR6"),
                               QStringLiteral("DR7")};
    return l;
}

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
    case Location::Pharmacy: return QStringLiteral("SUPDRU");
    case Location::Store1: return QStringLiteral("STO1");
    case Location::Store2: return QStringLiteral("STO2");
    case Location::Store3: return QStringLiteral("STO3");
    default: break;
    }
    return subPharmacies().at(int(location) - int(Location::SubPharmacy1));
}

std::optional<Location> locationFromLineName(const QString &name)
{
    const QString n = name.trimmed();
    if (n == QStringLiteral("داروخانه"))
        return Location::Pharmacy;
    if (n == QStringLiteral("انبار1"))
        return Location::Store1;
    if (n == QStringLiteral("انبار2"))
        return Location::Store2;
    if (n == QStringLiteral("انبار3"))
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
    case Location::Pharmacy: return QStringLiteral("داروخانه");
    case Location::Store1: return QStringLiteral("انبار1");
    case Location::Store2: return QStringLiteral("انبار2");
    case Location::Store3: return QStringLiteral("انبار3");
    default: return {};
    }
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
    QSqlQuery q = exec(sql, {itemCode}, m_db);
    if (!q.next())
        throw DbError(QStringLiteral("item %1 not found").arg(itemCode),
                      QStringLiteral("کالايي با کد %1 در فهرست کالاها نيست.").arg(itemCode));
    StockCounters result;
    const QStringList names = stockCounterColumns();
    for (int i = 0; i < names.size(); ++i) {
        const auto value = Quantity::fromVariant(q.value(i));
        if (!value && !q.value(i).isNull())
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

    // Every right-hand side of one UPDATE sees the row as it was, so each total is written
    // out from the old counters with the moved one replaced by its new value.
    const QString moved = counterColumn(location);
    QVariantList params;
    const auto term = [&](const QString &column) {
        if (column == moved) {
            params << delta.toSqlValue();
            return QStringLiteral("(COALESCE(%1, 0) + CAST(? AS NUMERIC))").arg(quoted(column));
        }
        return QStringLiteral("COALESCE(%1, 0)").arg(quoted(column));
    };
    const auto sum = [&](const QStringList &columns) {
        QStringList terms;
        for (const QString &c : columns)
            terms << term(c);
        return terms.join(QStringLiteral(" + "));
    };
    QStringList assignments;
    assignments << QStringLiteral("%1 = ROUND(%2, 2)").arg(quoted(moved), term(moved));
    assignments << QStringLiteral("%1 = ROUND(%2, 2)").arg(quoted(QStringLiteral("SUPSTO")), sum(stores()));
    assignments << QStringLiteral("%1 = ROUND(%2, 2)")
                       .arg(quoted(QStringLiteral("STODRU")), sum(stores() + QStringList{QStringLiteral("SUPDRU")}));
    assignments << QStringLiteral("%1 = ROUND(%2, 2)").arg(quoted(QStringLiteral("DRTOTA")), sum(subPharmacies()));
    assignments << QStringLiteral("%1 = ROUND(%2, 2)")
                       .arg(quoted(QStringLiteral("SUPPLY")),
                            sum(stores() + QStringList{QStringLiteral("SUPDRU")} + subPharmacies()));
    params << itemCode;
    exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
             .arg(quoted(QStringLiteral("D")), assignments.join(QStringLiteral(", ")), quoted(QStringLiteral("COD1"))),
         params, m_db);
    result.after = counters(itemCode);
    return result;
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
    if (Database::dialectOf(m_db) == Dialect::PostgreSQL) {
        // The row lock taken by UPDATE makes a second workstation wait for this commit.
        const QString bump = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 RETURNING %2").arg(table, col);
        {
            QSqlQuery q = exec(bump, {}, m_db);
            if (q.next())
                return q.value(0).toLongLong();
        }
        // No row yet (a database imported without it). The table's one-row key makes a second
        // workstation's insert wait for this one's commit and then do nothing, after which
        // its UPDATE finds the committed row: no stronger lock than the UPDATE's is needed,
        // so two first numbers can never deadlock.
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (0) ON CONFLICT DO NOTHING").arg(table, col), {}, m_db);
        QSqlQuery again = exec(bump, {}, m_db);
        if (again.next())
            return again.value(0).toLongLong();
        throw DbError(QStringLiteral("counter %1 has no row").arg(counterTable));
    }
    // BEGIN IMMEDIATE already holds the database's write lock: nobody else inserts meanwhile.
    exec(QStringLiteral("INSERT INTO %1 (%2) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM %1)").arg(table, col), {}, m_db);
    exec(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1").arg(table, col), {}, m_db);
    return scalar(QStringLiteral("SELECT %1 FROM %2").arg(col, table), {}, m_db).toLongLong();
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
