// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only grid over records: the columns it shows with their titles, filled from the
// records a query gave.
#include <QAbstractItemView>
#include <QList>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::clinic {

struct GridColumn {
    QString column;
    QString title;
};

inline QStandardItemModel *recordGrid(QTableView *grid, const QList<GridColumn> &columns, QObject *owner)
{
    auto *model = new QStandardItemModel(0, int(columns.size()), owner);
    for (int i = 0; i < columns.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, columns.at(i).title);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return model;
}

inline void fillRecords(QStandardItemModel *model, const QList<GridColumn> &columns, const QList<QSqlRecord> &rows)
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

} // namespace tarvan::clinic
