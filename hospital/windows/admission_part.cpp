// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/admission_part.h"
#include "hospital/windows/admission_pickers.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/stay_list_part.h"
#include "hospital/windows/stay_messages.h"
#include "hospital/windows/stay_notes_part.h"
#include "shell/windows/telling_errors.h"

#include "db/database.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "hospital/discharge.h"
#include "hospital/sheet_rules.h"
#include "hospital/stay_dates.h"
#include "platform/keyboard_layout.h"
#include "shell/access_code.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QApplication>
#include <QKeyEvent>

namespace tarvan::hospital {

namespace {

constexpr int BoxColour = 16117479;

QString boxText(const QLineEdit *e)
{
    return e->text();
}

} // namespace

AdmissionPart::AdmissionPart(HospitalScreens &s, QWidget *window)
    : QObject(window), m_s(s), m_window(window),
      m_stays(new StayListPart(s, [this] { return m_mode == Mode::Entry; }, this))
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    new StayNotesPart(s, [this] { return m_stays->current(); }, this);
    // The admission year and month come from their lists only.
    a.ComboBox5->setEditable(false);
    a.ComboBox6->setEditable(false);
    const int year = Session::instance().persianDate().left(4).toInt();
    for (QComboBox *y : {a.ComboBox5, a.ComboBox2})
        y->addItems(stayYears(year > 0 ? year : 1403));
    for (QComboBox *m : {a.ComboBox6, a.ComboBox3})
        m->addItems(stayMonths());
    for (QComboBox *d : {a.ComboBox7, a.ComboBox4})
        d->addItems(stayDays());
    // A box takes no more than its column of A holds.
    const std::pair<QLineEdit *, const char *> widths[] = {
        {a.Edit9, "NK"},    {a.Edit84, "N"},    {a.Edit85, "P"},    {a.Edit82, "T"},    {a.Edit83, "PZ"},
        {a.Edit47, "NB"},   {a.Edit80, "B"},    {a.DBEdit46, "NK"}, {a.DBEdit47, "N"},  {a.DBEdit48, "P"},
        {a.DBEdit49, "T"},  {a.DBEdit51, "PZ"}, {a.DBEdit74, "SB"}, {a.DBEdit80, "NP"}};
    for (const auto &[box, column] : widths)
        if (const int width = db::textWidth(QStringLiteral("A"), QString::fromLatin1(column)); width > 0)
            box->setMaxLength(width);
    a.DBGrid8->installEventFilter(this);
    a.Panel34->installEventFilter(this);
    m_pickers = new AdmissionPickers(m_s, window, [this] { return m_mode == Mode::Edit; });
    connectControls();
    watchBoxes();
}

AdmissionPart::~AdmissionPart() = default;

void AdmissionPart::connectControls()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    connect(a.Button34, &QPushButton::clicked, this, &AdmissionPart::Button34Click);
    connect(a.Button35, &QPushButton::clicked, this, &AdmissionPart::Button35Click);
    connect(a.Button39, &QPushButton::clicked, this, &AdmissionPart::Button39Click);
    connect(a.Button40, &QPushButton::clicked, this, &AdmissionPart::Button40Click);
    connect(a.Button37, &QPushButton::clicked, this, &AdmissionPart::Button37Click);
    connect(a.Button38, &QPushButton::clicked, this, &AdmissionPart::Button38Click);
    connect(a.Button49, &QPushButton::clicked, this, &AdmissionPart::Button49Click);
    connect(a.Button41, &QPushButton::clicked, this, &AdmissionPart::Button41Click);
    connect(a.Button47, &QPushButton::clicked, this, &AdmissionPart::Button47Click);
    connect(a.Button31, &QPushButton::clicked, this, &AdmissionPart::Button31Click);
    connect(a.Button36, &QPushButton::clicked, this, &AdmissionPart::Button36Click);
}

