// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_window.h"

#include "ui_transfer_window.h"

#include "db/database.h"
#include "db/stock_locations.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_keys.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_search.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "reporting/windows/form70.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;

namespace {

const QColor FocusColour(244, 239, 138);
const QColor EntryColour(228, 241, 224);
const QColor HeaderColour(231, 238, 245);
const QColor EditedSheetColour(173, 197, 220);
const QColor DestinationFocusColour(122, 167, 235);
const QColor DeletionColour(248, 14, 14);
const QColor DeletionText(253, 253, 253);

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void paint(QWidget *w, const QColor &base, const QColor &text = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, base);
    if (text.isValid())
        p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

QComboBox *comboOf(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c;
    return w && w->parentWidget() ? qobject_cast<QComboBox *>(w->parentWidget()) : nullptr;
}

} // namespace

namespace {

// Shows only the captioned columns of a list, titled and in the order given.
template <typename ListModel>
void showCaptionedColumns(QTableView *grid, ListModel *model, const QList<std::pair<QString, QString>> &captions)
{
    const QSqlRecord record = model->record();
    QHeaderView *header = grid->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        grid->setColumnHidden(i, true);
    for (int position = 0; position < captions.size(); ++position) {
        const int logical = record.indexOf(captions.at(position).first);
        if (logical < 0)
            continue;
        grid->setColumnHidden(logical, false);
        model->setHeaderData(logical, Qt::Horizontal, captions.at(position).second);
        header->moveSection(header->visualIndex(logical), position);
    }
}

} // namespace

TForm15::TForm15(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm15>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit37, m_ui->MaskEdit38})
        tarvan::windows::installDateBox(box);
    // The controls the function-key table names, reached through the form's members.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->Button1, m_ui->Button2, m_ui->Button3, m_ui->Button4, m_ui->Button5,
             m_ui->Button6, m_ui->Button7, m_ui->Button8, m_ui->Button9, m_ui->Button10,
             m_ui->Button11, m_ui->Button12, m_ui->Button13, m_ui->Button14, m_ui->Button15,
             m_ui->Button17, m_ui->Button18, m_ui->Button19, m_ui->Button22, m_ui->Button23,
             m_ui->Button24, m_ui->Button41, m_ui->Button44, m_ui->Panel1, m_ui->Panel8,
             m_ui->Panel13, m_ui->Panel18, m_ui->Panel38})
        m_keyControls.insert(w->objectName(), w);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_idle.setSingleShot(true);
    m_idle.setInterval(185);
    connect(&m_idle, &QTimer::timeout, this, &TForm15::IdleTmTimer);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TForm15::Timer1Timer);

    m_items = new ItemLookupModel(this);
    QTableView *grid = m_ui->DBGrid1;
    grid->setModel(m_items);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm15::currentItemChanged);
    connect(grid, &QTableView::doubleClicked, this, [this] { pick(); });
    setGridHeight(82);

    m_rows = new TransferRowsModel(this);
    m_ui->DBGrid2->setModel(m_rows);
    m_ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->DBGrid2->verticalHeader()->hide();

    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit21, m_ui->Edit37, m_ui->Edit38})
        connect(box, &QLineEdit::textChanged, this, [this, box] { searchBoxChanged(box); });
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, [this] {
        m_idle.stop();
        m_idle.start();
    });
    connect(m_ui->Edit35, &QLineEdit::textChanged, this, &TForm15::barcodeChanged);
    connect(m_ui->Edit12, &QLineEdit::textChanged, this, &TForm15::dateChanged);
    // The quantity box holds ten characters at most: an eleventh empties it.
    connect(m_ui->MaskEdit2, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.size() >= 11)
            m_ui->MaskEdit2->clear();
    });
    // While an item is shown the row-delete button waits.
    connect(m_ui->DBEdit2, &QLineEdit::textChanged, this,
            [this](const QString &name) { m_ui->Button6->setEnabled(name.isEmpty()); });

    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // Only the two names may stand in a box: nothing typed is completed into one.
        c->setCompleter(nullptr);
        c->setCurrentIndex(-1);
    }
    connect(m_ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm15::ComboBox1Change);
    connect(m_ui->ComboBox2, &QComboBox::currentTextChanged, this, &TForm15::ComboBox2Change);

    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm15::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm15::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm15::Button8Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &TForm15::Button21Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TForm15::Button23Click);
    connect(m_ui->Button24, &QPushButton::clicked, this, &TForm15::Button24Click);
    connect(m_ui->Button31, &QPushButton::clicked, this, &TForm15::Button31Click);
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this, [this] {
        m_ui->CheckBox2->setChecked(false);
        focusTo(m_ui->Edit2);
    });
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this, [this] {
        m_ui->CheckBox1->setChecked(false);
        focusTo(m_ui->Edit6);
    });

    // The saved headers: the filters run statements, the "S" buttons sort what is loaded.
    m_headers = new ItemLookupModel(this);
    m_headerOrder = new QSortFilterProxyModel(this);
    m_headerOrder->setSourceModel(m_headers);
    QTableView *headers = m_ui->DBGrid3;
    headers->setModel(m_headerOrder);
    headers->setSelectionBehavior(QAbstractItemView::SelectRows);
    headers->setSelectionMode(QAbstractItemView::SingleSelection);
    headers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    headers->verticalHeader()->hide();
    connect(headers->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm15::currentHeaderChanged);
    for (QLineEdit *box : {m_ui->MaskEdit8, m_ui->MaskEdit9, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->MaskEdit37,
                           m_ui->MaskEdit38})
        connect(box, &QLineEdit::textChanged, this, &TForm15::filterHeaders);
    m_ui->ComboBox10->setCurrentIndex(-1);
    connect(m_ui->ComboBox10, &QComboBox::currentTextChanged, this, &TForm15::filterHeaders);
    const QList<std::pair<QPushButton *, const char *>> sorters{
        {m_ui->Button29, "TARIKH"}, {m_ui->Button25, "SAAT"}, {m_ui->Button26, "NUMEOP"},
        {m_ui->Button27, "NUMFAM"}, {m_ui->Button28, "SHOMAR"}};
    for (const auto &[button, column] : sorters)
        connect(button, &QPushButton::clicked, this, [this, column = QString::fromLatin1(column)] {
            const int i = m_headers->record().indexOf(column);
            if (i >= 0)
                m_headerOrder->sort(i, Qt::AscendingOrder);
        });
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm15::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm15::Button10Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm15::Button11Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm15::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm15::Button14Click);
    connect(m_ui->Button44, &QPushButton::clicked, this, &TForm15::Button44Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm15::Button15Click);
    connect(m_ui->Button22, &QPushButton::clicked, this, &TForm15::Button22Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm15::Button4Click);
    // The language panels: F4 shows them, their F9 hides them; the choice stays.
    for (QPushButton *b : {m_ui->Button18, m_ui->Button19})
        connect(b, &QPushButton::clicked, this, [this] { m_ui->Panel38->show(); });
    connect(m_ui->Button41, &QPushButton::clicked, this, [this] { m_ui->Panel38->hide(); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { m_ui->Panel13->show(); });
    connect(m_ui->Button17, &QPushButton::clicked, this, [this] { m_ui->Panel13->hide(); });
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm15::Button12Click);
    // During an edit the compact date follows the sheet's own date box, as typed.
    connect(m_ui->Edit16, &QLineEdit::textChanged, this, [this](const QString &date) {
        if (!m_ui->Edit16->isHidden())
            m_ui->DBEdit145->setText(transferCompactDate(date));
    });

    connect(&Session::instance(), &Session::userChanged, this,
            [this] { m_ui->Edit8->setText(Session::instance().operatorKey()); });
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (!comboOf(box))
            paint(box, ownColour(box));
    paint(m_ui->Memo1, HeaderColour);
    paint(m_ui->ComboBox10, HeaderColour);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // Every control, and the window itself, reports its keys and focus changes here.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_clock.start();
    Timer1Timer();
}

