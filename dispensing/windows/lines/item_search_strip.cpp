// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/item_search_strip.h"

#include "db/database.h"
#include "db/typed_number.h"
#include "dispensing/item_strip_list.h"
#include "dispensing/item_strip_search.h"
#include "dispensing/strip_tools.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

// Colours kept as state by the strip.
const int kFocusColour = FocusColourNumber;
const int kLeftColour = 14741988;
const int kSelectedMode = 14404676;
const int kOtherMode = 12768188;

void setBase(QWidget *w, int bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fromBgr(bgr));
    w->setPalette(p);
}

// Decimal stock counters show without trailing ".00".
QString displayText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double) {
        QString text = QString::number(value.toDouble(), 'f', 2);
        if (text.endsWith(QLatin1String(".00")))
            text.chop(3);
        return text;
    }
    QString text = value.toString();
    // A decimal counter read as text ("7.00").
    if (value.typeId() == QMetaType::QString && text.endsWith(QLatin1String(".00"))) {
        bool number = false;
        text.toDouble(&number);
        if (number)
            text.chop(3);
    }
    return text;
}

// Columns of the list in the order they show, with their titles.
struct SearchColumn {
    const char *field;
    QString (*title)();
};
QString untitled() { return {}; }
const SearchColumn kGridColumns[] = {
    {"COD2", strip_texts::gridCod2},
    {"NAME1", strip_texts::gridName1},
    {"FORM", strip_texts::gridForm},
    {"DOZ", strip_texts::gridDoz},
    {"SALE1", untitled},
    {"SALE", untitled},
    {"NAME2", strip_texts::gridName2},
    {"NAME3", strip_texts::gridName3},
    {"COD1", strip_texts::gridCod1},
};

// The boxes that search at each change, and the query each one runs.
struct ChangeBox {
    QLineEdit *Ui::SearchStripPanel::*box;
    StripBox which;
};
const ChangeBox kChangeBoxes[] = {
    {&Ui::SearchStripPanel::Edit1, StripBox::Cod1}, {&Ui::SearchStripPanel::Edit3, StripBox::Form}, {&Ui::SearchStripPanel::Edit4, StripBox::Doz},
    {&Ui::SearchStripPanel::Edit5, StripBox::Name2}, {&Ui::SearchStripPanel::Edit6, StripBox::Name3}, {&Ui::SearchStripPanel::Edit7, StripBox::Code},
};

// The title of a field in the list; none for a field the list does not title.
std::optional<QString> columnTitle(const QString &field)
{
    for (const SearchColumn &c : kGridColumns) {
        if (field == QLatin1String(c.field))
            return c.title();
    }
    return std::nullopt;
}

} // namespace

ItemSearchStrip::ItemSearchStrip(TForm29 *window)
    : QObject(window), m_window(window), m_pages(window->pages()), m_grid(window->pages()->DBGrid1)
{
    setObjectName(QStringLiteral("ItemSearchStrip"));
    m_list = new ItemStripList(columnTitle, this);
    m_grid->setModel(m_list);
    connect(m_list, &ItemStripList::readFailed, this, [](const QString &message) {
        Messages::tell(message, Messages::Icon::Error);
    });
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setToolTip(strip_texts::hintQuantity());
    setGridHeight(kStripHeight);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            refreshFromCurrent();
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { focusQuantity(); });

    m_idle.setSingleShot(true);
    m_idle.setInterval(kBrandNameDelayMs);
    connect(&m_idle, &QTimer::timeout, this, &ItemSearchStrip::runBrandNameSearch);

    buildControls();
    connectBoxes();
}

bool ItemSearchStrip::isSearchBox(const QObject *watched) const
{
    for (const QLineEdit *box : {m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7})
        if (watched == box)
            return true;
    return false;
}

