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

// ---- bank accounts ----

namespace {
QList<QRadioButton *> bankChoices(Ui::TForm71 &ui)
{
    return {ui.RadioButton1,  ui.RadioButton2,  ui.RadioButton3,  ui.RadioButton9,  ui.RadioButton10,
            ui.RadioButton11, ui.RadioButton12, ui.RadioButton13, ui.RadioButton14, ui.RadioButton15};
}
} // namespace

void FinanceChequeBankPart::setUpBankPanel()
{
    Ui::TForm71 &ui = *m_ui;
    m_bank = new BankModel(this);
    ui.DBGrid5->setModel(m_bank);
    ui.DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.DBGrid5->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.DBGrid5->verticalHeader()->hide();
    ui.DBGrid5->horizontalHeader()->setStretchLastSection(true);
    connect(ui.DBGrid5->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const QModelIndex current = m_ui->DBGrid5->currentIndex();
        m_ui->Edit30->setText(current.isValid() && current.row() < m_bank->rows().size()
                                  ? m_bank->rows().at(current.row()).balance.toString()
                                  : QStringLiteral("0"));
    });
    const auto goTo = [this](int row) {
        if (row >= 0 && row < m_bank->rowCount())
            m_ui->DBGrid5->setCurrentIndex(m_bank->index(row, 0));
    };
    connect(ui.Nav2First, &QToolButton::clicked, this, [goTo] { goTo(0); });
    connect(ui.Nav2Prior, &QToolButton::clicked, this, [this, goTo] { goTo(m_ui->DBGrid5->currentIndex().row() - 1); });
    connect(ui.Nav2Next, &QToolButton::clicked, this, [this, goTo] { goTo(m_ui->DBGrid5->currentIndex().row() + 1); });
    connect(ui.Nav2Last, &QToolButton::clicked, this, [this, goTo] { goTo(m_bank->rowCount() - 1); });

    for (QRadioButton *b : bankChoices(ui))
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on)
                loadBank(b == m_ui->RadioButton1);
        });
    connect(ui.RadioButton5, &QRadioButton::toggled, this, [this](bool free) { setBankMode(free); });

    m_bankDate = new DatePickerGroup(ui.ComboBox17, ui.ComboBox18, ui.ComboBox19, ui.Edit40, DatePickerGroup::Resting, this);
    m_bankDate->setChain(ui.ComboBox17, ui.ComboBox18);
    m_bankDate->setChain(ui.ComboBox18, ui.ComboBox19);
    m_bankDate->setChain(ui.ComboBox19, ui.Edit33);
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit31), static_cast<QWidget *>(ui.Edit33),
                       static_cast<QWidget *>(ui.Memo2), static_cast<QWidget *>(ui.Edit72)})
        w->installEventFilter(m_window);
    m_window->m_boxes.enterNext.insert(ui.Edit31, ui.ComboBox17);
    m_window->m_boxes.enterNext.insert(ui.Edit33, ui.Memo2);
    m_window->m_boxes.enterNext.insert(ui.Memo2, ui.Edit31);
    connect(ui.DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FinanceChequeBankPart::chequeToBankPanel);
    connect(ui.Button26, &QPushButton::clicked, this, &FinanceChequeBankPart::Button26Click);
    connect(ui.Button27, &QPushButton::clicked, this, &FinanceChequeBankPart::Button27Click);
    connect(ui.Button28, &QPushButton::clicked, this, &FinanceChequeBankPart::Button28Click);
    connect(ui.Button29, &QPushButton::clicked, this, &FinanceChequeBankPart::Button29Click);
    connect(ui.Button32, &QPushButton::clicked, this, &FinanceChequeBankPart::Button32Click);
    ui.Button32->setEnabled(false);
    setBankMode(false);
}

const QList<BankRow> &FinanceChequeBankPart::bankRows() const
{
    return m_bank->rows();
}

QString FinanceChequeBankPart::bankName() const
{
    const QList<QRadioButton *> choices = bankChoices(*m_ui);
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            return bank::names().at(i);
    return bank::names().constFirst();
}

void FinanceChequeBankPart::loadBank(bool firstRow)
{
    QList<BankRow> rows;
    if (!tellingErrors([&] { rows = cashdesk::bankRows(bankName()); }))
        return;
    m_bank->setRows(std::move(rows));
    const int current = firstRow ? 0 : m_bank->rowCount() - 1;
    if (current >= 0 && m_bank->rowCount() > 0)
        m_ui->DBGrid5->setCurrentIndex(m_bank->index(current, 0));
    else
        m_ui->Edit30->setText(QStringLiteral("0"));
}

void FinanceChequeBankPart::setBankMode(bool free)
{
    Ui::TForm71 &ui = *m_ui;
    ui.Edit31->setReadOnly(!free);
    ui.Edit33->setReadOnly(!free);
    ui.Memo2->setReadOnly(!free);
    ui.Button27->setEnabled(free);
    if (free) {
        ui.Edit31->clear();
        ui.Edit33->clear();
        ui.Memo2->clear();
        ui.Edit40->clear();
        m_bankDate->clear();
    } else {
        chequeToBankPanel();
    }
}