TForm15::~TForm15() = default;

// ----- opening, clock and date

void TForm15::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_ui->Edit12->setText(headerDate(Session::instance().now().date()));
    m_ui->Edit8->setText(Session::instance().operatorKey());
    Timer1Timer();
}

void TForm15::Timer1Timer()
{
    m_ui->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
}

void TForm15::dateChanged()
{
    const QString date = m_ui->Edit12->text();
    const QString corrected = transferSheetDate(date);
    if (corrected != date) {
        m_ui->Edit12->setText(corrected);
        return;
    }
    m_ui->DBEdit145->setText(transferCompactDate(date));
}

void TForm15::openFromMain()
{
    showMaximized();
    tarvan::windows::bringToFront(this);
    m_ui->Edit21->setText(QStringLiteral(u"دارد"));
    closeItems();
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel18, m_ui->Button3, m_ui->Button6, m_ui->Button12,
                                                       m_ui->Button14, m_ui->Button21, m_ui->ProgressBar1,
                                                       m_ui->Panel17, m_ui->Edit22, m_ui->Edit16, m_ui->Edit25,
                                                       m_ui->Edit26})
        w->hide();
    m_ui->Button19->show();
    m_ui->Button22->show();
    if (m_deleting)
        leaveDeletionMode();
    for (QLineEdit *box : {m_ui->DBEdit30, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5,
                           m_ui->Edit6, m_ui->Edit7, m_ui->Edit18, m_ui->Edit35, m_ui->DBEdit1, m_ui->DBEdit2,
                           m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->Edit20, m_ui->Edit26, m_ui->MaskEdit2})
        box->clear();
    m_ui->Memo1->clear();
    m_idle.stop();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setEnabled(true);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
    }
    reloadRows(false);
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    focusTo(m_ui->Edit10);
}

// Enter in the manual number: the sheet is open for entry.
void TForm15::openEntry()
{
    if (m_ui->Edit10->text().isEmpty())
        m_ui->Edit10->setText(QStringLiteral("-"));
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->Panel5->setEnabled(true);
    setTabStop(m_ui->Edit10, false);
    setTabStop(m_ui->Button2, false);
    focusTo(firstSearchBox());
}

