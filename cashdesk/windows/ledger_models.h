// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/bank_accounts.h"
#include "cashdesk/cheque_register.h"
#include "cashdesk/supplier_ledger.h"

#include <QAbstractTableModel>
#include <QColor>

namespace tarvan::cashdesk {

// The ledger list as the ledger grid shows it: a row number, then the invoice's columns;
// unsettled invoices are drawn in dark red.
class LedgerModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static inline const QColor UnsettledColour{170, 0, 0};
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QList<LedgerRow> rows);
    const QList<LedgerRow> &rows() const { return m_rows; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LedgerRow> m_rows;
};

// The payment parts of the current invoice.
class PaymentPartsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setParts(QList<PaymentPart> parts);
    const QList<PaymentPart> &parts() const { return m_parts; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<PaymentPart> m_parts;
};

// The cheque register: a row number, then the cheque's columns; a cheque whose bank
// operation was reversed is drawn in dark red.
class ChequeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static inline const QColor ReversedColour{170, 0, 0};
    using QAbstractTableModel::QAbstractTableModel;
    void setCheques(QList<Cheque> list);
    const QList<Cheque> &cheques() const { return m_list; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Cheque> m_list;
};

// A bank's rows: deposits in blue, reversed rows (and their reversals) in dark red.
class BankModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static inline const QColor DepositColour{0, 112, 202};
    static inline const QColor ReversedColour{170, 0, 0};
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QList<BankRow> rows);
    const QList<BankRow> &rows() const { return m_rows; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<BankRow> m_rows;
};

} // namespace tarvan::cashdesk
