// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor of the prescription header: the council-number and optional-code look-ups,
// a doctor registered or corrected on the spot, and the search by name.
#include "dispensing/windows/header/dispensing_header_doctor.h"

#include "shell/windows/floating_panel.h"
#include "dispensing/windows/window_helpers.h"

#include "db/database.h"
#include "dispensing/doctors.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/repeat_prescription_dialog.h"
#include "dispensing/windows/header/missing_serial_dialog.h"
#include "dispensing/windows/header/doctor_code_taken_dialog.h"
#include "dispensing/windows/header/header_notice.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

using namespace header;

namespace {

const QString CouncilNumberTitle = QStringLiteral(u" نظام پزشكي");
const QString DoctorNameTitle = QStringLiteral(u"نام پزشك");
const QString OptionalCodeTitle = QStringLiteral(u"كداختياري");

} // namespace

namespace header {

QWidget *searchStartBox(const tarvan::dispensing::DispensingPages &ui, bool codeBoxLast)
{
    if (shown(ui.Panel1->Panel13))
        return ui.Panel1->Edit194;
    if (ui.Panel1->CheckBox5->isChecked())
        return ui.Panel1->Edit2;
    return codeBoxLast ? ui.Panel1->Edit7 : ui.Panel1->Edit6;
}

QWidget *fullChainBox(const tarvan::dispensing::DispensingPages &ui)
{
    if (shown(ui.Panel1->Panel13))
        return ui.Panel1->Edit194;
    if (ui.Panel1->CheckBox5->isChecked())
        return ui.Panel1->Edit2;
    return ui.Panel1->CheckBox6->isChecked() ? ui.Panel1->Edit6 : ui.Panel1->Edit7;
}

QWidget *firstEmptyHeaderBox(const tarvan::dispensing::DispensingPages &ui, bool councilFirst)
{
    QList<QWidget *> boxes;
    if (councilFirst)
        boxes << ui.Panel17->MaskEdit20;
    boxes << ui.Panel17->MaskEdit18 << ui.Panel17->MaskEdit19;
    boxes << ui.Panel17->ComboBox2 << ui.Panel17->ComboBox3 << ui.Panel17->ComboBox4 << ui.Panel17->ComboBox5 << ui.Panel17->ComboBox6 << ui.Panel17->ComboBox7;
    for (QWidget *box : std::as_const(boxes)) {
        const QString text = qobject_cast<QComboBox *>(box) ? static_cast<QComboBox *>(box)->currentText()
                                                           : static_cast<QLineEdit *>(box)->text();
        if (text.isEmpty())
            return box;
    }
    return nullptr;
}

} // namespace header

