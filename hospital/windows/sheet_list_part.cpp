// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/sheet_list_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "shell/windows/telling_errors.h"

#include "hospital/hospital_markers.h"
#include "hospital/hospital_reports.h"
#include "platform/keyboard_layout.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/box_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

// The colour a filter box takes when left: red 231, green 238, blue 245.
constexpr int FilterLeftColour = 245 * 65536 + 238 * 256 + 231;

// The grid's columns right to left, with their design widths.
struct ColumnShape {
    int width;
    Qt::Alignment alignment;
};
const ColumnShape SheetColumns[] = {{99, Qt::AlignLeft}, {44, Qt::AlignCenter}, {109, Qt::AlignLeft},
                                   {121, Qt::AlignRight}, {60, Qt::AlignRight}, {92, Qt::AlignRight},
                                   {136, Qt::AlignRight}, {92, Qt::AlignCenter}, {91, Qt::AlignCenter},
                                   {95, Qt::AlignCenter}};

QStringList gridTexts(const PostedSheet &s)
{
    return {s.shomar, s.sheetNumber, s.caseRecord, s.familyName, s.firstName, s.registeredBy,
            s.place,  s.date,        s.admissionDate, s.discharge};
}

// A date box's text: its digits alone, the form TARIK1 keeps.
} // namespace

SheetListPart::SheetListPart(HospitalScreens &s, QObject *parent)
    : QObject(parent), m_s(s), m_model(new QStandardItemModel(0, 10, this))
{
    Ui::HospitalBrowserScreen &b = m_s.browser;

    QTableView *grid = b.DBGrid3;
    grid->setModel(m_model);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->viewport()->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurrent(current.isValid() ? current.row() : -1); });
    // A click on the row that is already current chooses it again: after a review the
    // buttons that follow the current row come back without moving away first.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() == m_current)
            currentChanged();
    });
    // The filter row stands over the grid: its columns share the grid's proportions.
    for (int i = 0; i < 10; ++i)
        b.Panel32Layout->setColumnStretch(i, SheetColumns[i].width);

    m_filterBoxes = {b.MaskEdit40, b.MaskEdit39, b.MaskEdit41, b.Edit13,  b.MaskEdit9,  b.MaskEdit8,
                     b.Edit14,     b.Edit15,     b.MaskEdit1,  b.Edit164, b.MaskEdit37, b.MaskEdit38,
                     b.MaskEdit14, b.MaskEdit2,  b.Edit116,    b.Edit117};
    for (QLineEdit *box : m_filterBoxes) {
        connect(box, &QLineEdit::textChanged, this, &SheetListPart::boxChanged);
        box->installEventFilter(this);
        if (box == b.Edit164 || box->isHidden())
            continue;
        paintBox(box, FilterLeftColour);
        const bool persian = box == b.Edit13 || box == b.MaskEdit9 || box == b.MaskEdit8 || box == b.Edit14;
        windows::installEntryFocus(box, persian ? KeyboardLayout::Persian : QString(),
                                   persian ? KeyboardLayout::English : QString());
    }
    for (QComboBox *box : {b.ComboBox10, b.ComboBox9, b.ComboBox11, b.ComboBox14}) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        paintBox(box, FilterLeftColour);
        windows::installEntryFocus(box);
    }
    b.ComboBox10->setCurrentIndex(0);
    b.ComboBox9->setCurrentIndex(0);
    // A typed change or a choice in the side-list and edit lists runs the filter.
    connect(b.ComboBox10, &QComboBox::editTextChanged, this, &SheetListPart::boxChanged);
    connect(b.ComboBox9, &QComboBox::editTextChanged, this, &SheetListPart::boxChanged);
    // The kind and group lists filter through their hidden boxes.
    connect(b.ComboBox11, &QComboBox::editTextChanged, b.Edit116, &QLineEdit::setText);
    connect(b.ComboBox14, &QComboBox::editTextChanged, b.Edit117, &QLineEdit::setText);
    b.ComboBox14->setEditText(QString());
    b.Edit116->setText(b.ComboBox11->currentText());
    connect(b.MaskEdit37, &QLineEdit::editingFinished, this, &SheetListPart::completeRange);

    const std::pair<QPushButton *, SheetSort> sorts[] = {
        {b.Button96, SheetSort::Shomar},   {b.Button97, SheetSort::Discharge},  {b.Button98, SheetSort::Admission},
        {b.Button99, SheetSort::Date},     {b.Button100, SheetSort::FamilyName}, {b.Button101, SheetSort::CaseRecord}};
    for (const auto &[button, by] : sorts) {
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, by = by] {
            sortPostedSheets(m_rows, by);
            showRows(m_rows.isEmpty() ? -1 : 0);
        });
    }
    connect(b.NavFirst, &QToolButton::clicked, this, [this] { setCurrent(m_rows.isEmpty() ? -1 : 0); });
    connect(b.NavPrior, &QToolButton::clicked, this, [this] { setCurrent(std::max(0, m_current - 1)); });
    connect(b.NavNext, &QToolButton::clicked, this,
            [this] { setCurrent(std::min(int(m_rows.size()) - 1, m_current + 1)); });
    connect(b.NavLast, &QToolButton::clicked, this, [this] { setCurrent(int(m_rows.size()) - 1); });
}

