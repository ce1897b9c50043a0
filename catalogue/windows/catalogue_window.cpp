// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/catalogue_entry_rules.h"
#include "catalogue/windows/catalogue_stock_part.h"
#include "catalogue/windows/stock_panels.h"
#include "catalogue/windows/stock_counter_part.h"
#include "catalogue/windows/stock_window_texts.h"

#include "catalogue/catalogue_texts.h"
#include "catalogue/item_card.h"
#include "catalogue/item_reader.h"
#include "catalogue/item_columns.h"
#include "catalogue/search_model.h"
#include "catalogue/value_lists.h"
#include "catalogue/windows/catalogue_panels.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_catalogue_window.h"
#include "ui_side_buttons.h"
#include "shell/windows/entry_keys.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSqlRecord>
#include <QTimer>
#include <algorithm>

using namespace tarvan;
using namespace tarvan::catalogue;

namespace {

struct CardBox {
    const char *column;
    QWidget *box;
};

// The card's edit boxes and the columns they edit.
QList<CardBox> cardBoxes(const Ui::TForm2 *ui)
{
    return {
        {"DOZ", ui->DBEdit3}, {"FORM", ui->DBComboBox7}, {"NAME1", ui->DBEdit5},
        {"NAME2", ui->DBEdit6}, {"NAME3", ui->DBEdit7}, {"GROHKA", ui->DBComboBox1},
        {"ARTICL", ui->DBComboBox2}, {"PRODUC", ui->DBEdit9}, {"USABLE", ui->DBComboBox3},
        {"DIVIS", ui->DBEdit11}, {"CABIN", ui->DBEdit12}, {"STAGE", ui->DBEdit13},
        {"MINDUR", ui->DBEdit14}, {"MINTOT", ui->DBEdit4}, {"COD5", ui->DBEdit16},
        {"COD6", ui->DBEdit17}, {"SALE", ui->DBEdit18}, {"BUY", ui->DBEdit71},
        {"SALE1", ui->DBEdit15}, {"MASRAF", ui->DBEdit24}, {"DATAAN", ui->DBEdit72},
        {"BARCOD1", ui->DBEdit97}, {"BARCOD2", ui->DBEdit98}, {"BARCOD3", ui->DBEdit99},
        {"BARCOD4", ui->DBEdit100}, {"BARCOD5", ui->DBEdit101},
    };
}

QString boxText(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    return {};
}

void setBoxText(QWidget *box, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

// Persian titles and the grid's own column order on every new result.
void titleGrid(ItemListModel *model, QTableView *grid)
{
    const QSqlRecord record = model->record();
    const QStringList order = itemGridColumns();
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < record.count(); ++c) {
        const QString title = itemColumnTitle(record.fieldName(c));
        if (!title.isEmpty())
            model->setHeaderData(c, Qt::Horizontal, title);
        grid->setColumnHidden(c, !order.contains(record.fieldName(c), Qt::CaseInsensitive));
    }
    int visual = 0;
    for (const QString &column : order) {
        const int logical = record.indexOf(column);
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), visual++);
    }
}

// The new item as the entry boxes give it.
NewItem entryItem(const Ui::TForm2 &ui)
{
    NewItem item;
    item.name1 = ui.Edit1->text();
    item.form = ui.ComboBox7->currentText();
    item.doz = ui.Edit3->text();
    item.form1 = ui.ComboBox8->currentText();
    item.doz1 = ui.Edit2->text();
    for (QLineEdit *b : {ui.Edit28, ui.Edit29, ui.Edit30, ui.Edit31, ui.Edit32})
        item.barcodes << b->text();
    item.name2 = ui.Edit4->text();
    item.name3 = ui.Edit5->text();
    item.articl = ui.ComboBox2->currentText();
    item.produc = ui.Edit9->text();
    item.usable = ui.ComboBox3->currentText();
    item.divis = ui.Edit11->text();
    item.cabin = ui.Edit12->text();
    item.stage = ui.Edit13->text();
    item.mintot = foldDigits(ui.MaskEdit1->text());
    item.mindur = foldDigits(ui.MaskEdit2->text());
    item.cod5 = foldDigits(ui.MaskEdit3->text());
    item.cod6 = foldDigits(ui.MaskEdit4->text());
    item.sale = foldDigits(ui.MaskEdit5->text());
    item.sale1 = foldDigits(ui.MaskEdit7->text());
    item.buy = ui.MaskEdit6->text();
    item.dataan = ui.Edit20->text();
    item.grohka = ui.ComboBox1->currentText();
    item.masraf = foldDigits(ui.MaskEdit8->text());
    return item;
}