HeaderDoctor::HeaderDoctor(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("HeaderDoctor"));
    m_pages->Panel17->DBEdit42->setReadOnly(true);
    m_pages->Panel17->DBEdit47->setReadOnly(true);
    m_pages->Panel17->Edit210->setReadOnly(true);
    m_pages->Panel17->Edit209->setReadOnly(true);

    QTableView *specialties = m_pages->Panel17->DBGrid8;
    m_specialtyModel = new QStandardItemModel(this);
    specialties->setModel(m_specialtyModel);
    specialties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    specialties->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The doctor row has no room for a list of specialties: the list drops down under its
    // button over the window, as a combo box's list does, without taking the rows' room. Esc
    // closes it and takes nothing; a click outside leaves it, which takes its current row.
    m_specialtyFloat = new windows::FloatingPanel(specialties, m_w, [this](windows::FloatingPanel::Closing how) {
        if (how == windows::FloatingPanel::Closing::Escape)
            closeSpecialtyList();
        else
            specialtyChosen();
    });
    specialties->setEnabled(true); // no longer inside the doctor row, which starts disabled
    specialties->hide();
    specialties->verticalHeader()->hide();
    specialties->horizontalHeader()->setStretchLastSection(true);

    // The boxes of a new or corrected doctor carry their captions, shown with them.
    for (const auto &[caption, box] : std::initializer_list<std::pair<QLabel *, QWidget *>>{
             {m_pages->Panel17->Label_DBEdit42, m_pages->Panel17->DBEdit42}, {m_pages->Panel17->Label_Edit202, m_pages->Panel17->Edit202},
             {m_pages->Panel17->Label_DBEdit43, m_pages->Panel17->DBEdit43}, {m_pages->Panel17->Label_Edit201, m_pages->Panel17->Edit201},
             {m_pages->Panel17->Label_DBEdit45, m_pages->Panel17->DBEdit45}, {m_pages->Panel17->Label_Edit209, m_pages->Panel17->Edit209},
             {m_pages->Panel17->Label_DBEdit47, m_pages->Panel17->DBEdit47}, {m_pages->Panel17->Label_Edit210, m_pages->Panel17->Edit210}})
        captionFollows(caption, box);

    QTableView *names = m_pages->Panel17->DBGrid10;
    m_nameModel = new QStandardItemModel(0, 3, this);
    m_nameModel->setHorizontalHeaderLabels({CouncilNumberTitle, DoctorNameTitle, OptionalCodeTitle});
    names->setModel(m_nameModel);
    names->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names->setSelectionBehavior(QAbstractItemView::SelectRows);
    names->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name search and its list open over the window under the doctor row, so the header
    // rows keep their height; Esc or a click outside closes them.
    m_nameSearchFloat = new windows::FloatingPanel(m_pages->Panel17->Panel14, m_w, [this](windows::FloatingPanel::Closing) { cancelNameSearch(); });
    m_pages->Panel17->MaskEdit20->setMaxLength(32);

    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pages->Panel17->MaskEdit20, m_pages->Panel17->MaskEdit21, m_pages->Panel17->DBEdit42, m_pages->Panel17->DBEdit43, m_pages->Panel17->DBEdit45, m_pages->Panel17->DBEdit47,
             m_pages->Panel17->Edit210, m_pages->Panel17->Edit201, m_pages->Panel17->Edit202, m_pages->Panel17->Edit209, m_pages->Panel17->Edit216, m_pages->Panel17->DBGrid8, m_pages->Panel17->DBGrid10})
        w->installEventFilter(this);

    connect(m_pages->Panel17->MaskEdit20, &QLineEdit::textChanged, this, &HeaderDoctor::MaskEdit20Change);
    connect(m_pages->Panel17->MaskEdit21, &QLineEdit::textChanged, this, &HeaderDoctor::MaskEdit21Change);
    connect(m_pages->Panel5->Button30, &QPushButton::clicked, this, &HeaderDoctor::Button30Click);
    connect(m_pages->Panel17->Button48, &QPushButton::clicked, this, &HeaderDoctor::Button48Click);
    connect(m_pages->Panel17->DBGrid8, &QTableView::doubleClicked, this, [this] { specialtyChosen(); });
    connect(m_pages->Panel17->DBEdit43, &QLineEdit::textChanged, m_pages->Panel17->Edit201, &QLineEdit::setText);
    connect(m_pages->Panel17->DBEdit42, &QLineEdit::textChanged, m_pages->Panel17->Edit202, &QLineEdit::setText);
    // The group chosen for a new or corrected doctor is the group shown.
    connect(m_pages->Panel17->Edit210, &QLineEdit::textChanged, m_pages->Panel17->Edit44, &QLineEdit::setText);
    connect(m_pages->Panel17->Button49, &QPushButton::clicked, this, &HeaderDoctor::Button49Click);
    connect(m_pages->Panel17->Edit216, &QLineEdit::textChanged, this, &HeaderDoctor::Edit216Change);
    connect(m_pages->Panel17->DBGrid10, &QTableView::doubleClicked, this, &HeaderDoctor::DBGrid10Take);
    connect(m_pages->Panel17->DBGrid10->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() < m_nameMatches.size())
                    m_pages->Panel17->DBEdit278->setText(m_nameMatches.at(current.row()).name);
            });
}

void HeaderDoctor::forgetDoctor()
{
    m_shownDoctor.reset();
    m_councilAqua = false;
    setBoxColour(m_pages->Panel17->MaskEdit20, NormalColour);
}

bool HeaderDoctor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && keyEvent(watched, event))
        return true;
    routeBoxFocus(event, m_w, [&] { focusIn(watched); }, [&] { focusOut(watched); });
    return QObject::eventFilter(watched, event);
}