void TForm15::setTabStop(QWidget *w, bool on)
{
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// ----- the item search

LookupBoxes TForm15::boxes() const
{
    return {m_ui->Edit1->text(), m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->Edit4->text(),
            m_ui->Edit5->text(), m_ui->Edit6->text(), m_ui->Edit7->text(), m_ui->Edit21->text()};
}

void TForm15::searchBoxChanged(QLineEdit *box)
{
    TransferBox which = TransferBox::Form;
    if (box == m_ui->Edit1)
        which = TransferBox::Cod1;
    else if (box == m_ui->Edit7)
        which = TransferBox::Cod2;
    else if (box == m_ui->Edit37)
        which = TransferBox::Sale1;
    else if (box == m_ui->Edit38)
        which = TransferBox::Sale;
    try {
        showItems(transferBoxSearch(boxes(), which, box->text()));
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (box == m_ui->Edit7)
        setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 82 : 595);
}

void TForm15::IdleTmTimer()
{
    m_idle.stop();
    TypeAheadResult r;
    try {
        r = transferTypeAhead(boxes());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (!r.found) {
        closeItems();
        return;
    }
    showItems(r.search);
    if (!r.barcode)
        setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 92 : 615);
}

void TForm15::barcodeChanged()
{
    try {
        const Search s = transferBarcodeSearch(m_ui->Edit35->text(), m_ui->Edit21->text());
        if (s.kind == Search::Kind::NoRows)
            closeItems();
        else if (s.kind == Search::Kind::Query)
            showItems(s);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void TForm15::showItems(const Search &search)
{
    try {
        m_items->show(search);
        while (m_items->canFetchMore())
            m_items->fetchMore();
    } catch (const std::exception &e) {
        m_items->clear();
        tellError(e);
    }
    titleGrid();
    if (m_items->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_items->index(0, m_items->record().indexOf(QStringLiteral("NAME1"))));
    currentItemChanged();
}

void TForm15::closeItems()
{
    m_items->clear();
    currentItemChanged();
}

void TForm15::titleGrid()
{
    const QList<std::pair<QString, QString>> columns{
        {QStringLiteral("COD2"), QStringLiteral(u"کداختياري")},   {QStringLiteral("NAME1"), QStringLiteral(u"نام تجاري کالا")},
        {QStringLiteral("FORM"), QStringLiteral(u"شکل کالا")},     {QStringLiteral("DOZ"), QStringLiteral(u"دوزکالا")},
        {QStringLiteral("SALE1"), QString()},                      {QStringLiteral("SALE"), QString()},
        {QStringLiteral("NAME2"), QStringLiteral(u"نام ژنريک کالا  ")}, {QStringLiteral("NAME3"), QStringLiteral(u"نام فارسي کالا")},
        {QStringLiteral("COD1"), QStringLiteral(u"کدکامپيوتر")},
    };
    const QSqlRecord record = m_items->record();
    QHeaderView *header = m_ui->DBGrid1->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        m_ui->DBGrid1->setColumnHidden(i, true);
    for (int position = 0; position < columns.size(); ++position) {
        const int logical = record.indexOf(columns.at(position).first);
        if (logical < 0)
            continue;
        m_ui->DBGrid1->setColumnHidden(logical, false);
        m_items->setHeaderData(logical, Qt::Horizontal, columns.at(position).second);
        header->moveSection(header->visualIndex(logical), position);
    }
}

void TForm15::currentItemChanged()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool any = row >= 0 && row < m_items->rowCount();
    const QSqlRecord r = any ? m_items->record(row) : QSqlRecord();
    const auto text = [&](const char *column) { return any ? r.value(QString::fromLatin1(column)).toString() : QString(); };
    const auto stock = [&](const char *column) {
        if (!any)
            return QString();
        const auto q = Quantity::fromVariant(r.value(QString::fromLatin1(column)));
        return q ? plainQuantity(*q) : QString();
    };
    m_ui->DBEdit1->setText(text("COD1"));
    m_ui->DBEdit2->setText(text("NAME1"));
    m_ui->DBEdit3->setText(text("FORM"));
    m_ui->DBEdit4->setText(text("DOZ"));
    m_ui->PharmacyStock->setText(stock("SUPDRU"));
    m_ui->Store1Stock->setText(stock("STO1"));
    m_ui->Producer->setText(text("PRODUC"));
}

void TForm15::setGridHeight(int designHeight)
{
    m_gridHeight = designHeight;
    // Dropped down, the list lies over the entry line and the rows.
    const bool dropped = designHeight >= 595;
    if (dropped) {
        m_ui->DBGrid1->setMinimumHeight(0);
        m_ui->DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_ui->DBGrid1->setFixedHeight(designHeight);
    }
    m_ui->Panel3->setVisible(!dropped);
    m_ui->DBGrid2->setVisible(!dropped);
}

void TForm15::pick()
{
    setGridHeight(82);
    focusTo(m_ui->MaskEdit2);
}

void TForm15::moveItem(int delta)
{
    if (m_ui->DBEdit2->text().isEmpty())
        return;
    const QModelIndex current = m_ui->DBGrid1->currentIndex();
    const int row = current.row() + delta;
    if (row >= 0 && row < m_items->rowCount())
        m_ui->DBGrid1->setCurrentIndex(m_items->index(row, std::max(0, current.column())));
}

QWidget *TForm15::firstSearchBox() const
{
    if (!m_ui->Panel18->isHidden())
        return m_ui->Edit35;
    if (m_ui->CheckBox1->isChecked())
        return m_ui->Edit2;
    if (m_ui->CheckBox2->isChecked())
        return m_ui->Edit6;
    return m_ui->Edit7;
}

void TForm15::Button24Click()
{
    m_ui->Panel18->show();
    focusTo(m_ui->Edit35);
}

void TForm15::Button23Click()
{
    m_ui->Panel18->hide();
    focusTo(firstSearchBox());
}

void TForm15::Button31Click()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38})
        box->clear();
    m_idle.stop();
    closeItems();
    setGridHeight(82);
}

// ----- location boxes and rows

void TForm15::ComboBox1Change() { pairLocations(m_ui->ComboBox1, m_ui->ComboBox2); }

void TForm15::ComboBox2Change() { pairLocations(m_ui->ComboBox2, m_ui->ComboBox1); }

// A transfer runs between the store and the pharmacy: choosing one side sets the other,
// and a typed name that is neither is cleared at once.
void TForm15::pairLocations(QComboBox *changed, QComboBox *other)
{
    if (m_pairing)
        return;
    m_pairing = true;
    const QString text = changed->currentText();
    if (text == locations::store1())
        other->setCurrentText(locations::pharmacy());
    else if (text == locations::pharmacy())
        other->setCurrentText(locations::store1());
    else if (!text.isEmpty())
        changed->setEditText(QString());
    m_ui->ComboBox1->setEnabled(true);
    m_ui->ComboBox2->setEnabled(true);
    m_pairing = false;
}

TransferRowInput TForm15::rowInput() const
{
    TransferRowInput in;
    in.operatorKey = Session::instance().operatorKey();
    in.manualNumber = m_ui->Edit10->text();
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (!m_ui->DBEdit1->text().isEmpty() && row >= 0 && row < m_items->rowCount())
        in.item = TransferItem::fromRecord(m_items->record(row));
    in.quantity = m_ui->MaskEdit2->text();
    in.source = m_ui->ComboBox1->currentText();
    in.destination = m_ui->ComboBox2->currentText();
    return in;
}

void TForm15::ComboBox2KeyPress()
{
    const TransferRowInput in = rowInput();
    if (exceedsStore1Stock(in)) {
        Messages::tell(store1StockMessage(), Messages::Icon::Warning);
        focusTo(m_ui->MaskEdit2);
        return;
    }
    if (in.destination.isEmpty() && !in.source.isEmpty()) {
        focusTo(m_ui->ComboBox2);
        return;
    }
    if (m_deleting)
        return;
    addRow();
}

void TForm15::Button21Click()
{
    if (m_deleting)
        return;
    addRow();
}

void TForm15::addRow()
{
    paint(m_ui->ComboBox1, EntryColour);
    AddRowOutcome outcome;
    try {
        outcome = addTransferRow(rowInput());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    switch (outcome) {
    case AddRowOutcome::Incomplete:
    case AddRowOutcome::AboveStore1Stock:
        focusTo(firstSearchBox());
        return;
    case AddRowOutcome::BadQuantity:
        Messages::tell(badQuantityMessage(), Messages::Icon::Warning);
        focusTo(m_ui->MaskEdit2);
        return;
    case AddRowOutcome::Duplicate:
        Form22()->showOver(this, [this] { duplicateContinue(); });
        return;
    case AddRowOutcome::Added:
        break;
    }
    for (QLineEdit *box : {m_ui->Edit35, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6,
                           m_ui->Edit7, m_ui->Edit37, m_ui->Edit38, m_ui->MaskEdit2})
        box->clear();
    m_idle.stop();
    closeItems();
    m_ui->Panel4->setEnabled(true);
    reloadRows(true);
    m_ui->Edit20->setText(m_ui->DBEdit30->text());
    m_ui->Button6->show();
    m_ui->Button6->setEnabled(true);
    if (m_ui->Button12->isHidden()) {
        m_ui->Button3->show();
        m_ui->Button3->setEnabled(true);
    } else {
        m_ui->Button12->setEnabled(true);
    }
    m_ui->ComboBox1->setEnabled(false);
    m_ui->ComboBox2->setEnabled(false);
    focusTo(firstSearchBox());
}

// "ادامه" of the duplicate message: back to the search, the sheet unchanged.
void TForm15::duplicateContinue()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit35, m_ui->MaskEdit2})
        box->clear();
    m_idle.stop();
    closeItems();
    reloadRows(true);
    activateWindow();
    focusTo(firstSearchBox());
}

