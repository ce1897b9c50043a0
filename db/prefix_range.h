// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typed prefix of a text column as a range of the column's case-insensitive index, and
// the order that index gives. A range stays an index range whatever plan the engine keeps
// for the statement, and the rows come out of it already in order, so the first page of a
// list reads no more than it shows.
#include "db/database.h"

namespace tarvan::db {

struct PrefixRange {
    QString sql;          // a test on the column, to join with AND
    QVariantList params;  // its bound values, in order
    bool indexed = true;  // a range of one of the column's indexes
};

// The values of `column` that start with `text`, without case: from the text up to the text
// followed by the last code point (U+10FFFF), which no stored text holds. SQLite compares
// the column with its own NOCASE collation; PostgreSQL compares lower(column) byte by byte
// (its text_pattern_ops prefix index). An empty text passes every value but NULL.
PrefixRange prefixRange(const QString &column, const QString &text, Dialect dialect = Database::dialect());

// The values of `column` of the declared `table` that start with `text`, without case: as
// prefixRange() when the column leads one of the table's prefix indexes. Any other column is
// only filtered, and on PostgreSQL then tested with ILIKE on the bare column, so that the
// planner estimates it from the column's statistics (it keeps none for lower() of a column no
// index holds, and would guess a handful of rows and plan for them).
PrefixRange prefixTest(const QString &table, const QString &column, const QString &text,
                       Dialect dialect = Database::dialect());

// The column as an ORDER BY key in the order of its prefix index: the column itself on
// SQLite, lower(column) in byte order on PostgreSQL.
QString prefixOrderKey(const QString &column, Dialect dialect = Database::dialect());

} // namespace tarvan::db
