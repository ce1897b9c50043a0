// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's rows grid: the operator's working rows, read here so that the
// window holds no statements.
#include <QSqlQueryModel>

namespace tarvan::purchasing {

class TransferRowsModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void load(const QString &operatorKey);
    // The row's key (PRIMAR), 0 outside the rows.
    qint64 rowKey(int row) const;
    // Quantities in their plain form ("15", "3.5").
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace tarvan::purchasing
