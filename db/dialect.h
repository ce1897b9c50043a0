// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SQL fragments that differ between SQLite and PostgreSQL. Column names come from our own
// constants (they are quoted here); values are always bound to the "?" placeholders.
#include "db/database.h"

namespace tarvan::db {

// "column = ?" comparing text without case (SQLite columns are declared NOCASE;
// PostgreSQL compares lower() with lower(), as its case-insensitive indexes hold).
QString equalsIgnoringCase(const QString &column, Dialect dialect = Database::dialect());
// "column LIKE ? ESCAPE '\'" without case (lower() on both sides on PostgreSQL, which its
// prefix indexes hold); bind prefixPattern(text).
QString startsWithIgnoringCase(const QString &column, Dialect dialect = Database::dialect());
// "expression LIKE ? ESCAPE '\'" for an already quoted (or table-qualified) text expression,
// with the case rules of the engine; bind prefixPattern(text).
QString likePrefix(const QString &expression);
// Prefix search on the digits of a numeric column (CAST to text on both engines).
QString numberStartsWith(const QString &column);
// The bound value for the two prefix searches above: the text with % and _ escaped, then %.
QString prefixPattern(const QString &text);
// " ORDER BY column" without case, then the extra tie-breaking columns.
QString orderIgnoringCase(const QString &column, const QStringList &then = {},
                          Dialect dialect = Database::dialect());
// " LIMIT n" for a count the program computed (never typed text).
QString limitClause(int count);

} // namespace tarvan::db
