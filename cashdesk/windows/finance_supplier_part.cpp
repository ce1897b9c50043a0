// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_supplier_part.h"
#include "cashdesk/windows/finance_window.h"

#include "cashdesk/supplier_ledger.h"
#include "cashdesk/windows/record_navigator.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/text_width_delegate.h"
#include "ui_finance_window.h"

#include <QScopedValueRollback>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::cashdesk;

FinanceSupplierPart::FinanceSupplierPart(TForm71 *window, Ui::TForm71 *ui) : QObject(window), m_ui(ui)
{
    // The supplier list: the hidden row key, the code and the name; the navigator under it
    // inserts, changes and deletes suppliers.
    m_suppliers = new QStandardItemModel(0, 3, this);
    m_suppliers->setHorizontalHeaderLabels({QString(), QStringLiteral("کد"), QStringLiteral("نام فروشنده")});
    m_ui->DBGrid3->setModel(m_suppliers);
    m_ui->DBGrid3->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("FROSHA"), {QString(), QStringLiteral("COD"), QStringLiteral("FROSHA")}, m_ui->DBGrid3));
    m_ui->DBGrid3->setColumnHidden(0, true);
    m_ui->DBGrid3->setColumnWidth(1, 45);
    m_ui->DBGrid3->setColumnWidth(2, 220);
    m_navigator = new RecordNavigator(
        ui->DBGrid3, m_suppliers,
        {ui->Nav1First, ui->Nav1Prior, ui->Nav1Next, ui->Nav1Last, ui->Nav1Insert, ui->Nav1Delete, ui->Nav1Edit,
         ui->Nav1Post, ui->Nav1Cancel, ui->Nav1Refresh},
        {[this](int row, qint64 key) { return postSupplier(row, key); },
         [this](qint64 key) { removeSupplier(key); }, [this] { loadSuppliers(); }},
        this);
    connect(m_ui->DBGrid3, &QTableView::doubleClicked, this, [this] { pickSupplier(false); });
    connect(m_ui->Edit26, &QLineEdit::textChanged, this, &FinanceSupplierPart::loadSuppliers);
    connect(m_ui->Button22, &QPushButton::clicked, this, &FinanceSupplierPart::Button22Click);
}

void FinanceSupplierPart::setPickerShown(bool shown)
{
    m_ui->DBGrid3->setVisible(shown);
    m_ui->DBNavigator1->setVisible(shown);
    m_ui->EntryColumn->setVisible(!shown);
}

void FinanceSupplierPart::Button22Click()
{
    setPickerShown(true);
    m_ui->Edit26->setVisible(true);
    loadSuppliers();
    if (m_ui->Edit26->isEnabled()) {
        m_ui->Edit26->setFocus(Qt::OtherFocusReason);
    } else {
        m_ui->DBGrid3->setFocus(Qt::OtherFocusReason);
        if (m_suppliers->rowCount() > 0)
            m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(0, 1));
    }
}

void FinanceSupplierPart::loadSuppliers()
{
    QList<Supplier> list;
    if (!tellingErrors([&] { list = suppliers(m_ui->Edit26->text()); }))
        return;
    m_suppliers->removeRows(0, m_suppliers->rowCount());
    for (const Supplier &s : list) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(s.key)), new QStandardItem(s.code),
                                     new QStandardItem(s.name)};
        items.first()->setData(s.key, RecordNavigator::KeyRole);
        m_suppliers->appendRow(items);
    }
    m_navigator->browse();
    if (m_suppliers->rowCount() > 0)
        m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(0, 1));
}

bool FinanceSupplierPart::postSupplier(int row, qint64 key)
{
    const Supplier s{key, m_suppliers->item(row, 1)->text(), m_suppliers->item(row, 2)->text()};
    qint64 saved = 0;
    if (!tellingErrors([&] { saved = saveSupplier(s); }))
        return false;
    loadSuppliers();
    for (int r = 0; r < m_suppliers->rowCount(); ++r)
        if (m_navigator->key(r) == saved)
            m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(r, 1));
    return true;
}

void FinanceSupplierPart::removeSupplier(qint64 key)
{
    tellingErrors([&] { deleteSupplier(key); });
    loadSuppliers();
}

void FinanceSupplierPart::pickSupplier(bool hideSearch)
{
    // Hiding the list moves the focus out of it, which would pick a second time; a supplier
    // row being typed is no pick.
    if (m_picking || !m_ui->DBGrid3->isVisible() || m_navigator->editingRow() >= 0)
        return;
    const QScopedValueRollback picking(m_picking, true);
    const QModelIndex current = m_ui->DBGrid3->currentIndex();
    setPickerShown(false);
    if (hideSearch)
        m_ui->Edit26->setVisible(false);
    if (current.isValid() && current.row() < m_suppliers->rowCount())
        m_ui->Edit1->setText(m_suppliers->item(current.row(), 2)->text());
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}
