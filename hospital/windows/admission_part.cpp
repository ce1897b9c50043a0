// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/admission_part.h"
#include "hospital/windows/admission_pickers.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/stay_messages.h"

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
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

constexpr int BoxColour = 16117479;
const QString Dash = QStringLiteral("-");

QString boxText(const QLineEdit *e)
{
    return e->text();
}

} // namespace

AdmissionPart::AdmissionPart(HospitalScreens &s, QWidget *window)
    : QObject(window), m_s(s), m_window(window), m_list(new QStandardItemModel(this))
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    a.DBGrid8->setModel(m_list);
    a.DBGrid8->horizontalHeader()->hide();
    a.DBGrid8->setStyleSheet(QStringLiteral("QTableView { background: rgb(231,238,245); font-weight: bold; }"));
    m_s.notes.DBGrid24->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_s.notes.DBGrid24->verticalHeader()->hide();
    m_s.notes.DBGrid24->setColumnCount(7);
    m_s.notes.DBGrid24->setHorizontalHeaderLabels(
        {QStringLiteral(u"نام اپراتور"), QStringLiteral(u"تاريخ ثبت"), QStringLiteral(u"  ساعت ثبت   "),
         QStringLiteral(u"نام بخش"), QStringLiteral(u"رديف "), QStringLiteral(u"توضيحات"), QStringLiteral(u"محاسبه")});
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
    // The list has no title row: each column stands under its filter box.
    a.DBGrid8->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    a.DBGrid8->installEventFilter(this);
    a.Panel34->installEventFilter(this);
    m_pickers = new AdmissionPickers(m_s, window, [this] { return m_mode == Mode::Edit; },
                                     [this](const QString &text) { tellFailure(text); });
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
    connect(a.Button71, &QPushButton::clicked, this, &AdmissionPart::Button71Click);
    connect(m_s.notes.Button72, &QPushButton::clicked, this, &AdmissionPart::Button72Click);
    connect(m_s.notes.Button73, &QPushButton::clicked, this, [this] { markNote(true); });
    connect(m_s.notes.Button74, &QPushButton::clicked, this, [this] { markNote(false); });
    connect(a.DBGrid8->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AdmissionPart::currentRowChanged);
    connect(a.DBGrid8, &QTableView::clicked, this, &AdmissionPart::currentRowChanged);
    for (QLineEdit *f : {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26, a.MaskEdit20, a.MaskEdit19,
                         a.MaskEdit18})
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                loadFiltered();
        });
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
    if ((w == m_s.admission.DBGrid8 || w == m_s.admission.Panel34)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        alignListToFilters();
        return false;
    }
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
    try {
        dropWorkingLines(operatorKey);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
    a.Edit77->setText(operatorKey);
    const QString today = Session::instance().persianDate();
    fillDateBoxes(today, true, true);
    try {
        // An empty pool shows no number: a number shown would be one already taken.
        a.Edit81->setText(nextFreeFileNumber());
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
    emptyEntry();
    emptyFilters();
    // A picker left open when the screen was last left is closed.
    m_pickers->closeAll();
    setMode(Mode::Entry);
    loadList(StayOrder::AdmissionDate);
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

void AdmissionPart::emptyFilters()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    m_filling = true;
    for (QLineEdit *f : {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26, a.MaskEdit20, a.MaskEdit19,
                         a.MaskEdit18})
        f->clear();
    m_filling = false;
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
    // An empty file-number box is the empty pool: the admission itself says so.
    const StayEntry entry = gatheredEntry();
    StayResult r;
    try {
        r = admitStay(entry);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
    switch (r.outcome) {
    case StayOutcome::MissingField:
        a.Edit9->setFocus();
        return;
    case StayOutcome::CaseRecordTaken:
        showMessage(Form13(), [this](int) { m_s.admission.Edit9->setFocus(); });
        return;
    case StayOutcome::AlreadyAdmitted:
        showMessage(Form41(), [this](int) {
            loadList(StayOrder::Stored);
            m_s.admission.Edit9->setFocus();
        });
        return;
    case StayOutcome::Done:
        break;
    default:
        tellFailure(r.message);
        return;
    }
    try {
        a.Edit81->setText(nextFreeFileNumber());
    } catch (const db::DbError &) {
    }
    emptyEntry();
    loadList(StayOrder::Stored);
    a.Edit9->setFocus();
    Messages::tell(stay_texts::Admitted.arg(patientName(entry), r.fileNumber));
}

void AdmissionPart::Button35Click()
{
    emptyEntry();
    emptyFilters();
    loadList(StayOrder::AdmissionDate);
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

void AdmissionPart::loadList(StayOrder order)
{
    try {
        showRows(listStays(order), true);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
}

void AdmissionPart::loadFiltered()
{
    const Ui::HospitalAdmissionScreen &a = m_s.admission;
    StayFilters f;
    f.cod = a.MaskEdit23->text();
    f.caseRecord = a.MaskEdit22->text();
    f.familyName = a.MaskEdit21->text();
    f.firstName = a.MaskEdit26->text();
    f.insurer = a.MaskEdit20->text();
    f.admissionDate = a.MaskEdit19->text();
    f.dischargeDate = a.MaskEdit18->text();
    try {
        showRows(filterStays(f), false);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
}

void AdmissionPart::showRows(const QList<StayRow> &rows, bool lastRow)
{
    m_rows = rows;
    m_list->clear();
    m_list->setColumnCount(7);
    // In the order of the filter boxes above them, from the right: code, case record, family
    // name, first name, insurer, admission date, discharge date.
    for (const StayRow &r : rows) {
        QList<QStandardItem *> items;
        for (const QString &t : {QString::number(r.cod), r.caseRecord, r.familyName, r.firstName, r.insurer,
                                 r.admissionDate, r.dischargeDate})
            items << new QStandardItem(t);
        for (int c = 0; c < items.size(); ++c) {
            items[c]->setTextAlignment(c >= 2 && c <= 4 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            if (!stayOpen(r.dischargeDate))
                items[c]->setForeground(QColor(170, 0, 0));
        }
        m_list->appendRow(items);
    }
    QTableView *grid = m_s.admission.DBGrid8;
    alignListToFilters();
    if (!rows.isEmpty())
        grid->setCurrentIndex(m_list->index(lastRow ? rows.size() - 1 : 0, 0));
    currentRowChanged();
}

void AdmissionPart::currentRowChanged()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const int row = a.DBGrid8->currentIndex().row();
    const StayRow stay = row >= 0 && row < m_rows.size() ? m_rows.at(row) : StayRow{};
    m_current = stay.cod;
    a.DBEdit45->setText(stay.fileNumber);
    a.DBEdit46->setText(stay.familyName);
    a.DBEdit47->setText(stay.firstName);
    a.DBEdit48->setText(stay.caseRecord);
    a.DBEdit49->setText(stay.bed);
    a.DBEdit51->setText(stay.doctor);
    a.DBEdit55->setText(stay.insurer);
    a.DBEdit56->setText(stay.ward);
    a.DBEdit65->setText(stay.admissionDate);
    a.DBEdit74->setText(stay.admissionTime);
    a.DBEdit79->setText(stay.cod ? QString::number(stay.cod) : QString());
    a.DBEdit80->setText(stay.operatorName);
    m_s.notes.Edit162->setText(stay.firstName + QLatin1Char(' ') + stay.familyName);
    const bool open = stay.cod != 0 && stayButtonsEnabled(stay.dischargeDate);
    for (QPushButton *b : {a.Button47, a.Button37, a.Button41})
        b->setEnabled(open && m_mode == Mode::Entry);
}

void AdmissionPart::Button40Click()
{
    if (!m_current)
        return;
    setMode(Mode::Review);
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    a.Edit47->setText(a.DBEdit55->text());
    a.Edit80->setText(a.DBEdit56->text());
    a.Button49->setFocus();
}

void AdmissionPart::Button37Click()
{
    if (!m_current || !m_s.admission.Button37->isEnabled())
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
    try {
        r = correctStay(m_current, gatheredCorrection());
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
    if (r.outcome == StayOutcome::CaseRecordTaken) {
        showMessage(Form13(), [this](int) { m_s.admission.DBEdit46->setFocus(); });
        return;
    }
    if (r.outcome != StayOutcome::Done) {
        tellFailure(r.message);
        return;
    }
    Button49Click();
}

void AdmissionPart::Button49Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    fillDateBoxes(Session::instance().persianDate(), true, false);
    setMode(Mode::Entry);
    a.Edit47->clear();
    a.Edit80->clear();
    emptyFilters();
    loadList(StayOrder::AdmissionDate);
    for (QPushButton *b : {a.Button47, a.Button31, a.Button37, a.Button41, a.Button71})
        b->setEnabled(false);
    a.Edit9->setFocus();
}

void AdmissionPart::Button41Click()
{
    if (!m_current || !m_s.admission.Button41->isEnabled())
        return;
    const qint64 cod = m_current;
    bool sheets = false;
    try {
        sheets = stayHasInvoices(cod);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
    if (sheets) {
        showMessage(Form48(), [](int) {});
        return;
    }
    showMessage(Form49(), [this, cod](int answer) {
        if (answer != 1)
            return;
        StayResult r;
        try {
            r = deleteStay(cod);
        } catch (const db::DbError &e) {
            tellFailure(e.persianMessage());
            return;
        }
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
    const int row = a.DBGrid8->currentIndex().row();
    const bool discharged = row >= 0 && row < m_rows.size() && !stayOpen(m_rows.at(row).dischargeDate);
    if (!checkManagementAccessCode(typed))
        return;
    a.Button36->setEnabled(discharged);
    if (discharged)
        a.Button36->setFocus();
}

void AdmissionPart::Button36Click()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    StayResult r;
    try {
        r = reopenStay(m_current);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
    a.Button36->setEnabled(false);
    a.Edit98->clear();
    if (r.outcome != StayOutcome::Done) {
        tellFailure(r.message);
        return;
    }
    try {
        a.Edit81->setText(nextFreeFileNumber());
    } catch (const db::DbError &) {
    }
    loadList(StayOrder::Stored);
    emptyEntry();
}

void AdmissionPart::Button47Click()
{
    if (!m_current || !m_s.admission.Button47->isEnabled())
        return;
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    setMode(Mode::Discharge);
    a.Edit47->setText(a.DBEdit55->text());
    a.Edit80->setText(a.DBEdit56->text());
    try {
        a.Button71->setEnabled(!notedSheets(m_current).isEmpty());
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
    a.Button49->setFocus();
}

void AdmissionPart::Button31Click()
{
    if (m_mode != Mode::Discharge || !m_s.admission.Button31->isEnabled())
        return;
    SheetCounts counts;
    try {
        counts = sheetCounts(m_current);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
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
        r = dischargeStay(m_current, *date, a.Edit76->text(), Session::instance().operatorKey(),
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

void AdmissionPart::Button71Click()
{
    QTableWidget *g = m_s.notes.DBGrid24;
    m_s.admission.Panel18Body->hide();
    g->setRowCount(0);
    try {
        for (const NotedSheet &n : notedSheets(m_current)) {
            const int row = g->rowCount();
            g->insertRow(row);
            const QStringList cells{n.operatorName, n.date, n.time, n.ward, n.fileNumber, n.note, n.accounted};
            for (int c = 0; c < cells.size(); ++c) {
                auto *it = new QTableWidgetItem(cells.at(c));
                it->setData(Qt::UserRole, n.numfa);
                g->setItem(row, c, it);
            }
        }
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
    }
    if (g->rowCount() > 0)
        g->setCurrentCell(0, 0);
    g->setFocus();
}

void AdmissionPart::Button72Click()
{
    m_s.admission.Panel18Body->show();
    m_s.admission.Button49->setFocus();
}

void AdmissionPart::markNote(bool accounted)
{
    QTableWidget *g = m_s.notes.DBGrid24;
    const int row = g->currentRow();
    if (row < 0)
        return;
    try {
        markAccounted(g->item(row, 0)->data(Qt::UserRole).toLongLong(), accounted);
    } catch (const db::DbError &e) {
        tellFailure(e.persianMessage());
        return;
    }
    g->item(row, 6)->setText(accounted ? QStringLiteral(u"محاسبه گرديد") : Dash);
}

QString AdmissionPart::patientName(const StayEntry &entry)
{
    // As the stay keeps the names.
    return foldInput(entry.firstName.trimmed() + QLatin1Char(' ') + entry.familyName.trimmed()).trimmed();
}

void AdmissionPart::alignListToFilters()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    QTableView *grid = a.DBGrid8;
    QWidget *viewport = grid->viewport();
    const QLineEdit *filters[] = {a.MaskEdit23, a.MaskEdit22, a.MaskEdit21, a.MaskEdit26,
                                  a.MaskEdit20, a.MaskEdit19, a.MaskEdit18};
    if (m_list->columnCount() < 7 || viewport->width() <= 0)
        return;
    // Each column reaches from the middle of the gap before its filter box to the middle of
    // the gap after it; the outer columns reach the viewport's edges. Measured from the
    // viewport's right edge, where the first column starts.
    const auto fromRight = [viewport](int globalX) { return viewport->width() - viewport->mapFromGlobal(QPoint(globalX, 0)).x(); };
    int start = 0;
    for (int c = 0; c < 7; ++c) {
        int end = viewport->width();
        if (c < 6) {
            const QRect here(filters[c]->mapToGlobal(QPoint(0, 0)), filters[c]->size());
            const QRect next(filters[c + 1]->mapToGlobal(QPoint(0, 0)), filters[c + 1]->size());
            end = (fromRight(here.left()) + fromRight(next.right() + 1)) / 2;
        }
        grid->horizontalHeader()->resizeSection(c, std::max(end - start, 20));
        start = end;
    }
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
