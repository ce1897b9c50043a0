// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/item_strip_list.h"

#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::dispensing {

ItemStripList::ItemStripList(std::function<std::optional<QString>(const QString &field)> title, QObject *parent)
    : QSqlQueryModel(parent)
    , m_title(std::move(title))
{
}

void ItemStripList::show(const catalogue::Search &search)
{
    try {
        setQuery(catalogue::run(search));
    } catch (const db::DbError &) {
        clear();
        throw;
    }
}

QVariant ItemStripList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_title) {
        if (const auto title = m_title(record().fieldName(section)))
            return *title;
    }
    return QSqlQueryModel::headerData(section, orientation, role);
}

} // namespace tarvan::dispensing
