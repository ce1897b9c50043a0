// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the stock reports: date ranges compared as text, and document
// quantities read as numbers.
#include "db/database.h"
#include "db/quantity.h"

#include <QVariantList>

#include <QString>

namespace tarvan::catalogue::stock {

// "<column> >= ? AND <column> <= ?" comparing Persian date texts character by character on
// both engines (PostgreSQL's locale collation would skip the slashes).
QString dateRange(const QString &qualifiedColumn);
// The two bound dates, trimmed; an empty date is bound as empty text, never as NULL.
QVariantList dateParams(const QString &from, const QString &to);
QString dateText(const QString &date);

// A quoted column with an optional table alias: a."COD1".
QString col(const QString &alias, const QString &column);
QString table(const QString &name);

// A stored quantity; NULL and unreadable values count 0.
Quantity quantityOf(const QVariant &value);
// A stored quantity rounded to a whole number, halves away from zero.
qint64 wholeOf(const QVariant &value);
qint64 wholeOf(Quantity quantity);

} // namespace tarvan::catalogue::stock
