// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/item_strip_list.h"

#include <QSqlRecord>

namespace tarvan::dispensing {

ItemStripList::ItemStripList(std::function<std::optional<QString>(const QString &field)> title, QObject *parent)
    : SearchPageModel(parent)
    , m_title(std::move(title))
{
}

QVariant ItemStripList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_title) {
        if (const auto title = m_title(record().fieldName(section)))
            return *title;
    }
    return SearchPageModel::headerData(section, orientation, role);
}

} // namespace tarvan::dispensing