// Said by the keys and buttons that need an item, or rows, the card does not have.
QString noItemToEditMessage() { return QStringLiteral(u"کالايي انتخاب نشده است؛ ابتدا کالا را جستجو کنيد و در جدول انتخاب کنيد."); }
QString nothingToSortMessage() { return QStringLiteral(u"جدول کالا کمتر از دو رديف دارد؛ چيزي براي مرتب کردن نيست."); }
QString deleteKeyMessage() { return QStringLiteral(u"براي حذف کالا، کالا را در جدول انتخاب کنيد و Ctrl+A را بزنيد."); }

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm2>())
{
    m_ui->setupUi(this);
    m_model = new ItemListModel(this, [this](int row, const QString &column, const QString &text) {
        return saveGridCell(row, column, text);
    });
    m_ui->DBGrid1->setModel(m_model);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { titleGrid(m_model, m_ui->DBGrid1); });
    connect(m_model, &SearchPageModel::readFailed, this, [](const QString &message) {
        Messages::tell(message, Messages::Icon::Error);
    });
    // The Persian dose and form boxes lie outside the panel's visible part.
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Edit2), static_cast<QWidget *>(m_ui->Label_Edit2),
                       static_cast<QWidget *>(m_ui->ComboBox8), static_cast<QWidget *>(m_ui->Label_ComboBox8)})
        w->hide();
    // Long list entries must not widen the panel beyond the screen; the open list shows them whole.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(box == m_ui->ComboBox4 || box == m_ui->ComboBox5 || box == m_ui->ComboBox6 ? 4 : 10);
    }
    m_ui->Edit20->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);

    m_ui->ComboBox7->addItems(entryLatinForms());
    m_ui->ComboBox1->addItems(groups());
    m_ui->ComboBox2->addItems(commitmentChoices());
    m_ui->ComboBox3->addItems(usableValues());
    m_ui->ComboBox8->addItems(QStringList{QString(), QString()} + persianForms());
    m_ui->DBComboBox7->addItems(QStringList{QString()} + latinForms());
    m_ui->DBComboBox1->addItems(groups());
    m_ui->DBComboBox2->addItems(commitmentChoices());
    m_ui->DBComboBox3->addItems(usableValues());
    // Expiry years follow the calendar: last year to ten years ahead.
    const int year = persianFromGregorian(Session::instance().gregorianDate()).year;
    m_ui->ComboBox4->addItem(QString());
    for (int y = year - 1; y <= year + 10; ++y)
        m_ui->ComboBox4->addItem(QString::number(y));
    m_ui->ComboBox5->addItem(QString());
    for (int m = 1; m <= 12; ++m)
        m_ui->ComboBox5->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    m_ui->ComboBox6->addItem(QString());
    for (int d = 1; d <= 31; ++d)
        m_ui->ComboBox6->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2, m_ui->ComboBox3, m_ui->ComboBox7})
        box->setCurrentIndex(-1);
    m_ui->Edit12->setReadOnly(true);
    m_ui->Edit13->setReadOnly(true);
    m_ui->Edit2->setReadOnly(true);
    m_ui->Edit20->setFocusPolicy(Qt::NoFocus);
    m_ui->DBEdit12->setReadOnly(true);
    m_ui->DBEdit13->setReadOnly(true);
    m_ui->Edit17->setStyleSheet(QStringLiteral("background-color: rgb(227, 255, 223);"));
    m_ui->Button3->setEnabled(false); // deletion is asked for with Ctrl+A

    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit9})
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (!text.isEmpty())
                combinedSearch(false);
        });
    connect(m_ui->ComboBox7, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty() && !m_filling)
            combinedSearch(false);
    });
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2, m_ui->ComboBox3})
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString &text) {
            if (!text.isEmpty() && !m_filling)
                combinedSearch(true);
        });
    connect(m_ui->Edit6, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!text.isEmpty())
            showSearch(codeSearch(text));
    });
    connect(m_ui->Edit7, &QLineEdit::textEdited, this, [this](const QString &text) {
        showSearch(optionalCodeSearch(text));
    });
    struct Exact {
        QLineEdit *box;
        ExactColumn column;
        int limit;
    };
    for (const Exact &e : {Exact{m_ui->MaskEdit3, ExactColumn::COD5, 6}, Exact{m_ui->MaskEdit4, ExactColumn::COD6, 7},
                           Exact{m_ui->MaskEdit5, ExactColumn::SALE, 9}, Exact{m_ui->MaskEdit6, ExactColumn::BUY, 9},
                           Exact{m_ui->MaskEdit7, ExactColumn::SALE1, 9}}) {
        connect(e.box, &QLineEdit::textEdited, this, [this, e](const QString &text) {
            if (text.isEmpty())
                return;
            if (text.size() >= e.limit)
                e.box->clear();
            showSearch(exactSearch(e.column, e.box->text()));
        });
    }
    for (QLineEdit *box : {m_ui->MaskEdit5, m_ui->MaskEdit7})
        connect(box, &QLineEdit::editingFinished, box, [box] {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
        });
    auto joinExpiry = [this] {
        const QString y = m_ui->ComboBox4->currentText(), m = m_ui->ComboBox5->currentText(),
                      d = m_ui->ComboBox6->currentText();
        if (!y.isEmpty() && !m.isEmpty() && !d.isEmpty()) {
            m_ui->Edit20->setText(y + m + d);
            if (m_editing)
                m_ui->DBEdit72->setText(y + m + d);
        }
    };
    connect(m_ui->ComboBox6, &QComboBox::activated, this, joinExpiry);
    connect(m_ui->ComboBox5, &QComboBox::activated, this, joinExpiry);
    connect(m_ui->ComboBox4, &QComboBox::activated, this, joinExpiry);
    connect(m_ui->Edit17, &QLineEdit::returnPressed, this, &TForm2::Edit17KeyPress);
    connect(m_ui->Edit20, &QLineEdit::returnPressed, this, &TForm2::Button1Click);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, [this] { move(0, true); });
    connect(m_ui->Button7, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_ui->Button8, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_ui->Button9, &QPushButton::clicked, this, [this] { move(-1, true); });
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm2::Button10Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm2::Button12Click);
    connect(m_ui->Button34, &QPushButton::clicked, this, &TForm2::Button34Click);
    connect(m_ui->Button28, &QPushButton::clicked, this, [this] {
        if (m_model->rowCount() < 2) {
            Messages::tell(nothingToSortMessage(), Messages::Icon::Information);
            return;
        }
        m_ui->DBGrid1->sortByColumn(m_model->record().indexOf(QStringLiteral("NAME1")), Qt::AscendingOrder);
    });

    auto key = [this](const QKeySequence &seq, std::function<void()> action) {
        auto *shortcut = new QShortcut(seq, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(Qt::Key_F1, [this] {
        if (m_stockPanels->functionKey(Qt::Key_F1))
            return;
        if (m_editing)
            Button5Click();
        if (!m_editing)
            Button1Click();
    });
    key(Qt::Key_F5, [this] { if (!m_editing) Button2Click(); });
    key(Qt::Key_F6, [this] { if (!m_editing) Button4Click(); });
    // F3 is written on the deletion button, which stays disabled: deletion is Ctrl+A's.
    key(Qt::Key_F3, [] { Messages::tell(deleteKeyMessage(), Messages::Icon::Information); });
    key(Qt::Key_F4, [this] {
        if (!m_stockPanels->functionKey(Qt::Key_F4) && !m_editing && !m_panels->stockCounter()->shown())
            m_panels->stockCounter()->Button11Click();
    });
    key(Qt::Key_F2, [this] {
        if (!m_stockPanels->functionKey(Qt::Key_F2) && !m_editing)
            m_stockPanels->reports()->show();
    });
    key(Qt::Key_F7, [this] { if (!m_editing) m_stockPanels->movement()->open(); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F1), [this] { m_stockPanels->functionKey(Qt::Key_F1, Qt::ShiftModifier); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] { m_stockPanels->functionKey(Qt::Key_F2, Qt::ShiftModifier); });
    key(Qt::Key_F9, [this] {
        if (m_stockPanels->functionKey(Qt::Key_F9))
            return;
        if (m_panels->stockCounter()->shown())
            m_panels->stockCounter()->Button13Click();
        else
            m_editing ? Button10Click() : Button12Click();
    });
    key(Qt::Key_F10, [this] {
        if (m_editing)
            move(1);
        else if (m_panels->stockCounter()->shown())
            m_panels->stockCounter()->stockStep(1);
    });
    key(Qt::Key_F11, [this] {
        if (m_editing)
            move(-1);
        else if (m_panels->stockCounter()->shown())
            m_panels->stockCounter()->stockStep(-1);
    });

    // The entry boxes, the card's boxes and the grid share the Ctrl keys of the card.
    m_entryRules = new CatalogueEntryRules(m_ui.get(), this);
    m_ui->DBGrid1->installEventFilter(this);

    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        fillExpiryBoxes();
        const int row = m_ui->DBGrid1->currentIndex().row();
        m_ui->Edit22->setText(m_model->value(row, QStringLiteral("COD2")).toString());
        m_panels->currentItemChanged();
    });
    for (QWidget *w : m_ui->PanelAreaContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->installEventFilter(this);
    m_panels = new CataloguePanels(this);
    connect(m_model, &QAbstractItemModel::modelReset, m_panels, &CataloguePanels::currentItemChanged);
    m_stockPanels = new CatalogueStockPart(this);
    setEditMode(false);
    m_ui->Panel9->hide();
}

