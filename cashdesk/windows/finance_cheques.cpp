// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_cheque_bank_part.h"
#include "cashdesk/windows/finance_payment_part.h"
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

FinanceChequeBankPart::FinanceChequeBankPart(TForm71 *window)
    : QObject(window), m_window(window), m_ui(window->m_ui.get())
{
}

// ---- cheques ----

void FinanceChequeBankPart::setUpChequePanel()
{
    Ui::TForm71 &ui = *m_ui;
    m_cheques = new ChequeModel(this);
    ui.DBGrid4->setModel(m_cheques);
    ui.DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.DBGrid4->verticalHeader()->hide();
    ui.DBGrid4->horizontalHeader()->setStretchLastSection(true);
    QFont bold = ui.DBGrid4->font();
    bold.setBold(true);
    ui.DBGrid4->setFont(bold);

    auto *from = new DatePickerGroup(ui.ComboBox13, ui.ComboBox12, ui.ComboBox11, ui.Edit27, DatePickerGroup::Resting, this);
    auto *to = new DatePickerGroup(ui.ComboBox16, ui.ComboBox15, ui.ComboBox14, ui.Edit28, DatePickerGroup::Resting, this);
    from->setChain(ui.ComboBox13, ui.ComboBox12);
    from->setChain(ui.ComboBox12, ui.ComboBox11);
    from->setChain(ui.ComboBox11, ui.ComboBox14, ui.ComboBox12, [this] {
        DatePickerGroup::pick(m_ui->ComboBox16, m_ui->ComboBox13->currentText());
        DatePickerGroup::pick(m_ui->ComboBox15, m_ui->ComboBox12->currentText());
    });
    to->setChain(ui.ComboBox16, ui.ComboBox15);
    to->setChain(ui.ComboBox15, ui.ComboBox14, ui.ComboBox16);
    to->setChain(ui.ComboBox14, ui.ComboBox16);
    connect(ui.Edit27, &QLineEdit::textChanged, this, &FinanceChequeBankPart::filterCheques);
    connect(ui.Edit28, &QLineEdit::textChanged, this, &FinanceChequeBankPart::filterCheques);

    auto *print = new DatePickerGroup(ui.ComboBox20, ui.ComboBox21, ui.ComboBox22, ui.Edit55, DatePickerGroup::Resting, this);
    print->setChain(ui.ComboBox20, ui.ComboBox21);
    print->setChain(ui.ComboBox21, ui.ComboBox22);
    print->setChain(ui.ComboBox22, ui.Edit54);
    for (QComboBox *c : {ui.ComboBox20, ui.ComboBox21, ui.ComboBox22})
        c->installEventFilter(m_window);
    for (QLineEdit *e : {ui.Edit54, ui.Edit62})
        e->installEventFilter(m_window);
    m_window->m_boxes.enterNext.insert(ui.Edit54, ui.Edit62);
    m_window->m_boxes.enterNext.insert(ui.Edit62, ui.ComboBox20);
    // The words follow every change of the amount, so that the figures and the words always
    // describe one amount.
    connect(ui.Edit54, &QLineEdit::textChanged, this, &FinanceChequeBankPart::rebuildChequeAmount);
    connect(ui.Edit69, &QLineEdit::textChanged, this, &FinanceChequeBankPart::rebuildChequeAmount);
    rebuildChequeAmount();
    // The date follows every pick as well: a day picked from its list last, with the focus
    // still on the day, is printed with the cheque.
    for (QComboBox *c : {ui.ComboBox20, ui.ComboBox21, ui.ComboBox22})
        connect(c, &QComboBox::currentIndexChanged, this, &FinanceChequeBankPart::rebuildChequeDate);
}

const QList<Cheque> &FinanceChequeBankPart::listedCheques() const
{
    return m_cheques->cheques();
}

void FinanceChequeBankPart::showCheques(QList<Cheque> list)
{
    m_cheques->setCheques(std::move(list));
    if (m_cheques->rowCount() > 0)
        m_ui->DBGrid4->setCurrentIndex(m_cheques->index(m_cheques->rowCount() - 1, 1));
}

void FinanceChequeBankPart::Button9Click()
{
    if (m_ui->Panel6->isVisible() || m_ui->Panel12->isVisible())
        return;
    QList<Cheque> list;
    if (!tellingErrors([&] { list = cheques(); }))
        return;
    showCheques(std::move(list));
    loadBank();
    m_ui->Panel1->setVisible(false);
    m_ui->Panel6->setVisible(true);
    m_ui->DBGrid4->setFocus(Qt::OtherFocusReason);
}

void FinanceChequeBankPart::Button23Click()
{
    m_ui->Panel12->setVisible(false);
    m_ui->Panel7->setVisible(true);
    m_ui->Panel6->setVisible(false);
    m_ui->Panel1->setVisible(true);
}

