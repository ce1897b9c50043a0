// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/coverage_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/correction_messages.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"

#include "catalogue/item_corrections.h"
#include "db/database.h"
#include "db/typed_number.h"
#include "dispensing/item_strip_list.h"
#include "hospital/stays.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

constexpr int OutsideRowText = 2365586;

const char16_t *const InsurersTitle = u"نام شرکت هاي بيمه طرف قرارداد";
const char16_t *const PickerTitle = u"نام بيمه طرف قرارداد";
const char16_t *const Usable = u"دارد";
const char16_t *const ReviewTitles[] = {u"كدكامپيوتر", u"نام ژنريك كالا", u"شكل كالا", u"دوزكالا", u"نام تجاري كالا",
                                        u"نام فارسي كالا", u"تعهدات وخارج ازتعهدات", u"قيمت"};

void fillInsurers(QStandardItemModel *model, const QString &title)
{
    model->clear();
    model->setHorizontalHeaderLabels({title});
    tellingErrors([&] {
        for (const QString &name : insurerNames()) {
            auto *item = new QStandardItem(name);
            item->setEditable(false);
            model->appendRow(item);
        }
    });
}

void setupGrid(QTableView *grid, QAbstractItemModel *model, int width = 0)
{
    grid->setModel(model);
    grid->verticalHeader()->hide();
    if (width > 0)
        grid->horizontalHeader()->setDefaultSectionSize(width);
    else
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void selectRow(QTableView *grid, int row)
{
    QAbstractItemModel *model = grid->model();
    if (row >= 0 && row < model->rowCount())
        grid->setCurrentIndex(model->index(row, 0));
}

} // namespace

