// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_payment_part.h"
#include "cashdesk/windows/finance_supplier_part.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/finance_window_look.h"

#include "cashdesk/ledger_payments.h"
#include "cashdesk/supplier_ledger.h"
#include "cashdesk/windows/date_picker_group.h"
#include "cashdesk/windows/ledger_models.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_finance_window.h"

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace finance_look;

FinancePaymentPart::FinancePaymentPart(TForm71 *window, Ui::TForm71 *ui)
    : QObject(window), m_window(window), m_ui(ui)
{
    m_parts = new PaymentPartsModel(this);
    m_ui->DBGrid2->setModel(m_parts);
    m_ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FinancePaymentPart::currentPartChanged);
    m_due = new DatePickerGroup(m_ui->ComboBox8, m_ui->ComboBox9, m_ui->ComboBox10, m_ui->Edit7, PaymentResting, window);
    m_due->setChain(m_ui->ComboBox8, m_ui->ComboBox9);
    m_due->setChain(m_ui->ComboBox9, m_ui->ComboBox10);
    m_due->setChain(m_ui->ComboBox10, m_ui->Memo1);
}

void FinancePaymentPart::showParts(qint64 invoiceKey, qint64 currentPart)
{
    QList<PaymentPart> parts;
    if (invoiceKey != 0 && !tellingErrors([&] { parts = paymentPartsOf(invoiceKey); }))
        return;
    m_parts->setParts(std::move(parts));
    for (int i = 0; i < m_parts->parts().size(); ++i)
        if (m_parts->parts().at(i).key == currentPart || (currentPart == 0 && i == 0))
            m_ui->DBGrid2->setCurrentIndex(m_parts->index(i, 1));
    currentPartChanged();
}

qint64 FinancePaymentPart::currentPartKey() const
{
    const QModelIndex current = m_ui->DBGrid2->currentIndex();
    if (!current.isValid() || current.row() >= m_parts->parts().size())
        return 0;
    return m_parts->parts().at(current.row()).key;
}

void FinancePaymentPart::currentPartChanged()
{
    const QModelIndex current = m_ui->DBGrid2->currentIndex();
    const bool has = current.isValid() && current.row() < m_parts->parts().size();
    if (m_remarksPart == 0)
        m_ui->DBMemo1->setPlainText(has ? m_parts->parts().at(current.row()).remarks : QString());
}

void FinancePaymentPart::showInvoiceTwins(bool shown)
{
    Ui::TForm71 &ui = *m_ui;
    LedgerRow row;
    if (shown)
        for (const LedgerRow &r : m_window->ledgerRows())
            if (r.key == m_payInvoice)
                row = r;
    const auto number = [](const std::optional<Rials> &v) { return v ? v->toString() : QString(); };
    ui.DBEdit1->setText(row.counterparty);
    ui.DBEdit2->setText(row.reference);
    ui.DBEdit3->setText(row.date);
    ui.DBEdit4->setText(number(row.amount));
    ui.DBEdit8->setText(number(row.debit));
    ui.DBEdit9->setText(number(row.credit));
    ui.DBEdit10->setText(row.state);
}

void FinancePaymentPart::Button2Click()
{
    m_payInvoice = m_window->currentKey();
    if (m_payInvoice == 0)
        return;
    m_window->supplierPicker()->setPickerShown(false);
    showInvoiceTwins(true);
    m_window->setMode(TForm71::Mode::PaymentEntry);
    m_ui->Edit5->setFocus(Qt::OtherFocusReason);
}

void FinancePaymentPart::dueDateToday(bool writeTarget)
{
    const QString today = Session::instance().persianDate();
    DatePickerGroup::pick(m_ui->ComboBox8, today.left(4));
    DatePickerGroup::pick(m_ui->ComboBox9, today.mid(5, 2));
    DatePickerGroup::pick(m_ui->ComboBox10, today.mid(8, 2));
    if (writeTarget)
        m_ui->Edit7->setText(today);
}

