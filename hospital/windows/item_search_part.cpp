// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"

#include "db/database.h"
#include "dispensing/item_strip_list.h"
#include "hospital/sheet_rules.h"
#include "platform/keyboard_layout.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>

namespace tarvan::hospital {

namespace {

struct GridColumn {
    const char *field;
    const char16_t *title;
};
const GridColumn kGridColumns[] = {
    {"COD2", u"کداختياري"},      {"NAME1", u"نام ژنريک کالا"}, {"FORM", u"شکل کالا"},
    {"DOZ", u"دوزکالا"},         {"NAME2", u"نام تجاري کالا  "}, {"NAME3", u"نام فارسي کالا"},
    {"COD1", u"کدکامپيوتر"},
};

QString shown(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

ItemSearchPart::ItemSearchPart(HospitalScreens &s, QWidget *window)
    : QObject(window)
    , m_s(s)
    , m_window(window)
    , m_list(makeItemList(this))
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    e.DBGrid1->setModel(m_list);
    e.DBGrid1->verticalHeader()->hide();
    e.DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setGridExpanded(false);
    connect(m_list, &catalogue::SearchPageModel::readFailed, this,
            [](const QString &message) { Messages::tell(message, Messages::Icon::Error); });
    connect(e.DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ItemSearchPart::currentChanged);

    const std::pair<QLineEdit *, SearchBox> boxes[] = {
        {e.Edit1, SearchBox::Cod1}, {e.Edit2, SearchBox::Name1}, {e.Edit3, SearchBox::Form},
        {e.Edit4, SearchBox::Doz},  {e.Edit5, SearchBox::Name2}, {e.Edit6, SearchBox::Name3},
        {e.Edit7, SearchBox::Cod2}, {e.Edit21, SearchBox::Usable},
    };
    for (const auto &[edit, which] : boxes) {
        connect(edit, &QLineEdit::textChanged, this, [this, which = which] {
            if (!m_clearing)
                search(which);
        });
        edit->installEventFilter(this);
    }
    connect(e.Edit161, &QLineEdit::textChanged, this, [this] {
        if (!m_clearing)
            Edit161Change();
    });
    e.Edit161->installEventFilter(this);
    e.DBGrid1->installEventFilter(this);
    for (QWidget *w : {e.CheckBox2, e.CheckBox3})
        w->installEventFilter(this);
    connect(e.DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { m_s.entry.MaskEdit3->setFocus(); });

    connect(e.Button55, &QPushButton::clicked, this, [this] {
        m_s.entry.Panel54->show();
        m_s.entry.Edit161->setFocus();
    });
    connect(e.Button93, &QPushButton::clicked, this, [this] {
        m_s.entry.Panel54->hide();
        focusStartField();
    });
    connect(e.Button106, &QPushButton::clicked, this, &ItemSearchPart::Button106Click);
    connect(e.Button112, &QPushButton::clicked, this, &ItemSearchPart::Button106Click);
    // The cover over the sub-pharmacy counters.
    connect(e.Button53, &QPushButton::clicked, this, [this] {
        m_s.entry.Panel36->hide();
        m_s.entry.Panel37->show();
    });
    connect(e.Button52, &QPushButton::clicked, this, [this] {
        m_s.entry.Panel37->hide();
        m_s.entry.Panel36->show();
    });
    connect(e.CheckBox2, &QCheckBox::clicked, this, [this] { m_s.entry.Edit6->setFocus(); });
    connect(e.CheckBox3, &QCheckBox::clicked, this, [this] { m_s.entry.Edit2->setFocus(); });
    currentChanged();
}

ItemSearchPart::~ItemSearchPart() = default;

QLineEdit *ItemSearchPart::box(SearchBox b) const
{
    const Ui::HospitalEntryScreen &e = m_s.entry;
    switch (b) {
    case SearchBox::Cod1: return e.Edit1;
    case SearchBox::Name1: return e.Edit2;
    case SearchBox::Form: return e.Edit3;
    case SearchBox::Doz: return e.Edit4;
    case SearchBox::Name2: return e.Edit5;
    case SearchBox::Name3: return e.Edit6;
    case SearchBox::Cod2: return e.Edit7;
    case SearchBox::Usable: return e.Edit21;
    }
    return e.Edit7;
}

void ItemSearchPart::enable(bool on)
{
    m_s.entry.Panel1->setEnabled(on);
    m_s.entry.Panel3->setEnabled(on);
}

StartField ItemSearchPart::startField() const
{
    const Ui::HospitalEntryScreen &e = m_s.entry;
    return hospital::startField(!e.Panel54->isHidden(), e.CheckBox2->isChecked(), e.CheckBox3->isChecked());
}

void ItemSearchPart::focusStartField()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    switch (startField()) {
    case StartField::Barcode: e.Edit161->setFocus(); return;
    case StartField::TradeName: e.Edit2->setFocus(); return;
    case StartField::PersianName: e.Edit6->setFocus(); return;
    case StartField::OptionalCode: e.Edit7->setFocus(); return;
    }
}

void ItemSearchPart::search(SearchBox changed)
{
    HospitalSearchBoxes b;
    b.cod1 = box(SearchBox::Cod1)->text();
    b.name1 = box(SearchBox::Name1)->text();
    b.form = box(SearchBox::Form)->text();
    b.doz = box(SearchBox::Doz)->text();
    b.name2 = box(SearchBox::Name2)->text();
    b.name3 = box(SearchBox::Name3)->text();
    b.cod2 = box(SearchBox::Cod2)->text();
    b.usable = box(SearchBox::Usable)->text();
    tellingErrors([&] { m_list->show(hospitalItemSearch(b, changed)); });
    showRows();
    if (changed == SearchBox::Name1)
        setGridExpanded(itemCurrent());
}

void ItemSearchPart::Edit161Change()
{
    const catalogue::BarcodeResult found = hospitalBarcodeLookup(m_s.entry.Edit161->text(), m_s.entry.Edit21->text());
    if (found.search.kind == catalogue::Search::Kind::Keep)
        return;
    tellingErrors([&] { m_list->show(found.search); });
    // A code that no column holds leaves no current item.
    if (m_list->rowCount() == 0)
        m_list->clear();
    showRows();
}

void ItemSearchPart::showRows()
{
    layoutColumns();
    QTableView *grid = m_s.entry.DBGrid1;
    if (m_list->rowCount() > 0)
        grid->setCurrentIndex(m_list->index(0, grid->horizontalHeader()->logicalIndex(0)));
    currentChanged();
}

void ItemSearchPart::layoutColumns()
{
    layoutItemColumns(m_s.entry.DBGrid1, m_list);
}

dispensing::ItemStripList *ItemSearchPart::makeItemList(QObject *parent)
{
    return new dispensing::ItemStripList(
        [](const QString &field) -> std::optional<QString> {
            for (const GridColumn &c : kGridColumns)
                if (field == QLatin1String(c.field))
                    return QString::fromUtf16(c.title);
            return std::nullopt;
        },
        parent);
}

void ItemSearchPart::layoutItemColumns(QTableView *grid, const dispensing::ItemStripList *list)
{
    QHeaderView *header = grid->horizontalHeader();
    const QSqlRecord record = list->record();
    for (int i = 0; i < record.count(); ++i)
        grid->setColumnHidden(i, true);
    int visual = 0;
    for (const GridColumn &c : kGridColumns) {
        const int logical = record.indexOf(QLatin1String(c.field));
        if (logical < 0)
            continue;
        grid->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
    }
}

QVariant ItemSearchPart::currentValue(const QString &column) const
{
    const int row = m_s.entry.DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_list->rowCount())
        return {};
    return m_list->value(row, column);
}