TForm2::~TForm2() = default;

qint64 TForm2::currentCode() const
{
    const int row = m_ui->DBGrid1->currentIndex().isValid() ? m_ui->DBGrid1->currentIndex().row() : -1;
    return m_model->value(row, QStringLiteral("COD1")).toLongLong();
}

void TForm2::openFromMain()
{
    // The window comes back as it first opens: the panels a person left open on an earlier
    // visit are closed, so that a panel opened now lies in sight above the list.
    m_panels->closeAll();
    m_stockPanels->hideAll();
    m_ui->PanelArea->verticalScrollBar()->setValue(0);
    Button2Click();
    m_model->clear();
    m_ui->Edit41->setText(QStringLiteral("0"));
    m_refreshCaller = nullptr;
    show();
    m_ui->Edit17->setFocus();
}

void TForm2::setCaller(const QString &callerCode, std::function<void()> refreshCaller)
{
    m_ui->Edit41->setText(callerCode);
    m_refreshCaller = std::move(refreshCaller);
}

SearchBoxes TForm2::searchBoxes() const
{
    SearchBoxes boxes;
    boxes.form = m_ui->ComboBox7->currentText();
    boxes.name1 = m_ui->Edit1->text();
    boxes.doz = m_ui->Edit3->text();
    boxes.name2 = m_ui->Edit4->text();
    boxes.name3 = m_ui->Edit5->text();
    boxes.cod1 = m_ui->Edit6->text();
    boxes.cod2 = m_ui->Edit7->text();
    boxes.articl = m_ui->ComboBox2->currentText();
    boxes.produc = m_ui->Edit9->text();
    boxes.usable = m_ui->ComboBox3->currentText();
    boxes.grohka = m_ui->ComboBox1->currentText();
    return boxes;
}

