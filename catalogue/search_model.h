// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List models over the catalogue's searches. A window sets one on its grid and asks it to
// show a search; the statements stay in the logic that builds the Search.
#include "catalogue/item_search.h"

#include <QSqlQueryModel>
#include <functional>

namespace tarvan::catalogue {

// The rows a search finds, fetched whole so that row counts and cursors are exact.
class SearchModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Keep changes nothing, NoRows empties the list, Query lists its rows. Throws
    // db::DbError when the statement fails; the list is then left as it was.
    void show(const Search &search);
    // Runs the shown search again (nothing when none is shown).
    void refresh();
    bool showsSearch() const { return m_last.kind == Search::Kind::Query; }

    // A listed row's value of a column; empty outside the list.
    QVariant value(int row, const QString &column) const;
    // Every listed row, each as column name to value.
    QList<QVariantMap> allRows() const;

private:
    Search m_last;
};

// The catalogue's item list; once the user has opened it to typing, the card's columns
// take edits, each saved through the card's own save.
class ItemListModel : public SearchModel
{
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
