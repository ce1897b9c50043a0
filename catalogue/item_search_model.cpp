// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search_model.h"

#include "db/database.h"
#include "db/statement_cache.h"

namespace tarvan::catalogue {

SearchPageModel::SearchPageModel(QObject *parent, int pageSize)
    : QAbstractTableModel(parent), m_pageSize(qMax(1, pageSize))
{
}

void SearchPageModel::setSearch(const Search &search)
{
    if (search.kind == Search::Kind::Keep)
        return;
    beginResetModel();
    m_search = search;
    m_rows.clear();
    m_columns = QSqlRecord();
    m_more = false;
    // Pages are only well defined in a fixed order; a search without one (an exact code,
    // a handful of rows) is read whole, in the order the engine gives it today.
    m_paged = search.kind == Search::Kind::Query
              && search.sql.contains(QLatin1String(" ORDER BY "), Qt::CaseInsensitive);
    try {
        if (search.kind == Search::Kind::Query)
            m_more = readPage(0, m_rows);
    } catch (...) {
        m_search = Search::noRows();
        m_rows.clear();
        m_more = false;
        endResetModel();
        throw;
    }
    endResetModel();
}

void SearchPageModel::clear()
{
    beginResetModel();
    m_search = Search::noRows();
    m_rows.clear();
    m_columns = QSqlRecord();
    m_more = false;
    endResetModel();
}

bool SearchPageModel::readPage(qsizetype offset, QVector<QSqlRecord> &into)
{
    QString sql = m_search.sql;
    QVariantList params = m_search.params;
    if (m_paged) {
        // One row past the page tells whether another page follows.
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        params << m_pageSize + 1 << qlonglong(offset);
    }
    db::CachedQuery q = db::execCached(sql, params);
    if (m_columns.isEmpty())
        m_columns = q.record();
    int read = 0;
    while (q.next()) {
        if (m_paged && read == m_pageSize)
            return true;
        into << q.record();
        ++read;
    }
    return false;
}

QSqlRecord SearchPageModel::record(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return m_columns;
    return m_rows.at(row);
}

int SearchPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchPageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.count();
}

QVariant SearchPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row()).value(index.column());
}

QVariant SearchPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.count())
        return m_columns.fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SearchPageModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void SearchPageModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more)
        return;
    QVector<QSqlRecord> page;
    const bool more = readPage(m_rows.size(), page);
    if (page.isEmpty()) {
        m_more = false;
        return;
    }
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows << page;
    m_more = more;
    endInsertRows();
}

} // namespace tarvan::catalogue