void AdmissionPart::watchBoxes()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    for (QWidget *w : std::initializer_list<QWidget *>{
             a.Edit9, a.Edit84, a.Edit85, a.Edit82, a.Edit83, a.Edit47, a.Edit80, a.Edit81, a.Edit77, a.ComboBox5,
             a.ComboBox6, a.ComboBox7, a.ComboBox2, a.ComboBox3, a.ComboBox4, a.DBEdit46, a.DBEdit47, a.DBEdit48,
             a.DBEdit49, a.DBEdit51, a.DBEdit65, a.DBEdit74, a.DBEdit80, a.Edit98, a.Button36, a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26, a.MaskEdit20, a.MaskEdit19,
             a.MaskEdit18})
        w->installEventFilter(this);
}

bool AdmissionPart::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    // Ctrl+Ins clears what was typed, even from a box that would take it as "copy".
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->modifiers() & ~(Qt::KeypadModifier))
            return false;
        return handleKey(w, k->key());
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        paintFocus(w, event->type() == QEvent::FocusIn);
    return false;
}

bool AdmissionPart::handleKey(QWidget *box, int key)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const bool enter = windows::isEnter(key);
    const bool esc = key == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    if (box == a.Edit98 && enter) {
        a.Button39->setFocus();
        return true;
    }
    const struct {
        QWidget *box;
        QWidget *next;
    } enterMoves[] = {
        {a.Edit9, a.Edit84},       {a.Edit84, a.Edit85},       {a.Edit85, a.Edit82},     {a.Edit82, a.Edit83},
        {a.ComboBox5, a.ComboBox6}, {a.ComboBox6, a.ComboBox7}, {a.ComboBox7, a.Edit80},  {a.DBEdit46, a.DBEdit47},
        {a.DBEdit47, a.DBEdit48},  {a.DBEdit48, a.DBEdit49},   {a.DBEdit49, a.DBEdit51}, {a.DBEdit51, a.Edit47},
        {a.DBEdit74, a.DBEdit46},  {a.MaskEdit23, a.MaskEdit22}, {a.MaskEdit22, a.MaskEdit21},
        {a.MaskEdit21, a.MaskEdit26}, {a.MaskEdit26, a.MaskEdit20}, {a.MaskEdit20, a.MaskEdit19},
        {a.MaskEdit19, a.MaskEdit18}, {a.MaskEdit18, a.MaskEdit23},
    };
    if (enter) {
        if (box == a.Edit83) {
            if (a.Edit83->text().isEmpty())
                m_pickers->openDoctors();
            else
                a.Edit47->setFocus();
            return true;
        }
        if (box == a.Edit47) {
            if (a.Edit47->text().isEmpty())
                a.Button22->click();
            else
                a.Edit80->setFocus();
            return true;
        }
        if (box == a.Edit80) {
            if (a.Edit80->text().isEmpty())
                a.Button48->click();
            else
                a.Edit9->setFocus();
            return true;
        }
        if (box == a.ComboBox7 && a.DBEdit74->isVisible()) {
            a.DBEdit74->setFocus();
            return true;
        }
        const std::pair<QComboBox *, QWidget *> discharge[] = {
            {a.ComboBox2, a.ComboBox3}, {a.ComboBox3, a.ComboBox4}, {a.ComboBox4, a.Button31}};
        for (const auto &[combo, next] : discharge)
            if (box == combo) {
                if (!combo->currentText().isEmpty())
                    next->setFocus();
                return true;
            }
        for (const auto &m : enterMoves)
            if (m.box == box) {
                m.next->setFocus();
                return true;
            }
        return false;
    }
    for (QWidget *w : {static_cast<QWidget *>(a.Edit9), static_cast<QWidget *>(a.Edit84),
                       static_cast<QWidget *>(a.Edit85), static_cast<QWidget *>(a.Edit82),
                       static_cast<QWidget *>(a.Edit83), static_cast<QWidget *>(a.Edit47),
                       static_cast<QWidget *>(a.Edit80), static_cast<QWidget *>(a.ComboBox5),
                       static_cast<QWidget *>(a.ComboBox6), static_cast<QWidget *>(a.ComboBox7)})
        if (w == box && a.Button34->isVisible()) {
            a.Button34->setFocus();
            return true;
        }
    return false;
}