// The strip's controls as the entry starts.
void ItemSearchStrip::buildControls()
{
    selectSaleMode(true);

    // The similar-drug marker offers its one item; typing into it is discarded.
    QComboBox *similar = m_pages->Panel3->ComboBox8;
    similar->setEditable(true);
    if (similar->findText(strip_texts::similarDrug()) < 0)
        similar->addItem(strip_texts::similarDrug());
    similar->setCurrentIndex(-1);
    similar->setEditText(QString());

    for (QLineEdit *box : {m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4})
        box->setToolTip(strip_texts::hintTable());
}

void ItemSearchStrip::connectBoxes()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    for (const ChangeBox &b : kChangeBoxes) {
        const StripBox which = b.which;
        connect(m_pages->Panel1->*b.box, &QLineEdit::textChanged, this, [this, which] {
            setGroupFilter();
            showSearch(boxChangedSearch(which, boxes()));
        });
    }
    // The brand-name box searches only once the typing pauses.
    connect(ui->Panel1->Edit2, &QLineEdit::textChanged, this, [this] { m_idle.start(); });

    for (const auto &[price, which] : {std::pair{m_pages->Panel1->Edit307, PriceBox::Sale1}, std::pair{m_pages->Panel1->Edit310, PriceBox::Sale}}) {
        const PriceBox priceBox = which;
        connect(price, &QLineEdit::textChanged, this, [this, priceBox](const QString &text) {
            setGroupFilter();
            showSearch(exactPriceSearch(priceBox, text, boxes()));
        });
    }

    // The displayed first price is copied for the permanent price editor.
    connect(ui->Panel3->DBEdit64, &QLineEdit::textChanged, this, [this](const QString &text) { m_pages->Panel3->Edit238->setText(text); });

    // Typing into the similar-drug marker is discarded; only the pick of its item stays.
    if (QLineEdit *typed = ui->Panel3->ComboBox8->lineEdit())
        connect(typed, &QLineEdit::textEdited, ui->Panel3->ComboBox8, [combo = ui->Panel3->ComboBox8] { combo->setEditText(QString()); });

    connect(m_pages->Panel1->Button113, &QPushButton::clicked, this,
            [this] { exchangeQuantity(); });

    QList<QObject *> watched;
    for (QLineEdit *box : {m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7,
                           m_pages->Panel1->Edit307, m_pages->Panel1->Edit310, m_pages->Panel1->Edit194, m_pages->Panel1->Edit322, m_pages->Panel1->Edit258, m_pages->Panel1->Edit55,
                           m_pages->Panel1->Edit56, m_pages->Panel1->Edit264, m_pages->Panel1->Edit265})
        watched << box;
    watched << m_grid << ui->Panel3->ComboBox8;
    if (ui->Panel3->ComboBox8->lineEdit())
        watched << ui->Panel3->ComboBox8->lineEdit();
    for (QObject *o : std::as_const(watched)) {
        if (o)
            o->installEventFilter(this);
    }
}

StripBoxes ItemSearchStrip::boxes() const
{
    StripBoxes s;
    s.cod1 = m_pages->Panel1->Edit1->text();
    s.name1 = m_pages->Panel1->Edit2->text();
    s.form = m_pages->Panel1->Edit3->text();
    s.doz = m_pages->Panel1->Edit4->text();
    s.name2 = m_pages->Panel1->Edit5->text();
    s.name3 = m_pages->Panel1->Edit6->text();
    s.code = m_pages->Panel1->Edit7->text();
    s.usable = m_pages->Panel2->Edit21->text();
    s.group = m_pages->Panel7->Edit223->text();
    return s;
}

void ItemSearchStrip::setGroupFilter()
{
    const auto *cosmetics = m_pages->Panel17->CheckBox4;
    m_pages->Panel7->Edit223->setText(stripGroupFilter(cosmetics && cosmetics->isChecked()));
}

// --- the list ---------------------------------------------------------------------------

