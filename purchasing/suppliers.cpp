// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/suppliers.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"

namespace tarvan::purchasing {

QString supplierNameByCode(const QString &code)
{
    // Several suppliers may share a code: the first added is taken.
    return db::scalar(QStringLiteral("SELECT \"FROSHA\" FROM \"FROSHA\" WHERE \"COD\" = ? ORDER BY \"PRIMAR\" LIMIT 1"),
                      {code})
        .toString();
}

QList<Supplier> allSuppliers()
{
    QList<Supplier> list;
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT \"PRIMAR\", \"COD\", \"FROSHA\" FROM \"FROSHA\" ORDER BY \"FROSHA\", \"PRIMAR\""));
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return list;
}

namespace {

QString storedCode(const QString &code)
{
    return db::savedText(QStringLiteral("FROSHA"), QStringLiteral("COD"), code, db::TextKind::Digits);
}

QString storedName(const QString &name)
{
    return db::savedText(QStringLiteral("FROSHA"), QStringLiteral("FROSHA"), name);
}

} // namespace

qint64 addSupplier(const QString &code, const QString &name)
{
    return db::insertReturningKey(
        db::insertStatement(QStringLiteral("FROSHA"), {QStringLiteral("COD"), QStringLiteral("FROSHA")}),
        QStringLiteral("PRIMAR"), {storedCode(code), storedName(name)});
}

void changeSupplier(qint64 key, const QString &code, const QString &name)
{
    db::exec(QStringLiteral("UPDATE \"FROSHA\" SET \"COD\" = ?, \"FROSHA\" = ? WHERE \"PRIMAR\" = ?"),
             {storedCode(code), storedName(name), key});
}

void deleteSupplier(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"FROSHA\" WHERE \"PRIMAR\" = ?"), {key});
}

SupplierListModel::SupplierListModel(QObject *parent) : QAbstractTableModel(parent) {}

void SupplierListModel::reload()
{
    beginResetModel();
    m_rows = allSuppliers();
    m_editRow = -1;
    endResetModel();
}

int SupplierListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SupplierListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant SupplierListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Supplier &s = m_rows.at(index.row());
    return index.column() == 0 ? s.code : s.name;
}

QVariant SupplierListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("کد") : QStringLiteral("نام فروشنده");
}

Qt::ItemFlags SupplierListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() == m_editRow)
        f |= Qt::ItemIsEditable;
    return f;
}

bool SupplierListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() != m_editRow)
        return false;
    Supplier &s = m_rows[index.row()];
    (index.column() == 0 ? s.code : s.name) = value.toString();
    m_touched = true;
    emit dataChanged(index, index);
    return true;
}

bool SupplierListModel::editingUntouchedNewRow() const
{
    return m_editRow >= 0 && m_rows.at(m_editRow).key == 0 && !m_touched;
}

int SupplierListModel::insert(int beforeRow)
{
    if (m_editRow >= 0)
        post();
    const int row = std::clamp(beforeRow, 0, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, Supplier{});
    endInsertRows();
    m_editRow = row;
    m_before = {};
    m_touched = false;
    return row;
}

void SupplierListModel::edit(int row)
{
    if (row < 0 || row >= m_rows.size() || row == m_editRow)
        return;
    if (m_editRow >= 0)
        post();
    m_editRow = row;
    m_before = m_rows.at(row);
    m_touched = false;
}

void SupplierListModel::post()
{
    if (m_editRow < 0)
        return;
    Supplier &s = m_rows[m_editRow];
    if (s.key == 0)
        s.key = addSupplier(s.code, s.name);
    else
        changeSupplier(s.key, s.code, s.name);
    m_editRow = -1;
}

void SupplierListModel::cancel()
{
    if (m_editRow < 0)
        return;
    const int row = m_editRow;
    m_editRow = -1;
    if (m_rows.at(row).key == 0) {
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
    m_rows[row] = m_before;
    emit dataChanged(index(row, 0), index(row, 1));
}

void SupplierListModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    if (row == m_editRow && m_rows.at(row).key == 0) {
        cancel();
        return;
    }
    deleteSupplier(m_rows.at(row).key);
    if (row == m_editRow)
        m_editRow = -1;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

} // namespace tarvan::purchasing
