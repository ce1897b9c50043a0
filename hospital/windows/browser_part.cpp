// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/browser_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/sheet_messages.h"
#include "hospital/windows/sheet_start_part.h"
#include "shell/windows/telling_errors.h"
#include "ui_sheet_delete_question.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/hospital_reports.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_rules.h"
#include "hospital/stays.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

const QString BrowserCaption = QStringLiteral(u"***  جستجوي نسخه پيچي بيمارستاني  ***");
const QString EntryCaption = QStringLiteral(u"***   نسخه پيچي بيمارستاني   ***");
const QString ReviewCaption = QStringLiteral(u"***   بازبيني نسخه پيچي بيمارستاني   ***");
const QString EditCaption = QStringLiteral(u"***  ويرايش نسخه پيچي بيمارستاني  ***");

// The colour a filter box takes when left: red 231, green 238, blue 245.
constexpr int FilterLeftColour = 245 * 65536 + 238 * 256 + 231;

// The grid's columns right to left, with their design widths.
struct GridColumn {
    int width;
    Qt::Alignment alignment;
};
const GridColumn Columns[] = {{99, Qt::AlignLeft}, {44, Qt::AlignCenter}, {109, Qt::AlignLeft},
                              {121, Qt::AlignRight}, {60, Qt::AlignRight}, {92, Qt::AlignRight},
                              {136, Qt::AlignRight}, {92, Qt::AlignCenter}, {91, Qt::AlignCenter},
                              {95, Qt::AlignCenter}};

QStringList gridTexts(const PostedSheet &s)
{
    return {s.shomar, s.sheetNumber, s.caseRecord, s.familyName, s.firstName, s.registeredBy,
            s.place,  s.date,        s.admissionDate, s.discharge};
}

// A date box's text: its digits alone, the form TARIK1 keeps.
QString dateBoxDigits(const QLineEdit *box)
{
    QString digits;
    for (const QChar c : foldDigits(box->text()))
        if (c.isDigit())
            digits += c;
    return digits;
}

QString shownOrEmpty(const QString &value, const char *hiddenValue)
{
    return value == QString::fromUtf8(hiddenValue) ? QString() : value;
}

} // namespace

BrowserPart::BrowserPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, SheetStartPart &sheet,
                         SheetLinesPart &lines, const HospitalSettings &settings, QWidget *window,
                         std::function<void(QWidget *, bool)> switchPanel, std::function<void()> rereadSettings)
    : QObject(window), m_s(s), m_items(items), m_strip(strip), m_sheet(sheet), m_lines(lines), m_settings(settings),
      m_window(window), m_switchPanel(std::move(switchPanel)), m_rereadSettings(std::move(rereadSettings)),
      m_model(new QStandardItemModel(0, 10, this)), m_names(new QStandardItemModel(0, 1, this))
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    Ui::HospitalEntryScreen &e = m_s.entry;

    QTableView *grid = b.DBGrid3;
    grid->setModel(m_model);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->viewport()->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { setCurrent(current.isValid() ? current.row() : -1); });
    // The filter row stands over the grid: its columns share the grid's proportions.
    for (int i = 0; i < 10; ++i)
        b.Panel32Layout->setColumnStretch(i, Columns[i].width);
    for (QTableView *list : {b.DBGrid25, b.DBGrid26}) {
        list->setModel(m_names);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setStretchLastSection(true);
        list->installEventFilter(this);
        connect(list, &QTableView::doubleClicked, this, [this, list] { takeListName(list); });
    }

    m_filterBoxes = {b.MaskEdit40, b.MaskEdit39, b.MaskEdit41, b.Edit13,  b.MaskEdit9,  b.MaskEdit8,
                     b.Edit14,     b.Edit15,     b.MaskEdit1,  b.Edit164, b.MaskEdit37, b.MaskEdit38,
                     b.MaskEdit14, b.MaskEdit2,  b.Edit116,    b.Edit117};
    for (QLineEdit *box : m_filterBoxes) {
        connect(box, &QLineEdit::textChanged, this, &BrowserPart::boxChanged);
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
    connect(b.ComboBox10, &QComboBox::editTextChanged, this, &BrowserPart::boxChanged);
    connect(b.ComboBox9, &QComboBox::editTextChanged, this, &BrowserPart::boxChanged);
    // The kind and group lists filter through their hidden boxes.
    connect(b.ComboBox11, &QComboBox::editTextChanged, b.Edit116, &QLineEdit::setText);
    connect(b.ComboBox14, &QComboBox::editTextChanged, b.Edit117, &QLineEdit::setText);
    b.ComboBox14->setEditText(QString());
    b.Edit116->setText(b.ComboBox11->currentText());
    b.Edit159->installEventFilter(this);
    b.Panel40->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(b.Button10), static_cast<QWidget *>(b.Button13),
                       static_cast<QWidget *>(b.Button15), static_cast<QWidget *>(b.Button11),
                       static_cast<QWidget *>(b.Button46)})
        w->installEventFilter(this);
    connect(b.MaskEdit37, &QLineEdit::editingFinished, this, &BrowserPart::completeRange);

    connect(e.Button9, &QPushButton::clicked, this, &BrowserPart::Button9Click);
    connect(b.Button10, &QPushButton::clicked, this, &BrowserPart::Button10Click);
    connect(b.Button13, &QPushButton::clicked, this, &BrowserPart::Button13Click);
    connect(e.Button14, &QPushButton::clicked, this, &BrowserPart::Button14Click);
    connect(b.Button15, &QPushButton::clicked, this, &BrowserPart::Button15Click);
    connect(e.Button12, &QPushButton::clicked, this, &BrowserPart::Button12Click);
    connect(b.Button11, &QPushButton::clicked, this, &BrowserPart::Button11Click);
    connect(b.Button92, &QPushButton::clicked, this, &BrowserPart::Button92Click);
    connect(b.Button44, &QPushButton::clicked, this, &BrowserPart::Button44Click);
    connect(b.Button77, &QPushButton::clicked, this, [this] { openNameList(true); });
    connect(b.Button79, &QPushButton::clicked, this, [this] { openNameList(false); });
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
    // The entry screen's date box mirrors the registration date while a sheet is edited,
    // so that the compact date follows it.
    connect(e.DBEdit68, &QLineEdit::textChanged, e.Edit16, &QLineEdit::setText);
    for (QPushButton *button : {b.Button11, b.Button13, b.Button15, b.Button19})
        button->setEnabled(false);
}