CoveragePart::CoveragePart(HospitalScreens &s, QWidget *window)
    : QObject(window), m_s(s), m_window(window), m_insurers(new QStandardItemModel(this)),
      m_review(new QStandardItemModel(this)), m_items(ItemSearchPart::makeItemList(this))
{
    auto *pickerInsurers = new QStandardItemModel(this);
    auto &ins = m_s.insurers;
    auto &entry = m_s.listEntry;
    auto &review = m_s.listReview;
    setupGrid(ins.DBGrid17, m_insurers, 420);
    setupGrid(entry.DBGrid19, m_insurers, 245);
    setupGrid(review.DBGrid21, pickerInsurers, 300);
    setupGrid(entry.DBGrid14, m_items);
    setupGrid(review.DBGrid20, m_review);
    fillInsurers(pickerInsurers, QString::fromUtf16(PickerTitle));
    connect(m_items, &catalogue::SearchPageModel::readFailed, this,
            [](const QString &message) { Messages::tell(message, Messages::Icon::Error); });

    // Overlay buttons: the panel switches are the window's; these add the rest.
    connect(m_s.lists.Button61, &QPushButton::clicked, this, &CoveragePart::Button61Click);
    connect(m_s.lists.Button62, &QPushButton::clicked, this, &CoveragePart::Button62Click);
    connect(m_s.lists.Button59, &QPushButton::clicked, this, &CoveragePart::Button59Click);
    connect(m_s.lists.Button63, &QPushButton::clicked, this, [this] { m_s.browser.Button10->setFocus(); });

    // Contracted insurers.
    connect(ins.Button64, &QPushButton::clicked, this, [this] {
        leaveInsurerEdit();
        m_s.lists.Button63->setFocus();
    });
    connect(ins.NavInsert8, &QToolButton::clicked, this, &CoveragePart::insertInsurer);
    connect(ins.NavEdit8, &QToolButton::clicked, this, &CoveragePart::editInsurer);
    connect(ins.NavPost8, &QToolButton::clicked, this, &CoveragePart::insurerTyped);
    connect(ins.NavDelete8, &QToolButton::clicked, this, &CoveragePart::deleteInsurer);
    connect(ins.NavCancel8, &QToolButton::clicked, this, [this] { leaveInsurerEdit(); });
    connect(ins.NavRefresh8, &QToolButton::clicked, this, [this] { leaveInsurerEdit(); });
    connect(ins.Button94, &QPushButton::clicked, this, [this] {
        selectRow(m_s.insurers.DBGrid17, m_s.insurers.DBGrid17->currentIndex().row() - 1);
    });
    connect(ins.Button95, &QPushButton::clicked, this, [this] {
        selectRow(m_s.insurers.DBGrid17, m_s.insurers.DBGrid17->currentIndex().row() + 1);
    });
    connect(m_insurers, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        // The name typed and Enter pressed (or the editor left): the insurer is posted.
        if (item->row() == m_editedRow)
            QMetaObject::invokeMethod(this, &CoveragePart::insurerTyped, Qt::QueuedConnection);
    });
    ins.DBGrid17->installEventFilter(this);
    connect(ins.DBGrid17->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CoveragePart::insurerChanged);

    // Coverage entry.
    m_filters = {entry.Edit99, entry.Edit100, entry.Edit101, entry.Edit102, entry.Edit103, entry.Edit104, entry.Edit106};
    for (QLineEdit *box : m_filters) {
        connect(box, &QLineEdit::textChanged, this, [this] { readItems(); });
        box->installEventFilter(this);
    }
    connect(entry.Edit105, &QLineEdit::textChanged, this, [this] { readItems(); });
    entry.Edit177->installEventFilter(this);
    connect(entry.NavFirst9, &QToolButton::clicked, this, [this] { selectRow(m_s.listEntry.DBGrid14, 0); });
    connect(entry.NavPrior9, &QToolButton::clicked, this, [this] {
        selectRow(m_s.listEntry.DBGrid14, m_s.listEntry.DBGrid14->currentIndex().row() - 1);
    });
    connect(entry.NavNext9, &QToolButton::clicked, this, [this] {
        QTableView *grid = m_s.listEntry.DBGrid14;
        const int next = grid->currentIndex().row() + 1;
        if (next >= m_items->rowCount() && m_items->canFetchMore())
            m_items->fetchMore();
        selectRow(grid, next);
    });
    connect(entry.NavLast9, &QToolButton::clicked, this, [this] {
        tellingErrors([&] { m_items->fetchAll(); });
        selectRow(m_s.listEntry.DBGrid14, m_items->rowCount() - 1);
    });
    connect(entry.Button65, &QPushButton::clicked, this, &CoveragePart::Button65Click);
    connect(entry.DBGrid19->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_s.listEntry.DBGrid19->isHidden())
                    m_s.listEntry.Edit107->setText(current.data().toString());
            });
    connect(entry.DBGrid19, &QAbstractItemView::doubleClicked, this,
            [this] { closeInsurerPicker(m_s.listEntry.DBGrid19); });
    entry.DBGrid19->installEventFilter(this);
    connect(entry.Button57, &QPushButton::clicked, this, [this] { registerItem(OutsideCoverage); });
    connect(entry.Button105, &QPushButton::clicked, this, [this] { registerItem(InsideCoverage); });
    connect(entry.Button60, &QPushButton::clicked, this, [this] {
        m_s.listEntry.Edit177->clear();
        m_s.listEntry.DBGrid19->hide();
        m_s.lists.Button63->setFocus();
    });

    // Review.
    connect(review.Button67, &QPushButton::clicked, this, &CoveragePart::Button67Click);
    connect(review.DBGrid21->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_s.listReview.Edit108->setText(current.data().toString()); });
    connect(review.DBGrid21, &QAbstractItemView::doubleClicked, this,
            [this] { closeInsurerPicker(m_s.listReview.DBGrid21); });
    review.DBGrid21->installEventFilter(this);
    connect(review.Button67, &QPushButton::clicked, this, [pickerInsurers] {
        fillInsurers(pickerInsurers, QString::fromUtf16(PickerTitle));
    });
    connect(review.DBGrid20->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                const QStandardItem *sal = current.isValid() ? m_review->item(current.row(), 7) : nullptr;
                m_s.listReview.DBEdit349->setText(sal ? sal->text() : QString());
            });
    review.DBEdit349->installEventFilter(this);
    connect(review.Button68, &QPushButton::clicked, this, &CoveragePart::Button68Click);
    connect(review.Button66, &QPushButton::clicked, this, [this] {
        m_s.listReview.Edit108->clear();
        m_s.listReview.DBGrid21->hide();
        m_review->clear();
        m_s.lists.Button63->setFocus();
    });
}

