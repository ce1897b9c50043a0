// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/finance_window.h"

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
#include "reporting/windows/form70.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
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
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit2, m_ui->MaskEdit1, m_ui->Edit3})
        tarvan::windows::installDateBox(box);
    // Esc does what F9 does: it leaves the open panel or mode, else the window.
    ::tarvan::windows::leaveOnEscape(this, [this] { functionKey(9); });
    m_ui->Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background-color: rgb(14,154,207); }"));
    m_ui->Panel1->setAutoFillBackground(true);

    m_ledger = new LedgerModel(this);
    m_parts = new PaymentPartsModel(this);
    // The supplier list: the hidden row key, the code and the name; the navigator under it
    // inserts, changes and deletes suppliers.
    m_suppliers = new QStandardItemModel(0, 3, this);
    m_suppliers->setHorizontalHeaderLabels({QString(), QStringLiteral("کد"), QStringLiteral("نام فروشنده")});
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
    m_ui->DBGrid3->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("FROSHA"), {QString(), QStringLiteral("COD"), QStringLiteral("FROSHA")}, m_ui->DBGrid3));
    m_ui->DBGrid3->setColumnHidden(0, true);
    m_ui->DBGrid3->setColumnWidth(1, 45);
    m_ui->DBGrid3->setColumnWidth(2, 220);
    {
        Ui::TForm71 *ui = m_ui.get();
        m_supplierNavigator = new RecordNavigator(
            ui->DBGrid3, m_suppliers,
            {ui->Nav1First, ui->Nav1Prior, ui->Nav1Next, ui->Nav1Last, ui->Nav1Insert, ui->Nav1Delete, ui->Nav1Edit,
             ui->Nav1Post, ui->Nav1Cancel, ui->Nav1Refresh},
            {[this](int row, qint64 key) { return postSupplier(row, key); },
             [this](qint64 key) { removeSupplier(key); }, [this] { loadSuppliers(); }},
            this);
    }
    m_ui->DBGrid3->installEventFilter(this);
    connect(m_ui->DBGrid3, &QTableView::doubleClicked, this, [this] { pickSupplier(false); });
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm71::currentRowChanged);
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm71::currentPartChanged);
    m_ui->DBMemo1->setReadOnly(true);

    m_ui->ComboBox1->addItems(ledger::kinds());
    m_ui->ComboBox1->setCurrentIndex(-1);

    setUpBoxes();
    setUpPickers();
    setUpChequePanel();
    setUpBankPanel();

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
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm71::Button2Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm71::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm71::Button6Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm71::Button10Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm71::Button12Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm71::Button11Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm71::Button9Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TForm71::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &TForm71::Button25Click);
    connect(m_ui->Button24, &QPushButton::clicked, this, &TForm71::Button24Click);
    connect(m_ui->Button30, &QPushButton::clicked, this, &TForm71::Button30Click);
    connect(m_ui->Button31, &QPushButton::clicked, this, &TForm71::Button31Click);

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
                       static_cast<QWidget *>(ui.DBEdit3), static_cast<QWidget *>(ui.DBEdit26),
                       static_cast<QWidget *>(ui.DBEdit4), static_cast<QWidget *>(ui.DBEdit8),
                       static_cast<QWidget *>(ui.DBEdit9), static_cast<QWidget *>(ui.DBEdit10)})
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
    // The cheque print and bank operation boxes rest in the light grey-blue.
    for (QWidget *w : {static_cast<QWidget *>(ui.Edit54), static_cast<QWidget *>(ui.Edit62),
                       static_cast<QWidget *>(ui.Edit31), static_cast<QWidget *>(ui.Edit33),
                       static_cast<QWidget *>(ui.Memo2)}) {
        m_resting.insert(w, KindResting);
        paint(w, KindResting);
    }

    m_persianBoxes = {ui.Edit1, ui.DBEdit1, ui.Edit5, ui.Memo1, ui.DBMemo1, ui.ComboBox1, ui.Edit26, ui.DBGrid3, ui.Edit62};

    m_enterNext = {{ui.Edit1, ui.Edit2},       {ui.Edit2, ui.Edit25},     {ui.Edit25, ui.Edit3},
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
    m_due = new DatePickerGroup(ui.ComboBox8, ui.ComboBox9, ui.ComboBox10, ui.Edit7, PaymentResting, this);
    m_due->setChain(ui.ComboBox8, ui.ComboBox9);
    m_due->setChain(ui.ComboBox9, ui.ComboBox10);
    m_due->setChain(ui.ComboBox10, ui.Memo1);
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
    showParts(currentKey());
}