void AdmissionPart::paintFocus(QWidget *box, bool focused)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    if (box == a.Edit98) {
        if (!focused)
            Edit98Exit();
        return;
    }
    if (box == a.Button36) {
        // The code is asked for each reopening.
        if (!focused) {
            a.Edit98->clear();
            a.Button36->setEnabled(false);
        }
        return;
    }
    KeyboardLayout &layout = KeyboardLayout::instance();
    const QList<QWidget *> persian{a.Edit9, a.Edit84, a.DBEdit46, a.DBEdit47, a.DBEdit80, a.MaskEdit21,
                                   a.MaskEdit26, a.MaskEdit20, a.Edit77};
    if (persian.contains(box))
        layout.switchTo(focused || box == a.MaskEdit26 ? KeyboardLayout::Persian : KeyboardLayout::English);
    if (box == a.Edit77)
        return;
    if (focused && box == a.DBEdit74)
        return;
    paintBox(box, focused ? TypingColour : BoxColour);
    if (box == a.MaskEdit18 && !focused && m_mode == Mode::Entry && m_window->isActiveWindow()
        && QApplication::focusWidget() != a.MaskEdit23)
        a.MaskEdit23->setFocus();
}

void AdmissionPart::Button30Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const QString operatorKey = Session::instance().operatorKey();
    tellingErrors([&] { dropWorkingLines(operatorKey); }, Messages::Icon::Warning);
    a.Edit77->setText(operatorKey);
    const QString today = Session::instance().persianDate();
    fillDateBoxes(today, true, true);
    // An empty pool shows no number: a number shown would be one already taken.
    tellingErrors([&] { a.Edit81->setText(nextFreeFileNumber()); }, Messages::Icon::Warning);
    emptyEntry();
    m_stays->emptyFilters();
    // A picker left open when the screen was last left is closed.
    m_pickers->closeAll();
    setMode(Mode::Entry);
    m_stays->load(StayOrder::AdmissionDate);
    for (QPushButton *b : {a.Button47, a.Button37, a.Button41})
        b->setEnabled(false);
    a.Edit9->setFocus();
}

void AdmissionPart::fillDateBoxes(const QString &date, bool admission, bool discharge)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const QString year = date.left(4), month = date.mid(5, 2), day = date.mid(8, 2);
    const auto set = [](QComboBox *box, const QString &text) {
        const int i = box->findText(text);
        if (i >= 0)
            box->setCurrentIndex(i);
        else if (box->isEditable())
            box->setEditText(text);
        else {
            // A stored year outside the list is still shown, as the opener puts it there.
            box->addItem(text);
            box->setCurrentIndex(box->count() - 1);
        }
    };
    if (admission) {
        set(a.ComboBox5, year);
        set(a.ComboBox6, month);
        set(a.ComboBox7, day);
    }
    if (discharge) {
        set(a.ComboBox2, year);
        set(a.ComboBox3, month);
        set(a.ComboBox4, day);
    }
}

void AdmissionPart::emptyEntry()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    for (QLineEdit *e : {a.Edit9, a.Edit84, a.Edit85, a.Edit82, a.Edit83, a.Edit47, a.Edit80})
        e->clear();
}

std::optional<QString> AdmissionPart::gatheredDate(bool admission) const
{
    const Ui::HospitalAdmissionScreen &a = m_s.admission;
    return admission ? stayDate(a.ComboBox5->currentText(), a.ComboBox6->currentText(), a.ComboBox7->currentText())
                     : stayDate(a.ComboBox2->currentText(), a.ComboBox3->currentText(), a.ComboBox4->currentText());
}

StayEntry AdmissionPart::gatheredEntry() const
{
    const Ui::HospitalAdmissionScreen &a = m_s.admission;
    StayEntry e;
    e.familyName = boxText(a.Edit9);
    e.firstName = boxText(a.Edit84);
    e.caseRecord = boxText(a.Edit85);
    e.bed = boxText(a.Edit82);
    e.doctor = boxText(a.Edit83);
    e.insurer = boxText(a.Edit47);
    e.ward = boxText(a.Edit80);
    // An impossible date is passed on as typed, so that the admission refuses it.
    e.admissionDate = gatheredDate(true).value_or(a.ComboBox5->currentText() + QLatin1Char('/')
                                                  + a.ComboBox6->currentText() + QLatin1Char('/')
                                                  + a.ComboBox7->currentText());
    e.admissionTime = boxText(a.Edit75);
    e.operatorName = boxText(a.Edit77);
    return e;
}