void TForm2::combinedSearch(bool withCod5)
{
    const QString cod5 = m_ui->MaskEdit3->text();
    showSearch(catalogue::combinedSearch(searchBoxes(), withCod5 ? &cod5 : nullptr));
}

void TForm2::refreshItems()
{
    if (!m_model->showsSearch())
        return;
    const int row = m_ui->DBGrid1->currentIndex().row();
    rerunSearch();
    if (row >= 0 && row < m_model->rowCount())
        m_ui->DBGrid1->setCurrentIndex(m_model->index(row, 0));
}

void TForm2::rerunSearch()
{
    if (!tellingErrors([&] { m_model->refresh(); }))
        return;
    if (m_model->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_model->index(0, 0));
}

bool TForm2::showSearch(const Search &search)
{
    if (search.kind == Search::Kind::Keep)
        return true;
    return tellingErrors([&] {
        m_model->show(search);
        if (m_model->rowCount() > 0)
            m_ui->DBGrid1->setCurrentIndex(m_model->index(0, 0));
    });
}

void TForm2::showLastOfAll()
{
    showSearch(allItems());
    tellingErrors([&] {
        // The last row is the one wanted, so the list is read to its end.
        m_model->fetchAll();
    });
    if (m_model->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
}

void TForm2::Button1Click()
{
    const NewItem item = entryItem(*m_ui);
    const EntryField missing = firstMissingField(item);
    QWidget *missingBox = nullptr;
    switch (missing) {
    case EntryField::Group: missingBox = m_ui->ComboBox1; break;
    case EntryField::Condition: missingBox = m_ui->ComboBox2; break;
    case EntryField::Name: missingBox = m_ui->Edit1; break;
    case EntryField::None: break;
    }
    if (missingBox) {
        // Say which box stops the save, then put the cursor there.
        Messages::tell(missingFieldMessage(missing), Messages::Icon::Warning);
        missingBox->setFocus();
        return;
    }
    if (barcodeLeftInSearchBox())
        return;
    // Document windows offer only items in use: say so before an item without that value is saved.
    const QString question = item.usable.trimmed().isEmpty() ? texts::confirmSave() + QLatin1Char('\n') + usableMissingNote()
                                                             : texts::confirmSave();
    if (!Messages::ask(question, texts::yes(), texts::no())) {
        m_ui->Edit17->setFocus();
        return;
    }
    EntryResult result;
    if (!tellingErrors([&] { result = registerNewItem(item); }))
        return;
    if (result.status == EntryResult::Status::Duplicate) {
        showSearch(codeSearch(QString::number(result.code)));
        Messages::tell(result.message, Messages::Icon::Warning);
        m_ui->Edit3->setFocus();
        return;
    }
    if (result.status != EntryResult::Status::Saved) {
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    }
    clearEntryBoxes();
    showLastOfAll();
    m_ui->Panel9->hide();
    Messages::tell(savedMessage(item, result.code), Messages::Icon::Information);
    m_ui->Edit17->setFocus();
}

void TForm2::clearEntryBoxes()
{
    m_filling = true;
    for (QWidget *w : m_ui->Panel1->findChildren<QWidget *>()) {
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (w != m_ui->Edit41)
                edit->clear();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->clearEditText();
        }
    }
    for (QLineEdit *b : {m_ui->Edit28, m_ui->Edit29, m_ui->Edit30, m_ui->Edit31, m_ui->Edit32})
        b->clear();
    m_filling = false;
}