// ---- The combined filter -----------------------------------------------------------------

SheetFilter SheetListPart::filter() const
{
    const Ui::HospitalBrowserScreen &b = m_s.browser;
    SheetFilter f;
    f.sheetNumber = b.MaskEdit1->text();
    f.caseRecord = b.Edit15->text();
    f.familyName = b.Edit14->text();
    f.firstName = b.MaskEdit8->text();
    f.registeredBy = b.MaskEdit9->text();
    f.place = b.Edit13->text();
    f.date = b.MaskEdit41->text();
    f.admissionDate = b.MaskEdit39->text();
    f.discharge = b.MaskEdit40->text();
    f.edited = b.ComboBox10->currentText();
    f.sideList = b.ComboBox9->currentText();
    f.lineKind = b.Edit116->text();
    f.group = b.Edit117->text();
    f.shomar = b.Edit164->text();
    f.fromDate = windows::boxDigits(b.MaskEdit37);
    f.toDate = windows::boxDigits(b.MaskEdit38);
    f.fromTime = b.MaskEdit14->text();
    f.toTime = b.MaskEdit2->text();
    return f;
}

void SheetListPart::boxChanged()
{
    if (m_batch > 0) {
        m_changed = true;
        return;
    }
    runFilter();
}

void SheetListPart::beginBatch()
{
    if (m_batch++ == 0)
        m_changed = false;
}

void SheetListPart::endBatch(bool runIfChanged)
{
    if (--m_batch > 0)
        return;
    if (m_changed && runIfChanged)
        runFilter();
    m_changed = false;
}

void SheetListPart::runFilter()
{
    try {
        m_rows = filterPostedSheets(filter());
    } catch (const db::DbError &err) {
        // A refused statement leaves the list empty and the count as it was.
        m_rows.clear();
        showRows(-1);
        Messages::tell(err.persianMessage(), Messages::Icon::Error);
        return;
    }
    showRows(m_rows.isEmpty() ? -1 : 0);
    m_s.browser.Edit23->setText(QString::number(m_rows.size()));
}

void SheetListPart::showDischarged(const QString &discharge)
{
    if (!tellingErrors([&] { m_rows = postedSheetsDischarged(discharge); }))
        m_rows.clear();
    showRows(int(m_rows.size()) - 1);
    m_s.browser.Edit23->setText(QString::number(m_rows.size()));
}

void SheetListPart::showAfterDeletion()
{
    if (!tellingErrors([&] { m_rows = filterPostedSheets(filter()); }))
        m_rows.clear();
    showRows(int(m_rows.size()) - 1);
    m_s.browser.Edit23->setText(QString::number(m_rows.size()));
}

void SheetListPart::showRows(int current)
{
    m_model->removeRows(0, m_model->rowCount());
    for (const PostedSheet &sheet : m_rows) {
        QList<QStandardItem *> row;
        const QStringList texts = gridTexts(sheet);
        for (int i = 0; i < texts.size(); ++i) {
            auto *item = new QStandardItem(texts.at(i));
            item->setTextAlignment(SheetColumns[i].alignment | Qt::AlignVCenter);
            row << item;
        }
        m_model->appendRow(row);
    }
    m_current = -2; // so that the current row's rule runs even for the same row number
    setCurrent(current);
}

void SheetListPart::setCurrent(int row)
{
    if (row >= m_rows.size())
        row = int(m_rows.size()) - 1;
    if (row == m_current)
        return;
    m_current = row;
    QTableView *grid = m_s.browser.DBGrid3;
    const QModelIndex index = row >= 0 ? m_model->index(row, 0) : QModelIndex();
    if (grid->currentIndex().row() != row) {
        const QSignalBlocker quiet(grid->selectionModel());
        grid->setCurrentIndex(index);
        grid->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    if (index.isValid())
        grid->scrollTo(index);
    currentChanged();
}

std::optional<PostedSheet> SheetListPart::currentSheet() const
{
    if (m_current < 0 || m_current >= m_rows.size())
        return std::nullopt;
    return m_rows.at(m_current);
}

void SheetListPart::selectRow(int row)
{
    setCurrent(row);
}

void SheetListPart::sortByDateAndTime()
{
    sortForPatientBill(m_rows);
    showRows(int(m_rows.size()) - 1);
}

void SheetListPart::currentChanged()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    const PostedSheet *sheet = m_current >= 0 ? &m_rows.at(m_current) : nullptr;
    b.DBEdit75->setText(sheet ? QString::number(sheet->number) : QString());
    b.DBEdit316->setText(sheet ? sheet->payable.toString() : QString());
    b.DBEdit318->setText(sheet ? sheet->editTime : QString());
    b.DBEdit319->setText(sheet ? sheet->editDate : QString());
    b.DBEdit320->setText(sheet ? sheet->editedBy : QString());
    // Review and the chart take any sheet; edit and delete only one still open.
    b.Button13->setEnabled(sheet != nullptr);
    b.Button19->setEnabled(sheet != nullptr);
    b.Button11->setEnabled(sheet && sheet->isOpen());
    b.Button15->setEnabled(sheet && sheet->isOpen());
}

