// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_window.h"

#include "cashdesk/windows/date_picker_group.h"
#include "cashdesk/windows/ledger_models.h"
#include "cashdesk/windows/ledger_refusals.h"
#include "db/database.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/form70.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "ui_finance_window.h"

#include <QAction>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

const QColor Focused{244, 239, 138};
const QColor BoxResting{214, 225, 239};
const QColor PaymentResting{169, 206, 233};
const QColor KindResting{231, 238, 245};
const QColor SupplierSearchResting{253, 236, 247};

void paint(QWidget *w, const QColor &colour)
{
    w->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                         .arg(QString::fromLatin1(w->metaObject()->className()), colour.name()));
}

// Amount boxes take digits (Persian ones too, folded later), the blank and the editing keys.
bool digitBoxRefuses(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return
        || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
        return false;
    for (const QChar c : text)
        if (!(c == QLatin1Char(' ') || (c.isDigit() && c.digitValue() >= 0)))
            return true;
    return false;
}

} // namespace

TForm71::TForm71(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm71>())
{
    m_ui->setupUi(this);
    m_ui->Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background-color: rgb(14,154,207); }"));
    m_ui->Panel1->setAutoFillBackground(true);

    m_ledger = new LedgerModel(this);
    m_parts = new PaymentPartsModel(this);
    m_suppliers = new SupplierModel(this);
    for (QTableView *grid : {m_ui->DBGrid1, m_ui->DBGrid2, m_ui->DBGrid3}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->hide();
    }
    m_ui->DBGrid1->setModel(m_ledger);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    m_ui->DBGrid2->setModel(m_parts);
    m_ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid3->setModel(m_suppliers);
    m_ui->DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid3->setColumnWidth(0, 45);
    m_ui->DBGrid3->setColumnWidth(1, 220);
    m_ui->DBGrid3->installEventFilter(this);
    connect(m_ui->DBGrid3, &QTableView::doubleClicked, this, [this] { pickSupplier(false); });
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm71::currentRowChanged);

    m_ui->ComboBox1->addItems(ledger::kinds());
    m_ui->ComboBox1->setCurrentIndex(-1);

    setUpBoxes();
    setUpPickers();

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
    connect(m_ui->Button22, &QPushButton::clicked, this, &TForm71::Button22Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm71::Button8Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm71::Button1Click);

    // The window's function keys, whichever box has the focus.
    for (int n = 1; n <= 12; ++n) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::Key_F1 + (n - 1)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, n] { functionKey(n); });
        addAction(action);
    }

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
                       static_cast<QWidget *>(ui.DBEdit3), static_cast<QWidget *>(ui.DBEdit26)})
        m_resting.insert(w, BoxResting);
    for (QWidget *w : {ui.Edit5, ui.Edit6, ui.Edit7})
        m_resting.insert(w, PaymentResting);
    m_resting.insert(ui.ComboBox1, KindResting);
    m_resting.insert(ui.Edit26, SupplierSearchResting);
    for (auto it = m_resting.cbegin(); it != m_resting.cend(); ++it) {
        paint(it.key(), it.value());
        it.key()->installEventFilter(this);
    }
    ui.DBGrid3->installEventFilter(this);

    m_persianBoxes = {ui.Edit1, ui.DBEdit1, ui.Edit5, ui.Memo1, ui.DBMemo1, ui.ComboBox1, ui.Edit26, ui.DBGrid3};

    m_enterNext = {{ui.Edit1, ui.Edit2},       {ui.Edit2, ui.Edit25},     {ui.Edit25, ui.Edit3},
                   {ui.Edit3, ui.Edit4},       {ui.Edit4, ui.Edit8},      {ui.Edit8, ui.Edit9},
                   {ui.Edit9, ui.Edit10},      {ui.Edit10, ui.Edit1},     {ui.Edit5, ui.Edit6},
                   {ui.MaskEdit1, ui.Edit1},   {ui.DBEdit1, ui.DBEdit2},  {ui.DBEdit2, ui.DBEdit26},
                   {ui.DBEdit26, ui.DBEdit3},  {ui.DBEdit3, ui.DBMemo1},  {ui.DBMemo1, ui.DBEdit1}};

    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit8, ui.Edit9, ui.Edit10, ui.Edit25,
                         ui.MaskEdit2, ui.MaskEdit1})
        connect(e, &QLineEdit::textChanged, this, &TForm71::liveSearch);
    connect(ui.ComboBox1, &QComboBox::currentTextChanged, this, &TForm71::liveSearch);
    connect(ui.Edit26, &QLineEdit::textChanged, this, &TForm71::loadSuppliers);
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

bool TForm71::runLogic(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return false;
    }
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
    if (runLogic([&] { rows = allLedgerRows(); }))
        showRows(std::move(rows));
}

void TForm71::liveSearch()
{
    if (m_quiet)
        return;
    m_listing = Listing::Search;
    QList<LedgerRow> rows;
    if (runLogic([&] { rows = searchLedger(searchBoxes()); }))
        showRows(std::move(rows));
}

void TForm71::reloadListing(qint64 keepKey)
{
    QList<LedgerRow> rows;
    const bool ok = m_listing == Listing::All ? runLogic([&] { rows = allLedgerRows(); })
                                              : runLogic([&] { rows = searchLedger(searchBoxes()); });
    if (ok)
        showRows(std::move(rows), keepKey);
}

