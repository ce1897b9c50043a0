// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making a row of a grid current whether or not the grid has been laid out yet: selectRow
// picks its column from the viewport, which a grid not yet shown does not have, and then
// leaves no current row at all.
#include <QItemSelectionModel>
#include <QTableView>

namespace tarvan::clinic {

inline void makeCurrentRow(QTableView *grid, int row)
{
    const QAbstractItemModel *model = grid->model();
    if (row < 0 || row >= model->rowCount())
        return;
    int column = 0;
    while (column < model->columnCount() - 1 && grid->isColumnHidden(column))
        ++column;
    const QModelIndex index = model->index(row, column);
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace tarvan::clinic
