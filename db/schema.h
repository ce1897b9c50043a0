// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace tarvan::db {

enum class ColumnType {
    Text,     // VARCHAR(width) or TEXT; compared case-insensitively like the stored data's collation
    Integer,  // 32-bit
    BigInt,   // 64-bit, money in rials
    Decimal2, // two-decimal quantity, NUMERIC(19,2)
    Decimal0, // NUMERIC(18,0), whole numbers kept as decimals
    Real,     // floating point, only where stored data is really fractional and not money
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0;          // text width; 0 = unbounded
    bool notNull = false;
    QVariant defaultValue;  // invalid = no default
    bool identity = false;  // assigned by the database at insert, ever increasing; the key
};

struct Index {
    QStringList columns;
    bool unique = false;
    bool caseInsensitive = false; // compares text columns without case (lower() on PostgreSQL)
    QString name;                 // generated when empty
    // PostgreSQL only, on lower(column) with text_pattern_ops: what a case-insensitive
    // LIKE 'x%' needs there. SQLite's NOCASE columns serve it with their plain index. A
    // column that is no text (a key breaking ties) is indexed as it is.
    bool prefixSearch = false;
    // An expression keyed after the columns, written as each engine writes it (a whole
    // number read from a text column, say). A query reaches the index only by writing the
    // same expression; an index with an expression needs its own `name`.
    QString sqliteExpression;
    QString postgresExpression;
};

struct TableDecl {
    QString name;
    QList<Column> columns;
    QStringList primaryKey;       // besides an identity column, which is the key by itself
    QList<Index> indexes;
    QList<QVariantMap> seedRows;  // inserted when the table is created (one-row tables, counters)
};

// Quotes an identifier with double quotes, in its declared case (both engines accept it).
QString quoted(const QString &identifier);

// The identifiers quoted and joined with ", ", as a column list is written.
QString quotedList(const QStringList &identifiers);

// "?, ?, ?": `count` bound marks, for an IN (...) list.
QString markList(qsizetype count);

// The schema: every declared table, the DDL for each dialect, and the upgrade steps.
class Schema
{
public:
    // Raise when a release changes the schema in a way the automatic steps below cannot
    // (they add missing tables and columns by themselves), and add an upgrade step for it.
    static constexpr int CurrentVersion = 5;

    static Schema &instance();

    void add(TableDecl table);
    void addUpgradeStep(int toVersion, std::function<void(const QSqlDatabase &)> step);
    const TableDecl *table(const QString &name) const;
    const QList<TableDecl> &tables() const { return m_tables; }

    static QStringList createStatements(const TableDecl &table, Dialect dialect);

    // Brings the database up to the declared schema inside one transaction: creates missing
    // tables with their seed rows, adds missing columns, runs pending upgrade steps and
    // records the version.
    void apply(const QSqlDatabase &db = Database::connection()) const;
    static int storedVersion(const QSqlDatabase &db = Database::connection());

private:
    Schema();
    QList<TableDecl> m_tables;
    // Where each table stands in m_tables: every text cut to its column looks its table up.
    QHash<QString, qsizetype> m_byName;
    QList<std::pair<int, std::function<void(const QSqlDatabase &)>>> m_steps;
};

// What a database keeps about itself, written once when its schema is created (or when an
// older database first meets this program): "first_start" while no first manager has been
// registered, and "code_key", the key of the keyed hashes of staff codes, the same for every
// workstation that uses the database.
inline constexpr const char *FirstStartMark = "first_start";
inline constexpr const char *CodeKeyMark = "code_key";
bool hasDatabaseMark(const QString &name, const QSqlDatabase &db = Database::connection());
// Removes the mark and tells whether this call removed it, so that of two workstations only
// one wins. Joins an open transaction.
bool takeDatabaseMark(const QString &name, const QSqlDatabase &db = Database::connection());
// A mark's value, or a null string when the database has no such mark.
QString databaseMarkValue(const QString &name, const QSqlDatabase &db = Database::connection());
// Writes the mark's value, replacing what was there; with onlyIfMissing a mark already
// written (by another workstation, say) stays and this call returns false.
bool setDatabaseMark(const QString &name, const QString &value, bool onlyIfMissing = false,
                     const QSqlDatabase &db = Database::connection());
// The 32-byte key of keyed hashes; throws DbError when the database has none.
QByteArray codeHashKey(const QSqlDatabase &db = Database::connection());

// Tables declared by each folder; db/all_tables.cpp calls them all in order.
void declareAllTables(Schema &schema);

} // namespace tarvan::db