CoveragePart::~CoveragePart() = default;

// ---- The overlay -------------------------------------------------------------------------

void CoveragePart::Button61Click()
{
    readInsurers();
    m_s.insurers.DBGrid17->setFocus();
}

void CoveragePart::Button62Click()
{
    auto &entry = m_s.listEntry;
    entry.DBGrid19->hide();
    entry.Edit107->clear();
    // Setting the usability box reads the items again.
    if (entry.Edit105->text() != QString::fromUtf16(Usable))
        entry.Edit105->setText(QString::fromUtf16(Usable));
    else
        readItems();
    entry.Edit100->setFocus();
}

void CoveragePart::Button59Click()
{
    m_s.listReview.Edit108->clear();
    m_s.listReview.DBGrid21->hide();
    m_review->clear();
    m_s.listReview.DBEdit349->clear();
    m_s.listReview.Button67->setFocus();
}

// ---- Contracted insurers -----------------------------------------------------------------

void CoveragePart::readInsurers(const QString &current)
{
    m_editedRow = -1;
    m_editedName.clear();
    fillInsurers(m_insurers, QString::fromUtf16(InsurersTitle));
    int row = 0;
    for (int r = 0; r < m_insurers->rowCount(); ++r)
        if (m_insurers->item(r)->text() == current)
            row = r;
    selectRow(m_s.insurers.DBGrid17, row);
    insurerChanged();
}

void CoveragePart::insurerChanged()
{
    // While an insurer has coverage rows its name is kept: the navigator is off.
    const QModelIndex current = m_s.insurers.DBGrid17->currentIndex();
    bool free = true;
    if (current.isValid() && current.row() != m_editedRow) {
        if (!tellingErrors([&] { free = !insurerHasCoverageRows(current.data().toString()); }))
            free = false;
    }
    m_s.insurers.DBNavigator8->setEnabled(free);
}

void CoveragePart::insertInsurer()
{
    if (m_editedRow >= 0)
        return;
    auto *item = new QStandardItem;
    m_insurers->appendRow(item);
    m_editedRow = item->row();
    m_editedName.clear();
    QTableView *grid = m_s.insurers.DBGrid17;
    selectRow(grid, m_editedRow);
    grid->setFocus();
    grid->edit(item->index());
}

void CoveragePart::editInsurer()
{
    QTableView *grid = m_s.insurers.DBGrid17;
    const QModelIndex current = grid->currentIndex();
    if (m_editedRow >= 0 || !current.isValid())
        return;
    // Made editable before it counts as edited: the flag change is an item change too.
    m_insurers->item(current.row())->setEditable(true);
    m_editedRow = current.row();
    m_editedName = current.data().toString();
    grid->setFocus();
    grid->edit(current);
}

void CoveragePart::insurerTyped()
{
    if (m_editedRow < 0)
        return;
    const QString typed = m_insurers->item(m_editedRow)->text();
    InsurerOutcome outcome;
    if (!tellingErrors([&] {
            outcome = m_editedName.isEmpty() ? addInsurer(typed) : renameInsurer(m_editedName, typed);
        })) {
        leaveInsurerEdit();
        return;
    }
    const QString kept = outcome == InsurerOutcome::Done ? typed.trimmed() : m_editedName;
    readInsurers(kept);
    if (outcome != InsurerOutcome::Done)
        Messages::tell(insurerMessage(outcome), Messages::Icon::Warning);
}

void CoveragePart::deleteInsurer()
{
    const QModelIndex current = m_s.insurers.DBGrid17->currentIndex();
    if (m_editedRow >= 0 || !current.isValid())
        return;
    InsurerOutcome outcome;
    if (!tellingErrors([&] { outcome = hospital::deleteInsurer(current.data().toString()); }))
        return;
    readInsurers();
    if (outcome != InsurerOutcome::Done)
        Messages::tell(insurerMessage(outcome), Messages::Icon::Warning);
}

void CoveragePart::leaveInsurerEdit()
{
    const QModelIndex current = m_s.insurers.DBGrid17->currentIndex();
    readInsurers(m_editedRow >= 0 ? m_editedName : current.data().toString());
}

