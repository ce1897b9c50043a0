// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list model that shows a search a page at a time: the first screen comes from a bounded
// statement, and the next page is asked for only when the list is scrolled to its end. One
// typed letter that matches every item thus reads a page, not the whole item master (the
// PostgreSQL driver would otherwise bring every row over before the first is shown).
#include "catalogue/item_search.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QVector>

namespace tarvan::catalogue {

class SearchPageModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int DefaultPageSize = 100;

    explicit SearchPageModel(QObject *parent = nullptr, int pageSize = DefaultPageSize);

    // Shows the first page of a Query search, or at least `rows` rows when more are asked
    // for (Keep leaves the list, NoRows empties it). Throws db::DbError; the list is then empty.
    void setSearch(const Search &search, int rows = 0);
    void clear();
    const Search &search() const { return m_search; }
    int pageSize() const { return m_pageSize; }

    // The columns of the result (also known when no row matched), and one row's values.
    QSqlRecord record() const { return m_columns; }
    QSqlRecord record(int row) const;
    // One listed row's value of a column; invalid outside the list.
    QVariant value(int row, const QString &column) const;

    // How many rows the search finds: the listed ones once all are read, otherwise asked of
    // the database in one counting statement. Throws db::DbError.
    qsizetype rowsFound() const;
    // Every row the search finds, each as column name to value, whether listed yet or not.
    // Throws db::DbError.
    QList<QVariantMap> allRows() const;
    // Lists rows up to `row` (or until the rows end), in one statement. Throws db::DbError.
    void fetchUntil(int row);
    // Lists every remaining row, for a move to the last one. Throws db::DbError.
    void fetchAll();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column titles stay while the columns do.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    // Reads the next page. Views call this while scrolling, so a failure is not thrown:
    // the list stops growing and readFailed tells the window.
    void fetchMore(const QModelIndex &parent = {}) override;

signals:
    void readFailed(const QString &persianMessage);

private:
    // Appends up to `count` more rows (all of them with a negative count).
    void append(qsizetype count);

    int m_pageSize;
    Search m_search;
    bool m_more = false;
    QSqlRecord m_columns;
    // Values only: a record per row would repeat every column's description.
    QVector<QVector<QVariant>> m_rows;
    QHash<int, QVariant> m_titles;
};

} // namespace tarvan::catalogue