StayEntry AdmissionPart::gatheredCorrection() const
{
    const Ui::HospitalAdmissionScreen &a = m_s.admission;
    StayEntry e = gatheredEntry();
    e.familyName = boxText(a.DBEdit46);
    e.firstName = boxText(a.DBEdit47);
    e.caseRecord = boxText(a.DBEdit48);
    e.bed = boxText(a.DBEdit49);
    e.doctor = boxText(a.DBEdit51);
    e.admissionTime = boxText(a.DBEdit74);
    e.operatorName = boxText(a.DBEdit80);
    return e;
}

void AdmissionPart::Button34Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    // The pool may have been filled since the screen was opened (it is filled outside the
    // program): the box shows what the admission will take, and an empty pool is told by
    // the admission itself.
    showNextFileNumberQuietly();
    const StayEntry entry = gatheredEntry();
    StayResult r;
    if (!tellingErrors([&] { r = admitStay(entry); }, Messages::Icon::Warning))
        return;
    switch (r.outcome) {
    case StayOutcome::MissingField: {
        QLineEdit *first = a.Edit9;
        for (QLineEdit *e : {a.Edit47, a.Edit85, a.Edit84, a.Edit9})
            if (boxText(e).trimmed().isEmpty())
                first = e;
        // The insurer's box is filled by its picker, so the focus waits in the family name.
        first->setFocus();
        if (first == a.Edit47)
            a.Edit9->setFocus();
        Messages::tell(r.message, Messages::Icon::Warning);
        return;
    }
    case StayOutcome::CaseRecordTaken:
        showMessage(Form13(), [this](int) { m_s.admission.Edit9->setFocus(); });
        return;
    case StayOutcome::AlreadyAdmitted:
        showMessage(Form41(), [this](int) {
            m_stays->load(StayOrder::Stored);
            m_s.admission.Edit9->setFocus();
        });
        return;
    case StayOutcome::Done:
        break;
    default:
        tellFailure(r.message);
        return;
    }
    showNextFileNumberQuietly();
    emptyEntry();
    m_stays->load(StayOrder::Stored);
    a.Edit9->setFocus();
    Messages::tell(stay_texts::Admitted.arg(patientName(entry), r.fileNumber));
}

void AdmissionPart::showNextFileNumberQuietly()
{
    // After an admission or a reopening the number is only shown for the next entry: a
    // failure to read it leaves the box as it was, and the next admission says what failed.
    try {
        m_s.admission.Edit81->setText(nextFreeFileNumber());
    } catch (const db::DbError &) {
    }
}

void AdmissionPart::Button35Click()
{
    emptyEntry();
    m_stays->emptyFilters();
    m_stays->load(StayOrder::AdmissionDate);
    m_s.admission.Edit9->setFocus();
}

void AdmissionPart::Button39Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    emptyEntry();
    for (QPushButton *b : {a.Button47, a.Button37, a.Button41, a.Button31, a.Button71})
        b->setEnabled(false);
    a.Panel47->hide();
    m_s.entry.Button33->setFocus();
}

void AdmissionPart::setMode(Mode mode)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    m_mode = mode;
    const bool entry = mode == Mode::Entry;
    for (QWidget *w : std::initializer_list<QWidget *>{a.Button34, a.Button47, a.Button40, a.Button37, a.Button41,
                                                       a.Button35, a.Button39, a.Button36, a.Edit98})
        w->setVisible(entry);
    a.Button49->setVisible(!entry);
    a.Button38->setVisible(mode == Mode::Edit);
    a.Button31->setVisible(mode == Mode::Discharge);
    a.Button31->setEnabled(mode == Mode::Discharge);
    a.Panel23->setEnabled(mode != Mode::Review);
    a.Button22->setEnabled(entry || mode == Mode::Edit);
    a.Button48->setEnabled(entry || mode == Mode::Edit);
    a.Button70->setEnabled(entry || mode == Mode::Edit);
    // Panel35 covers the discharge date except while discharging.
    const bool dischargeDate = mode == Mode::Discharge;
    for (QWidget *w : std::initializer_list<QWidget *>{a.ComboBox2, a.ComboBox3, a.ComboBox4})
        w->setVisible(dischargeDate);
    a.Panel35->setVisible(!dischargeDate);
    // The cover hides the filters and the list while one stay is worked on.
    a.Panel47->setVisible(!entry);
    a.Panel34->setVisible(entry);
    a.DBGrid8->setVisible(entry);
    showStayBoxes(!entry, mode == Mode::Edit);
    if (entry) {
        a.Button31->setEnabled(false);
        a.Button71->setEnabled(false);
        a.Button36->setEnabled(false);
        a.Edit98->clear();
        m_codeVerified = false;
    }
}