void ItemSearchStrip::showSearch(const catalogue::Search &search)
{
    if (search.kind == catalogue::Search::Kind::Keep)
        return;
    if (search.kind == catalogue::Search::Kind::NoRows) {
        closeList();
        return;
    }
    // The list's first row becomes current once the query has run; the current item
    // changes only then.
    m_loading = true;
    if (!tellingErrors([&] { m_list->show(search); })) {
        listFailed();
        return;
    }
    listShown();
}

void ItemSearchStrip::listFailed()
{
    m_list->clear();
    m_loading = false;
    refreshFromCurrent();
}

void ItemSearchStrip::listShown()
{
    layoutColumns();
    if (m_list->rowCount() > 0)
        m_grid->setCurrentIndex(m_list->index(0, m_list->record().indexOf(QStringLiteral("NAME1"))));
    m_loading = false;
    refreshFromCurrent();
}

void ItemSearchStrip::closeList()
{
    m_loading = true;
    m_list->clear();
    m_loading = false;
    refreshFromCurrent();
}

void ItemSearchStrip::layoutColumns()
{
    QHeaderView *header = m_grid->horizontalHeader();
    const QSqlRecord record = m_list->record();
    for (int i = 0; i < record.count(); ++i)
        m_grid->setColumnHidden(i, true);
    int visual = 0;
    for (const SearchColumn &c : kGridColumns) {
        const int logical = record.indexOf(QLatin1String(c.field));
        if (logical < 0)
            continue;
        m_grid->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
    }
}

bool ItemSearchStrip::itemCurrent() const
{
    return !currentValue(QStringLiteral("NAME1")).toString().isEmpty();
}

QVariant ItemSearchStrip::currentValue(const QString &column) const
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_list->rowCount())
        return {};
    return m_list->record(row).value(column);
}

void ItemSearchStrip::refreshFromCurrent()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    const bool current = itemCurrent();
    const auto show = [this](QLineEdit *display, const char *column) {
        display->setText(displayText(currentValue(QLatin1String(column))));
    };
    // The displays follow the list; they are empty while no item is current.
    show(m_pages->Panel3->DBEdit1, "COD1");
    show(m_pages->Panel3->DBEdit2, "NAME1");
    show(m_pages->Panel3->DBEdit3, "FORM");
    show(m_pages->Panel3->DBEdit4, "DOZ");
    show(m_pages->Panel3->DBEdit64, "SALE1");
    show(m_pages->Panel1->DBEdit266, "SALE");
    show(m_pages->Panel1->DBEdit9, "STO1");
    show(m_pages->Panel1->DBEdit10, "SUPDRU");
    show(m_pages->Panel1->DBEdit283, "COD5");
    // The work copies keep the last item's values while none is current.
    if (current) {
        show(m_pages->Panel7->Edit66, "ARTICL");
        show(m_pages->Panel7->Edit70, "SALE1");
        show(m_pages->Panel7->Edit72, "K1");
        show(m_pages->Panel7->Edit74, "K2");
        show(m_pages->Panel7->Edit217, "K3");
    }
    ui->Panel5->Button6->setEnabled(!current);
    m_window->setCurrentItem(current ? currentValue(QStringLiteral("COD1")).toLongLong() : 0);
}

void ItemSearchStrip::setGridHeight(int height)
{
    m_gridHeight = height;
    // The strip shows two rows in the window's font; the expanded list takes the room the
    // layout can give it instead of a fixed height that would push the window off screen.
    const int twoRows = m_grid->horizontalHeader()->sizeHint().height()
                        + 2 * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth();
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    ui->workAreaLayout->setStretchFactor(ui->itemRowLayout, height == kExpandedHeight ? 3 : 0);
    if (height == kExpandedHeight) {
        m_grid->setMinimumHeight(twoRows);
        m_grid->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_grid->setFixedHeight(twoRows);
    }
}

void ItemSearchStrip::moveRow(int delta)
{
    if (!itemCurrent())
        return;
    const int row = m_grid->currentIndex().row() + delta;
    if (row >= m_list->rowCount() && m_list->canFetchMore())
        m_list->fetchMore();
    if (row < 0 || row >= m_list->rowCount())
        return;
    m_grid->setCurrentIndex(m_list->index(row, m_grid->currentIndex().column()));
}