void TForm2::Button2Click()
{
    clearEntryBoxes();
    m_ui->Edit3->setFocus();
}

void TForm2::Button3Click()
{
    const qint64 code = currentCode();
    if (code == 0)
        return;
    if (!Messages::ask(texts::confirmDelete(), texts::yes(), texts::no())) {
        m_ui->Edit3->setFocus();
        return;
    }
    DeleteCheck check;
    if (!tellingErrors([&] {
            check = deleteItem(code);
            if (!check.allowed && Messages::ask(check.message, texts::yes(), texts::no()))
                setOutOfUse(code);
        }))
        return;
    if (!check.allowed) {
        m_ui->Edit3->setFocus();
        return;
    }
    clearEntryBoxes();
    showLastOfAll();
    m_ui->Edit3->setFocus();
}

void TForm2::setEditMode(bool on)
{
    m_editing = on;
    // Showing a control lays the window out at once: what goes away goes first, or the
    // window would grow to hold the card and the search boxes for a moment and keep that size.
    const QList<QWidget *> card{m_ui->EditPanel, m_ui->Button5, m_ui->Button6, m_ui->Button7,
                                m_ui->Button8,   m_ui->Button9, m_ui->Button10};
    const QList<QWidget *> search{m_ui->Panel1, m_ui->Button1, m_ui->Button2, m_ui->Button3, m_ui->Button4, m_ui->Button12};
    for (QWidget *w : on ? search : card)
        w->hide();
    for (QWidget *w : on ? card : search)
        w->show();
    m_ui->DBGrid1->setEnabled(!on);
}

