// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/strip_part.h"

#include "db/database.h"
#include "dispensing/item_strip_search.h"
#include "dispensing/strip_tools.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/sale_type_picker.h"
#include "dispensing/windows/strip_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "shell/messages.h"
#include "ui_dispensing_window.h"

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
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

namespace T = strip_texts;

// Colours kept as state by the strip (platform colour values, blue-green-red).
QColor fromBgr(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
const int kFocusColour = 9105396;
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
struct GridColumn {
    const char *field;
    QString (*title)();
};
QString untitled() { return {}; }
const GridColumn kGridColumns[] = {
    {"COD2", T::gridCod2}, {"NAME1", T::gridName1}, {"FORM", T::gridForm}, {"DOZ", T::gridDoz},
    {"SALE1", untitled}, {"SALE", untitled}, {"NAME2", T::gridName2}, {"NAME3", T::gridName3},
    {"COD1", T::gridCod1},
};

// The boxes that search at each change, and the query each one runs.
struct ChangeBox {
    const char *name;
    StripBox box;
};
const ChangeBox kChangeBoxes[] = {
    {"Edit1", StripBox::Cod1}, {"Edit3", StripBox::Form}, {"Edit4", StripBox::Doz},
    {"Edit5", StripBox::Name2}, {"Edit6", StripBox::Name3}, {"Edit7", StripBox::Code},
};

// The list follows its model with a read-only list model whose titles stay across queries.
class StripListModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            const QString field = record().fieldName(section);
            for (const GridColumn &c : kGridColumns) {
                if (field == QLatin1String(c.field))
                    return c.title();
            }
        }
        return QSqlQueryModel::headerData(section, orientation, role);
    }
};

} // namespace

StripPart::StripPart(TForm29 *window)
    : QObject(window), m_window(window), m_grid(window->ui()->DBGrid1)
{
    setObjectName(QStringLiteral("StripPart"));
    m_list = new StripListModel(this);
    m_grid->setModel(m_list);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setToolTip(T::hintQuantity());
    setGridHeight(kStripHeight);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            refreshFromCurrent();
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { focusQuantity(); });

    m_idle.setSingleShot(true);
    m_idle.setInterval(kBrandNameDelayMs);
    connect(&m_idle, &QTimer::timeout, this, &StripPart::runBrandNameSearch);

    buildControls();
    connectBoxes();

    window->setHandler(QStringLiteral("Button5Click"), [this] { openBarcodePanel(); });
    window->setHandler(QStringLiteral("Button17Click"), [this] { closeBarcodePanel(); });
    window->setHandler(QStringLiteral("switchBarcodeSaleMode"), [this] { switchSaleMode(); });
}

QLineEdit *StripPart::box(const char *name) const
{
    return m_window->findChild<QLineEdit *>(QLatin1String(name));
}

QWidget *StripPart::control(const char *name) const
{
    return m_window->findChild<QWidget *>(QLatin1String(name));
}