bool HeaderDoctor::keyEvent(QObject *watched, QEvent *event)
{
    const auto [ke, key, enter, esc] = headerKey(event);

    if (watched == m_pages->Panel17->MaskEdit20) {
        // Every key in the council number drops the optional code.
        m_pages->Panel17->MaskEdit21->clear();
        if (enter) {
            confirmDoctor();
            return true;
        }
        return esc; // Esc runs the prescriber look-up (its own part) and stays out of the box
    }
    if (watched == m_pages->Panel17->MaskEdit21 && enter) {
        const bool complete = !m_pages->Panel17->MaskEdit18->text().isEmpty() && !m_pages->Panel2->Edit47->text().isEmpty()
                              && !m_pages->Panel17->MaskEdit19->text().isEmpty() && !m_pages->Panel17->Edit44->text().isEmpty()
                              && !m_pages->Panel17->MaskEdit20->text().isEmpty() && !firstEmptyHeaderBox(*m_pages, false);
        if (complete) {
            m_pages->Panel1->setEnabled(true);
            m_pages->Panel3->setEnabled(true);
            m_pages->Panel5->Button30->setEnabled(false);
            focus(m_pages->Panel1->CheckBox5->isChecked() ? m_pages->Panel1->Edit2 : m_pages->Panel1->Edit6);
            m_pages->Panel17->Edit244->setText(m_pages->Panel17->MaskEdit20->text());
            repeatedPrescriptionShown();
        } else if (QWidget *empty = firstEmptyHeaderBox(*m_pages, true)) {
            focus(empty);
        }
        return true;
    }
    if (watched == m_pages->Panel17->DBEdit45 && enter) {
        // The row is saved by Enter once it has a name and a specialty; without a specialty
        // Enter opens the list to choose one.
        if (m_pages->Panel17->DBEdit45->text().trimmed().isEmpty())
            return true;
        if (m_pages->Panel17->Edit209->text().isEmpty()) {
            // Leaving the name first (which takes it into the doctor row), then the list.
            focus(m_pages->Panel17->Button48);
            Button48Click();
        } else
            saveDoctor();
        return true;
    }
    if ((watched == m_pages->Panel17->DBEdit47 || watched == m_pages->Panel17->Edit210) && enter) {
        saveDoctor();
        return true;
    }
    if (watched == m_pages->Panel17->DBEdit43 && enter) {
        focus(m_pages->Panel17->DBEdit47);
        return true;
    }
    if (watched == m_pages->Panel17->DBEdit42 && enter) {
        focus(m_pages->Panel17->DBEdit45);
        return true;
    }
    if ((watched == m_pages->Panel17->Edit201 || watched == m_pages->Panel17->Edit202) && enter) {
        focus(m_pages->Panel17->Edit209);
        return true;
    }
    if (watched == m_pages->Panel17->Edit209 && enter) {
        saveDoctor();
        return true;
    }
    if (watched == m_pages->Panel17->DBGrid8 && enter) {
        specialtyChosen();
        return true;
    }
    if (watched == m_pages->Panel17->Edit216 && enter) {
        closeNameSearch();
        return true;
    }
    if (watched == m_pages->Panel17->DBGrid10 && (enter || (!ke->text().isEmpty() && ke->text().at(0).isPrint()))) {
        DBGrid10Take();
        return true;
    }
    return false;
}

void HeaderDoctor::focusIn(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    if (watched == m_pages->Panel17->Edit216 || watched == m_pages->Panel17->Edit202 || watched == m_pages->Panel17->Edit210)
        layout.switchTo(KeyboardLayout::Persian);
    else if (watched == m_pages->Panel17->MaskEdit20)
        MaskEdit20Enter();
    else if (watched == m_pages->Panel17->MaskEdit21)
        MaskEdit21Enter();
    else if (watched == m_pages->Panel17->DBEdit45) {
        setBoxColour(m_pages->Panel17->DBEdit45, FocusColour);
        layout.switchTo(KeyboardLayout::Persian);
        m_pages->Panel17->Edit45->hide();
    } else if (watched == m_pages->Panel17->DBEdit43 || watched == m_pages->Panel17->DBEdit42) {
        setBoxColour(static_cast<QWidget *>(watched), FocusColour);
        if (watched == m_pages->Panel17->DBEdit42)
            layout.switchTo(KeyboardLayout::Persian);
        m_pages->Panel1->setEnabled(false);
        m_pages->Panel3->setEnabled(false);
        m_pages->Panel4->setEnabled(false);
    } else if (watched == m_pages->Panel17->Edit209) {
        setBoxColour(m_pages->Panel17->Edit209, FocusColour);
        layout.switchTo(KeyboardLayout::English);
        m_pages->Panel17->Edit45->show();
    }
}

