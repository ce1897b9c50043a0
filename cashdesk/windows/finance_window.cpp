// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_cheque_bank_part.h"
#include "cashdesk/windows/finance_payment_part.h"
#include "cashdesk/windows/finance_supplier_part.h"
#include "cashdesk/windows/finance_window.h"
#include "cashdesk/windows/finance_window_look.h"

#include "cashdesk/bank_accounts.h"
#include "cashdesk/cheque_register.h"
#include "cashdesk/ledger_payments.h"

#include "cashdesk/windows/date_picker_group.h"
#include "cashdesk/windows/ledger_models.h"
#include "cashdesk/windows/ledger_refusals.h"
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
#include "ui_finance_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/date_box.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace finance_look;

namespace {

// The ledger search the boxes above the grid and the date range give.
cashdesk::LedgerSearch searchBoxes(const Ui::TForm71 &ui)
{
    cashdesk::LedgerSearch s;
    s.counterparty = ui.Edit1->text();
    s.reference = ui.Edit2->text();
    s.date = ui.Edit3->text();
    s.amount = ui.Edit4->text();
    s.debit = ui.Edit8->text();
    s.credit = ui.Edit9->text();
    s.state = ui.Edit10->text();
    s.kind = ui.ComboBox1->currentText();
    s.number = ui.Edit25->text();
    s.from = ui.MaskEdit2->text();
    s.to = ui.MaskEdit1->text();
    return s;
}

// A from or to date, whole or partly picked, is there to clear.
bool rangeSet(const Ui::TForm71 &ui)
{
    for (const QLineEdit *box : {ui.MaskEdit2, ui.MaskEdit1})
        if (!QString(box->text()).remove(QLatin1Char('/')).trimmed().isEmpty())
            return true;
    for (const QComboBox *box : {ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.ComboBox5, ui.ComboBox6, ui.ComboBox7})
        if (!box->currentText().isEmpty())
            return true;
    return false;
}

} // namespace

TForm71::TForm71(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm71>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit2, m_ui->MaskEdit1, m_ui->Edit3})
        tarvan::windows::installDateBox(box);
    // Esc does what F9 does: it leaves the open panel or mode, else the window.
    ::tarvan::windows::leaveOnEscape(this, [this] { functionKey(9); });
    m_ui->Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background-color: rgb(14,154,207); }"));
    m_ui->Panel1->setAutoFillBackground(true);

    m_ledger = new LedgerModel(this);
    for (QTableView *grid : {m_ui->DBGrid1, m_ui->DBGrid2, m_ui->DBGrid3}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->hide();
    }
    m_ui->DBGrid1->setModel(m_ledger);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    m_supplierPicker = new FinanceSupplierPart(this, m_ui.get());
    m_ui->DBGrid3->installEventFilter(this);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm71::currentRowChanged);
    m_ui->DBMemo1->setReadOnly(true);

    m_ui->ComboBox1->addItems(ledger::kinds());
    m_ui->ComboBox1->setCurrentIndex(-1);

    setUpBoxes();
    setUpPickers();
    m_payments = new FinancePaymentPart(this, m_ui.get());
    m_chequeBank = new FinanceChequeBankPart(this);
    m_chequeBank->setUpChequePanel();
    m_chequeBank->setUpBankPanel();

    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm71::Button14Click);
    connect(m_ui->Button16, &QPushButton::clicked, this, &TForm71::Button16Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm71::Button15Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm71::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm71::Button4Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm71::Button13Click);
    connect(m_ui->Button17, &QPushButton::clicked, this, &TForm71::Button17Click);
    connect(m_ui->Button18, &QPushButton::clicked, this, &TForm71::Button18Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &TForm71::Button19Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &TForm71::Button20Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm71::Button7Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &TForm71::Button21Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm71::Button8Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm71::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button2Click);
    connect(m_ui->Button5, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button6Click);
    connect(m_ui->Button10, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button10Click);
    connect(m_ui->Button12, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button12Click);
    connect(m_ui->Button11, &QPushButton::clicked, m_payments, &FinancePaymentPart::Button11Click);
    connect(m_ui->Button9, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button9Click);
    connect(m_ui->Button23, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button25Click);
    connect(m_ui->Button24, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button24Click);
    connect(m_ui->Button30, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button30Click);
    connect(m_ui->Button31, &QPushButton::clicked, m_chequeBank, &FinanceChequeBankPart::Button31Click);

    // The window's function keys, whichever box has the focus.
    for (int n = 1; n <= 12; ++n) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::Key_F1 + (n - 1)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, n] { functionKey(n); });
        addAction(action);
    }

    // The range's clearing follows whether there is a range to clear.
    for (QLineEdit *box : {m_ui->MaskEdit2, m_ui->MaskEdit1})
        connect(box, &QLineEdit::textChanged, this, [this] { m_ui->Button8->setEnabled(m_mode == Mode::Browsing && rangeSet(*m_ui)); });
    for (QComboBox *box : {m_ui->ComboBox2, m_ui->ComboBox3, m_ui->ComboBox4, m_ui->ComboBox5, m_ui->ComboBox6,
                           m_ui->ComboBox7})
        connect(box, &QComboBox::currentTextChanged, this,
                [this] { m_ui->Button8->setEnabled(m_mode == Mode::Browsing && rangeSet(*m_ui)); });

    setMode(Mode::Browsing);
}