BrowserPart::~BrowserPart() = default;

bool BrowserPart::stockKeeping() const
{
    return m_settings.stockSwitch != QString::fromUtf8(markers::No);
}

void BrowserPart::setCaption(const QString &caption)
{
    m_window->setWindowTitle(caption);
}

// ---- The combined filter -----------------------------------------------------------------

SheetFilter BrowserPart::filter() const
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
    f.fromDate = dateBoxDigits(b.MaskEdit37);
    f.toDate = dateBoxDigits(b.MaskEdit38);
    f.fromTime = b.MaskEdit14->text();
    f.toTime = b.MaskEdit2->text();
    return f;
}

void BrowserPart::boxChanged()
{
    if (m_batch > 0) {
        m_changed = true;
        return;
    }
    runFilter();
}

void BrowserPart::beginBatch()
{
    if (m_batch++ == 0)
        m_changed = false;
}

void BrowserPart::endBatch(bool runIfChanged)
{
    if (--m_batch > 0)
        return;
    if (m_changed && runIfChanged)
        runFilter();
    m_changed = false;
}

void BrowserPart::runFilter()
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

void BrowserPart::showRows(int current)
{
    m_model->removeRows(0, m_model->rowCount());
    for (const PostedSheet &sheet : m_rows) {
        QList<QStandardItem *> row;
        const QStringList texts = gridTexts(sheet);
        for (int i = 0; i < texts.size(); ++i) {
            auto *item = new QStandardItem(texts.at(i));
            item->setTextAlignment(Columns[i].alignment | Qt::AlignVCenter);
            row << item;
        }
        m_model->appendRow(row);
    }
    m_current = -2; // so that the current row's rule runs even for the same row number
    setCurrent(current);
}

void BrowserPart::setCurrent(int row)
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

std::optional<PostedSheet> BrowserPart::currentSheet() const
{
    if (m_current < 0 || m_current >= m_rows.size())
        return std::nullopt;
    return m_rows.at(m_current);
}

void BrowserPart::selectRow(int row)
{
    setCurrent(row);
}

void BrowserPart::sortByDateAndTime()
{
    sortForPatientBill(m_rows);
    showRows(int(m_rows.size()) - 1);
}

void BrowserPart::currentChanged()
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

void BrowserPart::resetFilterBoxes(bool emptyDischarge)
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

void BrowserPart::setKindNormal()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    b.Edit116->setText(QString::fromUtf8(markers::Normal));
    const QSignalBlocker quiet(b.ComboBox11);
    b.ComboBox11->setCurrentIndex(0);
}