void TForm2::fillCard()
{
    const QVariantMap item = readItemRow(currentCode());
    for (const CardBox &b : cardBoxes(m_ui.get()))
        setBoxText(b.box, Quantity::displayTextOf(item.value(QLatin1String(b.column))));
    m_ui->Edit22->setText(item.value(QStringLiteral("COD2")).toString());
}

void TForm2::Button4Click()
{
    if (currentCode() == 0) {
        Messages::tell(noItemToEditMessage(), Messages::Icon::Warning);
        return;
    }
    fillCard();
    setEditMode(true);
    m_ui->DBComboBox7->setFocus();
}

bool TForm2::saveEdit()
{
    CardSave save;
    save.code = currentCode();
    for (const CardBox &b : cardBoxes(m_ui.get()))
        save.values.insert(QLatin1String(b.column), boxText(b.box));
    save.cod2 = m_ui->Edit22->text();
    SaveResult result;
    if (!tellingErrors([&] { result = saveItem(save); }))
        return false;
    if (!result.saved && !result.message.isEmpty()) {
        Messages::tell(result.message, Messages::Icon::Warning);
        for (const CardBox &b : cardBoxes(m_ui.get()))
            if (result.badColumn == QLatin1String(b.column))
                b.box->setFocus();
        return false;
    }
    return true;
}

void TForm2::Button5Click()
{
    if (!m_editing || !saveEdit())
        return;
    refreshItems();
    setEditMode(false);
    clearEntryBoxes();
    m_ui->Panel9->hide();
    m_ui->Edit17->setFocus();
}

void TForm2::Button10Click()
{
    setEditMode(false);
    clearEntryBoxes();
    m_ui->Edit17->setFocus();
}

void TForm2::move(int delta, bool absolute)
{
    // Moving saves the row left with the same steps as the save button.
    if (m_editing && !saveEdit())
        return;
    if (m_model->rowCount() == 0)
        return;
    int row = m_ui->DBGrid1->currentIndex().row();
    rerunSearch();
    tellingErrors([&] {
        // Rows past those listed are read first: all of them for the last one.
        if (absolute && delta < 0)
            m_model->fetchAll();
        else if (!absolute)
            m_model->fetchUntil(row + delta);
    });
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    if (absolute)
        row = delta < 0 ? rows - 1 : 0;
    else
        row = std::clamp(row + delta, 0, rows - 1);
    m_ui->DBGrid1->setCurrentIndex(m_model->index(row, 0));
    fillCard();
}

void TForm2::Button12Click()
{
    if (m_editing)
        Button5Click();
    const QString caller = m_ui->Edit41->text();
    if ((caller == QLatin1String("1") || caller == QLatin1String("2")) && m_refreshCaller)
        m_refreshCaller();
    m_ui->Edit41->setText(QStringLiteral("0"));
    m_refreshCaller = nullptr;
    hide();
}

void TForm2::Button34Click()
{
    m_ui->Panel9->show();
    m_ui->Edit28->setFocus();
}