TForm71::~TForm71() = default;

void TForm71::setUpBoxes()
{
    Ui::TForm71 &ui = *m_ui;
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit1), static_cast<QWidget *>(ui.Edit2),
                       static_cast<QWidget *>(ui.Edit3), static_cast<QWidget *>(ui.Edit4),
                       static_cast<QWidget *>(ui.Edit8), static_cast<QWidget *>(ui.Edit9),
                       static_cast<QWidget *>(ui.Edit10), static_cast<QWidget *>(ui.Edit25),
                       static_cast<QWidget *>(ui.MaskEdit1), static_cast<QWidget *>(ui.MaskEdit2),
                       static_cast<QWidget *>(ui.Memo1), static_cast<QWidget *>(ui.DBMemo1),
                       static_cast<QWidget *>(ui.DBEdit1), static_cast<QWidget *>(ui.DBEdit2),
                       static_cast<QWidget *>(ui.DBEdit3), static_cast<QWidget *>(ui.DBEdit26),
                       static_cast<QWidget *>(ui.DBEdit4), static_cast<QWidget *>(ui.DBEdit8),
                       static_cast<QWidget *>(ui.DBEdit9), static_cast<QWidget *>(ui.DBEdit10)})
        m_boxes.resting.insert(w, BoxResting);
    for (QWidget *w : {ui.Edit5, ui.Edit6, ui.Edit7})
        m_boxes.resting.insert(w, PaymentResting);
    m_boxes.resting.insert(ui.ComboBox1, KindResting);
    m_boxes.resting.insert(ui.Edit26, SupplierSearchResting);
    for (auto it = m_boxes.resting.cbegin(); it != m_boxes.resting.cend(); ++it) {
        paint(it.key(), it.value());
        it.key()->installEventFilter(this);
    }
    ui.DBGrid3->installEventFilter(this);
    // The cheque print and bank operation boxes rest in the light grey-blue.
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit54), static_cast<QWidget *>(ui.Edit62),
                       static_cast<QWidget *>(ui.Edit31), static_cast<QWidget *>(ui.Edit33),
                       static_cast<QWidget *>(ui.Memo2)}) {
        m_boxes.resting.insert(w, KindResting);
        paint(w, KindResting);
    }

    m_boxes.persian = {ui.Edit1, ui.DBEdit1, ui.Edit5, ui.Memo1, ui.DBMemo1, ui.ComboBox1, ui.Edit26, ui.DBGrid3, ui.Edit62};

    m_boxes.enterNext = {{ui.Edit1, ui.Edit2},       {ui.Edit2, ui.Edit25},     {ui.Edit25, ui.Edit3},
                   {ui.Edit3, ui.Edit4},       {ui.Edit4, ui.Edit8},      {ui.Edit8, ui.Edit9},
                   {ui.Edit9, ui.Edit10},      {ui.Edit10, ui.Edit1},     {ui.Edit5, ui.Edit6},
                   {ui.MaskEdit1, ui.Edit1},   {ui.DBEdit1, ui.DBEdit2},  {ui.DBEdit2, ui.DBEdit26},
                   {ui.DBEdit26, ui.DBEdit3},  {ui.DBEdit3, ui.DBMemo1},  {ui.DBMemo1, ui.DBEdit1},
                   {ui.DBEdit4, ui.DBEdit1},   {ui.DBEdit8, ui.DBEdit9},  {ui.DBEdit9, ui.DBEdit10},
                   {ui.Memo1, ui.Edit5}};

    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit8, ui.Edit9, ui.Edit10, ui.Edit25,
                         ui.MaskEdit2, ui.MaskEdit1})
        connect(e, &QLineEdit::textChanged, this, &TForm71::liveSearch);
    connect(ui.ComboBox1, &QComboBox::currentTextChanged, this, &TForm71::liveSearch);
    for (QLineEdit *e : {ui.MaskEdit1, ui.MaskEdit2, ui.Edit3, ui.DBEdit3})
        e->setMaxLength(10);
}