void ItemSearchStrip::focusQuantity()
{
    FocusWinControl(m_pages->Panel3->MaskEdit3);
}

// --- the brand-name search --------------------------------------------------------------

void ItemSearchStrip::runBrandNameSearch()
{
    m_idle.stop();
    const bool longTextEnter = m_longTextEnter;
    m_longTextEnter = false;
    const QString text = m_pages->Panel1->Edit2->text();
    if (text.isEmpty())
        return;
    setGroupFilter();
    // Each reading's first page goes straight into the list, which then tells whether the
    // reading found an item: no reading is read twice.
    BrandNameResult result;
    m_loading = true;
    if (!tellingErrors([&] {
        result = brandNameSearch(boxes(), [this](const catalogue::Search &search) {
            m_list->show(search);
            return m_list->rowCount() > 0;
        });
    })) {
        listFailed();
        return;
    }
    if (result.reading == Reading::None) {
        m_loading = false;
        return;
    }
    listShown();
    if (result.barcode.size() >= 12)
        m_pages->Panel7->Edit357->setText(result.barcode);
    if (result.found && !result.keepsGridHeight())
        setGridHeight(itemCurrent() ? kExpandedHeight : kStripHeight);
    if (itemCurrent() && longTextEnter)
        focusQuantity();
}

// --- barcode panel ----------------------------------------------------------------------

void ItemSearchStrip::openBarcodePanel()
{
    m_pages->Panel1->Panel13->show();
    FocusWinControl(m_pages->Panel1->Edit194);
}

void ItemSearchStrip::explainClosedStrip()
{
    Messages::tell(strip_texts::searchStripClosed(), Messages::Icon::Warning);
}

void ItemSearchStrip::closeBarcodePanel()
{
    m_pages->Panel1->Panel13->hide();
    FocusWinControl(m_pages->Panel1->CheckBox5->isChecked()   ? m_pages->Panel1->Edit2
                    : m_pages->Panel1->CheckBox6->isChecked() ? m_pages->Panel1->Edit6
                                                   : m_pages->Panel1->Edit7);
}

void ItemSearchStrip::selectSaleMode(bool unitSale)
{
    m_unitSale = unitSale;
    setBase(m_pages->Panel1->Edit264, unitSale ? kSelectedMode : kOtherMode);
    setBase(m_pages->Panel1->Edit265, unitSale ? kOtherMode : kSelectedMode);
}

void ItemSearchStrip::scan()
{
    QLineEdit *scanBox = m_pages->Panel1->Edit194;
    if (scanBox->text().isEmpty())
        return;
    if (scanBox->text().size() > catalogue::kBarcodeLength)
        scanBox->setText(scanBox->text().left(catalogue::kBarcodeLength));
    StripBarcodeResult hit;
    if (!tellingErrors([&] { hit = stripBarcodeLookup(scanBox->text(), m_pages->Panel2->Edit21->text()); }, Messages::Icon::Error,
                       [&] { closeList(); }))
        return;
    // The look-up is the list's own statement; a code that no barcode column holds ends
    // the scan with the list empty, and says so.
    showSearch(hit.search);
    if (hit.search.kind == catalogue::Search::Kind::Query && m_list->rowCount() == 0) {
        closeList();
        // The cursor is back in the barcode box before the message, which gives the keyboard
        // back to the box it found it in: the next scan goes where the last one went.
        FocusWinControl(scanBox);
        scanBox->selectAll();
        tellingErrors([&] {
            Messages::tell(stripBarcodeMissMessage(hit.code, m_pages->Panel2->Edit21->text()), Messages::Icon::Warning);
        });
        FocusWinControl(scanBox);
        return;
    }
    refreshFromCurrent();
    focusQuantity();
    m_pages->Panel3->MaskEdit3->setText(QStringLiteral("1"));
    emit barcodeScanned();
}

