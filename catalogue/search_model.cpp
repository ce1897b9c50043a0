// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/search_model.h"

#include "catalogue/item_card.h"

namespace tarvan::catalogue {

void SearchModel::refresh()
{
    if (!showsSearch())
        return;
    const Search again = search();
    setSearch(again, rowCount());
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = SearchModel::flags(index);
    if (m_editable && index.isValid() && editableColumns().contains(record().fieldName(index.column()), Qt::CaseInsensitive))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ItemListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return m_save(index.row(), record().fieldName(index.column()), value.toString());
}

} // namespace tarvan::catalogue