void AdmissionPart::showStayBoxes(bool shown, bool editable)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const std::pair<QLineEdit *, QLineEdit *> pairs[] = {
        {a.Edit81, a.DBEdit45}, {a.Edit9, a.DBEdit46},  {a.Edit84, a.DBEdit47}, {a.Edit85, a.DBEdit48},
        {a.Edit82, a.DBEdit49}, {a.Edit83, a.DBEdit51}, {a.Edit75, a.DBEdit74}, {a.Edit78, a.DBEdit79},
        {a.Edit77, a.DBEdit80}};
    for (const auto &[box, stay] : pairs) {
        box->setVisible(!shown);
        stay->setVisible(shown);
    }
    for (QLineEdit *e : {a.DBEdit46, a.DBEdit47, a.DBEdit48, a.DBEdit49, a.DBEdit74, a.DBEdit80})
        e->setReadOnly(!editable);
    // The stored admission date stands before the date boxes except while it is corrected.
    const bool storedDate = shown && !editable;
    a.DBEdit65->setVisible(storedDate);
    for (QWidget *w : std::initializer_list<QWidget *>{a.ComboBox5, a.ComboBox6, a.ComboBox7})
        w->setVisible(!storedDate);
}

void AdmissionPart::Button40Click()
{
    if (!m_stays->current())
        return;
    setMode(Mode::Review);
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    a.Edit47->setText(a.DBEdit55->text());
    a.Edit80->setText(a.DBEdit56->text());
    a.Button49->setFocus();
}

void AdmissionPart::Button37Click()
{
    if (!m_stays->current() || !m_s.admission.Button37->isEnabled())
        return;
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    fillDateBoxes(a.DBEdit65->text(), true, false);
    setMode(Mode::Edit);
    a.Edit47->setText(a.DBEdit55->text());
    a.Edit80->setText(a.DBEdit56->text());
    a.DBEdit46->setFocus();
}

void AdmissionPart::Button38Click()
{
    StayResult r;
    if (!tellingErrors([&] { r = correctStay(m_stays->current(), gatheredCorrection()); },
                       Messages::Icon::Warning))
        return;
    if (r.outcome == StayOutcome::CaseRecordTaken) {
        showMessage(Form13(), [this](int) { m_s.admission.DBEdit46->setFocus(); });
        return;
    }
    if (r.outcome != StayOutcome::Done) {
        tellFailure(r.message);
        return;
    }
    const QString patient = m_s.admission.DBEdit47->text() + QLatin1Char(' ') + m_s.admission.DBEdit46->text();
    Button49Click();
    Messages::tell(stay_texts::Corrected.arg(patient.trimmed()));
}

void AdmissionPart::Button49Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    fillDateBoxes(Session::instance().persianDate(), true, false);
    setMode(Mode::Entry);
    a.Edit47->clear();
    a.Edit80->clear();
    m_stays->emptyFilters();
    m_stays->load(StayOrder::AdmissionDate);
    for (QPushButton *b : {a.Button47, a.Button31, a.Button37, a.Button41, a.Button71})
        b->setEnabled(false);
    a.Edit9->setFocus();
}

void AdmissionPart::Button41Click()
{
    if (!m_stays->current() || !m_s.admission.Button41->isEnabled())
        return;
    const qint64 cod = m_stays->current();
    bool sheets = false;
    if (!tellingErrors([&] { sheets = stayHasInvoices(cod); }, Messages::Icon::Warning))
        return;
    if (sheets) {
        showMessage(Form48(), [](int) {});
        return;
    }
    showMessage(Form49(), [this, cod](int answer) {
        if (answer != 1)
            return;
        StayResult r;
        if (!tellingErrors([&] { r = deleteStay(cod); }, Messages::Icon::Warning))
            return;
        if (r.outcome == StayOutcome::HasInvoices) {
            showMessage(Form48(), [](int) {});
            return;
        }
        if (r.outcome != StayOutcome::Done)
            tellFailure(r.message);
        Button30Click();
    });
}