void TForm71::setUpPickers()
{
    Ui::TForm71 &ui = *m_ui;
    m_from = new DatePickerGroup(ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.MaskEdit2, DatePickerGroup::Resting, this);
    m_to = new DatePickerGroup(ui.ComboBox5, ui.ComboBox6, ui.ComboBox7, ui.MaskEdit1, DatePickerGroup::Resting, this);
    m_from->setChain(ui.ComboBox2, ui.ComboBox3);
    m_from->setChain(ui.ComboBox3, ui.ComboBox4, ui.ComboBox2);
    // A range starts as a single month: the to-group takes the from year and month.
    m_from->setChain(ui.ComboBox4, ui.ComboBox7, ui.ComboBox3, [this] {
        DatePickerGroup::pick(m_ui->ComboBox5, m_ui->ComboBox2->currentText());
        DatePickerGroup::pick(m_ui->ComboBox6, m_ui->ComboBox3->currentText());
    });
    m_to->setChain(ui.ComboBox5, ui.ComboBox6);
    m_to->setChain(ui.ComboBox6, ui.ComboBox7, ui.ComboBox5);
    m_to->setChain(ui.ComboBox7, ui.ComboBox5, ui.ComboBox6);
}

void TForm71::openFromMain()
{
    showMaximized();
    raise();
    activateWindow();
    loadAll();
    m_ui->MaskEdit2->setFocus(Qt::OtherFocusReason);
}

const QList<LedgerRow> &TForm71::ledgerRows() const
{
    return m_ledger->rows();
}

qint64 TForm71::currentKey() const
{
    const QModelIndex current = m_ui->DBGrid1->currentIndex();
    if (!current.isValid() || current.row() >= m_ledger->rows().size())
        return 0;
    return m_ledger->rows().at(current.row()).key;
}

void TForm71::showRows(QList<LedgerRow> rows, qint64 keepKey)
{
    m_ledger->setRows(std::move(rows));
    const auto &list = m_ledger->rows();
    int current = int(list.size()) - 1;
    if (keepKey != 0)
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).key == keepKey)
                current = i;
    if (current >= 0)
        m_ui->DBGrid1->setCurrentIndex(m_ledger->index(current, 1));
    currentRowChanged();
    m_ui->Edit11->setText(QString::number(list.size()));
    refreshControls();
}

void TForm71::loadAll()
{
    m_listing = Listing::All;
    QList<LedgerRow> rows;
    if (tellingErrors([&] { rows = allLedgerRows(); }))
        showRows(std::move(rows));
}