void HeaderDoctor::focusOut(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    if (watched == m_pages->Panel17->Edit216 || watched == m_pages->Panel17->Edit202 || watched == m_pages->Panel17->Edit210)
        layout.switchTo(KeyboardLayout::English);
    else if (watched == m_pages->Panel17->MaskEdit20)
        MaskEdit20Exit();
    else if (watched == m_pages->Panel17->DBEdit45) {
        setBoxColour(m_pages->Panel17->DBEdit45, NewDoctorColour);
        layout.switchTo(KeyboardLayout::English);
        m_pages->Panel17->Edit45->show();
        m_pages->Panel17->Edit43->setText(m_pages->Panel17->DBEdit45->text());
        focus(m_pages->Panel17->Button48);
    } else if (watched == m_pages->Panel17->DBEdit43) {
        setBoxColour(m_pages->Panel17->DBEdit43, NewDoctorColour);
        focus(m_pages->Panel17->DBEdit47);
    } else if (watched == m_pages->Panel17->DBEdit42) {
        setBoxColour(m_pages->Panel17->DBEdit42, NewDoctorColour);
        layout.switchTo(KeyboardLayout::English);
    } else if (watched == m_pages->Panel17->DBEdit47) {
        setBoxColour(m_pages->Panel17->DBEdit47, NewDoctorColour);
        m_pages->Panel17->Edit45->show();
    } else if (watched == m_pages->Panel17->Edit209) {
        setBoxColour(m_pages->Panel17->Edit209, NewDoctorColour);
        layout.switchTo(KeyboardLayout::Persian);
        m_pages->Panel17->Edit45->show();
    } else if (watched == m_pages->Panel17->DBGrid8) {
        // Leaving the open list takes its row; the list losing the focus as it closes does not.
        if (!m_pages->Panel17->DBGrid8->isHidden())
            takeSpecialty();
    } else if (watched == m_pages->Panel17->DBGrid10) {
        // Leaving the list for elsewhere brings its current name back into the search box.
        if (shown(m_pages->Panel17->DBGrid10)) {
            m_quietNameSearch = true;
            m_pages->Panel17->Edit216->setText(m_pages->Panel17->DBEdit278->text());
            m_quietNameSearch = false;
            focus(m_pages->Panel17->Edit216);
        }
    }
}

void HeaderDoctor::showDoctor(const Doctor &d)
{
    m_pages->Panel17->Edit43->setText(d.name);
    m_pages->Panel17->Edit208->setText(d.specialtyCode);
    m_pages->Panel17->Edit44->setText(d.group);
    m_pages->Panel17->Edit45->setText(d.specialty);
    m_shownDoctor = d;
}

void HeaderDoctor::MaskEdit20Change()
{
    const QString text = m_pages->Panel17->MaskEdit20->text();
    if (text.isEmpty()) {
        m_pages->Panel17->Button49->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->Edit209), static_cast<QWidget *>(m_pages->Panel17->Edit210),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit43), static_cast<QWidget *>(m_pages->Panel17->DBEdit45),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit47)})
            w->hide();
        setBoxColour(m_pages->Panel17->DBEdit43, NormalColour);
        m_councilAqua = false;
        setBoxColour(m_pages->Panel17->MaskEdit20, NormalColour);
        return;
    }
    if (m_pages->Panel17->Panel19->isEnabled() && councilNumberTooLong(text)) {
        m_pages->Panel17->MaskEdit20->clear();
        return;
    }
    std::optional<Doctor> doctor;
    tellingErrors([&] { doctor = doctorByCouncilNumber(text); });
    if (doctor) {
        showDoctor(*doctor);
        m_pages->Panel5->Button30->setEnabled(true);
    } else {
        m_shownDoctor.reset();
        m_pages->Panel17->Edit43->clear();
        m_pages->Panel17->Edit45->clear();
        m_pages->Panel17->Edit44->clear();
        m_pages->Panel17->Edit208->clear();
        m_pages->Panel5->Button30->setEnabled(false);
    }
    m_pages->Panel17->Button49->setEnabled(false);
}

void HeaderDoctor::MaskEdit20Enter()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    if (QWidget *empty = firstEmptyHeaderBox(*m_pages, false)) {
        focus(empty);
        return;
    }
    // The doctor comes before any line.
    m_pages->Panel1->setEnabled(false);
    m_pages->Panel3->setEnabled(false);
    m_pages->Panel4->setEnabled(false);
}

bool HeaderDoctor::lookUpCouncilNumber(const QString &number, std::optional<Doctor> &doctor)
{
    if (number.isEmpty()) {
        focus(m_pages->Panel17->MaskEdit21);
        return false;
    }
    if (!tellingErrors([&] { doctor = doctorByCouncilNumber(number); }))
        return false;
    return true;
}