void BrowserPart::completeRange()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (dateBoxDigits(b.MaskEdit37).isEmpty())
        return;
    beginBatch();
    b.MaskEdit38->setText(dateBoxDigits(b.MaskEdit37));
    b.MaskEdit14->setText(QStringLiteral("00:00:00"));
    b.MaskEdit2->setText(QStringLiteral("23:59:59"));
    endBatch();
}

// ---- Opening and leaving -----------------------------------------------------------------

void BrowserPart::Button9Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (m_mode != Mode::Entry)
        return;
    e.Edit178->hide();
    e.Edit178->clear();
    m_sheet.resetEntryScreen();
    m_lines.resetForNewSheet(false);
    e.Edit29->clear();
    for (QWidget *w : {static_cast<QWidget *>(e.Panel1), static_cast<QWidget *>(e.Panel3),
                       static_cast<QWidget *>(e.Panel4), static_cast<QWidget *>(e.Panel20)})
        w->setEnabled(false);
    e.Button3->hide();
    e.Button6->hide();
    // Lines entered and not posted are discarded without a question.
    tellingErrors([&] { dropWorkingLines(Session::instance().operatorKey()); });
    m_lines.refreshLines();
    m_rereadSettings();
    m_mode = Mode::Browser;
    m_switchPanel(m_s.window.Panel8, true);
    setCaption(BrowserCaption);
    e.Button2->setEnabled(false);
    e.Button9->setEnabled(false);
    e.Button5->hide();
    e.Button1->hide();
    beginBatch();
    resetFilterBoxes(false);
    b.MaskEdit41->setText(e.Edit12->text());
    setKindNormal();
    endBatch(false);
    runFilter();
    e.Panel1->setEnabled(false);
    e.Panel2->setEnabled(false);
    setCurrent(int(m_rows.size()) - 1);
    b.Edit15->setFocus();
}

void BrowserPart::Button10Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (m_mode != Mode::Browser)
        return;
    m_mode = Mode::Entry;
    e.Edit178->show();
    m_switchPanel(m_s.window.Panel8, false);
    setCaption(EntryCaption);
    beginBatch();
    resetFilterBoxes(true);
    b.MaskEdit40->clear();
    endBatch(false);
    m_sheet.resetEntryScreen();
    m_lines.resetForNewSheet(false);
    e.Edit29->clear();
    for (QWidget *w : {static_cast<QWidget *>(e.Panel1), static_cast<QWidget *>(e.Panel3),
                       static_cast<QWidget *>(e.Panel4)})
        w->setEnabled(false);
    e.Panel2->setEnabled(true);
    e.Button2->show();
    e.Button2->setEnabled(true);
    for (QWidget *w : {e.Button3, e.Button6, e.Button12, e.Button14, e.Button76, e.Button78})
        w->hide();
    e.Button5->show();
    e.Button1->show();
    for (QWidget *w : {static_cast<QWidget *>(e.ComboBox8), static_cast<QWidget *>(e.Button26),
                       static_cast<QWidget *>(e.Button30), static_cast<QWidget *>(e.Button33),
                       static_cast<QWidget *>(e.Button32), static_cast<QWidget *>(e.Button50),
                       static_cast<QWidget *>(e.Edit29)})
        w->setEnabled(true);
    m_lines.refreshLines();
    e.Edit154->setText(dateDigits(e.Edit12->text()));
    b.Edit28->setText(dateYear(e.Edit12->text()));
    e.Button33->setFocus();
}

// ---- Review ------------------------------------------------------------------------------