void TForm71::liveSearch()
{
    if (m_quiet)
        return;
    m_listing = Listing::Search;
    QList<LedgerRow> rows;
    if (tellingErrors([&] { rows = searchLedger(searchBoxes(*m_ui)); }))
        showRows(std::move(rows));
}

void TForm71::reloadListing(qint64 keepKey)
{
    QList<LedgerRow> rows;
    const bool ok = m_listing == Listing::All ? tellingErrors([&] { rows = allLedgerRows(); })
                                              : tellingErrors([&] { rows = searchLedger(searchBoxes(*m_ui)); });
    if (ok)
        showRows(std::move(rows), keepKey);
}


void TForm71::currentRowChanged()
{
    m_payments->showParts(currentKey());
}

void TForm71::setMode(Mode mode)
{
    m_mode = mode;
    refreshControls();
}

void TForm71::refreshControls()
{
    Ui::TForm71 &ui = *m_ui;
    const bool browsing = m_mode == Mode::Browsing;
    const bool newInvoice = m_mode == Mode::NewInvoice;
    const bool editing = m_mode == Mode::Edit;
    const bool deleting = m_mode == Mode::Deletion;
    const bool balance = m_mode == Mode::Balance;
    const bool paying = m_mode == Mode::PaymentEntry;
    const bool unpaying = m_mode == Mode::PaymentDeletion;
    const bool hasRows = !m_ledger->rows().isEmpty();

    // The range, its clearing and the supplier pick change the list, so they wait while an
    // invoice is edited, deleted or paid.
    for (QWidget *w : {ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.ComboBox5, ui.ComboBox6, ui.ComboBox7})
        w->setEnabled(browsing);
    ui.MaskEdit2->setEnabled(browsing);
    ui.MaskEdit1->setEnabled(browsing);
    ui.Button8->setEnabled(browsing && rangeSet(ui));
    ui.Button22->setEnabled(browsing || newInvoice);
    ui.Edit26->setEnabled(browsing);
    ui.DBGrid1->setEnabled(browsing);
    ui.DBGrid2->setEnabled(browsing);
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit1), static_cast<QWidget *>(ui.Edit2),
                       static_cast<QWidget *>(ui.Edit3), static_cast<QWidget *>(ui.Edit4),
                       static_cast<QWidget *>(ui.Edit8), static_cast<QWidget *>(ui.Edit9),
                       static_cast<QWidget *>(ui.Edit10), static_cast<QWidget *>(ui.Edit25),
                       static_cast<QWidget *>(ui.ComboBox1)})
        w->setEnabled(browsing || newInvoice);
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit5), static_cast<QWidget *>(ui.Edit6),
                       static_cast<QWidget *>(ui.Edit7), static_cast<QWidget *>(ui.Memo1)})
        w->setEnabled(browsing || newInvoice || paying);
    for (QLineEdit *e : {ui.Edit5, ui.Edit6, ui.Edit7})
        e->setReadOnly(!paying);

    // Operations that need a current invoice wait for a non-empty list.
    const bool operations = browsing && hasRows;
    ui.Button2->setEnabled(operations);
    ui.Button10->setEnabled(operations);
    ui.Button3->setEnabled(operations);
    ui.Button17->setEnabled(operations);
    ui.Button20->setEnabled(operations);
    ui.Button21->setEnabled(hasRows);
    ui.Button14->setEnabled(browsing);
    ui.Button1->setEnabled(browsing);
    ui.Button9->setEnabled(browsing);

    ui.Button14->setVisible(!newInvoice);
    ui.Button16->setVisible(newInvoice);
    ui.Button15->setVisible(newInvoice);
    ui.Button3->setVisible(!editing);
    ui.Button4->setVisible(editing);
    ui.Button13->setVisible(editing);
    ui.Button17->setVisible(!deleting);
    ui.Button18->setVisible(deleting);
    ui.Button19->setVisible(deleting);
    ui.Button2->setVisible(!paying);
    ui.Button5->setVisible(paying);
    ui.Button6->setVisible(paying);
    ui.Button10->setVisible(!unpaying);
    ui.Button12->setVisible(unpaying);
    ui.Button11->setVisible(unpaying);

    // The data-bound boxes lie over the search boxes while an invoice is edited (writable)
    // or paid (read-only).
    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3})
        e->setVisible(!editing && !paying);
    ui.Edit25->setVisible(!editing);
    for (QLineEdit *e : {ui.Edit4, ui.Edit8, ui.Edit9, ui.Edit10})
        e->setVisible(!paying);
    for (QLineEdit *e : {ui.DBEdit1, ui.DBEdit2, ui.DBEdit3}) {
        e->setVisible(editing || paying);
        e->setReadOnly(!editing);
    }
    ui.DBEdit26->setVisible(editing);
    for (QLineEdit *e : {ui.DBEdit4, ui.DBEdit8, ui.DBEdit9, ui.DBEdit10})
        e->setVisible(paying);
    // A new part takes its remarks in the remarks box; otherwise the current part's show.
    ui.Memo1->setVisible(paying);
    ui.DBMemo1->setVisible(!paying);
    ui.Panel4->setVisible(paying);

    ui.Panel2->setVisible(balance);
}