void FinanceChequeBankPart::chequeToBankPanel()
{
    Ui::TForm71 &ui = *m_ui;
    if (!ui.RadioButton4->isChecked())
        return;
    const QModelIndex current = ui.DBGrid4->currentIndex();
    if (!current.isValid() || current.row() >= m_cheques->cheques().size())
        return;
    const Cheque &c = m_cheques->cheques().at(current.row());
    DatePickerGroup::pick(ui.ComboBox17, c.dueDate.left(4));
    DatePickerGroup::pick(ui.ComboBox18, c.dueDate.mid(5, 2));
    DatePickerGroup::pick(ui.ComboBox19, c.dueDate.mid(8, 2));
    ui.Edit31->setText(c.amount.toString());
    ui.Edit33->setText(c.counterparty);
    ui.Memo2->setPlainText(c.remarks);
}

void FinanceChequeBankPart::Button26Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (ui.RadioButton5->isChecked()) {
        freeOperation(false);
        return;
    }
    if (ui.Edit31->text().trimmed().isEmpty()) {
        ui.Edit31->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QModelIndex current = ui.DBGrid4->currentIndex();
    if (!current.isValid() || current.row() >= m_cheques->cheques().size())
        return;
    const qint64 cheque = m_cheques->cheques().at(current.row()).key;
    BankOutcome outcome;
    if (!tellingErrors([&] { outcome = cashCheque(cheque, bankName(), ui.Edit31->text()); }))
        return;
    if (outcome.kind == BankOutcome::AlreadyPassed) {
        Form80()->showRefusal();
        return;
    }
    if (outcome.kind == BankOutcome::Refused)
        Messages::tell(outcome.message, Messages::Icon::Warning);
    loadBank();
    QList<Cheque> list;
    if (tellingErrors([&] { list = cheques(ui.Edit27->text(), ui.Edit28->text()); })) {
        m_cheques->setCheques(std::move(list));
        for (int i = 0; i < m_cheques->rowCount(); ++i)
            if (m_cheques->cheques().at(i).key == cheque)
                ui.DBGrid4->setCurrentIndex(m_cheques->index(i, 1));
    }
}

void FinanceChequeBankPart::Button27Click()
{
    freeOperation(true);
}

void FinanceChequeBankPart::freeOperation(bool deposit)
{
    Ui::TForm71 &ui = *m_ui;
    // The first missing box takes the focus; nothing is written.
    for (QWidget *missing : {static_cast<QWidget *>(ui.Edit31), static_cast<QWidget *>(ui.ComboBox17),
                             static_cast<QWidget *>(ui.ComboBox18), static_cast<QWidget *>(ui.ComboBox19)}) {
        const QString text = missing == ui.Edit31 ? ui.Edit31->text().trimmed()
                                                  : static_cast<QComboBox *>(missing)->currentText();
        if (text.isEmpty()) {
            missing->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (ui.Edit40->text().isEmpty()) {
        ui.ComboBox17->setFocus(Qt::OtherFocusReason);
        return;
    }
    const FreeOperation op{bankName(), ui.Edit31->text(), ui.Edit40->text(), ui.Edit33->text(),
                           ui.Memo2->toPlainText(), deposit};
    BankOutcome outcome;
    if (!tellingErrors([&] { outcome = postFreeOperation(op); }))
        return;
    if (outcome.kind == BankOutcome::Refused) {
        Messages::tell(outcome.message, Messages::Icon::Warning);
        return;
    }
    loadBank();
    ui.Edit31->clear();
    ui.Edit33->clear();
    ui.Memo2->clear();
    ui.Edit40->clear();
    if (deposit)
        m_bankDate->clear();
}

void FinanceChequeBankPart::Button28Click()
{
    Ui::TForm71 &ui = *m_ui;
    const QModelIndex current = ui.DBGrid5->currentIndex();
    if (!current.isValid() || current.row() >= m_bank->rows().size())
        return;
    const qint64 key = m_bank->rows().at(current.row()).key;
    BankOutcome outcome;
    if (!tellingErrors([&] { outcome = reverseBankRow(key, ui.RadioButton4->isChecked()); }))
        return;
    if (outcome.kind == BankOutcome::Refused)
        Messages::tell(outcome.message, Messages::Icon::Warning);
    if (outcome.kind != BankOutcome::Done)
        return;
    loadBank();
    QList<Cheque> list;
    if (tellingErrors([&] { list = cheques(ui.Edit27->text(), ui.Edit28->text()); }))
        showCheques(std::move(list));
}

void FinanceChequeBankPart::Button29Click()
{
    const Session &session = Session::instance();
    reporting::ReportData data;
    if (!tellingErrors([&] {
            data = writeBankReport(m_bank->rows(), {session.persianDate(), session.pharmacyName(), session.operatorKey()});
        }))
        return;
    if (Form70()->showRequest(bankReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

void FinanceChequeBankPart::accessCodeEntered()
{
    // The typed code never stays in the box, whatever it was.
    const QString typed = m_ui->Edit72->text();
    m_ui->Edit72->clear();
    m_ui->Button32->setEnabled(checkManagementAccessCode(typed));
}

void FinanceChequeBankPart::Button32Click()
{
    Ui::TForm71 &ui = *m_ui;
    const QModelIndex current = ui.DBGrid5->currentIndex();
    const QString name = current.isValid() && current.row() < m_bank->rows().size()
                             ? m_bank->rows().at(current.row()).bank
                             : bankName();
    ui.Button32->setEnabled(false);
    if (!Messages::ask(QStringLiteral("همه عمليات %1 حذف شود؟").arg(name)))
        return;
    if (tellingErrors([&] { emptyBank(name); }))
        loadBank();
}