void BrowserPart::showSheetOnEntryScreen(const PostedSheet &h)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    e.Panel2Edit->show();
    e.Edit163->setText(h.shomar);
    e.DBEdit68->setText(h.date);
    e.DBEdit67->setText(h.time);
    e.DBEdit66->setText(h.registeredBy);
    e.Edit29->setText(h.place);
    StayRow stay;
    stay.cod = h.stay.toLongLong();
    stay.caseRecord = h.caseRecord;
    stay.familyName = h.familyName;
    stay.firstName = h.firstName;
    stay.fileNumber = h.fileNumber;
    stay.bed = h.bed;
    stay.insurer = h.insurer;
    m_strip.showStay(stay);
    e.Edit63->setText(h.sheetNumber);
    e.Memo1->setPlainText(h.notes);
    e.Edit68->setText(h.goods.toString());
    e.Edit17->setText(h.payable.toString());
    e.MaskEdit12->setText(h.fee.isZero() ? QString() : h.fee.toString());
    e.Edit173->setText(h.difference.isZero() ? QString() : h.difference.toString());
    e.ComboBox12->setEditable(true);
    e.ComboBox12->setEditText(shownOrEmpty(h.lineKind, markers::EmptyText));
    e.ComboBox1->setEditable(true);
    e.ComboBox1->setEditText(shownOrEmpty(h.sideList, markers::NotOnSideList));
    e.ComboBox13->setEditText(shownOrEmpty(h.group, markers::Normal));
    for (QWidget *w : {static_cast<QWidget *>(e.ComboBox1), static_cast<QWidget *>(e.ComboBox12),
                       static_cast<QWidget *>(e.ComboBox13)})
        w->setEnabled(false);
}

void BrowserPart::Button13Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (m_mode != Mode::Browser)
        return;
    const PostedSheet sheet = m_current >= 0 ? m_rows.at(m_current) : PostedSheet();
    if (m_current >= 0) {
        if (!tellingErrors([&] {
            e.ComboBox8->setEditText(copySheetForReview(Session::instance().operatorKey(), sheet.number));
        }))
            return;
    }
    m_mode = Mode::Review;
    m_switchPanel(m_s.window.Panel8, false);
    for (QWidget *w : {static_cast<QWidget *>(e.Panel1), static_cast<QWidget *>(e.Panel2),
                       static_cast<QWidget *>(e.Panel3)})
        w->setEnabled(false);
    e.Panel4->setEnabled(true);
    showSheetOnEntryScreen(sheet);
    for (QLineEdit *box : {e.DBEdit68, e.DBEdit67})
        box->setReadOnly(true);
    setCaption(ReviewCaption);
    e.Button6->hide();
    e.Button6->setEnabled(false);
    for (QWidget *w : {e.Button8, e.Button3, e.Button12, e.Button9, e.Button2, e.Button7})
        w->hide();
    for (QWidget *w : {e.Button14, e.Button76, e.Button78})
        w->show();
    m_lines.refreshLines();
    e.Button14->setFocus();
}

// ---- Edit --------------------------------------------------------------------------------

void BrowserPart::Button15Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (m_mode != Mode::Browser || m_current < 0 || !m_rows.at(m_current).isOpen())
        return;
    SheetEditLoad loaded;
    if (!tellingErrors([&] {
        loaded = loadSheetForEdit(Session::instance().operatorKey(), m_rows.at(m_current).number);
    }))
        return;
    if (!loaded.result.done()) {
        Messages::tell(loaded.result.message, Messages::Icon::Warning);
        return;
    }
    m_mode = Mode::Edit;
    m_loaded = loaded.header;
    // Lines added during the edit are taken from where the last saved line was.
    e.ComboBox8->setEditText(loaded.lastLocation);
    e.ComboBox8->setEnabled(false);
    m_switchPanel(m_s.window.Panel8, false);
    for (QWidget *w : {static_cast<QWidget *>(e.Panel2), static_cast<QWidget *>(e.Panel1),
                       static_cast<QWidget *>(e.Panel3), static_cast<QWidget *>(e.Panel4)})
        w->setEnabled(true);
    m_items.enable(true);
    m_sheet.Edit89 = loaded.header.kind;
    showSheetOnEntryScreen(loaded.header);
    e.Edit179->setText(loaded.lastInsurer);
    e.DBEdit68->setReadOnly(false);
    e.DBEdit67->setReadOnly(false);
    // Who registered the sheet stays as it is; the edit stamp records the editor.
    e.DBEdit66->setReadOnly(true);
    e.Edit16->setText(e.DBEdit68->text());
    e.Edit16->setReadOnly(true);
    e.Edit16->show();
    setCaption(EditCaption);
    e.Button14->show();
    e.Button12->show();
    e.Button12->setEnabled(true);
    for (QWidget *w : {e.Button3, e.Button2, e.Button9})
        w->hide();
    e.Button6->show();
    e.Button6->setEnabled(true);
    for (QWidget *w : {e.Button26, e.Button30, e.Button33, e.Button32, e.Button50})
        w->setEnabled(false);
    m_lines.setEditedSheet(loaded.header.number);
    m_lines.refreshLines();
    m_items.focusStartField();
}