bool ItemSearchPart::itemCurrent() const
{
    return !shown(currentValue(QStringLiteral("NAME1"))).isEmpty();
}

QString ItemSearchPart::currentCode() const
{
    return shown(currentValue(QStringLiteral("COD1")));
}

void ItemSearchPart::rereadCurrent()
{
    QTableView *grid = m_s.entry.DBGrid1;
    const QModelIndex current = grid->currentIndex();
    tellingErrors([&] { m_list->setSearch(m_list->search(), current.row() + 1); });
    layoutColumns();
    if (current.isValid() && current.row() < m_list->rowCount())
        grid->setCurrentIndex(m_list->index(current.row(), current.column()));
    currentChanged();
}

void ItemSearchPart::currentChanged()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const std::pair<QWidget *, const char *> shownColumns[] = {
        {e.DBText1, "SUPDRU"}, {e.DBText3, "SUPSTO"},   {e.DBEdit63, "DR1"},   {e.DBEdit221, "DR2"},
        {e.DBEdit222, "DR3"},  {e.DBEdit223, "DR4"},    {e.DBEdit224, "DR5"},  {e.DBEdit225, "DR6"},
        {e.DBEdit226, "DR7"},  {e.DBEdit227, "SUPPLY"}, {e.DBEdit1, "COD1"},   {e.DBEdit2, "NAME1"},
        {e.DBEdit3, "FORM"},   {e.DBEdit4, "DOZ"},      {e.DBEdit13, "NAME3"}, {e.DBEdit64, "SALE1"},
        {e.DBEdit50, "GROHKA"},
    };
    for (const auto &[w, column] : shownColumns) {
        const QString text = shown(currentValue(QLatin1String(column)));
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(text);
    }
    // Row deletion needs no current item.
    e.Button6->setEnabled(removeLineEnabled(shown(currentValue(QStringLiteral("NAME1")))));
    emit currentItemChanged(currentCode());
}

