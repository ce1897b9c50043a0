// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List models over the catalogue's searches. A window sets one on its grid and asks it to
// show a search; the statements stay in the logic that builds the Search.
#include "catalogue/item_search_model.h"

#include <functional>

namespace tarvan::catalogue {

// The rows a search finds, a page at a time as the list is scrolled.
class SearchModel : public SearchPageModel
{
    Q_OBJECT
public:
    using SearchPageModel::SearchPageModel;

    // Keep changes nothing, NoRows empties the list, Query lists its first page. Throws
    // db::DbError when the statement fails; the list is then empty.
    void show(const Search &search) { setSearch(search); }
    // Runs the shown search again with as many rows listed as before (nothing when none is
    // shown). Throws db::DbError.
    void refresh();
    bool showsSearch() const { return search().kind == Search::Kind::Query; }
};

// The catalogue's item list; once the user has opened it to typing, the card's columns
// take edits, each saved through the card's own save.
class ItemListModel : public SearchModel
{
    Q_OBJECT
public:
    using Save = std::function<bool(int row, const QString &column, const QString &text)>;
    ItemListModel(QObject *parent, Save save) : SearchModel(parent), m_save(std::move(save)) {}
    void setEditable(bool on) { m_editable = on; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    Save m_save;
    bool m_editable = false;
};

} // namespace tarvan::catalogue