void BrowserPart::Button12Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    // F1 presses the save whenever its button is not hidden, at the window's first show
    // too: only a loaded sheet is saved.
    if (m_mode != Mode::Edit || !m_loaded || e.Button12->isHidden())
        return;
    SheetEditSave r;
    r.operatorKey = Session::instance().operatorKey();
    r.number = m_loaded->number;
    r.loadedVersion = m_loaded->rowVersion;
    r.date = e.DBEdit68->text();
    r.time = e.DBEdit67->text();
    r.bed = e.DBEdit356->text();
    r.notes = e.Memo1->toPlainText();
    r.goods = parseTypedRials(e.Edit68->text()).value_or(Rials());
    r.difference = parseTypedRials(e.Edit173->text()).value_or(Rials());
    r.fee = parseTypedRials(e.MaskEdit12->text());
    r.payable = parseTypedRials(e.Edit17->text()).value_or(Rials());
    r.editTime = e.Edit11->text();
    r.editDate = e.Edit12->text();
    r.stockKeeping = stockKeeping();
    SheetChangeResult saved;
    try {
        saved = saveSheetEdit(r);
    } catch (const db::DbError &err) {
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"فاکتور"), err), Messages::Icon::Error);
        return;
    }
    if (!saved.done()) {
        Messages::tell(saved.message, Messages::Icon::Warning);
        return;
    }
    leaveSheet();
    beginBatch();
    resetFilterBoxes(false);
    endBatch(false);
    // The list after a save: the sheets not yet discharged, in registration order; the kind
    // filter set back runs the filter only when it had been changed.
    try {
        m_rows = postedSheetsDischarged(QString::fromUtf8(markers::EmptyText));
    } catch (const db::DbError &err) {
        m_rows.clear();
        Messages::tell(err.persianMessage(), Messages::Icon::Error);
    }
    showRows(int(m_rows.size()) - 1);
    m_s.browser.Edit23->setText(QString::number(m_rows.size()));
    beginBatch();
    setKindNormal();
    endBatch();
    m_s.browser.Edit15->setFocus();
}

void BrowserPart::Button14Click()
{
    if (m_mode != Mode::Review && m_mode != Mode::Edit)
        return;
    tellingErrors([&] { dropWorkingAndEditCopy(Session::instance().operatorKey()); });
    leaveSheet();
    beginBatch();
    resetFilterBoxes(false);
    setKindNormal();
    endBatch();
    // F3 and F7 stay off until a row is chosen again.
    m_s.browser.Button11->setEnabled(false);
    m_s.browser.Button15->setEnabled(false);
    m_s.entry.ComboBox8->setCurrentIndex(0);
    m_s.browser.Edit15->setFocus();
}

void BrowserPart::leaveSheet()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_mode = Mode::Browser;
    m_loaded.reset();
    m_lines.setEditedSheet(std::nullopt);
    m_rereadSettings();
    m_sheet.resetEntryScreen();
    m_sheet.Edit89.clear();
    m_lines.resetForNewSheet(false);
    e.Panel2Edit->hide();
    for (QLineEdit *box : {e.Edit163, e.DBEdit68, e.DBEdit67, e.DBEdit66, e.Edit29, e.Edit63, e.Edit179})
        box->clear();
    e.Edit16->clear();
    e.Edit16->setReadOnly(false);
    e.Edit16->hide();
    e.ComboBox12->setEditable(false);
    e.ComboBox12->setCurrentIndex(0);
    e.ComboBox1->setEditable(false);
    e.ComboBox1->setCurrentIndex(0);
    e.Panel1->setEnabled(true);
    e.Panel4->setEnabled(false);
    for (QWidget *w : {e.Button1, e.Button6, e.Button7, e.Button12, e.Button76, e.Button78, e.Button14})
        w->hide();
    e.Button9->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(e.Button26), static_cast<QWidget *>(e.Button30),
                       static_cast<QWidget *>(e.Button33), static_cast<QWidget *>(e.Button32),
                       static_cast<QWidget *>(e.Button50), static_cast<QWidget *>(e.Edit29)})
        w->setEnabled(true);
    m_lines.refreshLines();
    m_switchPanel(m_s.window.Panel8, true);
    setCaption(BrowserCaption);
}

// ---- Delete ------------------------------------------------------------------------------

void BrowserPart::Button11Click()
{
    if (m_mode != Mode::Browser || m_current < 0 || !m_rows.at(m_current).isOpen())
        return;
    const PostedSheet listed = m_rows.at(m_current);
    Form45()->showOver(m_window, [this, listed](int answer) { deleteAnswered(listed, answer); });
}