void TForm71::functionKey(int n)
{
    Ui::TForm71 &ui = *m_ui;
    const bool strip = ui.Panel2->isVisibleTo(this);
    const auto firstVisible = [this](std::initializer_list<QPushButton *> buttons) -> QPushButton * {
        for (QPushButton *b : buttons)
            if (b->isVisibleTo(this))
                return b;
        return nullptr;
    };
    // A mode's F1 and F9 follow their buttons' visibility; the other keys their buttons' state,
    // and say why when their button cannot act now.
    const auto runIfEnabled = [this, strip](QPushButton *button, const auto &run) {
        if (button->isEnabled() && !strip)
            run();
        else
            Messages::tell(strip                        ? finance_keys::WaitsForStrip
                           : m_mode != Mode::Browsing ? finance_keys::WaitsForTask
                                                      : finance_keys::WaitsForRows,
                           Messages::Icon::Warning);
    };
    // The cheque print panel takes F1 and F9 and silences the rest; the cheque and bank panel
    // takes its own keys before the ledger's.
    if (ui.Panel12->isVisibleTo(this)) {
        if (n == 1)
            m_chequeBank->Button30Click();
        else if (n == 9)
            m_chequeBank->Button31Click();
        return;
    }
    const bool cheques = ui.Panel6->isVisibleTo(this);
    if (cheques) {
        switch (n) {
        case 9: m_chequeBank->Button23Click(); return;
        case 2: m_chequeBank->Button25Click(); return;
        case 4: m_chequeBank->Button24Click(); return;
        case 1: m_chequeBank->Button26Click(); return;
        case 3: m_chequeBank->Button29Click(); return;
        case 5:
            if (ui.Button27->isEnabled())
                m_chequeBank->Button27Click();
            return;
        case 12: return;
        default: break;
        }
    }
    switch (n) {
    case 12:
        if (!cheques)
            m_chequeBank->Button9Click();
        return;
    case 9: {
        if (strip) {
            Button7Click();
            return;
        }
        QPushButton *b = firstVisible({ui.Button6, ui.Button11, ui.Button13, ui.Button15, ui.Button19});
        if (b == ui.Button6)
            m_payments->Button6Click();
        else if (b == ui.Button11)
            m_payments->Button11Click();
        else if (b == ui.Button13)
            Button13Click();
        else if (b == ui.Button15)
            Button15Click();
        else if (b == ui.Button19)
            Button19Click();
        else if (!b)
            Button1Click();
        return;
    }
    case 1: {
        QPushButton *b = firstVisible({ui.Button5, ui.Button12, ui.Button16, ui.Button4, ui.Button18});
        if (b == ui.Button5)
            m_payments->Button5Click();
        else if (b == ui.Button12)
            m_payments->Button12Click();
        else if (b == ui.Button16)
            Button16Click();
        else if (b == ui.Button4)
            Button4Click();
        else if (b == ui.Button18)
            Button18Click();
        return;
    }
    case 2:
        if (strip)
            Button21Click();
        return;
    case 3: runIfEnabled(ui.Button10, [this] { m_payments->Button10Click(); }); return;
    case 4: runIfEnabled(ui.Button2, [this] { m_payments->Button2Click(); }); return;
    case 5: runIfEnabled(ui.Button20, [this] { Button20Click(); }); return;
    case 6: runIfEnabled(ui.Button17, [this] { Button17Click(); }); return;
    case 7: runIfEnabled(ui.Button3, [this] { Button3Click(); }); return;
    case 8: runIfEnabled(ui.Button14, [this] { Button14Click(); }); return;
    case 10:
        if (ui.Button22->isEnabled())
            m_supplierPicker->Button22Click();
        return;
    case 11:
        if (!strip && m_mode == Mode::Browsing && !rangeSet(ui))
            Messages::tell(finance_keys::WaitsForRange, Messages::Icon::Warning);
        else
            runIfEnabled(ui.Button8, [this] { Button8Click(); });
        return;
    default:
        return;
    }
}