void FinancePaymentPart::Button5Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (m_window->ledgerRows().isEmpty())
        return;
    // Leaving the cheque amount gives the part today's due date; pressing F1 there leaves it.
    if (ui.Edit6->hasFocus())
        dueDateToday(true);
    const NewPayment payment{m_payInvoice, ui.Edit5->text(), ui.Edit6->text(), ui.Edit7->text(),
                             ui.Memo1->toPlainText()};
    LedgerOutcome outcome;
    if (!tellingErrors([&] { outcome = registerPayment(payment); }))
        return;
    if (outcome.kind == LedgerOutcome::Refused) {
        Messages::tell(outcome.message, Messages::Icon::Warning);
        if (outcome.message != ledger::InvoiceGone)
            return;
    }
    endPaymentEntry();
    ui.Edit1->setFocus(Qt::OtherFocusReason);
}

void FinancePaymentPart::Button6Click()
{
    endPaymentEntry();
}

void FinancePaymentPart::endPaymentEntry()
{
    Ui::TForm71 &ui = *m_ui;
    const qint64 invoice = m_payInvoice;
    m_payInvoice = 0;
    m_window->setMode(TForm71::Mode::Browsing);
    showInvoiceTwins(false);
    m_due->clear();
    // The emptied boxes give up their filters; the kind and the range keep theirs.
    m_window->m_quiet = true;
    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8, ui.Edit9,
                         ui.Edit10, ui.Edit25})
        e->clear();
    ui.Memo1->clear();
    m_window->m_quiet = false;
    m_window->m_listing = TForm71::Listing::Search;
    m_window->reloadListing(invoice);
}

void FinancePaymentPart::Button10Click()
{
    m_payInvoice = m_window->currentKey();
    if (m_payInvoice == 0)
        return;
    // Only the part to delete stays listed.
    const qint64 part = currentPartKey();
    QList<PaymentPart> only;
    for (const PaymentPart &p : m_parts->parts())
        if (p.key == part)
            only << p;
    m_parts->setParts(only);
    if (!only.isEmpty())
        m_ui->DBGrid2->setCurrentIndex(m_parts->index(0, 1));
    m_window->supplierPicker()->setPickerShown(false);
    m_window->setMode(TForm71::Mode::PaymentDeletion);
}

void FinancePaymentPart::Button12Click()
{
    if (m_parts->parts().isEmpty())
        return;
    const qint64 part = m_parts->parts().constFirst().key;
    LedgerOutcome outcome;
    if (!tellingErrors([&] { outcome = deletePayment(part); }))
        return;
    if (outcome.kind == LedgerOutcome::Refused) {
        // A cheque drawn through a bank stays until the bank sets it back; the mode stays.
        Messages::tell(outcome.message, Messages::Icon::Warning);
        if (outcome.message == ledger::PassedCheque)
            return;
    }
    const qint64 invoice = m_payInvoice;
    endPaymentDeletion();
    // The list shows the one invoice just changed.
    QList<LedgerRow> rows;
    if (tellingErrors([&] { rows = ledgerRowsWithKey(invoice); })) {
        const QString count = m_ui->Edit11->text();
        m_window->showRows(std::move(rows), invoice);
        m_ui->Edit11->setText(count);
    }
}

void FinancePaymentPart::Button11Click()
{
    const qint64 invoice = m_payInvoice;
    endPaymentDeletion();
    showParts(invoice);
}

void FinancePaymentPart::endPaymentDeletion()
{
    m_payInvoice = 0;
    m_window->setMode(TForm71::Mode::Browsing);
}

// ---- remarks of a part ----

void FinancePaymentPart::beginRemarksEdit()
{
    const qint64 part = currentPartKey();
    if (part == 0 || m_window->mode() != TForm71::Mode::Browsing)
        return;
    m_remarksPart = part;
    QList<PaymentPart> only;
    for (const PaymentPart &p : m_parts->parts())
        if (p.key == part)
            only << p;
    m_parts->setParts(only);
    m_ui->DBGrid2->setCurrentIndex(m_parts->index(0, 1));
    m_ui->DBMemo1->setPlainText(only.constFirst().remarks);
    m_ui->DBMemo1->setReadOnly(false);
}

void FinancePaymentPart::endRemarksEdit()
{
    if (m_remarksPart == 0)
        return;
    const qint64 part = m_remarksPart;
    const QString remarks = m_ui->DBMemo1->toPlainText();
    m_ui->DBMemo1->setReadOnly(true);
    qint64 invoice = 0;
    tellingErrors([&] {
        saveRemarks(part, remarks);
        invoice = invoiceOfPart(part);
    });
    m_remarksPart = 0;
    showParts(invoice, part);
}