void TForm15::reloadRows(bool toLast)
{
    const QString op = Session::instance().operatorKey();
    try {
        m_rows->load(op);
        const int highest = highestTransferRowNumber(op);
        m_ui->DBEdit30->setText(highest > 0 ? QString::number(highest) : QString());
    } catch (const std::exception &e) {
        tellError(e);
    }
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral(u"رديف")},        {QStringLiteral("NAME1"), QStringLiteral(u"نام تجاري کالا")},
        {QStringLiteral("FORM"), QStringLiteral(u"شکل کالا")},      {QStringLiteral("DOZ"), QStringLiteral(u"دوز کالا")},
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},       {QStringLiteral("ANTGAL"), QStringLiteral(u"انتقال از")},
        {QStringLiteral("1ANTGA"), QStringLiteral(u"انتقال به")},
    };
    showCaptionedColumns(m_ui->DBGrid2, m_rows, captions);
    const int rows = m_rows->rowCount();
    if (rows > 0) {
        const int at = toLast ? rows - 1 : 0;
        m_ui->DBGrid2->setCurrentIndex(m_rows->index(at, m_rows->record().indexOf(QStringLiteral("NAME1"))));
    }
    const int current = m_ui->DBGrid2->currentIndex().row();
    m_ui->DBEdit10->setText(current >= 0 && current < rows
                                ? m_rows->record(current).value(QStringLiteral("RADEF")).toString()
                                : QString());
}

// ----- row deletion, cancel, registering

void TForm15::Button6Click()
{
    m_deleting = true;
    paint(m_ui->DBEdit10, DeletionColour, DeletionText);
    m_ui->Button7->show();
    m_ui->Button8->show();
    m_ui->Button6->hide();
    m_ui->Button2->hide();
    // The deletion panel covers the other buttons; they come back as they were.
    m_covered.clear();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button12, m_ui->Button14, m_ui->Button9})
        if (!b->isHidden()) {
            m_covered << b;
            b->hide();
        }
    m_ui->Panel12->show();
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit2, m_ui->Edit1,
                           m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        box->clear();
    m_idle.stop();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(false);
    focusTo(m_ui->Button8);
}

void TForm15::leaveDeletionMode()
{
    m_deleting = false;
    paint(m_ui->DBEdit10, EntryColour, QColor(Qt::black));
    m_ui->Button7->hide();
    m_ui->Button8->hide();
    m_ui->Button6->show();
    for (const QPointer<QWidget> &b : std::as_const(m_covered))
        if (b)
            b->show();
    m_covered.clear();
    if (!m_ui->Button3->isHidden()) {
        m_ui->Button2->show();
        m_ui->Button2->setEnabled(true);
    }
    m_ui->Panel12->hide();
}

void TForm15::clearEntry()
{
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit2, m_ui->Edit35,
                           m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        box->clear();
    m_idle.stop();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(true);
}

void TForm15::Button7Click()
{
    const QString op = Session::instance().operatorKey();
    int left = 0;
    try {
        if (transferRowCount(op) == 0)
            return; // nothing to delete: the mode stays until F9
        int row = m_ui->DBGrid2->currentIndex().row();
        if (row < 0)
            row = m_rows->rowCount() - 1;
        deleteTransferRow(op, m_rows->rowKey(row));
        left = transferRowCount(op);
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    leaveDeletionMode();
    clearEntry();
    reloadRows(true);
    if (left == 0) {
        m_ui->Button6->hide();
        m_ui->Button3->hide();
        m_ui->Button12->setEnabled(false);
        for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
            c->setEnabled(true);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_ui->Memo1->clear();
        m_ui->Button21->hide();
    }
    focusTo(firstSearchBox());
}

void TForm15::Button8Click()
{
    leaveDeletionMode();
    clearEntry();
    closeItems();
    focusTo(firstSearchBox());
}

void TForm15::Button2Click()
{
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    for (QLineEdit *box : {m_ui->DBEdit30, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6,
                           m_ui->Edit7, m_ui->Edit37, m_ui->Edit38, m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3,
                           m_ui->DBEdit4, m_ui->DBEdit10, m_ui->Edit20, m_ui->Edit10, m_ui->Edit18, m_ui->Edit35,
                           m_ui->MaskEdit2})
        box->clear();
    m_idle.stop();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_ui->Memo1->clear();
    reloadRows(false);
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Button3->setEnabled(false);
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    m_ui->Button21->hide();
    closeItems();
    setGridHeight(82);
    TForm1 *main = Form1();
    main->show();
    hide();
    tarvan::windows::bringToFront(main);
}

void TForm15::Button3Click()
{
    m_ui->Panel17->show();
    m_ui->ProgressBar1->show();
    m_ui->ProgressBar1->setValue(10);
    TransferHeader h;
    h.operatorKey = Session::instance().operatorKey();
    h.manualNumber = m_ui->Edit10->text();
    h.date = m_ui->Edit12->text();
    h.compactDate = m_ui->DBEdit145->text();
    h.time = m_ui->Edit11->text();
    h.remarks = m_ui->Memo1->toPlainText();
    TransferRegistration r;
    try {
        r = registerTransfer(h);
    } catch (const db::DbError &e) {
        m_ui->Panel17->hide();
        m_ui->ProgressBar1->hide();
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"برگه انتقال کالا"), e), Messages::Icon::Error);
        return;
    } catch (const std::exception &e) {
        m_ui->Panel17->hide();
        m_ui->ProgressBar1->hide();
        tellError(e);
        return;
    }
    if (r.registered) {
        m_ui->ProgressBar1->setValue(90);
        for (QLineEdit *box : {m_ui->DBEdit30, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5,
                               m_ui->Edit6, m_ui->Edit7, m_ui->Edit37, m_ui->Edit38, m_ui->Edit18, m_ui->Edit10,
                               m_ui->Edit35, m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10,
                               m_ui->Edit20, m_ui->MaskEdit2})
            box->clear();
        m_idle.stop();
        for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
            c->setEnabled(true);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_ui->Memo1->clear();
        m_ui->Panel1->setEnabled(false);
        m_ui->Panel3->setEnabled(false);
        m_ui->Panel4->setEnabled(false);
        m_ui->Button3->hide();
        m_ui->Button7->hide();
        m_ui->Button6->hide();
        reloadRows(false);
    }
    closeItems();
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    m_ui->Button21->hide();
    m_ui->ProgressBar1->hide();
    m_ui->Panel17->hide();
    // The window is ready for the next sheet: the number of the one just saved is told.
    if (r.registered)
        Messages::tell(QStringLiteral(u"برگه انتقال کالا به شماره %1 ثبت شد.").arg(r.number), Messages::Icon::Information);
    focusTo(m_ui->Edit10);
}

