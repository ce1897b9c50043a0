// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_cheque_bank_part.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/finance_window_look.h"

#include "cashdesk/bank_accounts.h"
#include "cashdesk/cheque_register.h"
#include "cashdesk/ledger_payments.h"

#include "cashdesk/windows/date_picker_group.h"
#include "cashdesk/windows/ledger_models.h"
#include "cashdesk/windows/ledger_refusals.h"
#include "cashdesk/windows/record_navigator.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/main_report_window.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/text_width_delegate.h"
#include "ui_finance_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/date_box.h"
#include "shell/windows/entry_keys.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace finance_look;

// ---- supplier picker and date range ----

void TForm71::setPickerShown(bool shown)
{
    m_ui->DBGrid3->setVisible(shown);
    m_ui->DBNavigator1->setVisible(shown);
    m_ui->EntryColumn->setVisible(!shown);
}

void TForm71::Button22Click()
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

void TForm71::loadSuppliers()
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
    m_supplierNavigator->browse();
    if (m_suppliers->rowCount() > 0)
        m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(0, 1));
}

bool TForm71::postSupplier(int row, qint64 key)
{
    const Supplier s{key, m_suppliers->item(row, 1)->text(), m_suppliers->item(row, 2)->text()};
    qint64 saved = 0;
    if (!tellingErrors([&] { saved = saveSupplier(s); }))
        return false;
    loadSuppliers();
    for (int r = 0; r < m_suppliers->rowCount(); ++r)
        if (m_supplierNavigator->key(r) == saved)
            m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(r, 1));
    return true;
}

void TForm71::removeSupplier(qint64 key)
{
    tellingErrors([&] { deleteSupplier(key); });
    loadSuppliers();
}

void TForm71::pickSupplier(bool hideSearch)
{
    // Hiding the list moves the focus out of it, which would pick a second time; a supplier
    // row being typed is no pick.
    if (m_picking || !m_ui->DBGrid3->isVisible() || m_supplierNavigator->editingRow() >= 0)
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

void TForm71::Button8Click()
{
    Ui::TForm71 &ui = *m_ui;
    m_quiet = true;
    m_from->clear();
    m_to->clear();
    ui.MaskEdit2->clear();
    ui.MaskEdit1->clear();
    m_quiet = false;
    loadAll();
}

void TForm71::Button1Click()
{
    // The window keeps what it shows for the next visit; the main window has the keyboard.
    tarvan::windows::returnToMainWindow(this);
    clearBoxes(true);
    liveSearch();
}

bool TForm71::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QWidget::eventFilter(watched, event);
    Ui::TForm71 &ui = *m_ui;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (m_resting.contains(w))
            paint(w, Focused);
        if (w == ui.DBMemo1)
            beginRemarksEdit();
        if (m_persianBoxes.contains(w))
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        if (m_resting.contains(w))
            paint(w, m_resting.value(w));
        if (w == ui.DBMemo1)
            endRemarksEdit();
        if (w == ui.ComboBox20 || w == ui.ComboBox21 || w == ui.ComboBox22)
            m_chequeBank->rebuildChequeDate();
        // However the day is left, the amount comes next; another window taking the focus
        // is no leaving, and a closing panel takes the amount box with it.
        if (w == ui.ComboBox22 && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
            && ui.Edit54->isVisible() && QApplication::focusWidget() != ui.Edit54)
            ui.Edit54->setFocus(Qt::OtherFocusReason);
        // A part's due date is today unless a due-date picker is changed afterwards.
        // Another window taking the focus (a message) is no leaving of the box.
        if (w == ui.Edit6 && m_mode == Mode::PaymentEntry
            && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
            dueDateToday(true);
            if (!ui.Panel4->isAncestorOf(QApplication::focusWidget()))
                ui.ComboBox9->setFocus(Qt::OtherFocusReason);
        }
        if (m_persianBoxes.contains(w) && w != ui.Edit26)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        // The focus moving into a cell's editor does not leave the list.
        if (w == ui.DBGrid3 && !ui.DBGrid3->isAncestorOf(QApplication::focusWidget()))
            pickSupplier(false);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = tarvan::windows::isEnter(key->key());
        if ((w == ui.Edit4 || w == ui.Edit5 || w == ui.Edit6 || w == ui.Edit8 || w == ui.Edit9)
            && digitBoxRefuses(key))
            return true;
        if (w == ui.Edit54 && key->text() != QLatin1String(".") && digitBoxRefuses(key))
            return true;
        if (w == ui.Edit31 && digitBoxRefuses(key))
            return true;
        if (!enter)
            break;
        if (w == ui.DBGrid3) {
            pickSupplier(true);
            return true;
        }
        if (w == ui.Edit26) {
            if (!ui.Edit26->text().isEmpty())
                ui.DBGrid3->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (w == ui.Edit72) {
            m_chequeBank->accessCodeEntered();
            return true;
        }
        if (w == ui.Edit6) {
            if (m_mode == Mode::PaymentEntry && !ui.Edit6->text().trimmed().isEmpty()) {
                dueDateToday(false);
                ui.ComboBox9->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        if (w == ui.MaskEdit2) {
            // A range starts as a single day.
            ui.MaskEdit1->setText(ui.MaskEdit2->text());
            ui.MaskEdit1->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (QWidget *next = m_enterNext.value(w)) {
            next->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

TForm71 *Form71()
{
    return tarvan::windows::single<TForm71>();
}