void FinanceChequeBankPart::filterCheques()
{
    const QString from = m_ui->Edit27->text();
    const QString to = m_ui->Edit28->text();
    if (from.isEmpty() || to.isEmpty())
        return;
    QList<Cheque> list;
    if (!tellingErrors([&] { list = cheques(from, to); }))
        return;
    showCheques(std::move(list));
    m_ui->Edit29->setText(QString::number(m_cheques->rowCount()));
}

void FinanceChequeBankPart::Button25Click()
{
    const Session &session = Session::instance();
    reporting::ReportData data;
    if (!tellingErrors([&] {
            data = writeChequeReport(m_cheques->cheques(),
                                     {session.persianDate(), session.pharmacyName(), session.operatorKey()});
        }))
        return;
    if (Form70()->showRequest(chequeReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

void FinanceChequeBankPart::Button24Click()
{
    m_ui->Panel7->setVisible(false);
    m_ui->Panel12->setVisible(true);
    // The ledger's payment list shows the parts of the invoice chosen before the panel opened.
    m_window->payments()->showParts(m_window->currentKey());
    m_ui->ComboBox20->setFocus(Qt::OtherFocusReason);
}

void FinanceChequeBankPart::Button31Click()
{
    m_ui->Panel12->setVisible(false);
    m_ui->Panel7->setVisible(true);
}

void FinanceChequeBankPart::rebuildChequeDate()
{
    Ui::TForm71 &ui = *m_ui;
    const QString year = ui.ComboBox20->currentText();
    const QString month = ui.ComboBox21->currentText();
    const QString day = ui.ComboBox22->currentText();
    ui.Edit61->setText(chequeDateWords(year, month, day));
    if (!year.isEmpty() && !month.isEmpty() && !day.isEmpty())
        ui.Edit55->setText(year + u'/' + month + u'/' + day);
}

void FinanceChequeBankPart::rebuildChequeAmount()
{
    Ui::TForm71 &ui = *m_ui;
    const ChequeAmount amount = chequeAmount(foldDigits(ui.Edit54->text()), ui.Edit69->text());
    ui.Edit56->setText(amount.guarded);
    // Why the amount has no words stands where the words would: a message at each key
    // would take the keys away from the amount box.
    ui.Edit56->setPlaceholderText(amount.problem);
    m_chequeFigures = amount.figures;
    m_chequeProblem = amount.problem;
}

void FinanceChequeBankPart::Button30Click()
{
    Ui::TForm71 &ui = *m_ui;
    rebuildChequeDate();
    rebuildChequeAmount();
    if (!ui.Edit54->text().trimmed().isEmpty() && ui.Edit56->text().isEmpty()) {
        Messages::tell(m_chequeProblem.isEmpty() ? ledger::ChequeWithoutWords : m_chequeProblem,
                       Messages::Icon::Warning);
        ui.Edit54->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A cheque is never printed with empty date boxes: the bank would refuse it.
    for (QComboBox *part : {ui.ComboBox20, ui.ComboBox21, ui.ComboBox22})
        if (part->currentText().isEmpty()) {
            Messages::tell(ledger::ChequeWithoutDate, Messages::Icon::Warning);
            part->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Each bank's cheque layout is asked for by the key its choice has always had.
    const std::pair<QRadioButton *, QString> bankChoices[] = {
        {ui.RadioButton8, QStringLiteral("RadioButton8")},   {ui.RadioButton7, QStringLiteral("RadioButton7")},
        {ui.RadioButton6, QStringLiteral("RadioButton6")},   {ui.RadioButton16, QStringLiteral("RadioButton16")},
        {ui.RadioButton17, QStringLiteral("RadioButton17")}, {ui.RadioButton18, QStringLiteral("RadioButton18")},
        {ui.RadioButton19, QStringLiteral("RadioButton19")}, {ui.RadioButton20, QStringLiteral("RadioButton20")},
        {ui.RadioButton21, QStringLiteral("RadioButton21")}, {ui.RadioButton22, QStringLiteral("RadioButton22")}};
    QString choice;
    for (const auto &[b, key] : bankChoices)
        if (choice.isEmpty() && b->isChecked())
            choice = key;
    const ChequeTexts texts{ui.Edit55->text(), ui.Edit61->text(), m_chequeFigures, ui.Edit56->text(),
                            chequeGuard() + ui.Edit62->text()};
    reporting::ReportData data;
    if (!tellingErrors([&] { data = writeChequePrint(texts, Session::instance().operatorKey()); }))
        return;
    if (Form70()->showRequest(chequePrintRequest(choice), data))
        tarvan::windows::bringToFront(Form70());
}