// ----- keys, focus and colours

// The colour a box rests in: the sheet's number box, the remark and the search panel's boxes
// in grey-blue, the shown date, time and operator of a sheet being edited in a darker blue,
// every other box in the entry green.
QColor TForm15::ownColour(QWidget *box) const
{
    if (box == m_ui->Edit16 || box == m_ui->Edit22 || box == m_ui->Edit25)
        return EditedSheetColour;
    if (box == m_ui->Edit10 || m_ui->Panel8->isAncestorOf(box))
        return HeaderColour;
    return EntryColour;
}

void TForm15::focusTo(QWidget *w)
{
    if (!w)
        return;
    const bool was = m_moving;
    m_moving = true;
    w->setFocus(Qt::OtherFocusReason);
    m_moving = was;
}

void TForm15::tellError(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const db::DbError *>(&e);
    Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()), Messages::Icon::Error);
}

bool TForm15::functionKey(int key)
{
    if (key < Qt::Key_F1 || key > Qt::Key_F12)
        return false;
    const auto named = [this](const QString &name) { return m_keyControls.value(name); };
    const auto shown = [&named](const QString &name) {
        QWidget *w = named(name);
        return w && !w->isHidden();
    };
    const auto enabled = [&named](const QString &name) {
        QWidget *w = named(name);
        return w && w->isEnabled();
    };
    const QString button = transferButtonForKey(key, shown, enabled);
    // Pressed as the key says, also when the button is disabled or covered.
    if (auto *b = qobject_cast<QPushButton *>(named(button)))
        emit b->clicked();
    return true;
}

bool TForm15::searchKey(QLineEdit *box, int key)
{
    if (isEnter(key)) {
        if (box == m_ui->Edit3)
            focusTo(m_ui->Edit4);
        else if (box == m_ui->Edit2 && box->text().isEmpty())
            focusTo(m_ui->Edit6);
        else if (box == m_ui->Edit7 && box->text().isEmpty())
            focusTo(m_ui->Edit2);
        else
            pick();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (box == m_ui->Edit7) {
            // Each shown one takes the focus in turn; the last keeps it.
            for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button2, m_ui->Button3,
                                                               m_ui->Button12})
                if (!b->isHidden())
                    focusTo(b);
        } else {
            focusTo(m_ui->DBGrid1);
        }
        return true;
    }
    if (key == Qt::Key_Down) {
        moveItem(+1);
        return true;
    }
    return false;
}