void SheetListPart::resetFilterBoxes(bool emptyDischarge)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    for (QLineEdit *box : m_filterBoxes)
        if (box != b.Edit164 && box != b.Edit116 && box != b.Edit117)
            box->clear();
    b.ComboBox10->setEditText(QString());
    b.ComboBox9->setEditText(QString());
    if (emptyDischarge)
        b.Edit116->clear();
    else
        b.MaskEdit40->setText(QString::fromUtf8(markers::EmptyText));
}

void SheetListPart::setKindNormal()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    b.Edit116->setText(QString::fromUtf8(markers::Normal));
    const QSignalBlocker quiet(b.ComboBox11);
    b.ComboBox11->setCurrentIndex(0);
}

void SheetListPart::completeRange()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (windows::boxDigits(b.MaskEdit37).isEmpty())
        return;
    beginBatch();
    b.MaskEdit38->setText(windows::boxDigits(b.MaskEdit37));
    b.MaskEdit14->setText(QStringLiteral("00:00:00"));
    b.MaskEdit2->setText(QStringLiteral("23:59:59"));
    endBatch();
}

// ---- What the browser's buttons do to the list -------------------------------------------

void SheetListPart::openOnDate(const QString &date)
{
    beginBatch();
    resetFilterBoxes(false);
    m_s.browser.MaskEdit41->setText(date);
    setKindNormal();
    endBatch(false);
    runFilter();
}

void SheetListPart::emptyForEntry()
{
    beginBatch();
    resetFilterBoxes(true);
    m_s.browser.MaskEdit40->clear();
    endBatch(false);
}

void SheetListPart::resetAfterSheet()
{
    beginBatch();
    resetFilterBoxes(false);
    setKindNormal();
    endBatch();
}

void SheetListPart::showAfterSave()
{
    beginBatch();
    resetFilterBoxes(false);
    endBatch(false);
    showDischarged(QString::fromUtf8(markers::EmptyText));
    beginBatch();
    setKindNormal();
    endBatch();
}

// ---- Keys --------------------------------------------------------------------------------

bool SheetListPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    // Ctrl+Ins opens the dispensed-goods list, even from a filter box that would take it as
    // "copy".
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (watched == b.DBGrid3->viewport() && event->type() == QEvent::Resize) {
        // The grid's columns keep their design proportions across its width; the three date
        // columns never get narrower than a date, so that a grid narrowed by the report panel
        // scrolls rather than cuts them.
        const int width = b.DBGrid3->viewport()->width();
        const int dateWidth = b.DBGrid3->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 12;
        int total = 0;
        for (const ColumnShape &c : SheetColumns)
            total += c.width;
        for (int i = 0; i < 10; ++i)
            b.DBGrid3->setColumnWidth(i, i >= 7 ? qMax(dateWidth, width * SheetColumns[i].width / total)
                                              : width * SheetColumns[i].width / total);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    return filterKey(watched, event);
}

bool SheetListPart::filterKey(QObject *watched, QEvent *event)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    // The keys typed into a list's text reach its box.
    for (QComboBox *box : {b.ComboBox10, b.ComboBox9, b.ComboBox11, b.ComboBox14})
        if (watched == box->lineEdit())
            watched = box;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool enter = windows::isEnter(key->key());
    const bool escape = key->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return false;
    // Enter moves along the filter boxes.
    const std::pair<QWidget *, QWidget *> next[] = {
        {b.MaskEdit40, b.ComboBox10}, {b.MaskEdit39, b.MaskEdit40}, {b.MaskEdit41, b.MaskEdit39},
        {b.Edit13, b.MaskEdit41},     {b.MaskEdit9, b.Edit13},      {b.MaskEdit8, b.MaskEdit9},
        {b.Edit14, b.MaskEdit8},      {b.Edit15, b.Edit14},         {b.MaskEdit1, b.Edit15},
        {b.ComboBox10, b.ComboBox9},  {b.ComboBox9, b.ComboBox11},  {b.ComboBox11, b.ComboBox14},
        {b.ComboBox14, b.MaskEdit37}, {b.MaskEdit37, b.MaskEdit38}, {b.MaskEdit38, b.MaskEdit14},
        {b.MaskEdit14, b.MaskEdit2},  {b.MaskEdit2, b.Edit15}};
    for (const auto &[from, to] : next) {
        if (watched != from)
            continue;
        if (enter) {
            to->setFocus();
            return true;
        }
        if (from == b.MaskEdit37) {
            b.Button18->click();
            return true;
        }
        if (b.Button10->isEnabled())
            b.Button10->setFocus();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