void ItemSearchPart::setGridExpanded(bool expanded)
{
    const int height = expanded ? GridExpanded : GridCollapsed;
    m_s.entry.DBGrid1->setFixedHeight(height);
}

void ItemSearchPart::Button106Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_clearing = true;
    for (QLineEdit *edit : {e.Edit7, e.Edit1, e.Edit2, e.Edit3, e.Edit4, e.Edit5, e.Edit6, e.Edit19, e.Edit26,
                            e.MaskEdit3})
        edit->clear();
    m_clearing = false;
    // The emptied boxes would list every item; the reset leaves none current instead.
    m_list->clear();
    showRows();
    setGridExpanded(false);
}

void ItemSearchPart::moveTo(SearchMove move)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    switch (move) {
    case SearchMove::QuantityBox: e.MaskEdit3->setFocus(); return;
    case SearchMove::TradeName: e.Edit2->setFocus(); return;
    case SearchMove::Form: e.Edit3->setFocus(); return;
    case SearchMove::Doz: e.Edit4->setFocus(); return;
    case SearchMove::PersianName: e.Edit6->setFocus(); return;
    case SearchMove::ResultGrid: e.DBGrid1->setFocus(); return;
    case SearchMove::DocumentButton:
        for (QPushButton *b : {e.Button12, e.Button3, e.Button2, e.Button6})
            if (!b->isHidden()) {
                b->setFocus();
                return;
            }
        return;
    }
}

bool ItemSearchPart::handleKey(QWidget *w, int key, bool release)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (w == e.DBGrid1) {
        if (release)
            return false;
        if (windows::isEnter(key)) {
            e.MaskEdit3->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            setGridExpanded(false);
            return true;
        }
        return false;
    }
    if (w == e.Edit161) {
        if (!release && windows::isEnter(key)) {
            if (!currentCode().isEmpty())
                e.MaskEdit3->setFocus();
            return true;
        }
        return false;
    }
    auto *edit = qobject_cast<QLineEdit *>(w);
    if (!edit)
        return false;
    SearchBox which = SearchBox::Cod1;
    bool known = false;
    for (SearchBox b : {SearchBox::Cod1, SearchBox::Name1, SearchBox::Form, SearchBox::Doz, SearchBox::Name2,
                        SearchBox::Name3, SearchBox::Cod2})
        if (box(b) == edit) {
            which = b;
            known = true;
        }
    if (!known)
        return false;
    // The arrows walk the result list while an item is current: down as the key goes down,
    // up as it comes up.
    if ((key == Qt::Key_Down && !release) || (key == Qt::Key_Up && release)) {
        if (!itemCurrent())
            return false;
        QTableView *grid = e.DBGrid1;
        const int row = grid->currentIndex().row() + (key == Qt::Key_Down ? 1 : -1);
        if (key == Qt::Key_Down && row >= m_list->rowCount() && m_list->canFetchMore())
            m_list->fetchMore();
        if (row >= 0 && row < m_list->rowCount())
            grid->setCurrentIndex(m_list->index(row, grid->currentIndex().column()));
        return true;
    }
    if (release)
        return false;
    if (windows::isEnter(key)) {
        moveTo(enterMove(which, edit->text().isEmpty()));
        return true;
    }
    if (key == Qt::Key_Escape) {
        moveTo(escapeMove(which));
        return true;
    }
    return false;
}

bool ItemSearchPart::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    Ui::HospitalEntryScreen &e = m_s.entry;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        return handleKey(w, k->key(), event->type() == QEvent::KeyRelease);
    }
    case QEvent::FocusIn:
        if (w == e.CheckBox2)
            m_s.printOptions.CheckBox1->setChecked(false);
        else if (w == e.CheckBox3)
            e.CheckBox2->setChecked(false);
        else if (w == e.DBGrid1)
            setGridExpanded(itemCurrent());
        else if (qobject_cast<QLineEdit *>(w) && w != e.Edit21)
            paintBox(w, TypingColour);
        if (w == e.Edit6)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        if (w == e.Edit7)
            setGridExpanded(false);
        return false;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        if (w == e.DBGrid1 || w == e.Edit2)
            setGridExpanded(false);
        if (qobject_cast<QLineEdit *>(w) && w != e.Edit21)
            paintBox(w, GreenLeftColour);
        if (w == e.Edit6)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        return false;
    default:
        return false;
    }
}

} // namespace tarvan::hospital
