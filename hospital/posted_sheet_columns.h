// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column lists that the browser, the edit and the deletion of a posted sheet share.
#include "hospital/posted_sheets.h"

#include <QStringList>
#include <QVariantList>

namespace tarvan::db {
struct StockMove;
}

namespace tarvan::hospital {

// The header columns of AA2 in PostedSheet's order, and the SELECT list of them.
const QStringList &postedSheetColumns();
QString postedSheetSelectList();
// A header from the values of postedSheetColumns(), in that order.
PostedSheet postedSheetFrom(const QVariantList &values);

// The stock counters a line keeps before its move; the same names with "1" before them
// keep the counters after it.
const QStringList &sheetSnapshotColumns();
// The columns review copies from a posted line into a working line.
const QStringList &reviewLineColumns();
// The columns an edit copies from a posted line into a working line and the edit copy:
// the review's, the item's group and insurance condition, the line's stay and place, and
// its stock snapshot.
const QStringList &editLineColumns();

// The columns a posted line takes from its working line, in this order, and the stay and
// place columns that follow them.
const QStringList &postedLineColumns();
const QStringList &lineStayColumns();
// What a consumables sheet's line holds in the stay and place columns.
const QVariantList &consumablesLineStay();
// The INSERT of one posted line: NUMFA, TARIKH, SAAT, TARIK1, BB, T, STAR, then
// postedLineColumns(), lineStayColumns() and, with `snapshot`, the counters before and after.
QString postedLineInsert(bool snapshot);
// The columns of that INSERT, in its order.
QStringList postedLineInsertColumns(bool snapshot);
// Appends a line's snapshot of its move: the counters before, then after.
void appendSnapshot(QVariantList &values, const db::StockMove &move);

// The rows of a statement, each as its first `columns` values. Throws db::DbError.
QList<QVariantList> valueRows(const QString &sql, const QVariantList &params, int columns);

} // namespace tarvan::hospital