void TForm71::showParts(qint64 invoiceKey, qint64 currentPart)
{
    QList<PaymentPart> parts;
    if (invoiceKey != 0 && !runLogic([&] { parts = paymentPartsOf(invoiceKey); }))
        return;
    m_parts->setParts(std::move(parts));
    for (int i = 0; i < m_parts->parts().size(); ++i)
        if (m_parts->parts().at(i).key == currentPart || (currentPart == 0 && i == 0))
            m_ui->DBGrid2->setCurrentIndex(m_parts->index(i, 1));
    currentPartChanged();
}

qint64 TForm71::currentPartKey() const
{
    const QModelIndex current = m_ui->DBGrid2->currentIndex();
    if (!current.isValid() || current.row() >= m_parts->parts().size())
        return 0;
    return m_parts->parts().at(current.row()).key;
}

void TForm71::currentPartChanged()
{
    const QModelIndex current = m_ui->DBGrid2->currentIndex();
    const bool has = current.isValid() && current.row() < m_parts->parts().size();
    if (m_remarksPart == 0)
        m_ui->DBMemo1->setPlainText(has ? m_parts->parts().at(current.row()).remarks : QString());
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
    ui.Button8->setEnabled(browsing);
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
    // A mode's F1 and F9 follow their buttons' visibility; the other keys their buttons' state.
    const auto runIfEnabled = [strip](QPushButton *button, void (TForm71::*slot)(), TForm71 *self) {
        if (button->isEnabled() && !strip)
            (self->*slot)();
    };
    // The cheque print panel takes F1 and F9 and silences the rest; the cheque and bank panel
    // takes its own keys before the ledger's.
    if (ui.Panel12->isVisibleTo(this)) {
        if (n == 1)
            Button30Click();
        else if (n == 9)
            Button31Click();
        return;
    }
    const bool cheques = ui.Panel6->isVisibleTo(this);
    if (cheques) {
        switch (n) {
        case 9: Button23Click(); return;
        case 2: Button25Click(); return;
        case 4: Button24Click(); return;
        case 1: Button26Click(); return;
        case 3: Button29Click(); return;
        case 5:
            if (ui.Button27->isEnabled())
                Button27Click();
            return;
        case 12: return;
        default: break;
        }
    }
    switch (n) {
    case 12:
        if (!cheques)
            Button9Click();
        return;
    case 9: {
        if (strip) {
            Button7Click();
            return;
        }
        QPushButton *b = firstVisible({ui.Button6, ui.Button11, ui.Button13, ui.Button15, ui.Button19});
        if (b == ui.Button6)
            Button6Click();
        else if (b == ui.Button11)
            Button11Click();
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
            Button5Click();
        else if (b == ui.Button12)
            Button12Click();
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
    case 3: runIfEnabled(ui.Button10, &TForm71::Button10Click, this); return;
    case 4: runIfEnabled(ui.Button2, &TForm71::Button2Click, this); return;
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

// ---- payment parts ----

void TForm71::showInvoiceTwins(bool shown)
{
    Ui::TForm71 &ui = *m_ui;
    LedgerRow row;
    if (shown)
        for (const LedgerRow &r : m_ledger->rows())
            if (r.key == m_payInvoice)
                row = r;
    const auto number = [](const std::optional<qint64> &v) { return v ? QString::number(*v) : QString(); };
    ui.DBEdit1->setText(row.counterparty);
    ui.DBEdit2->setText(row.reference);
    ui.DBEdit3->setText(row.date);
    ui.DBEdit4->setText(number(row.amount));
    ui.DBEdit8->setText(number(row.debit));
    ui.DBEdit9->setText(number(row.credit));
    ui.DBEdit10->setText(row.state);
}

void TForm71::Button2Click()
{
    m_payInvoice = currentKey();
    if (m_payInvoice == 0)
        return;
    setPickerShown(false);
    showInvoiceTwins(true);
    setMode(Mode::PaymentEntry);
    m_ui->Edit5->setFocus(Qt::OtherFocusReason);
}

void TForm71::dueDateToday(bool writeTarget)
{
    const QString today = Session::instance().persianDate();
    DatePickerGroup::pick(m_ui->ComboBox8, today.left(4));
    DatePickerGroup::pick(m_ui->ComboBox9, today.mid(5, 2));
    DatePickerGroup::pick(m_ui->ComboBox10, today.mid(8, 2));
    if (writeTarget)
        m_ui->Edit7->setText(today);
}

void TForm71::Button5Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (m_ledger->rows().isEmpty())
        return;
    // Leaving the cheque amount gives the part today's due date; pressing F1 there leaves it.
    if (ui.Edit6->hasFocus())
        dueDateToday(true);
    const NewPayment payment{m_payInvoice, ui.Edit5->text(), ui.Edit6->text(), ui.Edit7->text(),
                             ui.Memo1->toPlainText()};
    LedgerOutcome outcome;
    if (!runLogic([&] { outcome = registerPayment(payment); }))
        return;
    if (outcome.kind == LedgerOutcome::Refused) {
        Messages::tell(outcome.message, Messages::Icon::Warning);
        if (outcome.message != ledger::InvoiceGone)
            return;
    }
    endPaymentEntry();
    ui.Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm71::Button6Click()
{
    endPaymentEntry();
}

void TForm71::endPaymentEntry()
{
    Ui::TForm71 &ui = *m_ui;
    const qint64 invoice = m_payInvoice;
    m_payInvoice = 0;
    setMode(Mode::Browsing);
    showInvoiceTwins(false);
    m_due->clear();
    // The emptied boxes give up their filters; the kind and the range keep theirs.
    m_quiet = true;
    for (QLineEdit *e : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6, ui.Edit7, ui.Edit8, ui.Edit9,
                         ui.Edit10, ui.Edit25})
        e->clear();
    ui.Memo1->clear();
    m_quiet = false;
    m_listing = Listing::Search;
    reloadListing(invoice);
}

void TForm71::Button10Click()
{
    m_payInvoice = currentKey();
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
    setPickerShown(false);
    setMode(Mode::PaymentDeletion);
}

void TForm71::Button12Click()
{
    if (m_parts->parts().isEmpty())
        return;
    const qint64 part = m_parts->parts().constFirst().key;
    LedgerOutcome outcome;
    if (!runLogic([&] { outcome = deletePayment(part); }))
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
    if (runLogic([&] { rows = ledgerRowsWithKey(invoice); })) {
        const QString count = m_ui->Edit11->text();
        showRows(std::move(rows), invoice);
        m_ui->Edit11->setText(count);
    }
}

void TForm71::Button11Click()
{
    const qint64 invoice = m_payInvoice;
    endPaymentDeletion();
    showParts(invoice);
}

void TForm71::endPaymentDeletion()
{
    m_payInvoice = 0;
    setMode(Mode::Browsing);
}

// ---- remarks of a part ----

void TForm71::beginRemarksEdit()
{
    const qint64 part = currentPartKey();
    if (part == 0 || m_mode != Mode::Browsing)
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

void TForm71::endRemarksEdit()
{
    if (m_remarksPart == 0)
        return;
    const qint64 part = m_remarksPart;
    const QString remarks = m_ui->DBMemo1->toPlainText();
    m_ui->DBMemo1->setReadOnly(true);
    qint64 invoice = 0;
    runLogic([&] {
        saveRemarks(part, remarks);
        invoice = invoiceOfPart(part);
    });
    m_remarksPart = 0;
    showParts(invoice, part);
}

// ---- cheques ----

void TForm71::setUpChequePanel()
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
    connect(ui.Edit27, &QLineEdit::textChanged, this, &TForm71::filterCheques);
    connect(ui.Edit28, &QLineEdit::textChanged, this, &TForm71::filterCheques);

    auto *print = new DatePickerGroup(ui.ComboBox20, ui.ComboBox21, ui.ComboBox22, ui.Edit55, DatePickerGroup::Resting, this);
    print->setChain(ui.ComboBox20, ui.ComboBox21);
    print->setChain(ui.ComboBox21, ui.ComboBox22);
    print->setChain(ui.ComboBox22, ui.Edit54);
    for (QComboBox *c : {ui.ComboBox20, ui.ComboBox21, ui.ComboBox22})
        c->installEventFilter(this);
    for (QLineEdit *e : {ui.Edit54, ui.Edit62})
        e->installEventFilter(this);
    m_enterNext.insert(ui.Edit54, ui.Edit62);
    m_enterNext.insert(ui.Edit62, ui.ComboBox20);
    // The words follow every change of the amount, so that the figures and the words always
    // describe one amount.
    connect(ui.Edit54, &QLineEdit::textChanged, this, [this] { rebuildChequeAmount(true); });
    connect(ui.Edit69, &QLineEdit::textChanged, this, [this] { rebuildChequeAmount(false); });
    rebuildChequeAmount(false);
}

const QList<Cheque> &TForm71::listedCheques() const
{
    return m_cheques->cheques();
}

void TForm71::showCheques(QList<Cheque> list)
{
    m_cheques->setCheques(std::move(list));
    if (m_cheques->rowCount() > 0)
        m_ui->DBGrid4->setCurrentIndex(m_cheques->index(m_cheques->rowCount() - 1, 1));
}

void TForm71::Button9Click()
{
    if (m_ui->Panel6->isVisible() || m_ui->Panel12->isVisible())
        return;
    QList<Cheque> list;
    if (!runLogic([&] { list = cheques(); }))
        return;
    showCheques(std::move(list));
    loadBank();
    m_ui->Panel1->setVisible(false);
    m_ui->Panel6->setVisible(true);
    m_ui->DBGrid4->setFocus(Qt::OtherFocusReason);
}

void TForm71::Button23Click()
{
    m_ui->Panel12->setVisible(false);
    m_ui->Panel7->setVisible(true);
    m_ui->Panel6->setVisible(false);
    m_ui->Panel1->setVisible(true);
}

void TForm71::filterCheques()
{
    const QString from = m_ui->Edit27->text();
    const QString to = m_ui->Edit28->text();
    if (from.isEmpty() || to.isEmpty())
        return;
    QList<Cheque> list;
    if (!runLogic([&] { list = cheques(from, to); }))
        return;
    showCheques(std::move(list));
    m_ui->Edit29->setText(QString::number(m_cheques->rowCount()));
}

void TForm71::Button25Click()
{
    const Session &session = Session::instance();
    reporting::ReportData data;
    if (!runLogic([&] {
            data = writeChequeReport(m_cheques->cheques(),
                                     {session.persianDate(), session.pharmacyName(), session.operatorKey()});
        }))
        return;
    if (Form70()->showRequest(chequeReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

void TForm71::Button24Click()
{
    m_ui->Panel7->setVisible(false);
    m_ui->Panel12->setVisible(true);
    // The ledger's payment list shows the parts of the invoice chosen before the panel opened.
    showParts(currentKey());
    m_ui->ComboBox20->setFocus(Qt::OtherFocusReason);
}

void TForm71::Button31Click()
{
    m_ui->Panel12->setVisible(false);
    m_ui->Panel7->setVisible(true);
}

void TForm71::rebuildChequeDate()
{
    Ui::TForm71 &ui = *m_ui;
    ui.Edit61->setText(chequeDateWords(ui.ComboBox20->currentText(), ui.ComboBox21->currentText(),
                                       ui.ComboBox22->currentText()));
}

void TForm71::rebuildChequeAmount(bool tell)
{
    Ui::TForm71 &ui = *m_ui;
    const ChequeAmount amount = chequeAmount(foldDigits(ui.Edit54->text()), ui.Edit69->text());
    ui.Edit56->setText(amount.guarded);
    m_chequeFigures = amount.figures;
    if (tell && !amount.problem.isEmpty())
        Messages::tell(amount.problem, Messages::Icon::Warning);
}

void TForm71::Button30Click()
{
    Ui::TForm71 &ui = *m_ui;
    if (!ui.Edit54->text().isEmpty() && ui.Edit56->text().isEmpty()) {
        Messages::tell(ledger::ChequeWithoutWords, Messages::Icon::Warning);
        return;
    }
    QString choice;
    for (QRadioButton *b : {ui.RadioButton8, ui.RadioButton7, ui.RadioButton6, ui.RadioButton16, ui.RadioButton17,
                            ui.RadioButton18, ui.RadioButton19, ui.RadioButton20, ui.RadioButton21, ui.RadioButton22})
        if (choice.isEmpty() && b->isChecked())
            choice = b->objectName();
    const ChequeTexts texts{ui.Edit55->text(), ui.Edit61->text(), m_chequeFigures, ui.Edit56->text(),
                            chequeGuard() + ui.Edit62->text()};
    reporting::ReportData data;
    if (!runLogic([&] { data = writeChequePrint(texts, Session::instance().operatorKey()); }))
        return;
    if (Form70()->showRequest(chequePrintRequest(choice), data))
        tarvan::windows::bringToFront(Form70());
}

// ---- bank accounts ----

namespace {
QList<QRadioButton *> bankChoices(Ui::TForm71 &ui)
{
    return {ui.RadioButton1,  ui.RadioButton2,  ui.RadioButton3,  ui.RadioButton9,  ui.RadioButton10,
            ui.RadioButton11, ui.RadioButton12, ui.RadioButton13, ui.RadioButton14, ui.RadioButton15};
}
} // namespace

void TForm71::setUpBankPanel()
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
                                  ? QString::number(m_bank->rows().at(current.row()).balance)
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
        w->installEventFilter(this);
    m_enterNext.insert(ui.Edit31, ui.ComboBox17);
    m_enterNext.insert(ui.Edit33, ui.Memo2);
    m_enterNext.insert(ui.Memo2, ui.Edit31);
    connect(ui.DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm71::chequeToBankPanel);
    connect(ui.Button26, &QPushButton::clicked, this, &TForm71::Button26Click);
    connect(ui.Button27, &QPushButton::clicked, this, &TForm71::Button27Click);
    connect(ui.Button28, &QPushButton::clicked, this, &TForm71::Button28Click);
    connect(ui.Button29, &QPushButton::clicked, this, &TForm71::Button29Click);
    connect(ui.Button32, &QPushButton::clicked, this, &TForm71::Button32Click);
    ui.Button32->setEnabled(false);
    setBankMode(false);
}

const QList<BankRow> &TForm71::bankRows() const
{
    return m_bank->rows();
}

QString TForm71::bankName() const
{
    const QList<QRadioButton *> choices = bankChoices(*m_ui);
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            return bank::names().at(i);
    return bank::names().constFirst();
}

void TForm71::loadBank(bool firstRow)
{
    QList<BankRow> rows;
    if (!runLogic([&] { rows = cashdesk::bankRows(bankName()); }))
        return;
    m_bank->setRows(std::move(rows));
    const int current = firstRow ? 0 : m_bank->rowCount() - 1;
    if (current >= 0 && m_bank->rowCount() > 0)
        m_ui->DBGrid5->setCurrentIndex(m_bank->index(current, 0));
    else
        m_ui->Edit30->setText(QStringLiteral("0"));
}

void TForm71::setBankMode(bool free)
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

void TForm71::chequeToBankPanel()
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
    ui.Edit31->setText(QString::number(c.amount));
    ui.Edit33->setText(c.counterparty);
    ui.Memo2->setPlainText(c.remarks);
}

void TForm71::Button26Click()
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
    if (!runLogic([&] { outcome = cashCheque(cheque, bankName(), ui.Edit31->text()); }))
        return;
    if (outcome.kind == BankOutcome::AlreadyPassed) {
        Form80()->showRefusal();
        return;
    }
    if (outcome.kind == BankOutcome::Refused)
        Messages::tell(outcome.message, Messages::Icon::Warning);
    loadBank();
    QList<Cheque> list;
    if (runLogic([&] { list = cheques(ui.Edit27->text(), ui.Edit28->text()); })) {
        m_cheques->setCheques(std::move(list));
        for (int i = 0; i < m_cheques->rowCount(); ++i)
            if (m_cheques->cheques().at(i).key == cheque)
                ui.DBGrid4->setCurrentIndex(m_cheques->index(i, 1));
    }
}

void TForm71::Button27Click()
{
    freeOperation(true);
}

void TForm71::freeOperation(bool deposit)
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
    if (!runLogic([&] { outcome = postFreeOperation(op); }))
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

void TForm71::Button28Click()
{
    Ui::TForm71 &ui = *m_ui;
    const QModelIndex current = ui.DBGrid5->currentIndex();
    if (!current.isValid() || current.row() >= m_bank->rows().size())
        return;
    const qint64 key = m_bank->rows().at(current.row()).key;
    BankOutcome outcome;
    if (!runLogic([&] { outcome = reverseBankRow(key, ui.RadioButton4->isChecked()); }))
        return;
    if (outcome.kind == BankOutcome::Refused)
        Messages::tell(outcome.message, Messages::Icon::Warning);
    if (outcome.kind != BankOutcome::Done)
        return;
    loadBank();
    QList<Cheque> list;
    if (runLogic([&] { list = cheques(ui.Edit27->text(), ui.Edit28->text()); }))
        showCheques(std::move(list));
}

void TForm71::Button29Click()
{
    const Session &session = Session::instance();
    reporting::ReportData data;
    if (!runLogic([&] {
            data = writeBankReport(m_bank->rows(), {session.persianDate(), session.pharmacyName(), session.operatorKey()});
        }))
        return;
    if (Form70()->showRequest(bankReportRequest(), data))
        tarvan::windows::bringToFront(Form70());
}

void TForm71::accessCodeEntered()
{
    // The typed code never stays in the box, whatever it was.
    const QString typed = m_ui->Edit72->text();
    m_ui->Edit72->clear();
    m_ui->Button32->setEnabled(checkManagementAccessCode(typed));
}

void TForm71::Button32Click()
{
    Ui::TForm71 &ui = *m_ui;
    const QModelIndex current = ui.DBGrid5->currentIndex();
    const QString name = current.isValid() && current.row() < m_bank->rows().size()
                             ? m_bank->rows().at(current.row()).bank
                             : bankName();
    ui.Button32->setEnabled(false);
    if (!Messages::ask(QStringLiteral("همه عمليات %1 حذف شود؟").arg(name)))
        return;
    if (runLogic([&] { emptyBank(name); }))
        loadBank();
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
    if (!runLogic([&] { list = suppliers(m_ui->Edit26->text()); }))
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
    if (!runLogic([&] { saved = saveSupplier(s); }))
        return false;
    loadSuppliers();
    for (int r = 0; r < m_suppliers->rowCount(); ++r)
        if (m_supplierNavigator->key(r) == saved)
            m_ui->DBGrid3->setCurrentIndex(m_suppliers->index(r, 1));
    return true;
}

void TForm71::removeSupplier(qint64 key)
{
    runLogic([&] { deleteSupplier(key); });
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
            rebuildChequeDate();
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
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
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
            accessCodeEntered();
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
