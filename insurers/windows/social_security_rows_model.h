// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only grid of rows read by the social-security logic: the recorded unit codes, the
// archive and its unit codes. The rows are set whole; the model only shows them.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantList>

namespace tarvan::insurers {

class SocialRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    SocialRowsModel(QStringList headings, QObject *parent);

    void setRows(QList<QVariantList> rows);
    const QList<QVariantList> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headings;
    QList<QVariantList> m_rows;
};

} // namespace tarvan::insurers
