// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search_model.h"

#include "db/database.h"
#include "db/statement_cache.h"

namespace tarvan::catalogue {

SearchPageModel::SearchPageModel(QObject *parent, int pageSize)
    : QAbstractTableModel(parent), m_pageSize(qMax(1, pageSize))
{
}

void SearchPageModel::setSearch(const Search &search, int rows)
{
    if (search.kind == Search::Kind::Keep)
        return;
    beginResetModel();
    const QSqlRecord columnsBefore = m_columns;
    m_search = search;
    m_rows.clear();
    m_columns = QSqlRecord();
    m_more = false;
    try {
        if (search.kind == Search::Kind::Query) {
            Page page = readPage(search, 0, qMax(rows, m_pageSize));
            m_columns = page.columns;
            m_rows = std::move(page.rows);
            m_more = page.more;
        }
    } catch (...) {
        m_search = Search::noRows();
        m_rows.clear();
        m_more = false;
        m_titles.clear();
        endResetModel();
        throw;
    }
    if (m_columns != columnsBefore)
        m_titles.clear();
    endResetModel();
}

void SearchPageModel::clear()
{
    beginResetModel();
    m_search = Search::noRows();
    m_rows.clear();
    m_columns = QSqlRecord();
    m_titles.clear();
    m_more = false;
    endResetModel();
}

void SearchPageModel::append(qsizetype count)
{
    if (!m_more)
        return;
    Page page = readPage(m_search, m_rows.size(), count);
    if (page.rows.isEmpty()) {
        m_more = false;
        return;
    }
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.rows.size() - 1));
    m_rows << page.rows;
    m_more = page.more;
    endInsertRows();
}

QSqlRecord SearchPageModel::record(int row) const
{
    QSqlRecord rec = m_columns;
    if (row < 0 || row >= m_rows.size())
        return rec;
    const QVector<QVariant> &values = m_rows.at(row);
    for (int c = 0; c < values.size(); ++c)
        rec.setValue(c, values.at(c));
    return rec;
}

QVariant SearchPageModel::value(int row, const QString &column) const
{
    const int c = m_columns.indexOf(column);
    if (row < 0 || row >= m_rows.size() || c < 0)
        return {};
    return m_rows.at(row).at(c);
}

qsizetype SearchPageModel::rowsFound() const
{
    if (!m_more)
        return m_rows.size();
    return db::scalarCached(QStringLiteral("SELECT COUNT(*) FROM (%1) AS \"L\"").arg(m_search.sql), m_search.params)
        .toLongLong();
}

QList<QVariantMap> SearchPageModel::allRows() const
{
    if (m_more)
        return rows(m_search);
    QList<QVariantMap> out;
    for (const QVector<QVariant> &values : m_rows) {
        QVariantMap row;
        for (int c = 0; c < values.size(); ++c)
            row.insert(m_columns.fieldName(c), values.at(c));
        out << row;
    }
    return out;
}

void SearchPageModel::fetchUntil(int row)
{
    if (row >= m_rows.size())
        append(qMax<qsizetype>(row + 1 - m_rows.size(), m_pageSize));
}

void SearchPageModel::fetchAll()
{
    append(-1);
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
        return m_titles.value(section, m_columns.fieldName(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SearchPageModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= m_columns.count())
        return false;
    m_titles.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool SearchPageModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void SearchPageModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    try {
        append(m_pageSize);
    } catch (const db::DbError &error) {
        m_more = false;
        emit readFailed(error.persianMessage());
    }
}

} // namespace tarvan::catalogue