bool TForm15::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != this)
        return QWidget::eventFilter(watched, event);
    auto *box = qobject_cast<QLineEdit *>(w);
    QComboBox *combo = comboOf(w);
    const bool searchBox = box
        && (box == m_ui->Edit1 || box == m_ui->Edit2 || box == m_ui->Edit3 || box == m_ui->Edit4 || box == m_ui->Edit5
            || box == m_ui->Edit6 || box == m_ui->Edit7 || box == m_ui->Edit37 || box == m_ui->Edit38);

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        if (functionKey(k))
            return true;
        if (searchBox && searchKey(box, k))
            return true;
        if (w == m_ui->MaskEdit2) {
            if (isEnter(k)) {
                if (m_ui->ComboBox1->isEnabled()) {
                    focusTo(m_ui->ComboBox1);
                } else {
                    m_ui->Button21->setEnabled(true);
                    focusTo(m_ui->Button21);
                }
                return true;
            }
            // Digits, the point, the blank and control keys; every other key is dropped.
            if (key->text().size() == 1) {
                const QChar c = key->text().front();
                if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ') || c.unicode() < 0x20))
                    return true;
            }
        }
        if ((combo == m_ui->ComboBox1 || combo == m_ui->ComboBox2) && isEnter(k)) {
            ComboBox2KeyPress();
            return true;
        }
        if (!m_ui->Panel8->isHidden() && (isEnter(k) || k == Qt::Key_Escape)) {
            // The filter boxes: Enter goes round them, Esc to the leave button.
            const QList<QWidget *> ring{m_ui->Edit23,    m_ui->Edit15,     m_ui->Edit13,     m_ui->MaskEdit9,
                                        m_ui->MaskEdit8, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->ComboBox10};
            const int at = ring.indexOf(w);
            if (at >= 0) {
                if (k == Qt::Key_Escape) {
                    if (m_ui->Button10->isEnabled())
                        focusTo(m_ui->Button10);
                } else {
                    focusTo(at + 1 < ring.size() ? ring.at(at + 1) : m_ui->Edit15);
                }
                return true;
            }
            // Esc on a panel button moves to the next one in its ring when that one is enabled.
            const QList<QWidget *> buttons{m_ui->Button10, m_ui->Button13, m_ui->Button15, m_ui->Button11, m_ui->Button4};
            const int b = buttons.indexOf(w);
            if (b >= 0 && k == Qt::Key_Escape) {
                QWidget *next = buttons.at((b + 1) % buttons.size());
                if (next->isEnabled())
                    focusTo(next);
                return true;
            }
        }
        if (w == m_ui->Edit10 && isEnter(k)) {
            openEntry();
            return true;
        }
        if (w == m_ui->Edit35 && isEnter(k)) {
            if (!m_ui->DBEdit1->text().isEmpty())
                pick();
            return true;
        }
        if (w == m_ui->DBGrid1) {
            if (isEnter(k)) {
                pick();
                return true;
            }
            if (k == Qt::Key_Escape) {
                setGridHeight(82);
                return true;
            }
        }
        if (w == m_ui->Button21 && k == Qt::Key_Escape) {
            focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
            return true;
        }
        if (w == m_ui->Memo1 && isEnter(k)) {
            for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button12})
                if (!b->isHidden())
                    focusTo(b);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && (w == m_ui->Panel40 || m_ui->Panel40->isAncestorOf(w))) {
        m_ui->Panel40->hide();
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (searchBox && key->key() == Qt::Key_Up && !key->isAutoRepeat()) {
            moveItem(-1);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (box && !combo && !box->isReadOnly())
            paint(box, FocusColour);
        if (w == m_ui->Memo1)
            paint(w, FocusColour);
        if (combo == m_ui->ComboBox1 || combo == m_ui->ComboBox10)
            paint(combo, FocusColour);
        if (combo == m_ui->ComboBox2)
            paint(m_ui->ComboBox2, DestinationFocusColour);
        if (box == m_ui->Edit6 || box == m_ui->Edit13)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        if (w == m_ui->Edit10) {
            m_ui->Panel1->setEnabled(false);
            m_ui->Panel3->setEnabled(false);
            m_ui->Panel4->setEnabled(false);
        }
        if (w == m_ui->DBGrid1)
            setGridHeight(595);
        if (w == m_ui->Edit2)
            setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 82 : 595);
        if (w == m_ui->MaskEdit2 && !m_ui->ComboBox1->isEnabled())
            m_ui->Button21->show();
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::NoFocusReason && !m_moving;
        if (box && !combo && !box->isReadOnly())
            paint(box, ownColour(box));
        if (combo == m_ui->ComboBox10 && w == combo)
            paint(m_ui->ComboBox10, HeaderColour);
        if (w == m_ui->Memo1)
            paint(w, HeaderColour);
        if (box == m_ui->Edit6 || box == m_ui->Edit13)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if (w == m_ui->Panel40 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_ui->Panel40->hide();
        if (combo == m_ui->ComboBox1 && w == combo)
            paint(m_ui->ComboBox1, EntryColour);
        if (combo == m_ui->ComboBox2 && w == combo && byUser) {
            paint(m_ui->ComboBox2, EntryColour);
            focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
        }
        if (w == m_ui->DBGrid1 || w == m_ui->Edit2)
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                setGridHeight(82);
        if (w == m_ui->MaskEdit2 && byUser && !m_ui->MaskEdit2->text().isEmpty() && !m_ui->ComboBox1->isEnabled()) {
            m_ui->Button21->setEnabled(true);
            focusTo(m_ui->Button21);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ----- saved sheets

void TForm15::searchTitle(bool otherKaf)
{
    setWindowTitle(QString(149, QLatin1Char(' '))
                   + (otherKaf ? QStringLiteral(u"***  جستجوي انتقال کالا  ***") : QStringLiteral(u"***  جستجوي انتقال كالا  ***")));
}

// The search panel lies over the item search, the entry line, the rows and the remarks.
void TForm15::setSearchPanelShown(bool shown)
{
    m_ui->Panel8->setVisible(shown);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel3, m_ui->DBGrid2, m_ui->Panel4})
        w->setVisible(!shown);
    if (shown)
        m_ui->Panel40->hide();
}

void TForm15::setReviewHeaderShown(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->DBEdit63, m_ui->DBEdit64, m_ui->DBEdit66, m_ui->DBEdit67,
                                                       m_ui->DBEdit68, m_ui->DBMemo1})
        w->setVisible(shown);
    m_ui->Memo1->setVisible(!shown);
}

QVariant TForm15::headerValue(const char *column) const
{
    const QModelIndex current = m_ui->DBGrid3->currentIndex();
    if (!current.isValid())
        return {};
    const int row = m_headerOrder->mapToSource(current).row();
    return m_headers->record(row).value(QString::fromLatin1(column));
}