// Controls of the strip that the window's layout does not have yet.
void StripPart::buildControls()
{
    Ui::TForm29 *ui = m_window->ui();
    auto *stripLayout = qobject_cast<QGridLayout *>(ui->Panel1->layout());
    const auto lineEdit = [this](QWidget *parent, const char *name, bool hidden) {
        if (QLineEdit *found = box(name))
            return found;
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        if (hidden)
            edit->hide();
        return edit;
    };
    const auto checkBox = [this](QWidget *parent, const char *name, const QString &caption, bool on) {
        if (auto *found = m_window->findChild<QCheckBox *>(QLatin1String(name)))
            return found;
        auto *check = new QCheckBox(caption, parent);
        check->setObjectName(QLatin1String(name));
        check->setChecked(on);
        return check;
    };

    // Hidden state of the strip.
    lineEdit(ui->Panel1, "Edit223", true);
    lineEdit(ui->Panel1, "Edit357", true);
    // Work copies of the current item.
    for (const char *name : {"Edit66", "Edit70", "Edit72", "Edit74"})
        lineEdit(ui->Panel7, name, true);

    // Price boxes, the second price, the exchange quantity and the typed percent on a row
    // of their own.
    int column = 0;
    const auto place = [&](QWidget *w) {
        if (stripLayout)
            stripLayout->addWidget(w, 3, column++);
    };
    for (const auto &[name, caption] : {std::pair{"Edit307", T::priceLabel()}, std::pair{"Edit310", T::freePriceLabel()}}) {
        QLineEdit *price = box(name);
        auto *label = new QLabel(caption, ui->Panel1);
        label->setObjectName(QStringLiteral("Label_") + QLatin1String(name));
        price->setParent(ui->Panel1);
        price->show();
        place(label);
        place(price);
    }
    auto *sale = lineEdit(ui->Panel1, "DBEdit266", false);
    sale->setReadOnly(true);
    place(sale);
    auto *exchange = new QPushButton(T::exchangeQuantity(), ui->Panel1);
    exchange->setObjectName(QStringLiteral("Button113"));
    place(exchange);
    auto *percent = lineEdit(ui->Panel1, "Edit322", false);
    percent->setStyleSheet(QStringLiteral("QLineEdit { background-color: aqua; }"));
    place(percent);
    for (const auto &[name, caption] : {std::pair{"Edit56", T::goodsRequest()}, std::pair{"Edit55", T::purchaseOrder()}}) {
        auto *reminder = lineEdit(ui->Panel1, name, false);
        reminder->setText(caption);
        reminder->setReadOnly(true);
        place(reminder);
        reminder->hide();
    }
    place(checkBox(ui->Panel1, "CheckBox5", QString(), true));
    place(checkBox(ui->Panel1, "CheckBox6", QString(), false));
    place(checkBox(ui->Panel1, "CheckBox10", QString(), true));
    // Options of the patient row that the strip and the sale type read.
    checkBox(ui->Panel20, "CheckBox1", T::patientFirst(), false);
    checkBox(ui->Panel20, "CheckBox4", T::cosmeticsOnly(), false)->setFocusPolicy(Qt::NoFocus);

    // The barcode panel.
    auto *barcodeLayout = qobject_cast<QGridLayout *>(ui->Panel13->layout());
    auto *scanBox = lineEdit(ui->Panel13, "Edit194", false);
    auto *unit = lineEdit(ui->Panel13, "Edit264", false);
    unit->setText(T::unitSale());
    unit->setReadOnly(true);
    auto *quantity = lineEdit(ui->Panel13, "Edit265", false);
    quantity->setText(T::quantitySale());
    quantity->setReadOnly(true);
    auto *generic = lineEdit(ui->Panel13, "DBEdit283", false);
    generic->setReadOnly(true);
    ui->Button17->setParent(ui->Panel13);
    ui->Button17->show();
    if (barcodeLayout) {
        barcodeLayout->addWidget(scanBox, 0, 0);
        barcodeLayout->addWidget(unit, 0, 1);
        barcodeLayout->addWidget(quantity, 0, 2);
        barcodeLayout->addWidget(generic, 0, 3);
        barcodeLayout->addWidget(ui->Button17, 0, 4);
    }
    selectSaleMode(true);

    // The similar-drug marker offers its one item; typing into it is discarded.
    QComboBox *similar = ui->ComboBox8;
    similar->setEditable(true);
    if (similar->findText(T::similarDrug()) < 0)
        similar->addItem(T::similarDrug());
    similar->setCurrentIndex(-1);
    similar->setEditText(QString());

    for (const char *name : {"Edit2", "Edit3", "Edit4"})
        box(name)->setToolTip(T::hintTable());
}

void StripPart::connectBoxes()
{
    Ui::TForm29 *ui = m_window->ui();
    for (const ChangeBox &b : kChangeBoxes) {
        const StripBox which = b.box;
        connect(box(b.name), &QLineEdit::textChanged, this, [this, which] {
            setGroupFilter();
            showSearch(boxChangedSearch(which, boxes()));
        });
    }
    // The brand-name box searches only once the typing pauses.
    connect(ui->Edit2, &QLineEdit::textChanged, this, [this] { m_idle.start(); });

    for (const auto &[name, which] : {std::pair{"Edit307", PriceBox::Sale1}, std::pair{"Edit310", PriceBox::Sale}}) {
        const PriceBox priceBox = which;
        QLineEdit *price = box(name);
        connect(price, &QLineEdit::textChanged, this, [this, priceBox](const QString &text) {
            setGroupFilter();
            showSearch(exactPriceSearch(priceBox, text, boxes()));
        });
    }

    // The displayed first price is copied for the permanent price editor.
    connect(ui->DBEdit64, &QLineEdit::textChanged, this, [this](const QString &text) { box("Edit238")->setText(text); });

    // Typing into the similar-drug marker is discarded; only the pick of its item stays.
    if (QLineEdit *typed = ui->ComboBox8->lineEdit())
        connect(typed, &QLineEdit::textEdited, ui->ComboBox8, [combo = ui->ComboBox8] { combo->setEditText(QString()); });

    connect(m_window->findChild<QPushButton *>(QStringLiteral("Button113")), &QPushButton::clicked, this,
            [this] { exchangeQuantity(); });


    QList<QObject *> watched;
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit307", "Edit310",
                             "Edit194", "Edit322", "Edit258", "Edit55", "Edit56", "Edit264", "Edit265"})
        watched << box(name);
    watched << m_grid << ui->ComboBox8;
    if (ui->ComboBox8->lineEdit())
        watched << ui->ComboBox8->lineEdit();
    for (QObject *o : std::as_const(watched)) {
        if (o)
            o->installEventFilter(this);
    }
}