void HeaderDoctor::MaskEdit20Exit()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    if (QWidget *empty = firstEmptyHeaderBox(*m_pages, false)) {
        focus(empty);
        return;
    }
    const QString number = m_pages->Panel17->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        emptyNewDoctorRow(number);
        for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->Button48), static_cast<QWidget *>(m_pages->Panel17->DBEdit43),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit45), static_cast<QWidget *>(m_pages->Panel17->Edit210),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit47)})
            w->show();
        setBoxColour(m_pages->Panel17->DBEdit43, NewDoctorColour);
        focus(m_pages->Panel17->DBEdit45);
    } else {
        m_pages->Panel1->setEnabled(true);
        m_pages->Panel3->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->DBEdit42), static_cast<QWidget *>(m_pages->Panel17->DBEdit43),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit45), static_cast<QWidget *>(m_pages->Panel17->Edit210),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit47)})
            w->hide();
    }
    m_councilAqua = false;
    setBoxColour(m_pages->Panel17->MaskEdit20, NormalColour);
}

void HeaderDoctor::confirmDoctor()
{
    const QString number = m_pages->Panel17->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        // A doctor the register lacks is typed in on the spot.
        emptyNewDoctorRow(number);
        for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->Edit209), static_cast<QWidget *>(m_pages->Panel17->DBEdit43),
                           static_cast<QWidget *>(m_pages->Panel17->DBEdit45), static_cast<QWidget *>(m_pages->Panel17->Edit210)})
            w->show();
        setBoxColour(m_pages->Panel17->DBEdit43, NewDoctorColour);
        m_councilAqua = true;
        setBoxColour(m_pages->Panel17->MaskEdit20, NewDoctorColour);
        m_pages->Panel17->Edit244->setText(number);
        focus(m_pages->Panel17->DBEdit45);
        return;
    }
    m_pages->Panel1->setEnabled(true);
    m_pages->Panel3->setEnabled(true);
    m_pages->Panel5->Button30->setEnabled(false);
    focus(m_councilAqua ? static_cast<QWidget *>(m_pages->Panel17->DBEdit45) : searchStartBox(*m_pages, false));
    m_pages->Panel17->Edit244->setText(number);

    if (shown(m_pages->Panel5->Button12) || doctor_texts::RepeatExemptSaleTypes.contains(m_pages->Panel2->Edit47->text()))
        return;
    if (repeatedPrescriptionShown())
        return;
    if (m_pages->Panel17->MaskEdit18->text().isEmpty())
        Form120()->showOver(m_w, false);
}

bool HeaderDoctor::repeatedPrescriptionShown()
{
    if (shown(m_pages->Panel5->Button12))
        return false;
    bool repeated = false;
    if (!tellingErrors([&] {
        repeated = hasRepeatedPrescription(m_pages->Panel2->Edit47->text(), m_pages->Panel17->MaskEdit20->text(),
                                           m_pages->Panel17->MaskEdit18->text(), m_pages->Panel17->MaskEdit22->text());
    }))
        return false;
    if (repeated)
        Form107()->showOver(m_w, true);
    return repeated;
}

void HeaderDoctor::MaskEdit21Change()
{
    const QString code = m_pages->Panel17->MaskEdit21->text();
    if (code.isEmpty())
        return;
    std::optional<Doctor> doctor;
    if (!tellingErrors([&] { doctor = doctorByOptionalCode(code); }))
        return;
    if (!doctor) {
        m_pages->Panel17->MaskEdit20->clear();
        m_pages->Panel17->Edit43->clear();
        m_pages->Panel17->Edit44->clear();
        m_pages->Panel17->Edit45->clear();
        return;
    }
    m_pages->Panel17->MaskEdit20->setText(doctor->councilNumber);
    showDoctor(*doctor);
    m_pages->Panel5->Button30->setEnabled(true);
}

void HeaderDoctor::MaskEdit21Enter()
{
    m_pages->Panel1->setEnabled(false);
    m_pages->Panel3->setEnabled(false);
    m_pages->Panel4->setEnabled(false);
}

