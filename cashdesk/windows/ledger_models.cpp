// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/ledger_models.h"

#include <QBrush>

namespace tarvan::cashdesk {

namespace {

QVariant shownNumber(const std::optional<qint64> &v)
{
    return v ? QVariant(QString::number(*v)) : QVariant();
}

QVariant shownNumber(const std::optional<Rials> &v)
{
    return v ? QVariant(v->toString()) : QVariant();
}

QVariant title(const QStringList &titles, int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titles.size())
        return {};
    return titles.at(section);
}

const QStringList &ledgerTitles()
{
    static const QStringList titles{
        QStringLiteral("رديف"),        QStringLiteral("نوع فاکتور"),  QStringLiteral("نام فروشنده"),
        QStringLiteral("شماره فاکتورمرجع"), QStringLiteral("شماره فاکتور"), QStringLiteral("تاريخ فاکتور"),
        QStringLiteral("مبلغ فاکتور"),  QStringLiteral("بدهکار"),      QStringLiteral("بستانکار"),
        QStringLiteral("رسيدگي"),      QStringLiteral("ويرايش")};
    return titles;
}

const QStringList &partTitles()
{
    static const QStringList titles{QStringLiteral("رديف"),    QStringLiteral("نقدي"),
                                    QStringLiteral("مبلع چک"), QStringLiteral("تاريخ چک"),
                                    QStringLiteral("موقيعت چک"), QStringLiteral("بانک")};
    return titles;
}

} // namespace

void LedgerModel::setRows(QList<LedgerRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int LedgerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LedgerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ledgerTitles().size());
}

QVariant LedgerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const LedgerRow &r = m_rows.at(index.row());
    if (role == Qt::ForegroundRole)
        return r.state == ledger::Unsettled ? QVariant(QBrush(UnsettledColour)) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return index.row() + 1;
    case 1: return r.kind;
    case 2: return r.counterparty;
    case 3: return r.reference;
    case 4: return shownNumber(r.number);
    case 5: return r.date;
    case 6: return shownNumber(r.amount);
    case 7: return shownNumber(r.debit);
    case 8: return shownNumber(r.credit);
    case 9: return r.state;
    case 10: return r.edits ? QVariant(*r.edits) : QVariant();
    default: return {};
    }
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return title(ledgerTitles(), section, orientation, role);
}

void PaymentPartsModel::setParts(QList<PaymentPart> parts)
{
    beginResetModel();
    m_parts = std::move(parts);
    endResetModel();
}

int PaymentPartsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_parts.size());
}

int PaymentPartsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(partTitles().size());
}

QVariant PaymentPartsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_parts.size())
        return {};
    const PaymentPart &p = m_parts.at(index.row());
    switch (index.column()) {
    case 0: return index.row() + 1;
    case 1: return p.cash.toString();
    case 2: return p.cheque.toString();
    case 3: return p.chequeDate;
    case 4: return p.chequeState;
    case 5: return p.bank;
    default: return {};
    }
}

QVariant PaymentPartsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return title(partTitles(), section, orientation, role);
}

void ChequeModel::setCheques(QList<Cheque> list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int ChequeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.size());
}

int ChequeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 8;
}

QVariant ChequeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    const Cheque &c = m_list.at(index.row());
    if (role == Qt::ForegroundRole)
        return c.state == QLatin1String("-") ? QVariant(QBrush(ReversedColour)) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return index.row() + 1;
    case 1: return c.number;
    case 2: return c.reference;
    case 3: return c.amount.toString();
    case 4: return c.dueDate;
    case 5: return c.state;
    case 6: return c.bank;
    case 7: return c.remarks;
    default: return {};
    }
}

QVariant ChequeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{QStringLiteral("رديف"),      QStringLiteral("شماره فاکتور"),
                                    QStringLiteral("شماره فاکتور مرجع"), QStringLiteral("مبلغ چک"),
                                    QStringLiteral("تاريخ چک"),  QStringLiteral("موقيعت چک"),
                                    QStringLiteral("بانک"),      QStringLiteral("توضيحات")};
    return title(titles, section, orientation, role);
}

void BankModel::setRows(QList<BankRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int BankModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BankModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 10;
}

QVariant BankModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const BankRow &r = m_rows.at(index.row());
    if (role == Qt::ForegroundRole) {
        if (r.reversed)
            return QBrush(ReversedColour);
        return r.deposited > Rials() ? QVariant(QBrush(DepositColour)) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return r.dueDate;
    case 1: return r.bank;
    case 2: return r.balance.toString();
    case 3: return r.withdrawn.toString();
    case 4: return r.deposited.toString();
    case 5: return r.reference;
    case 6: return r.number;
    case 7: return r.counterparty;
    case 8: return r.date;
    case 9: return r.remarks;
    default: return {};
    }
}

QVariant BankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{QStringLiteral("تاريخ چک"), QStringLiteral("بانک"), QStringLiteral("مانده حساب"),
                                    QStringLiteral("برداشت"), QStringLiteral("واريز"),
                                    QStringLiteral("شماره فاکتورمرجع"), QStringLiteral("شماره فاکتور"),
                                    QStringLiteral("نام"), QStringLiteral("تاريخ فاکتور"), QStringLiteral("توضيحات")};
    return title(titles, section, orientation, role);
}

} // namespace tarvan::cashdesk