// --- strip tools ------------------------------------------------------------------------

qint64 ItemSearchStrip::workingLineAtCursor() const
{
    // The lines grid names its key column PRIMAR.
    const QTableView *lines = m_pages->DBGrid2;
    const QAbstractItemModel *model = lines->model();
    const QModelIndex current = lines->currentIndex();
    if (!model || !current.isValid())
        return 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString().compare(QLatin1String("PRIMAR"), Qt::CaseInsensitive) == 0)
            return model->index(current.row(), c).data().toLongLong();
    }
    return 0;
}

void ItemSearchStrip::exchangeQuantity()
{
    if (!itemCurrent())
        return;
    QString lineTotal;
    if (const qint64 line = workingLineAtCursor()) {
        if (!tellingErrors([&] { lineTotal = workingLineTotal(line); }))
            return;
    }
    const std::optional<qint64> quantity = dispensing::exchangeQuantity(
        lineTotal, displayText(currentValue(QStringLiteral("SALE"))), displayText(currentValue(QStringLiteral("SALE1"))));
    if (!quantity)
        return;
    m_pages->Panel3->MaskEdit3->setText(QString::number(*quantity));
    focusQuantity();
}

// --- keys and focus ---------------------------------------------------------------------

bool ItemSearchStrip::handleKey(QObject *watched, int key, bool release)
{
    tarvan::dispensing::DispensingPages *ui = m_pages;
    const bool enter = tarvan::windows::isEnter(key);
    const bool escape = key == Qt::Key_Escape;
    const bool searchBox = isSearchBox(watched);
    const bool priceBox = watched == m_pages->Panel1->Edit307 || watched == m_pages->Panel1->Edit310;

    if (searchBox || priceBox) {
        // The list moves under the cursor while the focus stays in the box; in the brand-name
        // box both arrows act as they go down, elsewhere the up arrow acts as it comes up.
        if (key == Qt::Key_Down && !release) {
            moveRow(1);
            return true;
        }
        if (key == Qt::Key_Up && release == (watched != m_pages->Panel1->Edit2)) {
            moveRow(-1);
            return true;
        }
        if (key == Qt::Key_Up)
            return true;
    }
    if (release || (!enter && !escape))
        return false;

    if (priceBox) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(m_grid);
        return true;
    }
    if (watched == m_pages->Panel1->Edit1) {
        if (enter)
            focusQuantity();
        return enter;
    }
    if (watched == m_pages->Panel1->Edit2) {
        QLineEdit *brand = ui->Panel1->Edit2;
        if (escape) {
            FocusWinControl(ui->Panel1->Edit7);
            brand->clear();
            return true;
        }
        const QString text = brand->text();
        m_longTextEnter = text.size() > 12;
        const QWidget *cover = m_pages->Panel30;
        if (cover && !cover->isHidden())
            return true;
        if (text.isEmpty())
            FocusWinControl(ui->Panel1->Edit6);
        else if (!m_longTextEnter)
            focusQuantity();
        else if (!m_idle.isActive())
            runBrandNameSearch(); // the search already ran for this text: read it again now
        return true;
    }
    if (watched == m_pages->Panel1->Edit3) {
        FocusWinControl(enter ? static_cast<QWidget *>(ui->Panel1->Edit4) : m_grid);
        return true;
    }
    if (watched == m_pages->Panel1->Edit4) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(m_grid);
        return true;
    }
    if (watched == m_pages->Panel1->Edit5) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(ui->Panel1->Edit2);
        return true;
    }
    if (watched == m_pages->Panel1->Edit6) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(ui->Panel1->Edit5);
        return true;
    }
    if (watched == m_pages->Panel1->Edit7) {
        if (enter) {
            if (ui->Panel1->Edit7->text().isEmpty())
                FocusWinControl(ui->Panel1->Edit2);
            else
                focusQuantity();
        } else {
            FocusWinControl(ui->Panel17->MaskEdit20);
            ui->Panel1->Edit7->clear();
        }
        return true;
    }
    if (watched == m_grid) {
        if (enter)
            focusQuantity();
        else
            setGridHeight(kStripHeight);
        return true;
    }
    if (watched == m_pages->Panel1->Edit194) {
        if (enter)
            scan();
        return enter;
    }
    if (watched == m_pages->Panel1->Edit322) {
        if (enter)
            focusQuantity();
        return enter;
    }
    if (watched == ui->Panel3->ComboBox8 || watched == ui->Panel3->ComboBox8->lineEdit()) {
        if (enter)
            focusQuantity();
        return enter;
    }
    return false;
}