LedgerSearch TForm71::searchBoxes() const
{
    const Ui::TForm71 &ui = *m_ui;
    LedgerSearch s;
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

void TForm71::currentRowChanged()
{
    const qint64 key = currentKey();
    QList<PaymentPart> parts;
    if (key == 0 || runLogic([&] { parts = paymentPartsOf(key); }))
        m_parts->setParts(std::move(parts));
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
    const bool hasRows = !m_ledger->rows().isEmpty();

    for (QWidget *w : {ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.ComboBox5, ui.ComboBox6, ui.ComboBox7})
        w->setEnabled(browsing);
    ui.MaskEdit2->setEnabled(browsing);
    ui.MaskEdit1->setEnabled(browsing);
    ui.Button8->setEnabled(browsing);
    ui.Button22->setEnabled(browsing || newInvoice);
    ui.Edit26->setEnabled(browsing);
    ui.DBGrid1->setEnabled(browsing);
    ui.DBGrid2->setEnabled(browsing);
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit1), static_cast<QWidget *>(ui.Edit2),
                       static_cast<QWidget *>(ui.Edit3), static_cast<QWidget *>(ui.Edit4),
                       static_cast<QWidget *>(ui.Edit5), static_cast<QWidget *>(ui.Edit6),
                       static_cast<QWidget *>(ui.Edit7), static_cast<QWidget *>(ui.Edit8),
                       static_cast<QWidget *>(ui.Edit9), static_cast<QWidget *>(ui.Edit10),
                       static_cast<QWidget *>(ui.Edit25), static_cast<QWidget *>(ui.ComboBox1),
                       static_cast<QWidget *>(ui.Memo1)})
        w->setEnabled(browsing || newInvoice);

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

    // The data-bound boxes lie over the search boxes while an invoice is edited.
    ui.Edit1->setVisible(!editing);
    ui.Edit2->setVisible(!editing);
    ui.Edit3->setVisible(!editing);
    ui.Edit25->setVisible(!editing);
    ui.DBEdit1->setVisible(editing);
    ui.DBEdit2->setVisible(editing);
    ui.DBEdit3->setVisible(editing);
    ui.DBEdit26->setVisible(editing);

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
    // A mode's F1 and F9 follow their buttons' visibility; the other keys their buttons' state.
    const auto runIfEnabled = [strip](QPushButton *button, void (TForm71::*slot)(), TForm71 *self) {
        if (button->isEnabled() && !strip)
            (self->*slot)();
    };
    switch (n) {
    case 9: {
        if (strip) {
            Button7Click();
            return;
        }
        QPushButton *b = firstVisible({ui.Button6, ui.Button11, ui.Button13, ui.Button15, ui.Button19});
        if (b == ui.Button13)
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
        if (b == ui.Button16)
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
    case 5: runIfEnabled(ui.Button20, &TForm71::Button20Click, this); return;
    case 6: runIfEnabled(ui.Button17, &TForm71::Button17Click, this); return;
    case 7: runIfEnabled(ui.Button3, &TForm71::Button3Click, this); return;
    case 8: runIfEnabled(ui.Button14, &TForm71::Button14Click, this); return;
    case 10:
        if (ui.Button22->isEnabled())
            Button22Click();
        return;
    case 11:
        if (ui.Button8->isEnabled())
            Button8Click();
        return;
    default:
        // F3 and F4 (payment parts) and F12 (cheques and banks) come with their panels.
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
    if (!runLogic([&] { outcome = registerInvoice(invoice, Session::instance().clockText()); }))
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
    if (!runLogic([&] { outcome = saveInvoiceEdit(edit); }))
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
    if (!runLogic([&] { outcome = deleteInvoice(key); }))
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
    ui.Edit14->setText(QString::number(b.debit));
    ui.Edit15->setText(QString::number(b.credit));
    ui.Edit21->setText(QString::number(b.remainder));
    ui.Edit16->setText(b.diagnosis);
    if (!m_ledger->rows().isEmpty())
        ui.DBGrid1->setCurrentIndex(m_ledger->index(int(m_ledger->rows().size()) - 1, 1));
    setPickerShown(false);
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
    if (!runLogic([&] { data = writeLedgerReport(m_ledger->rows(), header, balanceOf(m_ledger->rows())); }))
        return;
    if (!m_ledger->rows().isEmpty())
        ui.DBGrid1->setCurrentIndex(m_ledger->index(0, 1));
    if (Form70()->showRequest(ledgerReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

// ---- supplier picker and date range ----

void TForm71::setPickerShown(bool shown)
{
    m_ui->DBGrid3->setVisible(shown);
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
    if (runLogic([&] { list = suppliers(m_ui->Edit26->text()); }))
        m_suppliers->setSuppliers(std::move(list));
    if (m_suppliers->rowCount() > 0)
        m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(0, 1));
}

void TForm71::pickSupplier(bool hideSearch)
{
    // Hiding the list moves the focus out of it, which would pick a second time.
    if (m_picking || !m_ui->DBGrid3->isVisible())
        return;
    const QScopedValueRollback picking(m_picking, true);
    const QModelIndex current = m_ui->DBGrid3->currentIndex();
    setPickerShown(false);
    if (hideSearch)
        m_ui->Edit26->setVisible(false);
    if (current.isValid() && current.row() < m_suppliers->suppliers().size())
        m_ui->Edit1->setText(m_suppliers->suppliers().at(current.row()).name);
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
    tarvan::windows::bringToFront(Form1());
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
        if (m_persianBoxes.contains(w))
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        if (m_resting.contains(w))
            paint(w, m_resting.value(w));
        if (m_persianBoxes.contains(w) && w != ui.Edit26)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if (w == ui.DBGrid3)
            pickSupplier(false);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((w == ui.Edit4 || w == ui.Edit5 || w == ui.Edit6 || w == ui.Edit8 || w == ui.Edit9)
            && digitBoxRefuses(key))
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
