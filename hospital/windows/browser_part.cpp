// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/browser_part.h"
#include "hospital/windows/browser_tools_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/sheet_messages.h"
#include "hospital/windows/sheet_list_part.h"
#include "hospital/windows/sheet_start_part.h"
#include "shell/windows/telling_errors.h"
#include "ui_sheet_delete_question.h"

#include "db/database.h"
#include "db/lost_answer.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_rules.h"
#include "hospital/stays.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QKeyEvent>

namespace tarvan::hospital {

namespace {

const QString EntryCaption = QStringLiteral(u"***   نسخه پيچي بيمارستاني   ***");
const QString ReviewCaption = QStringLiteral(u"***   بازبيني نسخه پيچي بيمارستاني   ***");
const QString EditCaption = QStringLiteral(u"***  ويرايش نسخه پيچي بيمارستاني  ***");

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
      m_list(new SheetListPart(s, this)),
      m_tools(new BrowserToolsPart(s, *m_list, [this] { return m_mode == Mode::Browser; }, this))
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    Ui::HospitalEntryScreen &e = m_s.entry;

    for (QWidget *w : {static_cast<QWidget *>(b.Button10), static_cast<QWidget *>(b.Button13),
                       static_cast<QWidget *>(b.Button15), static_cast<QWidget *>(b.Button11),
                       static_cast<QWidget *>(b.Button46)})
        w->installEventFilter(this);

    connect(e.Button9, &QPushButton::clicked, this, &BrowserPart::Button9Click);
    connect(b.Button10, &QPushButton::clicked, this, &BrowserPart::Button10Click);
    connect(b.Button13, &QPushButton::clicked, this, &BrowserPart::Button13Click);
    connect(e.Button14, &QPushButton::clicked, this, &BrowserPart::Button14Click);
    connect(b.Button15, &QPushButton::clicked, this, &BrowserPart::Button15Click);
    connect(e.Button12, &QPushButton::clicked, this, &BrowserPart::Button12Click);
    connect(b.Button11, &QPushButton::clicked, this, &BrowserPart::Button11Click);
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
    m_list->openOnDate(e.Edit12->text());
    e.Panel1->setEnabled(false);
    e.Panel2->setEnabled(false);
    m_list->selectRow(int(m_list->rows().size()) - 1);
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
    m_list->emptyForEntry();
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
    const std::optional<PostedSheet> current = m_list->currentSheet();
    const PostedSheet sheet = current.value_or(PostedSheet());
    if (current) {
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
    const std::optional<PostedSheet> current = m_list->currentSheet();
    if (m_mode != Mode::Browser || !current || !current->isOpen())
        return;
    SheetEditLoad loaded;
    if (!tellingErrors([&] {
        loaded = loadSheetForEdit(Session::instance().operatorKey(), current->number);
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
    if (e.Button12->isHidden())
        return;
    if (m_mode != Mode::Edit || !m_loaded) {
        Messages::tell(change_texts::NothingUnderEdit);
        return;
    }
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
    if (!tellingErrors([&] { saved = saveSheetEdit(r); }, documentFailureTeller(SheetDocument)))
        return;
    if (!saved.done()) {
        Messages::tell(saved.message, Messages::Icon::Warning);
        return;
    }
    leaveSheet();
    m_list->showAfterSave();
    m_s.browser.Edit15->setFocus();
    Messages::tell(change_texts::Saved.arg(r.number));
}

void BrowserPart::Button14Click()
{
    if (m_mode != Mode::Review && m_mode != Mode::Edit)
        return;
    tellingErrors([&] { dropWorkingAndEditCopy(Session::instance().operatorKey()); });
    leaveSheet();
    m_list->resetAfterSheet();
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
    const std::optional<PostedSheet> listed = m_list->currentSheet();
    if (m_mode != Mode::Browser || !listed || !listed->isOpen())
        return;
    Form45()->showOver(m_window, [this, listed = *listed](int answer) { deleteAnswered(listed, answer); });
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
    const db::LostAnswerWatch lostAnswer;
    if (!tellingErrors([&] { deleted = deletePostedSheet(r); }, documentFailureTeller(SheetDocument)))
        return;
    b.Edit15->setFocus();
    m_list->showAfterDeletion();
    if (deleted.done())
        Messages::tell(lostAnswer.told(change_texts::Deleted.arg(listed.number)));
    else
        Messages::tell(deleted.message, Messages::Icon::Warning);
}

// ---- Keys and the focus ------------------------------------------------------------------

bool BrowserPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    // Ctrl+Ins opens the dispensed-goods list from the browser's buttons too.
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Escape walks along the browser's buttons.
    if ((key->modifiers() & ~Qt::KeypadModifier) || key->key() != Qt::Key_Escape)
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
