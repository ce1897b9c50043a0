// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_lines.h"

#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"

#include <QBrush>
#include <QColor>

namespace tarvan::insurers {

namespace {

const QString BadCount = QStringLiteral(u"تعداد تحويل بايد عددي بزرگتر يا مساوي صفر باشد");

} // namespace

SocialLinesModel::SocialLinesModel(OperatorKey operatorKey, QObject *parent)
    : QAbstractTableModel(parent), m_operatorKey(std::move(operatorKey))
{
    const QList<SocialColumn> &columns = socialGridColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns.at(i).name, "RequestedCount") == 0)
            m_countColumn = i;
}

void SocialLinesModel::reload(SocialLineSet set)
{
    submit();
    QList<SocialLine> lines = readSocialLines(m_operatorKey(), set);
    beginResetModel();
    m_lines = std::move(lines);
    m_editedRow = -1;
    endResetModel();
}

int SocialLinesModel::hiddenFrom() const
{
    const QList<SocialColumn> &columns = socialGridColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).hidden)
            return i;
    return int(columns.size());
}

int SocialLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int SocialLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(socialGridColumns().size());
}

QVariant SocialLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const SocialLine &line = m_lines.at(index.row());
    const bool edited = index.row() == m_editedRow && index.column() == m_countColumn;
    switch (role) {
    case Qt::DisplayRole:
        if (edited)
            return m_editedCount.toDisplayString();
        return socialCellText(socialGridColumns().at(index.column()).name, line.values.value(index.column()));
    case Qt::EditRole:
        if (edited)
            return m_editedCount.toDisplayString();
        return line.values.value(index.column()).toString();
    case Qt::BackgroundRole:
        return QBrush(QColor(193, 255, 255));
    case Qt::ForegroundRole:
        switch (socialLineInk(line.value("InsuranceStatus"), line.value("RequiresBarcodeInquiry"))) {
        case LineInk::Blue: return QBrush(Qt::blue);
        case LineInk::Red: return QBrush(Qt::red);
        case LineInk::Black: return QBrush(Qt::black);
        }
        return {};
    default:
        return {};
    }
}

QVariant SocialLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < socialGridColumns().size())
        return socialGridColumns().at(section).heading;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SocialLinesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == m_countColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

bool SocialLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != m_countColumn || index.row() >= m_lines.size())
        return false;
    const std::optional<Quantity> count = socialRequestedCount(value.toString());
    if (!count) {
        Messages::tell(BadCount, Messages::Icon::Warning);
        return false;
    }
    // Another line's typed count is saved first, as moving to another line does.
    if (m_editedRow >= 0 && m_editedRow != index.row() && !submit())
        return false;
    m_editedRow = index.row();
    m_editedCount = *count;
    emit dataChanged(index, index);
    return true;
}

bool SocialLinesModel::submit()
{
    if (m_editedRow < 0)
        return true;
    const int row = m_editedRow;
    m_editedRow = -1;
    const bool saved =
        tellingErrors([&] { setSocialRequestedCount(m_operatorKey(), m_lines.at(row).key, m_editedCount); });
    refreshLine(row);
    return saved;
}

void SocialLinesModel::revert()
{
    const int row = m_editedRow;
    m_editedRow = -1;
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void SocialLinesModel::refreshLine(int row)
{
    const qint64 key = m_lines.at(row).key;
    tellingErrors([&] {
        const QList<SocialLine> fresh = readSocialLines(m_operatorKey());
        for (const SocialLine &line : fresh)
            if (line.key == key)
                m_lines[row] = line;
    });
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace tarvan::insurers