void HeaderDoctor::Button30Click()
{
    if (!m_shownDoctor)
        return;
    m_pages->Panel17->MaskEdit20->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->Button48), static_cast<QWidget *>(m_pages->Panel17->Edit201),
                       static_cast<QWidget *>(m_pages->Panel17->Edit202), static_cast<QWidget *>(m_pages->Panel17->Edit209),
                       static_cast<QWidget *>(m_pages->Panel17->DBEdit42), static_cast<QWidget *>(m_pages->Panel17->DBEdit43),
                       static_cast<QWidget *>(m_pages->Panel17->DBEdit45), static_cast<QWidget *>(m_pages->Panel17->Edit210)})
        w->show();
    m_pages->Panel17->Edit209->setText(m_pages->Panel17->Edit45->text());
    m_pages->Panel17->Edit210->setText(m_pages->Panel17->Edit44->text());
    m_pages->Panel17->DBEdit42->setText(m_shownDoctor->councilNumber);
    m_pages->Panel17->DBEdit43->setText(m_shownDoctor->optionalCode);
    m_pages->Panel17->DBEdit45->setText(m_shownDoctor->name);
    m_pages->Panel17->DBEdit47->setText(m_shownDoctor->specialty);
    m_pages->Panel17->Edit211->setText(m_shownDoctor->specialtyCode);
    focus(m_pages->Panel17->Edit209->text().isEmpty() ? static_cast<QWidget *>(m_pages->Panel17->Button48) : m_pages->Panel17->Edit209);
}

void HeaderDoctor::Button48Click()
{
    QList<Specialty> list;
    if (!tellingErrors([&] { list = specialties(); }))
        return;
    m_specialtyModel->clear();
    for (const Specialty &s : std::as_const(list)) {
        auto *item = new QStandardItem(s.description);
        item->setData(s.code, Qt::UserRole);
        m_specialtyModel->appendRow(item);
    }
    m_pages->Panel17->DBGrid8->horizontalHeader()->hide();
    placeSpecialtyList();
    m_pages->Panel17->DBGrid8->show();
    if (m_specialtyModel->rowCount() > 0)
        m_pages->Panel17->DBGrid8->setCurrentIndex(m_specialtyModel->index(0, 0));
    focus(m_pages->Panel17->DBGrid8);
}

void HeaderDoctor::placeSpecialtyList()
{
    // Up to twelve rows at a time, as wide as the longest specialty, right-aligned with the
    // button and kept inside the window.
    constexpr int VisibleRows = 12;
    const int frame = 2 * m_pages->Panel17->DBGrid8->frameWidth();
    const int rows = qBound(1, m_specialtyModel->rowCount(), VisibleRows);
    const int scrollBar = m_specialtyModel->rowCount() > VisibleRows ? m_pages->Panel17->DBGrid8->verticalScrollBar()->sizeHint().width() : 0;
    int widest = 0;
    for (int r = 0; r < m_specialtyModel->rowCount(); ++r)
        widest = qMax(widest, m_pages->Panel17->DBGrid8->fontMetrics().horizontalAdvance(m_specialtyModel->item(r)->text()));
    const int width = qMax(m_pages->Panel17->Button48->width(), widest + frame + scrollBar + 16);
    const int height = rows * m_pages->Panel17->DBGrid8->verticalHeader()->defaultSectionSize() + frame;
    m_specialtyFloat->placeUnder(m_pages->Panel17->Button48, width, height);
}

void HeaderDoctor::specialtyChosen()
{
    // The list closes here rather than on losing the focus: the specialty box it hands the
    // focus to is not shown yet when the doctor was found missing on leaving the number.
    takeSpecialty();
    m_pages->Panel17->Edit209->show();
    focus(m_pages->Panel17->Edit209);
}

void HeaderDoctor::closeSpecialtyList()
{
    // Without a current row, the list losing the focus as it closes has nothing to take.
    m_pages->Panel17->DBGrid8->setCurrentIndex(QModelIndex());
    hidePanel(m_pages->Panel17->DBGrid8);
    focus(m_pages->Panel17->Button48);
}

void HeaderDoctor::takeSpecialty()
{
    // The row is read before the list closes: closing it may move its current row.
    const QModelIndex current = m_pages->Panel17->DBGrid8->currentIndex();
    m_pages->Panel17->DBGrid8->hide();
    if (!current.isValid())
        return;
    const QString code = current.data(Qt::UserRole).toString();
    const QString description = current.data().toString();
    m_pages->Panel17->DBEdit214->setText(code);
    m_pages->Panel17->DBEdit47->setText(description);
    tellingErrors([&] { m_pages->Panel17->Edit210->setText(groupOfSpecialty(code)); });
    m_pages->Panel17->Edit209->setText(description);
    m_pages->Panel17->Edit211->setText(code);
}

