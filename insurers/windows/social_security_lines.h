// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security lines grid: the operator's lines with their Persian headings, flag
// words and colours; the count to hand out is edited in place and saved at once.
#include "insurers/social_security_work.h"

#include <QAbstractTableModel>
#include <functional>

namespace tarvan::insurers {

class SocialLinesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using OperatorKey = std::function<QString()>;
    SocialLinesModel(OperatorKey operatorKey, QObject *parent);

    // Reads the operator's lines again; throws db::DbError.
    void reload();
    const QList<SocialLine> &lines() const { return m_lines; }
    int hiddenFrom() const; // the first hidden column

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    OperatorKey m_operatorKey;
    QList<SocialLine> m_lines;
    int m_countColumn = -1;
};

} // namespace tarvan::insurers
