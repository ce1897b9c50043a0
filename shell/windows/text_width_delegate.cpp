// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/text_width_delegate.h"

#include "db/saved_text.h"

#include <QLineEdit>

namespace tarvan::windows {

TextWidthDelegate::TextWidthDelegate(QString table, QStringList columns, QObject *parent)
    : QStyledItemDelegate(parent), m_table(std::move(table)), m_columns(std::move(columns))
{
}

int TextWidthDelegate::widthOf(int column) const
{
    const QString name = m_columns.value(column);
    return name.isEmpty() ? 0 : db::textWidth(m_table, name);
}

QWidget *TextWidthDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (const int width = widthOf(index.column()); width > 0)
            line->setMaxLength(width);
    }
    return editor;
}

} // namespace tarvan::windows