void TForm15::showHeaders(const Search &search, bool toLast)
{
    m_headerSearch = search;
    try {
        m_headers->show(search);
        while (m_headers->canFetchMore())
            m_headers->fetchMore();
    } catch (const std::exception &e) {
        m_headers->clear();
        tellError(e);
    }
    m_headerOrder->sort(-1);
    const QList<std::pair<QString, QString>> columns{
        {QStringLiteral("TARIKH"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAAT"), QStringLiteral(u"ساعت")},
        {QStringLiteral("NUMEOP"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("NUMFAM"), QStringLiteral(u"شماره برگ انتقال كالادستي")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره برگ انتقال كالاكامپيوتر")},
    };
    showCaptionedColumns(m_ui->DBGrid3, m_headers, columns);
    const int rows = m_headerOrder->rowCount();
    if (rows > 0)
        m_ui->DBGrid3->setCurrentIndex(m_headerOrder->index(toLast ? rows - 1 : 0, m_headers->record().indexOf(QStringLiteral("TARIKH"))));
    currentHeaderChanged();
}

void TForm15::currentHeaderChanged()
{
    const QVariant number = headerValue("NUMFA");
    m_ui->DBEdit75->setText(number.isNull() ? QString() : number.toString());
    const auto text = [this](const char *c) { return headerValue(c).toString(); };
    m_ui->DBEdit232->setText(text("NUMEOV"));
    m_ui->DBEdit231->setText(text("TARIKV"));
    m_ui->DBEdit230->setText(text("SAATV"));
    const bool any = !m_ui->DBEdit75->text().isEmpty();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button13, m_ui->Button11, m_ui->Button15, m_ui->Button4})
        b->setEnabled(any);
}

void TForm15::filterHeaders()
{
    if (m_ui->Panel8->isHidden())
        return;
    const auto digits = [](const QString &t) { return QString(t).remove(QLatin1Char('/')).trimmed(); };
    const SavedSheetFilter f{digits(m_ui->MaskEdit37->text()), digits(m_ui->MaskEdit38->text()), m_ui->MaskEdit8->text(),
                             m_ui->MaskEdit9->text(),          m_ui->Edit13->text(),           m_ui->Edit15->text(),
                             m_ui->Edit23->text(),             m_ui->ComboBox10->currentText()};
    showHeaders(savedSheetsSearch(f), false);
    m_ui->Edit32->setText(QString::number(m_headerOrder->rowCount()));
}

void TForm15::Button9Click()
{
    // The button itself leaves the focus to the computer number box once the panel shows;
    // F5 from elsewhere starts at the manual number.
    const bool fromButton = m_ui->Button9->hasFocus();
    const QString op = Session::instance().operatorKey();
    try {
        dropWorkingAndEditRows(op);
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (m_deleting)
        leaveDeletionMode();
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30,
                           m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38, m_ui->Edit35, m_ui->Edit10, m_ui->Edit18, m_ui->Edit20,
                           m_ui->MaskEdit2})
        box->clear();
    m_idle.stop();
    closeItems();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_ui->Memo1->clear();
    reloadRows(false);
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Button3->setEnabled(false);
    m_ui->Button21->hide();
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    // The filters start empty; emptying them filters nothing yet.
    setSearchPanelShown(true);
    for (QLineEdit *box : {m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit9, m_ui->MaskEdit8, m_ui->Edit13,
                           m_ui->Edit15, m_ui->Edit23}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    searchTitle();
    m_ui->Button2->setEnabled(false);
    m_ui->Button9->setEnabled(false);
    m_ui->Edit10->setEnabled(false);
    m_ui->Button19->hide();
    m_ui->Button22->hide();
    m_ui->Panel2->setEnabled(false);
    showHeaders(allSavedSheets(), true);
    setGridHeight(82);
    focusTo(fromButton ? m_ui->Edit23 : m_ui->Edit15);
}

void TForm15::Button10Click()
{
    setSearchPanelShown(false);
    setWindowTitle(QString(163, QLatin1Char(' ')) + QStringLiteral(u"***  انتقال كالا  ***"));
    m_ui->Button2->setEnabled(true);
    m_ui->Button2->show();
    m_ui->Button9->setEnabled(true);
    m_ui->Button9->show();
    m_ui->Button19->show();
    m_ui->Button22->show();
    m_ui->Edit10->setEnabled(true);
    m_ui->Button14->hide();
    m_ui->Button12->hide();
    m_ui->Panel2->setEnabled(true);
    setReviewHeaderShown(false);
    m_headers->clear();
    currentHeaderChanged();
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
    }
    closeItems();
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Button3->hide();
    m_ui->Button6->hide();
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit10, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->DBEdit1, m_ui->DBEdit2,
                           m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30, m_ui->Edit20, m_ui->Edit26,
                           m_ui->Edit18, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit8, m_ui->MaskEdit9}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setEnabled(true);
    }
    m_ui->Memo1->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit22, m_ui->Edit16, m_ui->Edit25, m_ui->Edit26})
        w->hide();
    reloadRows(false);
    setGridHeight(82);
    focusTo(m_ui->Edit10);
}

void TForm15::Button13Click()
{
    m_ui->Panel17->show();
    const QVariant number = headerValue("NUMFA");
    try {
        if (!number.isNull())
            copySheetForReview(number.toLongLong(), Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_ui->Panel17->hide();
        tellError(e);
        return;
    }
    setSearchPanelShown(false);
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel2->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(true);
    m_ui->DBEdit63->setText(headerValue("SHOMAR").toString());
    m_ui->DBEdit64->setText(headerValue("NUMFAM").toString());
    m_ui->DBEdit66->setText(headerValue("NUMEOP").toString());
    m_ui->DBEdit67->setText(headerValue("SAAT").toString());
    m_ui->DBEdit68->setText(headerValue("TARIKH").toString());
    m_ui->DBMemo1->setPlainText(headerValue("TOZIHT").toString());
    setReviewHeaderShown(true);
    setWindowTitle(QString(144, QLatin1Char(' ')) + QStringLiteral(u"***  بازبيني برگ انتقال كالا  ***"));
    m_ui->Button6->setEnabled(false);
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button8, m_ui->Button3, m_ui->Button12,
                                                       m_ui->Button9, m_ui->Button2, m_ui->Button7})
        b->hide();
    reloadRows(true);
    m_ui->Button14->show();
    m_ui->Button1->show();
    m_ui->Button18->show();
    m_ui->Edit10->setEnabled(true);
    m_ui->Panel17->hide();
    focusTo(m_ui->Button14);
}

void TForm15::Button14Click()
{
    m_ui->Panel17->show();
    m_ui->Panel1->setEnabled(true);
    setReviewHeaderShown(false);
    searchTitle(true);
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit10,
                           m_ui->Edit18, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->Edit26, m_ui->Edit35,
                           m_ui->MaskEdit8, m_ui->MaskEdit9, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit2}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    m_idle.stop();
    m_ui->Memo1->clear();
    setTabStop(m_ui->Edit10, true);
    try {
        dropWorkingAndEditRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit26})
        w->hide();
    m_ui->DBEdit145->setText(transferCompactDate(m_ui->Edit12->text()));
    m_ui->Panel4->setEnabled(false);
    closeItems();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button7, m_ui->Button12, m_ui->Button1,
                                                       m_ui->Button18, m_ui->Button14, m_ui->Button21, m_ui->Button22})
        b->hide();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setEnabled(true);
    }
    reloadRows(false);
    setTabStop(m_ui->Button2, true);
    // The list keeps its last result.
    setSearchPanelShown(true);
    currentHeaderChanged();
    m_ui->Panel17->hide();
    focusTo(m_ui->Edit15);
}