void HeaderDoctor::emptyNewDoctorRow(const QString &number)
{
    // A correction of a shown doctor (its optional code box open) keeps what it holds; a new
    // council number starts from an empty row, never from the last doctor's name and specialty.
    if (shown(m_pages->Panel17->Edit201))
        return;
    for (QLineEdit *box : {m_pages->Panel17->DBEdit43, m_pages->Panel17->DBEdit45, m_pages->Panel17->DBEdit47,
                           m_pages->Panel17->DBEdit214, m_pages->Panel17->Edit209, m_pages->Panel17->Edit210,
                           m_pages->Panel17->Edit211})
        box->clear();
    m_pages->Panel17->DBEdit42->setText(number);
}

void HeaderDoctor::closeNewDoctorFields()
{
    for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->DBEdit42), static_cast<QWidget *>(m_pages->Panel17->DBEdit43),
                       static_cast<QWidget *>(m_pages->Panel17->DBEdit45), static_cast<QWidget *>(m_pages->Panel17->Edit210),
                       static_cast<QWidget *>(m_pages->Panel17->Edit209), static_cast<QWidget *>(m_pages->Panel17->DBEdit47),
                       static_cast<QWidget *>(m_pages->Panel17->Edit201)})
        w->hide();
    m_councilAqua = false;
    setBoxColour(m_pages->Panel17->MaskEdit20, NormalColour);
}

void HeaderDoctor::saveDoctor()
{
    if (m_pages->Panel17->DBEdit45->text().isEmpty()) {
        focus(m_pages->Panel17->DBEdit45);
        return;
    }
    if (m_pages->Panel17->MaskEdit20->text().isEmpty()) {
        focus(m_pages->Panel17->MaskEdit20);
        return;
    }
    if (m_pages->Panel17->Edit209->text().isEmpty()) {
        focus(m_pages->Panel17->Button48);
        return;
    }
    m_pages->Panel17->Edit248->setText(m_pages->Panel17->MaskEdit20->text());
    m_pages->Panel17->Edit43->setText(m_pages->Panel17->DBEdit45->text());
    m_pages->Panel17->Edit44->setText(m_pages->Panel17->Edit210->text());
    m_pages->Panel17->Edit45->setText(m_pages->Panel17->Edit209->text());

    const bool editing = shown(m_pages->Panel17->Edit201);
    if (editing && !m_shownDoctor)
        return;
    DoctorSave result;
    if (!tellingErrors([&] {
        if (!editing) {
            result = registerDoctor({m_pages->Panel17->MaskEdit20->text(), m_pages->Panel17->DBEdit43->text(), m_pages->Panel17->DBEdit45->text(),
                                     m_pages->Panel17->Edit211->text()});
            return;
        }
        // The specialty of a correction is found by its description.
        QString code = m_pages->Panel17->Edit211->text();
        if (const auto s = specialtyByDescription(m_pages->Panel17->Edit209->text()))
            code = s->code;
        result = correctDoctor(*m_shownDoctor, {m_pages->Panel17->Edit202->text(), m_pages->Panel17->Edit201->text(), m_pages->Panel17->DBEdit45->text(), code});
    }))
        return;

    switch (result.outcome) {
    case DoctorSaveOutcome::Saved:
        break;
    case DoctorSaveOutcome::MissingName:
        focus(m_pages->Panel17->DBEdit45);
        return;
    case DoctorSaveOutcome::MissingCouncilNumber:
        focus(editing ? static_cast<QWidget *>(m_pages->Panel17->Edit202) : m_pages->Panel17->MaskEdit20);
        return;
    case DoctorSaveOutcome::MissingSpecialty:
        focus(m_pages->Panel17->Button48);
        return;
    case DoctorSaveOutcome::MissingGroup:
        return; // nothing saved, the fields stay as typed
    case DoctorSaveOutcome::RepeatedCouncilNumber:
        Form77()->showOver(m_w, true, [this] {
            if (shown(m_pages->Panel17->Edit202))
                focus(m_pages->Panel17->Edit202);
        });
        return;
    case DoctorSaveOutcome::RepeatedOptionalCode:
        Form78()->showOver(m_w, true, [this] {
            if (shown(m_pages->Panel17->Edit201))
                focus(m_pages->Panel17->Edit201);
        });
        return;
    }

    m_pages->Panel17->DBEdit43->hide();
    m_pages->Panel5->Button30->setEnabled(false);
    m_pages->Panel1->setEnabled(true);
    m_pages->Panel3->setEnabled(true);
    m_pages->Panel17->MaskEdit20->show();
    if (editing) {
        m_pages->Panel17->Edit248->setText(result.doctor.councilNumber);
        m_pages->Panel17->MaskEdit21->setText(result.doctor.optionalCode);
        m_pages->Panel17->Edit201->clear();
        m_pages->Panel17->DBEdit42->setText(result.doctor.councilNumber);
    }
    closeNewDoctorFields();
    m_pages->Panel17->Edit202->hide();
    m_pages->Panel17->Button48->hide();
    m_pages->Panel5->Button30->setEnabled(false);
    m_pages->Panel17->MaskEdit20->setText(m_pages->Panel17->Edit248->text());
    m_shownDoctor = result.doctor;
    showDoctor(result.doctor);
    Messages::tell((editing ? QStringLiteral(u"ويرايش پزشک «%1» با شماره نظام پزشکي %2 ثبت شد.")
                            : QStringLiteral(u"پزشک «%1» با شماره نظام پزشکي %2 ثبت شد."))
                       .arg(result.doctor.name, result.doctor.councilNumber));
    focus(shown(m_pages->Panel1->Panel13) ? static_cast<QWidget *>(m_pages->Panel1->Edit194)
                               : (m_pages->Panel1->CheckBox5->isChecked() ? m_pages->Panel1->Edit2 : m_pages->Panel1->Edit7));
}