StripBoxes StripPart::boxes() const
{
    StripBoxes s;
    s.cod1 = box("Edit1")->text();
    s.name1 = box("Edit2")->text();
    s.form = box("Edit3")->text();
    s.doz = box("Edit4")->text();
    s.name2 = box("Edit5")->text();
    s.name3 = box("Edit6")->text();
    s.code = box("Edit7")->text();
    s.usable = box("Edit21")->text();
    s.group = box("Edit223")->text();
    return s;
}

void StripPart::setGroupFilter()
{
    const auto *cosmetics = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox4"));
    box("Edit223")->setText(stripGroupFilter(cosmetics && cosmetics->isChecked()));
}

// --- the list ---------------------------------------------------------------------------

void StripPart::showSearch(const catalogue::Search &search)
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
    try {
        m_list->setQuery(catalogue::run(search));
    } catch (const db::DbError &e) {
        m_list->clear();
        m_loading = false;
        refreshFromCurrent();
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    layoutColumns();
    if (m_list->rowCount() > 0)
        m_grid->setCurrentIndex(m_list->index(0, m_list->record().indexOf(QStringLiteral("NAME1"))));
    m_loading = false;
    refreshFromCurrent();
}

void StripPart::closeList()
{
    m_loading = true;
    m_list->clear();
    m_loading = false;
    refreshFromCurrent();
}

void StripPart::layoutColumns()
{
    QHeaderView *header = m_grid->horizontalHeader();
    const QSqlRecord record = m_list->record();
    for (int i = 0; i < record.count(); ++i)
        m_grid->setColumnHidden(i, true);
    int visual = 0;
    for (const GridColumn &c : kGridColumns) {
        const int logical = record.indexOf(QLatin1String(c.field));
        if (logical < 0)
            continue;
        m_grid->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
    }
}

bool StripPart::itemCurrent() const
{
    return !currentValue(QStringLiteral("NAME1")).toString().isEmpty();
}

QVariant StripPart::currentValue(const QString &column) const
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_list->rowCount())
        return {};
    return m_list->record(row).value(column);
}

void StripPart::refreshFromCurrent()
{
    Ui::TForm29 *ui = m_window->ui();
    const bool current = itemCurrent();
    const auto show = [this](const char *name, const char *column) {
        if (QLineEdit *display = box(name))
            display->setText(displayText(currentValue(QLatin1String(column))));
    };
    // The displays follow the list; they are empty while no item is current.
    show("DBEdit1", "COD1");
    show("DBEdit2", "NAME1");
    show("DBEdit3", "FORM");
    show("DBEdit4", "DOZ");
    show("DBEdit64", "SALE1");
    show("DBEdit266", "SALE");
    show("DBEdit9", "STO1");
    show("DBEdit10", "SUPDRU");
    show("DBEdit283", "COD5");
    // The work copies keep the last item's values while none is current.
    if (current) {
        show("Edit66", "ARTICL");
        show("Edit70", "SALE1");
        show("Edit72", "K1");
        show("Edit74", "K2");
        show("Edit217", "K3");
    }
    ui->Button6->setEnabled(!current);
    m_window->setCurrentItem(current ? currentValue(QStringLiteral("COD1")).toLongLong() : 0);
}

void StripPart::setGridHeight(int height)
{
    m_gridHeight = height;
    // The strip shows two rows in the window's font; the expanded list takes the room the
    // layout can give it instead of a fixed height that would push the window off screen.
    const int twoRows = m_grid->horizontalHeader()->sizeHint().height()
                        + 2 * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth();
    Ui::TForm29 *ui = m_window->ui();
    ui->workAreaLayout->setStretchFactor(ui->itemRowLayout, height == kExpandedHeight ? 3 : 0);
    if (height == kExpandedHeight) {
        m_grid->setMinimumHeight(twoRows);
        m_grid->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_grid->setFixedHeight(twoRows);
    }
}

void StripPart::moveRow(int delta)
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

void StripPart::focusQuantity()
{
    FocusWinControl(m_window->ui()->MaskEdit3);
}

// --- the brand-name search --------------------------------------------------------------

