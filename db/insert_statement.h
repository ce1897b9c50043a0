// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of a plain row insert: the table and its columns quoted as every statement
// quotes identifiers, and one bound "?" for each column, so no value is ever written into
// the text.
#include <QString>
#include <QStringList>

#include <utility>

namespace tarvan::db {

// INSERT INTO "table" ("a", "b") VALUES (?, ?), for the unquoted table and column names.
QString insertStatement(const QString &table, const QStringList &columns);

// The same with the value of each column written as an expression of bound "?" marks (a
// sub-select that numbers the row inside the insert, say); `values` pairs with `columns`.
QString insertStatement(const QString &table, const QStringList &columns, const QStringList &values);

// Columns that take a constant of the statement's own ("''", "0", "'true'") rather than a bound value.
using FixedValues = QList<std::pair<QString, QString>>;

// The same with `columns` bound in order and the `fixed` columns after them holding their constants.
QString insertStatement(const QString &table, const QStringList &columns, const FixedValues &fixed);

} // namespace tarvan::db
