// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QStringList>

namespace tarvan {

// Columns of the phone book in grid order; the eight filter fields follow the same order.
QStringList phoneBookColumns();

// Rows of `T` (key, then the columns above) in which every column begins with its
// filter's text; an empty filter places no condition. `filters` may be shorter than the
// column list. Text compares without case, as typed text is folded.
struct PhoneBookRow {
    qint64 key = 0;
    QStringList values; // in the column order above
};
QList<PhoneBookRow> phoneBookRows(const QStringList &filters);

// Saving a row of the grid: `values` in the column order above (missing ones are empty).
// Adding returns the new row's key.
qint64 addPhoneBookRow(const QStringList &values);
void updatePhoneBookRow(qint64 key, const QStringList &values);
void deletePhoneBookRow(qint64 key);

} // namespace tarvan