// ---- Coverage entry ----------------------------------------------------------------------

void CoveragePart::readItems(bool everyItem)
{
    auto &entry = m_s.listEntry;
    CoverageItemFilter f;
    f.cod1 = entry.Edit99->text();
    f.name1 = entry.Edit100->text();
    f.form = entry.Edit101->text();
    f.doz = entry.Edit102->text();
    f.name2 = entry.Edit103->text();
    f.name3 = entry.Edit104->text();
    f.cod2 = entry.Edit106->text();
    f.usable = entry.Edit105->text();
    f.everyItem = everyItem;
    tellingErrors([&] { m_items->show(coverageItemSearch(f)); });
    ItemSearchPart::layoutItemColumns(entry.DBGrid14, m_items);
    selectRow(entry.DBGrid14, 0);
}

void CoveragePart::Button65Click()
{
    auto &entry = m_s.listEntry;
    const QString chosen = entry.Edit107->text();
    readInsurers(chosen);
    entry.DBGrid19->show();
    selectRow(entry.DBGrid19, m_s.insurers.DBGrid17->currentIndex().row());
    entry.Edit107->setText(entry.DBGrid19->currentIndex().data().toString());
    entry.DBGrid19->setFocus();
}

void CoveragePart::closeInsurerPicker(QTableView *picker)
{
    if (picker->isHidden())
        return;
    picker->hide();
    if (picker == m_s.listEntry.DBGrid19) {
        m_s.listEntry.Edit106->setFocus();
        return;
    }
    readReview();
    m_s.listReview.Button66->setFocus();
}

void CoveragePart::registerItem(const QString &mark)
{
    auto &entry = m_s.listEntry;
    const int row = entry.DBGrid14->currentIndex().row();
    std::optional<qint64> item;
    if (row >= 0 && row < m_items->rowCount())
        item = storedWholeNumber(m_items->value(row, QStringLiteral("COD1")));
    RegisterOutcome outcome;
    if (!tellingErrors([&] { outcome = registerCoverage(item, entry.Edit107->text(), mark, entry.Edit177->text()); }))
        return;
    switch (outcome) {
    case RegisterOutcome::NoInsurer:
    case RegisterOutcome::NoItem:
        return;
    case RegisterOutcome::PriceNotWhole:
        Messages::tell(catalogue::priceNotWholeMessage(), Messages::Icon::Warning);
        entry.Edit177->setFocus();
        return;
    case RegisterOutcome::AlreadyListed:
        Form60()->showOver(m_window, [](int) {});
        return;
    case RegisterOutcome::Registered:
        break;
    }
    // The boxes emptied and every item listed, usable or not, until a filter changes.
    for (QLineEdit *box : m_filters) {
        const QSignalBlocker block(box);
        box->clear();
    }
    entry.Edit177->clear();
    readItems(true);
}

// ---- Review ------------------------------------------------------------------------------

void CoveragePart::Button67Click()
{
    auto &review = m_s.listReview;
    review.DBGrid21->show();
    selectRow(review.DBGrid21, 0);
    review.Edit108->setText(review.DBGrid21->currentIndex().data().toString());
    review.DBGrid21->setFocus();
}

void CoveragePart::readReview()
{
    const int keep = m_s.listReview.DBGrid20->currentIndex().row();
    m_review->clear();
    QStringList titles;
    for (const char16_t *t : ReviewTitles)
        titles << QString::fromUtf16(t);
    m_review->setHorizontalHeaderLabels(titles);
    const QString insurer = m_s.listReview.Edit108->text();
    if (insurer.isEmpty())
        return;
    QList<CoverageRow> rows;
    if (!tellingErrors([&] { rows = coverageRows(insurer); }))
        return;
    for (const CoverageRow &r : rows) {
        QList<QStandardItem *> cells;
        for (const QString &text : {QString::number(r.cod1), r.name1, r.form, r.doz, r.name2, r.name3, r.kharej,
                                    r.sal.toString()})
            cells << new QStandardItem(text);
        cells.first()->setData(r.key, Qt::UserRole);
        if (r.kharej == OutsideCoverage)
            for (QStandardItem *cell : cells)
                cell->setForeground(fromBgr(OutsideRowText));
        m_review->appendRow(cells);
    }
    selectRow(m_s.listReview.DBGrid20, qMin(qMax(keep, 0), m_review->rowCount() - 1));
}

