// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security lines grid: the operator's lines with their Persian headings, flag
// words and colours. The count to hand out is edited in place and held on its line until
// the line is saved (submit: Enter, leaving the grid or another line) or dropped (revert).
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

    // Reads the operator's lines again, a count being edited saved first; throws db::DbError.
    void reload(SocialLineSet set = SocialLineSet::All);
    // A typed count waits on its line, not yet saved.
    bool editing() const { return m_editedRow >= 0; }
    const QList<SocialLine> &lines() const { return m_lines; }
    int hiddenFrom() const; // the first hidden column

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // Saves the line being edited; nothing to do otherwise. A failure is told, the line
    // shows what is stored again and false comes back.
    bool submit() override;
    // Drops the typed count.
    void revert() override;

private:
    void refreshLine(int row);

    OperatorKey m_operatorKey;
    QList<SocialLine> m_lines;
    int m_countColumn = -1;
    int m_editedRow = -1;
    Quantity m_editedCount;
};

} // namespace tarvan::insurers
