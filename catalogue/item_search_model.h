// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list model that shows a search a page at a time: the first screen comes from a bounded
// statement, and the next page is asked for only when the list is scrolled to its end. One
// typed letter that matches every item thus reads a page, not the whole item master (the
// PostgreSQL driver would otherwise bring every row over before the first is shown).
#include "catalogue/item_search.h"

#include <QAbstractTableModel>
#include <QSqlRecord>
#include <QVector>

namespace tarvan::catalogue {

class SearchPageModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int DefaultPageSize = 100;

    explicit SearchPageModel(QObject *parent = nullptr, int pageSize = DefaultPageSize);

    // Shows the first page of a Query search (Keep leaves the list, NoRows empties it).
    // Throws db::DbError; the list is then empty.
    void setSearch(const Search &search);
    void clear();
    const Search &search() const { return m_search; }

    // The columns of the result (also known when no row matched), and one row's values.
    QSqlRecord record() const { return m_columns; }
    QSqlRecord record(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    // Reads the next page. Throws db::DbError.
    void fetchMore(const QModelIndex &parent = {}) override;

private:
    // Reads up to a page from `offset`; false when the rows ended within it.
    bool readPage(qsizetype offset, QVector<QSqlRecord> &into);

    int m_pageSize;
    Search m_search;
    bool m_paged = false;
    bool m_more = false;
    QSqlRecord m_columns;
    QVector<QSqlRecord> m_rows;
};

} // namespace tarvan::catalogue