void AdmissionPart::Edit98Exit()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const QString typed = a.Edit98->text();
    a.Edit98->clear();
    if (typed.isEmpty())
        return;
    const bool discharged = m_stays->currentDischarged();
    if (!checkManagementAccessCode(typed))
        return;
    a.Button36->setEnabled(discharged);
    if (discharged)
        a.Button36->setFocus();
    else
        Messages::tell(stay_texts::ReopenNeedsDischarged, Messages::Icon::Warning);
}

void AdmissionPart::Button36Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const QString patient = a.DBEdit47->text() + QLatin1Char(' ') + a.DBEdit46->text();
    StayResult r;
    if (!tellingErrors([&] { r = reopenStay(m_stays->current()); }, Messages::Icon::Warning))
        return;
    a.Button36->setEnabled(false);
    a.Edit98->clear();
    if (r.outcome != StayOutcome::Done) {
        tellFailure(r.message);
        return;
    }
    showNextFileNumberQuietly();
    m_stays->load(StayOrder::Stored);
    emptyEntry();
    Messages::tell(stay_texts::Reopened.arg(patient.trimmed(), r.fileNumber));
}

void AdmissionPart::Button47Click()
{
    if (!m_stays->current() || !m_s.admission.Button47->isEnabled())
        return;
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    setMode(Mode::Discharge);
    a.Edit47->setText(a.DBEdit55->text());
    a.Edit80->setText(a.DBEdit56->text());
    tellingErrors([&] { a.Button71->setEnabled(!notedSheets(m_stays->current()).isEmpty()); },
                  Messages::Icon::Warning);
    a.Button49->setFocus();
}

void AdmissionPart::Button31Click()
{
    if (m_mode != Mode::Discharge || !m_s.admission.Button31->isEnabled())
        return;
    SheetCounts counts;
    if (!tellingErrors([&] { counts = sheetCounts(m_stays->current()); }, Messages::Icon::Warning))
        return;
    if (!counts.differ()) {
        finishDischarge();
        return;
    }
    showMessage(Form47(), [this](int answer) {
        if (answer == 1)
            finishDischarge();
        else
            Button49Click();
    });
}

void AdmissionPart::finishDischarge()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const std::optional<QString> date = gatheredDate(false);
    if (!date) {
        tellFailure(stay_texts::BadDate);
        return;
    }
    QProgressBar *bar = m_s.progress.ProgressBar1;
    m_s.window.Panel30->show();
    DischargeResult r;
    try {
        r = dischargeStay(m_stays->current(), *date, a.Edit76->text(), Session::instance().operatorKey(),
                          [bar](int position) { bar->setValue(position); });
    } catch (const db::DbError &e) {
        m_s.window.Panel30->hide();
        tellFailure(e.persianMessage());
        return;
    }
    bar->setValue(100);
    m_s.window.Panel30->hide();
    if (r.outcome != StayOutcome::Done) {
        tellFailure(r.message);
        return;
    }
    const QString patient = a.DBEdit47->text() + QLatin1Char(' ') + a.DBEdit46->text();
    Button49Click();
    fillDateBoxes(Session::instance().persianDate(), false, true);
    Button30Click();
    Messages::tell(stay_texts::Discharged.arg(patient.trimmed(), r.total.toString()));
}

QString AdmissionPart::patientName(const StayEntry &entry)
{
    // As the stay keeps the names.
    return foldInput(entry.firstName.trimmed() + QLatin1Char(' ') + entry.familyName.trimmed()).trimmed();
}

void AdmissionPart::showMessage(::StayMessage *message, std::function<void(int)> answered)
{
    message->showOver(m_window, std::move(answered));
}

void AdmissionPart::tellFailure(const QString &text)
{
    if (!text.isEmpty())
        Messages::tell(text, Messages::Icon::Warning);
}

} // namespace tarvan::hospital
