// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Suppliers (FROSHA): looked up by the code typed in a document header, listed by name,
// and added, changed and deleted through the supplier list.
#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace tarvan::purchasing {

// The name of the first supplier whose code equals `code` exactly; empty when none does.
QString supplierNameByCode(const QString &code);

struct Supplier {
    qint64 key = 0; // 0 for a row not yet posted
    QString code;
    QString name;
};

// All suppliers by name.
QList<Supplier> allSuppliers();
qint64 addSupplier(const QString &code, const QString &name);
void changeSupplier(qint64 key, const QString &code, const QString &name);
void deleteSupplier(qint64 key);

// The supplier list with its navigator's editing: a row is edited only after `insert` or
// `edit` put it into edit; `post` writes it (a failure keeps it in edit and throws
// db::DbError), `cancel` drops the change. Columns: code, name.
class SupplierListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SupplierListModel(QObject *parent = nullptr);

    void reload();
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const Supplier &supplier(int row) const { return m_rows.at(row); }
    int editingRow() const { return m_editRow; }
    // Whether the row in edit is a new row nobody has typed into yet.
    bool editingUntouchedNewRow() const;

    int insert(int beforeRow); // returns the new row
    void edit(int row);
    void post();
    void cancel();
    void remove(int row);

private:
    QList<Supplier> m_rows;
    int m_editRow = -1;
    Supplier m_before;
    bool m_touched = false;
};

} // namespace tarvan::purchasing