bool ItemSearchStrip::eventFilter(QObject *watched, QEvent *event)
{
    tarvan::dispensing::DispensingPages *ui = m_pages;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool release = event->type() == QEvent::KeyRelease;
        // Shift in the brand-name box looks for the text anywhere in the trade name.
        if (!release && watched == ui->Panel1->Edit2 && key->key() == Qt::Key_Shift && !key->isAutoRepeat()) {
            setGroupFilter();
            showSearch(fullStripSearch(boxes(), NameMatch::Contains));
            return false;
        }
        return handleKey(watched, key->key(), release);
    }
    case QEvent::FocusIn: {
        if (watched == m_grid) {
            setGridHeight(kExpandedHeight);
        } else if (watched == ui->Panel1->Edit2 || watched == ui->Panel1->Edit6) {
            setGridHeight(itemCurrent() ? kExpandedHeight : kStripHeight);
        } else if (watched == m_pages->Panel1->Edit258) {
            // The price before the edit, compared by the price editor when it is left.
            auto *editor = static_cast<QLineEdit *>(watched);
            if (editor->text().isEmpty())
                editor->setText(QStringLiteral("0"));
            editor->setProperty("priceBefore", parseTypedRials(editor->text()).value_or(Rials()).toSqlValue());
        }
        const bool priceBox = watched == m_pages->Panel1->Edit307 || watched == m_pages->Panel1->Edit310;
        if (priceBox)
            setBase(static_cast<QWidget *>(watched), kFocusColour);
        if (priceBox || isSearchBox(watched)) {
            if (QWidget *lookup = m_pages->Panel71)
                lookup->hide();
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (watched == m_grid || watched == ui->Panel1->Edit2 || watched == ui->Panel1->Edit6)
            setGridHeight(kStripHeight);
        if (watched == ui->Panel1->Edit2) {
            if (QLineEdit *similar = m_pages->Panel7->Edit339)
                similar->setText(QStringLiteral("0"));
        }
        if (watched == m_pages->Panel1->Edit307 || watched == m_pages->Panel1->Edit310)
            setBase(static_cast<QWidget *>(watched), kLeftColour);
        if (watched == m_pages->Panel1->Edit322) {
            auto *percent = static_cast<QLineEdit *>(watched);
            percent->setText(typedPercentOnLeaving(percent->text()));
        }
        // Leaving the similar-drug marker goes on to the quantity.
        if (watched == ui->Panel3->ComboBox8 || watched == ui->Panel3->ComboBox8->lineEdit())
            QTimer::singleShot(0, this, [this] {
                if (!m_pages->Panel3->ComboBox8->hasFocus() && QApplication::focusWidget() != m_pages->Panel3->MaskEdit3)
                    focusQuantity();
            });
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == m_pages->Panel1->Edit55 || watched == m_pages->Panel1->Edit56)
            static_cast<QWidget *>(watched)->hide();
        else if (watched == m_pages->Panel1->Edit264)
            selectSaleMode(true);
        else if (watched == m_pages->Panel1->Edit265)
            selectSaleMode(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void installItemSearchStrip(TForm29 *window)
{
    new ItemSearchStrip(window);
}

} // namespace tarvan::dispensing