// ---- new invoice ----

void TForm71::Button14Click()
{
    setMode(Mode::NewInvoice);
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm71::Button15Click()
{
    setMode(Mode::Browsing);
}

void TForm71::Button16Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (ui.ComboBox1->currentText().isEmpty()) {
        ui.ComboBox1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const NewInvoice invoice{ui.ComboBox1->currentText(), ui.Edit1->text(), ui.Edit2->text(),
                             ui.Edit25->text(),           ui.Edit3->text(), ui.Edit4->text()};
    LedgerOutcome outcome;
    if (!tellingErrors([&] { outcome = registerInvoice(invoice, Session::instance().clockText()); }))
        return;
    if (outcome.kind == LedgerOutcome::NothingWritten)
        return;
    if (outcome.kind == LedgerOutcome::Refused) {
        Messages::tell(outcome.message, Messages::Icon::Warning);
        return;
    }
    setMode(Mode::Browsing);
    clearBoxes(false);
    loadAll();
    ui.Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm71::clearBoxes(bool keepNumberAndKind)
{
    Ui::TForm71 &ui = *m_ui;
    m_quiet = true;
    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8, ui.Edit9,
                         ui.Edit10})
        e->clear();
    if (keepNumberAndKind) {
        ui.Memo1->clear();
        ui.MaskEdit2->clear();
        ui.MaskEdit1->clear();
    } else {
        ui.Edit25->clear();
        ui.ComboBox1->setCurrentIndex(-1);
    }
    m_quiet = false;
}

// ---- edit ----