void StripPart::runBrandNameSearch()
{
    m_idle.stop();
    const bool longTextEnter = m_longTextEnter;
    m_longTextEnter = false;
    const QString text = box("Edit2")->text();
    if (text.isEmpty())
        return;
    setGroupFilter();
    BrandNameResult result;
    try {
        result = brandNameSearch(boxes());
    } catch (const db::DbError &e) {
        closeList();
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    if (result.barcode.size() >= 12)
        box("Edit357")->setText(result.barcode);
    showSearch(result.search);
    if (result.found && !result.keepsGridHeight())
        setGridHeight(itemCurrent() ? kExpandedHeight : kStripHeight);
    if (itemCurrent() && longTextEnter)
        focusQuantity();
}

// --- barcode panel ----------------------------------------------------------------------

void StripPart::openBarcodePanel()
{
    m_window->ui()->Panel13->show();
    FocusWinControl(box("Edit194"));
}

void StripPart::closeBarcodePanel()
{
    m_window->ui()->Panel13->hide();
    const auto ticked = [this](const char *name) {
        const auto *check = m_window->findChild<QCheckBox *>(QLatin1String(name));
        return check && check->isChecked();
    };
    FocusWinControl(box(ticked("CheckBox5") ? "Edit2" : ticked("CheckBox6") ? "Edit6" : "Edit7"));
}

void StripPart::selectSaleMode(bool unitSale)
{
    m_unitSale = unitSale;
    setBase(box("Edit264"), unitSale ? kSelectedMode : kOtherMode);
    setBase(box("Edit265"), unitSale ? kOtherMode : kSelectedMode);
}

void StripPart::scan()
{
    QLineEdit *scanBox = box("Edit194");
    if (scanBox->text().isEmpty())
        return;
    if (scanBox->text().size() > catalogue::kBarcodeLength)
        scanBox->setText(scanBox->text().left(catalogue::kBarcodeLength));
    StripBarcodeResult hit;
    try {
        hit = stripBarcodeLookup(scanBox->text(), box("Edit21")->text());
    } catch (const db::DbError &e) {
        closeList();
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    // A code that no barcode column holds ends the scan with the list empty.
    if (hit.search.kind == catalogue::Search::Kind::NoRows) {
        closeList();
        return;
    }
    showSearch(hit.search);
    refreshFromCurrent();
    focusQuantity();
    m_window->ui()->MaskEdit3->setText(QStringLiteral("1"));
    emit barcodeScanned();
}

// --- strip tools ------------------------------------------------------------------------

qint64 StripPart::workingLineAtCursor() const
{
    // The lines grid names its key column PRIMAR.
    const QTableView *lines = m_window->ui()->DBGrid2;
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

void StripPart::exchangeQuantity()
{
    if (!itemCurrent())
        return;
    QString lineTotal;
    if (const qint64 line = workingLineAtCursor()) {
        try {
            lineTotal = workingLineTotal(line);
        } catch (const db::DbError &e) {
            Messages::tell(e.persianMessage(), Messages::Icon::Error);
            return;
        }
    }
    const std::optional<qint64> quantity = dispensing::exchangeQuantity(
        lineTotal, displayText(currentValue(QStringLiteral("SALE"))), displayText(currentValue(QStringLiteral("SALE1"))));
    if (!quantity)
        return;
    m_window->ui()->MaskEdit3->setText(QString::number(*quantity));
    focusQuantity();
}

// --- keys and focus ---------------------------------------------------------------------

bool StripPart::handleKey(QObject *watched, int key, bool release)
{
    Ui::TForm29 *ui = m_window->ui();
    const QString name = watched->objectName();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    const bool searchBox = name.size() <= 5 && name.startsWith(QLatin1String("Edit"))
                           && name.mid(4).toInt() >= 1 && name.mid(4).toInt() <= 7;
    const bool priceBox = name == QLatin1String("Edit307") || name == QLatin1String("Edit310");

    if (searchBox || priceBox) {
        // The list moves under the cursor while the focus stays in the box; in the brand-name
        // box both arrows act as they go down, elsewhere the up arrow acts as it comes up.
        if (key == Qt::Key_Down && !release) {
            moveRow(1);
            return true;
        }
        if (key == Qt::Key_Up && release == (name != QLatin1String("Edit2"))) {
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
    if (name == QLatin1String("Edit1")) {
        if (enter)
            focusQuantity();
        return enter;
    }
    if (name == QLatin1String("Edit2")) {
        QLineEdit *brand = ui->Edit2;
        if (escape) {
            FocusWinControl(ui->Edit7);
            brand->clear();
            return true;
        }
        const QString text = brand->text();
        m_longTextEnter = text.size() > 12;
        const QWidget *cover = control("Panel30");
        if (cover && !cover->isHidden())
            return true;
        if (text.isEmpty())
            FocusWinControl(ui->Edit6);
        else if (!m_longTextEnter)
            focusQuantity();
        else if (!m_idle.isActive())
            runBrandNameSearch(); // the search already ran for this text: read it again now
        return true;
    }
    if (name == QLatin1String("Edit3")) {
        FocusWinControl(enter ? static_cast<QWidget *>(ui->Edit4) : m_grid);
        return true;
    }
    if (name == QLatin1String("Edit4")) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(m_grid);
        return true;
    }
    if (name == QLatin1String("Edit5")) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(ui->Edit2);
        return true;
    }
    if (name == QLatin1String("Edit6")) {
        if (enter)
            focusQuantity();
        else
            FocusWinControl(ui->Edit5);
        return true;
    }
    if (name == QLatin1String("Edit7")) {
        if (enter) {
            if (ui->Edit7->text().isEmpty())
                FocusWinControl(ui->Edit2);
            else
                focusQuantity();
        } else {
            FocusWinControl(ui->MaskEdit20);
            ui->Edit7->clear();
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
    if (name == QLatin1String("Edit194")) {
        if (enter)
            scan();
        return enter;
    }
    if (name == QLatin1String("Edit322")) {
        if (enter)
            focusQuantity();
        return enter;
    }
    if (watched == ui->ComboBox8 || watched == ui->ComboBox8->lineEdit()) {
        if (enter)
            focusQuantity();
        return enter;
    }
    return false;
}

bool StripPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::TForm29 *ui = m_window->ui();
    const QString name = watched->objectName();
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool release = event->type() == QEvent::KeyRelease;
        // Shift in the brand-name box looks for the text anywhere in the trade name.
        if (!release && watched == ui->Edit2 && key->key() == Qt::Key_Shift && !key->isAutoRepeat()) {
            setGroupFilter();
            showSearch(fullStripSearch(boxes(), NameMatch::Contains));
            return false;
        }
        return handleKey(watched, key->key(), release);
    }
    case QEvent::FocusIn: {
        if (watched == m_grid) {
            setGridHeight(kExpandedHeight);
        } else if (watched == ui->Edit2 || watched == ui->Edit6) {
            setGridHeight(itemCurrent() ? kExpandedHeight : kStripHeight);
        } else if (name == QLatin1String("Edit258")) {
            // The price before the edit, compared by the price editor when it is left.
            auto *editor = static_cast<QLineEdit *>(watched);
            if (editor->text().isEmpty())
                editor->setText(QStringLiteral("0"));
            editor->setProperty("priceBefore", editor->text().trimmed().toLongLong());
        }
        const bool priceBox = name == QLatin1String("Edit307") || name == QLatin1String("Edit310");
        if (priceBox)
            setBase(static_cast<QWidget *>(watched), kFocusColour);
        if (priceBox || (name.size() <= 5 && name.startsWith(QLatin1String("Edit")) && name.mid(4).toInt() >= 1
                         && name.mid(4).toInt() <= 7)) {
            if (QWidget *lookup = control("Panel71"))
                lookup->hide();
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (watched == m_grid || watched == ui->Edit2 || watched == ui->Edit6)
            setGridHeight(kStripHeight);
        if (watched == ui->Edit2) {
            if (QLineEdit *similar = box("Edit339"))
                similar->setText(QStringLiteral("0"));
        }
        if (name == QLatin1String("Edit307") || name == QLatin1String("Edit310"))
            setBase(static_cast<QWidget *>(watched), kLeftColour);
        if (name == QLatin1String("Edit322")) {
            auto *percent = static_cast<QLineEdit *>(watched);
            percent->setText(typedPercentOnLeaving(percent->text()));
        }
        // Leaving the similar-drug marker goes on to the quantity.
        if (watched == ui->ComboBox8 || watched == ui->ComboBox8->lineEdit())
            QTimer::singleShot(0, this, [this] {
                if (!m_window->ui()->ComboBox8->hasFocus() && QApplication::focusWidget() != m_window->ui()->MaskEdit3)
                    focusQuantity();
            });
        break;
    }
    case QEvent::MouseButtonPress:
        if (name == QLatin1String("Edit55") || name == QLatin1String("Edit56"))
            static_cast<QWidget *>(watched)->hide();
        else if (name == QLatin1String("Edit264"))
            selectSaleMode(true);
        else if (name == QLatin1String("Edit265"))
            selectSaleMode(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void installStripPart(TForm29 *window)
{
    new StripPart(window);
    new SaleTypePickerPart(window);
}

} // namespace tarvan::dispensing