void TForm15::Button15Click()
{
    const QVariant number = headerValue("NUMFA");
    if (number.isNull() || m_headerOrder->rowCount() == 0)
        return;
    const QString op = Session::instance().operatorKey();
    SheetEditLoad load;
    try {
        load = loadSheetForEdit(number.toLongLong(), op, headerValue("TARIKH").toString(),
                                Session::instance().persianDate());
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    if (!load.loaded)
        return;
    m_editNumber = number.toLongLong();
    m_editVersion = load.version;
    m_ui->Edit10->setText(QStringLiteral("0"));
    m_pairing = true;
    m_ui->ComboBox1->setCurrentText(load.source);
    m_ui->ComboBox2->setCurrentText(load.destination);
    m_pairing = false;
    m_ui->ComboBox1->setEnabled(load.rows == 0);
    m_ui->ComboBox2->setEnabled(load.rows == 0);
    setWindowTitle(QString(144, QLatin1Char(' ')) + QStringLiteral(u"***   ويرايش برگ انتقال کالا  ***"));
    setSearchPanelShown(false);
    setReviewHeaderShown(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(true);
    m_ui->Edit26->setText(headerValue("NUMFAM").toString());
    m_ui->Edit18->setText(headerValue("SHOMAR").toString());
    m_ui->Edit25->setText(headerValue("NUMEOP").toString());
    m_ui->Edit22->setText(headerValue("SAAT").toString());
    m_ui->Edit16->show();
    m_ui->Edit16->setText(headerValue("TARIKH").toString());
    m_ui->Memo1->setPlainText(headerValue("TOZIHT").toString());
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit26, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->hide();
    m_ui->Edit10->setEnabled(true);
    m_ui->Button12->show();
    m_ui->Button12->setEnabled(true);
    m_ui->Button6->show();
    m_ui->Button6->setEnabled(true);
    m_ui->Button14->show();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button2, m_ui->Button9})
        b->hide();
    reloadRows(true);
    focusTo(firstSearchBox());
}

void TForm15::Button12Click()
{
    const QString op = Session::instance().operatorKey();
    const EditedHeader h{op, m_ui->Edit26->text(), m_ui->Edit25->text(), m_ui->Edit22->text(), m_ui->Edit16->text(),
                         m_ui->Memo1->toPlainText(), m_ui->Edit11->text(), m_ui->Edit12->text()};
    m_ui->Panel17->show();
    bool saved = false;
    try {
        saved = saveEditedSheet(m_editNumber, m_editVersion, h);
    } catch (const db::DbError &e) {
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"ويرايش برگه انتقال کالا"), e), Messages::Icon::Error);
    }
    m_ui->Panel17->hide();
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    m_ui->Button21->hide();
    if (!saved)
        return;
    m_editNumber = 0;
    searchTitle();
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit35, m_ui->Edit37, m_ui->Edit38, m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3,
                           m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30, m_ui->Edit20, m_ui->Edit10, m_ui->Edit18,
                           m_ui->MaskEdit2, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit26, m_ui->Edit13,
                           m_ui->Edit15, m_ui->Edit23, m_ui->MaskEdit8, m_ui->MaskEdit37, m_ui->MaskEdit38}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    m_idle.stop();
    m_pairing = true;
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_pairing = false;
    m_ui->Memo1->clear();
    closeItems();
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Panel1->setEnabled(true);
    m_ui->Button3->setEnabled(false);
    m_ui->Button6->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Button12, m_ui->Button14, m_ui->Button1, m_ui->Button6,
                                                       m_ui->Button7, m_ui->Edit25, m_ui->Edit26, m_ui->Edit22,
                                                       m_ui->Edit16})
        w->hide();
    setReviewHeaderShown(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->show();
    m_ui->DBEdit145->setText(transferCompactDate(m_ui->Edit12->text()));
    reloadRows(false);
    setSearchPanelShown(true);
    showHeaders(allSavedSheets(), true);
    focusTo(m_ui->Edit15);
}

void TForm15::Button22Click()
{
    const Session &session = Session::instance();
    try {
        const SheetPrintHeader h{session.operatorKey(), m_ui->Edit10->text(), m_ui->Edit12->text(),
                                 m_ui->Memo1->toPlainText(), session.pharmacyName(), m_ui->Edit12->text(),
                                 session.userName(), QString::number(expectedSheetNumber())};
        Form70()->showRequest(transferPrintRequest(QStringLiteral("A"), m_ui->RadioButton6->isChecked()), sheetPrint(h));
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void TForm15::Button1Click()
{
    const Session &session = Session::instance();
    try {
        const SheetPrintHeader h{session.operatorKey(), m_ui->DBEdit64->text(), m_ui->DBEdit68->text(),
                                 m_ui->DBMemo1->toPlainText(), session.pharmacyName(), m_ui->Edit12->text(),
                                 session.userName(), m_ui->DBEdit63->text()};
        Form70()->showRequest(transferPrintRequest(QStringLiteral("F"), m_ui->RadioButton6->isChecked()), sheetPrint(h));
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void TForm15::Button4Click()
{
    const Session &session = Session::instance();
    try {
        const auto data = listPrint(m_headerSearch, session.operatorKey(), session.pharmacyName(), m_ui->Edit12->text());
        showHeaders(m_headerSearch, false);
        Form70()->showRequest(transferPrintRequest(QStringLiteral("T"), m_ui->RadioButton2->isChecked()), data);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void TForm15::Button44Click()
{
    m_ui->Panel40->show();
    m_ui->Panel40->setFocus(Qt::OtherFocusReason);
}

void TForm15::Button11Click()
{
    // The management option is read when the delete is asked for, not taken from the
    // management window, which loads it only when opened.
    bool managementOnly = false;
    try {
        managementOnly = Options::readFromDatabase(QStringLiteral("APRIN1"), QStringLiteral("NK"));
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    const Session &session = Session::instance();
    if (!mayDeleteSheet(managementOnly, session.jobCode(), headerValue("TARIKH").toString(), session.persianDate()))
        return;
    if (m_ui->DBEdit75->text().isEmpty() || m_headerOrder->rowCount() == 0)
        return;
    Form24()->ask(this, [this] { deleteCurrentSheet(); },
                  [this] {
                      activateWindow();
                      focusTo(m_ui->Edit15);
                      currentHeaderChanged();
                      searchTitle();
                      m_ui->Panel17->hide();
                  });
}

void TForm15::deleteCurrentSheet()
{
    const Session &session = Session::instance();
    const DeletionStamp stamp{session.operatorKey(), session.persianDate(), session.clockText(), m_ui->DBEdit145->text()};
    m_ui->Panel17->show();
    try {
        deleteSavedTransfer(m_ui->DBEdit75->text().toLongLong(), headerValue("ROWVER").toLongLong(), stamp);
    } catch (const db::DbError &e) {
        m_ui->Panel17->hide();
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"برگه انتقال کالا"), e), Messages::Icon::Error);
        showHeaders(allSavedSheets(), true);
        focusTo(m_ui->Edit15);
        return;
    }
    // Every saved header again, oldest first, the newest current, whatever the filters hold.
    showHeaders(allSavedSheets(), true);
    m_ui->Panel17->hide();
    activateWindow();
    focusTo(m_ui->Edit15);
}

TForm15 *Form15()
{
    return tarvan::windows::single<TForm15>();
}
