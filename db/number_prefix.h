// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The digits typed for a whole-number column (an item code) match the numbers whose
// decimal text starts with them. Written as ranges of the number itself, the test uses the
// column's index instead of turning every row's number into text.
#include <QString>
#include <QVariantList>

namespace tarvan::db {

struct NumberPrefixTest {
    QString sql;          // a parenthesised test on the column
    QVariantList params;  // its bound values, in order
};

// The numbers of `column` (never negative for this test to matter) whose text starts with
// `digits`: for a prefix p, the ranges [p·10^k, (p+1)·10^k − 1] up to the largest 64-bit
// number. A prefix with a leading zero matches only 0 itself ("0") or nothing. Text that is
// not all digits falls back to the text comparison, so the result is the same either way.
NumberPrefixTest numberPrefixTest(const QString &column, const QString &digits);

// The ORDER BY clause `order` (quoted column names, as orderIgnoringCase() writes them)
// in the same order, but written so that SQLite sorts the rows it found instead of walking
// a name index for the order: with the code ranges that would read every item. A column
// behind unary + keeps its collation, so the order is unchanged. PostgreSQL gets `order`.
QString sortedAfterReading(const QString &order);

} // namespace tarvan::db