bool TForm2::barcodeLeftInSearchBox()
{
    const QString code = m_ui->Edit17->text().trimmed();
    const QList<QLineEdit *> panel{m_ui->Edit28, m_ui->Edit29, m_ui->Edit30, m_ui->Edit31, m_ui->Edit32};
    if (code.isEmpty() || std::any_of(panel.cbegin(), panel.cend(), [](QLineEdit *b) { return !b->text().isEmpty(); }))
        return false;
    m_ui->Edit28->setText(cutBarcode(code));
    // The panel and its box first: the message gives the keyboard back to the box it names.
    Button34Click();
    Messages::tell(barcodeInSearchBoxMessage(), Messages::Icon::Information);
    return true;
}

void TForm2::Edit17KeyPress()
{
    const BarcodeResult result = barcodeLookup(m_ui->Edit17->text());
    if (result.search.kind == Search::Kind::Keep) {
        // A code of a length that is not looked up leaves the list as it was, and says so.
        if (!result.code.isEmpty())
            Messages::tell(barcodeNotLookedUpMessage(result.code), Messages::Icon::Warning);
        return;
    }
    m_ui->Edit17->setText(result.code);
    if (showSearch(result.search) && m_model->rowCount() == 0)
        Messages::tell(barcodeNotFoundMessage(result.code), Messages::Icon::Warning);
}

void TForm2::fillExpiryBoxes()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const QString expiry = row < 0 ? QString() : m_model->record(row).value(QStringLiteral("DATAAN")).toString().left(8);
    bool ok = false;
    const qint64 value = expiry.toLongLong(&ok);
    m_filling = true;
    if (ok && value > 0) {
        setBoxText(m_ui->ComboBox4, expiry.mid(0, 4));
        setBoxText(m_ui->ComboBox5, expiry.mid(4, 2));
        setBoxText(m_ui->ComboBox6, expiry.mid(6, 2));
    } else {
        for (QComboBox *b : {m_ui->ComboBox4, m_ui->ComboBox5, m_ui->ComboBox6})
            b->setCurrentIndex(-1);
    }
    m_filling = false;
}

bool TForm2::saveGridCell(int row, const QString &column, const QString &text)
{
    CardSave save;
    save.code = m_model->record(row).value(QStringLiteral("COD1")).toLongLong();
    save.values.insert(column, foldDigits(text));
    save.cod2 = m_model->record(row).value(QStringLiteral("COD2")).toString();
    SaveResult result;
    if (!tellingErrors([&] { result = saveItem(save); }))
        return false;
    if (!result.saved) {
        if (!result.message.isEmpty())
            Messages::tell(result.message, Messages::Icon::Warning);
        return false;
    }
    // The list is read again once the cell's editor has closed.
    QTimer::singleShot(0, this, &TForm2::refreshItems);
    return true;
}

bool TForm2::gridEditable() const
{
    return m_gridEditable;
}

bool TForm2::entryKey(QWidget *box, QKeyEvent *key)
{
    Ui::TForm2 *u = m_ui.get();
    const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    const bool enter = plain && (tarvan::windows::isEnter(key->key()));
    const bool escape = key->key() == Qt::Key_Escape;
    const bool card = u->EditPanel->isAncestorOf(box);

    if (m_entryRules->refuses(box, key))
        return true;
    if (box == u->ComboBox4 || box == u->ComboBox5 || box == u->ComboBox6) {
        if (escape) {
            u->DBGrid1->setFocus();
            return true;
        }
        if (key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        // Any typed character moves on: the expiry is chosen from the lists, never typed.
        if (box == u->ComboBox4)
            u->ComboBox5->setFocus();
        else if (box == u->ComboBox5)
            u->ComboBox6->setFocus();
        else
            (m_editing ? static_cast<QWidget *>(u->DBEdit4) : u->MaskEdit7)->setFocus();
        return true;
    }
    if (box == u->Edit20) {
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Q) {
            u->Edit3->setFocus();
            return true;
        }
        return escape;
    }
    if (box == u->DBEdit72) {
        if (enter) {
            Button5Click();
            return true;
        }
        if (escape) {
            move(1);
            return true;
        }
        return false;
    }
    if (card || box == u->Edit22) {
        if (escape) {
            move(1);
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Q) {
            Button5Click();
            return true;
        }
    } else if (escape) {
        if (box == u->MaskEdit8) {
            // From here on the list takes typing into its cells.
            m_gridEditable = true;
            m_model->setEditable(true);
            u->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                                        | QAbstractItemView::EditKeyPressed);
        } else if (box != u->Edit17) {
            u->DBGrid1->setFocus();
        }
        return true;
    }
    if (QWidget *next = enter ? m_entryRules->nextAfter(box) : nullptr) {
        next->setFocus();
        return true;
    }
    return false;
}

