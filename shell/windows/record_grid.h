// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only grid over rows of records: the model with the columns' titles, filling it,
// and its current row. Columns without a title are read but hidden.
#include "shell/grid_column.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QObject;
class QStandardItemModel;
class QTableView;

namespace tarvan::windows {

// A model with one column a grid column, titled, set on the grid, which selects whole rows.
QStandardItemModel *recordGridModel(QTableView *grid, const QList<GridColumn> &columns, QObject *owner);
// Replaces the model's rows by the records' values (an absent value shows as empty).
void fillRecordGrid(QStandardItemModel *model, const QList<GridColumn> &columns, const QList<QSqlRecord> &rows);
// A record's value as a cell shows it: NULL and an absent column as empty.
inline QString cellText(const QSqlRecord &row, const QString &column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}
// The grid's current row, -1 when none.
int currentGridRow(const QTableView *grid);
// Makes the row current (and selected) whether or not the grid has been laid out yet.
void makeCurrentGridRow(QTableView *grid, int row);

} // namespace tarvan::windows