qint64 CoveragePart::reviewKey() const
{
    const QModelIndex current = m_s.listReview.DBGrid20->currentIndex();
    const QStandardItem *item = current.isValid() ? m_review->item(current.row(), 0) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void CoveragePart::DBEdit349Exit()
{
    m_editingPrice = false;
    const qint64 key = reviewKey();
    if (key == 0)
        return;
    const QModelIndex current = m_s.listReview.DBGrid20->currentIndex();
    const QString stored = m_review->item(current.row(), 7)->text();
    const QString typed = m_s.listReview.DBEdit349->text();
    if (typed == stored)
        return;
    bool whole = true;
    if (!tellingErrors([&] { whole = setContractedPrice(key, typed); }))
        return;
    if (!whole) {
        m_s.listReview.DBEdit349->setText(stored);
        Messages::tell(catalogue::priceNotWholeMessage(), Messages::Icon::Warning);
        return;
    }
    readReview();
}

void CoveragePart::Button68Click()
{
    const qint64 key = reviewKey();
    if (m_s.listReview.Edit108->text().isEmpty() || key == 0)
        return;
    if (!tellingErrors([&] { deleteCoverageRow(key); }))
        return;
    readReview();
}

// ---- Keys and focus ----------------------------------------------------------------------

bool CoveragePart::eventFilter(QObject *watched, QEvent *event)
{
    auto &entry = m_s.listEntry;
    const QEvent::Type type = event->type();
    // Ctrl+Ins opens the insurer picker, even from a box that would take it as "copy".
    if (type == QEvent::ShortcutOverride) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::ControlModifier) {
            event->ignore();
            return true;
        }
        return false;
    }
    const auto *key = type == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool enter = key && windows::isEnter(key->key());
    const bool escape = key && key->key() == Qt::Key_Escape;

    if (watched == m_s.insurers.DBGrid17) {
        if (type == QEvent::FocusIn)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        else if (type == QEvent::FocusOut)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        return false;
    }
    if (watched == entry.DBGrid19 || watched == m_s.listReview.DBGrid21) {
        auto *picker = static_cast<QTableView *>(watched);
        if (enter) {
            closeInsurerPicker(picker);
            return true;
        }
        if (type == QEvent::FocusOut && !picker->isHidden()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, [this, picker] { closeInsurerPicker(picker); }, Qt::QueuedConnection);
        }
        return false;
    }
    if (watched == m_s.listReview.DBEdit349) {
        if (type == QEvent::FocusIn)
            m_editingPrice = reviewKey() != 0;
        else if (type == QEvent::FocusOut && m_editingPrice)
            DBEdit349Exit();
        else if (enter) {
            DBEdit349Exit();
            m_editingPrice = true;
            return true;
        }
        return false;
    }
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || !m_filters.contains(box))
        return false;
    if (type == QEvent::FocusIn) {
        paintBox(box, TypingColour);
        if (box == entry.Edit104)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        return false;
    }
    if (type == QEvent::FocusOut) {
        paintBox(box, GreenLeftColour);
        if (box == entry.Edit104)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        return false;
    }
    if (escape && box != entry.Edit102) {
        entry.DBGrid14->setFocus();
        return true;
    }
    if (!enter)
        return false;
    QWidget *next = nullptr;
    if (box == entry.Edit100)
        next = entry.Edit101;
    else if (box == entry.Edit101 || box == entry.Edit103 || box == entry.Edit104)
        next = box == entry.Edit101 ? static_cast<QWidget *>(entry.Edit102) : entry.Edit101;
    else if (box == entry.Edit102 || box == entry.Edit99)
        next = entry.Button57;
    else if (box == entry.Edit106)
        next = entry.Edit100->text().isEmpty() ? static_cast<QWidget *>(entry.Edit100) : entry.Button57;
    if (next)
        next->setFocus();
    return next != nullptr;
}

} // namespace tarvan::hospital