void TForm71::Button3Click()
{
    const QModelIndex current = m_ui->DBGrid1->currentIndex();
    if (!current.isValid())
        return;
    const LedgerRow &row = m_ledger->rows().at(current.row());
    Ui::TForm71 &ui = *m_ui;
    ui.DBEdit1->setText(row.counterparty);
    ui.DBEdit2->setText(row.reference);
    ui.DBEdit26->setText(row.number ? QString::number(*row.number) : QString());
    ui.DBEdit3->setText(row.date);
    setMode(Mode::Edit);
    ui.DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm71::Button4Click()
{
    Ui::TForm71 &ui = *m_ui;
    const qint64 key = currentKey();
    const InvoiceEdit edit{key, ui.DBEdit1->text(), ui.DBEdit2->text(), ui.DBEdit26->text(), ui.DBEdit3->text()};
    LedgerOutcome outcome;
    if (!tellingErrors([&] { outcome = saveInvoiceEdit(edit); }))
        return;
    if (outcome.kind == LedgerOutcome::Refused) {
        Messages::tell(outcome.message, Messages::Icon::Warning);
        if (outcome.message != ledger::InvoiceGone)
            return;
    }
    setMode(Mode::Browsing);
    reloadListing(key);
}

void TForm71::Button13Click()
{
    setMode(Mode::Browsing);
}

// ---- deletion ----

void TForm71::Button17Click()
{
    setMode(Mode::Deletion);
}

void TForm71::Button18Click()
{
    const qint64 key = currentKey();
    if (key == 0)
        return;
    LedgerOutcome outcome;
    if (!tellingErrors([&] { outcome = deleteInvoice(key); }))
        return;
    if (outcome.kind == LedgerOutcome::HasParts) {
        Form72()->showRefusal();
        return;
    }
    setMode(Mode::Browsing);
    reloadListing(0);
}

void TForm71::Button19Click()
{
    setMode(Mode::Browsing);
}

// ---- balance and report ----

void TForm71::Button20Click()
{
    Ui::TForm71 &ui = *m_ui;
    const LedgerBalance b = balanceOf(m_ledger->rows());
    ui.Edit11->setText(QString::number(m_ledger->rows().size()));
    ui.Edit14->setText(b.debit.toString());
    ui.Edit15->setText(b.credit.toString());
    ui.Edit21->setText(b.remainder.toString());
    ui.Edit16->setText(b.diagnosis);
    if (!m_ledger->rows().isEmpty())
        ui.DBGrid1->setCurrentIndex(m_ledger->index(int(m_ledger->rows().size()) - 1, 1));
    m_supplierPicker->setPickerShown(false);
    setMode(Mode::Balance);
}

void TForm71::Button7Click()
{
    Ui::TForm71 &ui = *m_ui;
    setMode(Mode::Browsing);
    for (QLineEdit *e : {ui.Edit14, ui.Edit15, ui.Edit16, ui.Edit21})
        e->clear();
}

void TForm71::Button21Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (ui.MaskEdit2->text().isEmpty() || ui.MaskEdit1->text().isEmpty()) {
        Button7Click();
        ui.ComboBox2->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Session &session = Session::instance();
    const LedgerReportHeader header{ui.MaskEdit2->text(), ui.MaskEdit1->text(), session.persianDate(),
                                    session.pharmacyName(), session.operatorKey()};
    reporting::ReportData data;
    if (!tellingErrors([&] { data = writeLedgerReport(m_ledger->rows(), header, balanceOf(m_ledger->rows())); }))
        return;
    if (!m_ledger->rows().isEmpty())
        ui.DBGrid1->setCurrentIndex(m_ledger->index(0, 1));
    if (Form70()->showRequest(ledgerReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

// ---- date range and leaving ----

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
    // Ready for a new range.
    ui.MaskEdit2->setFocus(Qt::OtherFocusReason);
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
        if (m_boxes.resting.contains(w))
            paint(w, Focused);
        if (w == ui.DBMemo1)
            m_payments->beginRemarksEdit();
        if (m_boxes.persian.contains(w))
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        if (m_boxes.resting.contains(w))
            paint(w, m_boxes.resting.value(w));
        if (w == ui.DBMemo1)
            m_payments->endRemarksEdit();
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
            m_payments->dueDateToday(true);
            if (!ui.Panel4->isAncestorOf(QApplication::focusWidget()))
                ui.ComboBox9->setFocus(Qt::OtherFocusReason);
        }
        if (m_boxes.persian.contains(w) && w != ui.Edit26)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        // The focus moving into a cell's editor does not leave the list.
        if (w == ui.DBGrid3 && !ui.DBGrid3->isAncestorOf(QApplication::focusWidget()))
            m_supplierPicker->pickSupplier(false);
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
            m_supplierPicker->pickSupplier(true);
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
                m_payments->dueDateToday(false);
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
        if (QWidget *next = m_boxes.enterNext.value(w)) {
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