void BrowserPart::deleteAnswered(const PostedSheet &listed, int answer)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (answer != 1) {
        b.Button10->setFocus();
        return;
    }
    SheetDeleteRequest r;
    r.operatorKey = Session::instance().operatorKey();
    r.number = listed.number;
    r.listedVersion = listed.rowVersion;
    r.time = Session::instance().now().time().toString(QStringLiteral("HH:mm:ss"));
    r.date = Session::instance().persianDate();
    r.stockKeeping = stockKeeping();
    SheetChangeResult deleted;
    try {
        deleted = deletePostedSheet(r);
    } catch (const db::DbError &err) {
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"فاکتور"), err), Messages::Icon::Error);
        return;
    }
    if (!deleted.done())
        Messages::tell(deleted.message, Messages::Icon::Warning);
    b.Edit15->setFocus();
    try {
        m_rows = postedSheetsDischarged(b.MaskEdit40->text());
    } catch (const db::DbError &err) {
        m_rows.clear();
        Messages::tell(err.persianMessage(), Messages::Icon::Error);
    }
    showRows(int(m_rows.size()) - 1);
    b.Edit23->setText(QString::number(m_rows.size()));
}

// ---- Sum, edit stamp, name lists ---------------------------------------------------------

void BrowserPart::Button92Click()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (m_mode != Mode::Browser)
        return;
    b.Edit159->setText(sumOfPayables(m_rows).toString());
    b.Edit23->setText(QString::number(m_rows.size()));
    b.Edit159->setFocus();
}

void BrowserPart::Button44Click()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (m_mode != Mode::Browser)
        return;
    b.Panel40->show();
    b.Panel40->setFocus();
}

void BrowserPart::openNameList(bool wards)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (m_mode != Mode::Browser)
        return;
    QStringList list;
    if (!tellingErrors([&] { list = names(wards ? NameList::Wards : NameList::OperatingRooms); }))
        return;
    m_names->clear();
    m_names->setHorizontalHeaderLabels({wards ? QStringLiteral(u"نام بخش") : QStringLiteral(u"اتاق عمل")});
    for (const QString &name : list)
        m_names->appendRow(new QStandardItem(name));
    QTableView *grid = wards ? b.DBGrid26 : b.DBGrid25;
    (wards ? b.DBGrid25 : b.DBGrid26)->hide();
    grid->show();
    if (m_names->rowCount() > 0)
        grid->setCurrentIndex(m_names->index(0, 0));
    grid->setFocus();
}

void BrowserPart::takeListName(QTableView *grid)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (grid->isHidden())
        return;
    const QModelIndex current = grid->currentIndex();
    const QString name = current.isValid() ? current.data().toString() : QString();
    grid->hide();
    b.Edit13->setText(name);
    b.Edit13->setFocus();
}

// ---- Keys and the focus ------------------------------------------------------------------

bool BrowserPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    // Ctrl+Ins opens the dispensed-goods list, even from a filter box that would take it as
    // "copy".
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (watched == b.DBGrid3->viewport() && event->type() == QEvent::Resize) {
        // The grid's columns keep their design proportions across its width.
        const int width = b.DBGrid3->viewport()->width();
        int total = 0;
        for (const GridColumn &c : Columns)
            total += c.width;
        for (int i = 0; i < 10; ++i)
            b.DBGrid3->setColumnWidth(i, width * Columns[i].width / total);
        return false;
    }
    if (watched == b.DBGrid25 || watched == b.DBGrid26) {
        auto *grid = static_cast<QTableView *>(watched);
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, [this, grid] { takeListName(grid); }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::KeyPress && windows::isEnter(static_cast<QKeyEvent *>(event)->key())) {
            takeListName(grid);
            return true;
        }
        return false;
    }
    if (watched == b.Panel40) {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            b.Panel40->hide();
        return false;
    }
    if (watched == b.Edit159 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            b.Edit159->clear();
            b.Edit23->clear();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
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
    if (!escape)
        return false;
    if (watched == b.Button10) {
        b.Button13->setFocus();
        return true;
    }
    if (watched == b.Button13) {
        (b.Button15->isEnabled() ? static_cast<QWidget *>(b.Button15) : b.Button18)->setFocus();
        return true;
    }
    if (watched == b.Button15) {
        b.Button11->setFocus();
        return true;
    }
    if (watched == b.Button11) {
        b.Button18->setFocus();
        return true;
    }
    if (watched == b.Button46) {
        b.Button10->setFocus();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