void HeaderDoctor::Button49Click()
{
    m_pages->Panel17->Panel14->show();
    m_pages->Panel17->DBGrid10->show();
    m_nameSearchFloat->placeUnder(m_pages->Panel17->Panel19, 640, 300);
    focus(m_pages->Panel17->Edit216);
}

void HeaderDoctor::cancelNameSearch()
{
    hidePanel(m_pages->Panel17->Panel14);
    focus(m_pages->Panel17->MaskEdit20);
}

void HeaderDoctor::Edit216Change()
{
    if (m_quietNameSearch || !m_pages->Panel17->Panel19->isEnabled())
        return;
    QList<Doctor> matches;
    if (!tellingErrors([&] { matches = doctorsByName(m_pages->Panel17->Edit216->text()); }))
        return;
    if (matches.isEmpty())
        return; // the doctor fields keep their values
    m_nameMatches = matches;
    m_nameModel->removeRows(0, m_nameModel->rowCount());
    for (const Doctor &d : std::as_const(m_nameMatches))
        m_nameModel->appendRow({new QStandardItem(d.councilNumber), new QStandardItem(d.name),
                                new QStandardItem(d.optionalCode)});
    m_pages->Panel17->DBGrid10->setCurrentIndex(m_nameModel->index(0, 0));
    takePickedDoctor(0);
}

void HeaderDoctor::takePickedDoctor(int row)
{
    const std::optional<Doctor> d = pickedDoctor(m_nameMatches, row);
    if (!d)
        return;
    m_pages->Panel17->MaskEdit20->setText(d->councilNumber);
    // The council number may be shared by an old duplicate row: the picked row is shown.
    showDoctor(*d);
    m_pages->Panel17->DBEdit278->setText(d->name);
    m_pages->Panel5->Button30->setEnabled(true);
}

void HeaderDoctor::closeNameSearch()
{
    const QModelIndex current = m_pages->Panel17->DBGrid10->currentIndex();
    if (!m_pages->Panel17->Edit216->text().isEmpty() && current.isValid())
        takePickedDoctor(current.row());
    if (m_pages->Panel17->Edit216->text().isEmpty()) {
        m_pages->Panel17->MaskEdit20->clear();
        focus(m_pages->Panel17->MaskEdit20);
        m_pages->Panel17->Panel14->hide();
        m_pages->Panel17->DBGrid10->hide();
        return;
    }
    m_pages->Panel17->Panel14->hide();
    m_pages->Panel17->DBGrid10->hide();
    focus(m_pages->Panel17->MaskEdit20);
}

void HeaderDoctor::DBGrid10Take()
{
    const QModelIndex current = m_pages->Panel17->DBGrid10->currentIndex();
    if (current.isValid() && current.row() < m_nameMatches.size()) {
        m_quietNameSearch = true;
        m_pages->Panel17->Edit216->setText(m_nameMatches.at(current.row()).name);
        m_quietNameSearch = false;
    }
    m_pages->Panel17->DBGrid10->hide(); // leaving the list now changes nothing more
    closeNameSearch();
}

} // namespace tarvan::dispensing
