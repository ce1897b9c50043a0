// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QStyledItemDelegate>

namespace tarvan::windows {

// The editors of a grid whose columns are saved into the text columns of one table take no
// more characters than those columns hold, as the boxes of a form do.
class TextWidthDelegate : public QStyledItemDelegate
{
public:
    // `columns`: the table's column saved from each of the grid's columns, in the grid's
    // order ("" for a column not saved as text).
    TextWidthDelegate(QString table, QStringList columns, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The longest text the editor of grid column `column` takes; 0 for no limit.
    int widthOf(int column) const;

private:
    QString m_table;
    QStringList m_columns;
};

} // namespace tarvan::windows