void TForm2::addPanel(QWidget *panel)
{
    m_ui->PanelAreaLayout->addWidget(panel);
    panel->installEventFilter(this);
    panelShownOrHidden();
}

void TForm2::panelShownOrHidden()
{
    // The panels lie in a scrolled area above the list, shown while any of them is, so that
    // however many are open the window keeps to the screen.
    bool any = false;
    for (QWidget *panel : m_ui->PanelAreaContents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        any = any || !panel->isHidden();
    m_ui->PanelArea->setVisible(any);
    // The stock windows' panels lie over the list, as do the stock and national-list panels;
    // the list comes back when none of them is shown.
    bool covered = m_panels && m_panels->coversItemList();
    covered = covered || (m_stockPanels && m_stockPanels->anyShown());
    m_ui->DBGrid1->setVisible(!covered);
}

void TForm2::bringIntoSight(QWidget *panel)
{
    // A panel opened below others already open is scrolled to, top first, once the panel
    // area has laid it out, so that its buttons are not left below the area's visible part.
    QTimer::singleShot(0, panel, [this, panel] {
        if (panel->isHidden())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar *bar = m_ui->PanelArea->verticalScrollBar();
        const int seen = m_ui->PanelArea->viewport()->height();
        if (panel->y() < bar->value() || panel->y() + panel->height() > bar->value() + seen)
            bar->setValue(panel->y());
    });
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && watched->parent() == m_ui->PanelAreaContents) {
        panelShownOrHidden();
        if (event->type() == QEvent::ShowToParent)
            bringIntoSight(static_cast<QWidget *>(watched));
    }
    auto *box = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier) {
            std::function<void()> action;
            switch (key->key()) {
            case Qt::Key_A: action = [this] { Button3Click(); }; break;
            case Qt::Key_J:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (watched == m_ui->DBEdit72)
                    action = [this] { Button10Click(); };
                else if (!m_editing)
                    action = [this] { Button4Click(); };
                break;
            case Qt::Key_F: action = [this] { Button2Click(); }; break;
            case Qt::Key_D: action = [this] { Button12Click(); }; break;
            case Qt::Key_S:
                if (!m_editing && !m_panels->stockCounter()->shown())
                    action = [this] { m_panels->stockCounter()->Button11Click(); };
                break;
            case Qt::Key_X: action = [this] { m_ui->Button1->setFocus(); }; break;
            case Qt::Key_Q:
                if (watched == m_ui->DBGrid1)
                    action = [this] { m_ui->MaskEdit2->setFocus(); };
                else if (box && (m_ui->EditPanel->isAncestorOf(box) || box == m_ui->Edit20))
                    action = [this, box] {
                        QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
                        entryKey(box, &q);
                    };
                break;
            default: break;
            }
            if (action) {
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    action();
                return event->type() == QEvent::KeyPress;
            }
        }
        if (event->type() == QEvent::ShortcutOverride && key->key() == Qt::Key_Escape && box && box != m_ui->DBGrid1) {
            event->accept();
            return false;
        }
        if (event->type() == QEvent::KeyPress && watched == m_ui->DBGrid1 && key->modifiers() == Qt::NoModifier) {
            // While a cell is being edited its editor has the keys; these reach the list itself.
            if (tarvan::windows::isEnter(key->key())) {
                Button1Click();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                m_ui->Button4->setFocus();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress && box && watched != m_ui->DBGrid1)
            return entryKey(box, key);
    }
    return QWidget::eventFilter(watched, event);
}

TForm2 *Form2()
{
    return tarvan::windows::single<TForm2>();
}
