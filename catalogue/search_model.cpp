// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/search_model.h"

#include "catalogue/item_card.h"

#include <QSqlRecord>

namespace tarvan::catalogue {

void SearchModel::show(const Search &search)
{
    if (search.kind == Search::Kind::Keep)
        return;
    if (search.kind == Search::Kind::NoRows) {
        clear();
        m_last = search;
        return;
    }
    setQuery(run(search));
    while (canFetchMore())
        fetchMore();
    m_last = search;
}

void SearchModel::refresh()
{
    if (showsSearch())
        show(m_last);
}

QVariant SearchModel::value(int row, const QString &column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return record(row).value(column);
}

QList<QVariantMap> SearchModel::allRows() const
{
    QList<QVariantMap> rows;
    for (int r = 0; r < rowCount(); ++r) {
        const QSqlRecord rec = record(r);
        QVariantMap row;
        for (int c = 0; c < rec.count(); ++c)
            row.insert(rec.fieldName(c), rec.value(c));
        rows << row;
    }
    return rows;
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
