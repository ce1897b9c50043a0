// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of a plain row insert: the table and its columns quoted as every statement
// quotes identifiers, and one bound "?" for each column, so no value is ever written into
// the text.
#include <QString>
#include <QStringList>

namespace tarvan::db {

// INSERT INTO "table" ("a", "b") VALUES (?, ?), for the unquoted table and column names.
QString insertStatement(const QString &table, const QStringList &columns);

// The same with the value of each column written as an expression of bound "?" marks (a
// sub-select that numbers the row inside the insert, say); `values` pairs with `columns`.
QString insertStatement(const QString &table, const QStringList &columns, const QStringList &values);

} // namespace tarvan::db
