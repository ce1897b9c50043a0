// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/record_grid.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::windows {

QStandardItemModel *recordGridModel(QTableView *grid, const QList<GridColumn> &columns, QObject *owner)
{
    auto *model = new QStandardItemModel(0, int(columns.size()), owner);
    for (int i = 0; i < columns.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, columns.at(i).title);
    grid->setModel(model);
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnHidden(i, columns.at(i).title.isEmpty());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return model;
}

void fillRecordGrid(QStandardItemModel *model, const QList<GridColumn> &columns, const QList<QSqlRecord> &rows)
{
    model->removeRows(0, model->rowCount());
    for (const QSqlRecord &row : rows) {
        QList<QStandardItem *> items;
        for (const GridColumn &c : columns) {
            const QVariant v = row.value(c.column);
            auto *item = new QStandardItem(v.isNull() ? QString() : v.toString());
            item->setEditable(false);
            items << item;
        }
        model->appendRow(items);
    }
}

int currentGridRow(const QTableView *grid)
{
    const QModelIndex i = grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void makeCurrentGridRow(QTableView *grid, int row)
{
    const QAbstractItemModel *model = grid->model();
    if (row < 0 || row >= model->rowCount())
        return;
    // A grid not yet laid out has no viewport to pick a column from: take the first shown.
    int column = 0;
    while (column < model->columnCount() - 1 && grid->isColumnHidden(column))
        ++column;
    grid->selectionModel()->setCurrentIndex(model->index(row, column),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace tarvan::windows
