// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_entry_part.h"

#include "clinic/admission_registration.h"
#include "clinic/windows/reception_family_part.h"
#include "clinic/windows/reception_fee_part.h"
#include "clinic/windows/reception_staff_part.h"
#include "clinic/windows/reception_window.h"
#include "db/lost_answer.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_fee_panel.h"
#include "ui_reception_staff_panel.h"
#include "ui_reception_window.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>


namespace tarvan::clinic {

namespace {

// The width the notes box unfolds to.
constexpr int NotesWidth = 892;

// The doctor boxes once a doctor is chosen.
const QColor ChosenDoctor(190, 235, 190);

// The number boxes take digits, ".", the blank, Backspace, Enter, Esc and the control
// codes 16 to 18 (and Edit15 the minus sign); anything else is dropped.
bool numberBoxTakes(const QKeyEvent *key, bool minusToo)
{
    const QString text = key->text();
    if (text.isEmpty())
        return true; // arrows, function keys, modifiers
    const QChar c = text.at(0);
    if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ') || (minusToo && c == QLatin1Char('-')))
        return true;
    const ushort code = c.unicode();
    return code == 8 || code == 13 || code == 27 || (code >= 16 && code <= 18);
}

} // namespace

ReceptionEntryPart::ReceptionEntryPart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_strip(window->ui()->Panel4->ui())
{
    installFilters();
    connect(m_ui->Button19, &QPushButton::clicked, this, &ReceptionEntryPart::Button19Click);
    connect(m_strip->Button15, &QPushButton::clicked, this, &ReceptionEntryPart::Button15Click);
    connect(m_strip->Button21, &QPushButton::clicked, this, &ReceptionEntryPart::Button21Click);
    connect(m_strip->Button22, &QPushButton::clicked, this, &ReceptionEntryPart::Button22Click);
    connect(m_strip->Edit8, &QLineEdit::textChanged, this, &ReceptionEntryPart::Edit8Change);
    connect(m_strip->Edit33, &QLineEdit::textChanged, this, &ReceptionEntryPart::Edit33Change);
    connect(m_strip->Edit29, &QLineEdit::textChanged, this, &ReceptionEntryPart::Edit29Change);
    connect(m_strip->Edit25, &QLineEdit::textChanged, this, &ReceptionEntryPart::Edit25Change);
    connect(m_strip->Edit12, &QLineEdit::textChanged, this,
            [] { KeyboardLayout::instance().switchTo(KeyboardLayout::Persian); });
    // Only a pick from the list stays in the sex box; typed text goes at once.
    connect(m_strip->ComboBox1->lineEdit(), &QLineEdit::textEdited, m_strip->ComboBox1, &QComboBox::clearEditText,
            Qt::QueuedConnection);
    m_strip->ComboBox1->setCurrentIndex(-1);

    // A chosen doctor stands out in the strip until the admission is made or the strip emptied.
    connect(m_strip->Edit23, &QLineEdit::textChanged, this, [this](const QString &lastName) {
        for (QLineEdit *box : {m_strip->Edit13, m_strip->Edit23, m_strip->Edit14}) {
            QPalette p = box->palette();
            p.setColor(QPalette::Base, lastName.isEmpty() ? QApplication::palette().color(QPalette::Base) : ChosenDoctor);
            box->setPalette(p);
        }
    });

    auto *plans = new QStandardItemModel(0, 2, this);
    plans->setHorizontalHeaderLabels({QStringLiteral(u"كد"), QStringLiteral(u"نام بيمه")});
    m_ui->DBGrid8->setModel(plans);
    connect(m_ui->DBGrid8, &QAbstractItemView::doubleClicked, this, &ReceptionEntryPart::takePlanFromList);
}

void ReceptionEntryPart::installFilters()
{
    for (QLineEdit *box : {m_strip->Edit6, m_strip->Edit7, m_strip->Edit8, m_strip->Edit12, m_strip->Edit13,
                           m_strip->Edit23, m_strip->Edit14})
        windows::installEntryFocus(box, KeyboardLayout::Persian, KeyboardLayout::English);
    for (QWidget *box : {static_cast<QWidget *>(m_strip->Edit19), static_cast<QWidget *>(m_strip->Edit5),
                         static_cast<QWidget *>(m_strip->Edit6), static_cast<QWidget *>(m_strip->Edit7),
                         static_cast<QWidget *>(m_strip->Edit8), static_cast<QWidget *>(m_strip->Edit29),
                         static_cast<QWidget *>(m_strip->Edit31), static_cast<QWidget *>(m_strip->Edit34),
                         static_cast<QWidget *>(m_strip->Edit15), static_cast<QWidget *>(m_strip->Edit16),
                         static_cast<QWidget *>(m_strip->Edit11), static_cast<QWidget *>(m_strip->Memo1),
                         static_cast<QWidget *>(m_strip->Edit25), static_cast<QWidget *>(m_ui->DBGrid8)})
        box->installEventFilter(this);
}

bool ReceptionEntryPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_strip->Memo1)
            m_strip->Memo1->hide();
        else if (watched == m_strip->Edit25)
            m_strip->Edit25->hide();
        else if (watched == m_ui->DBGrid8)
            m_ui->DBGrid8->hide();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_strip->Edit15 || watched == m_strip->Edit11 || watched == m_strip->Edit16
        || watched == m_strip->Edit29 || watched == m_strip->Edit31) {
        if (!numberBoxTakes(key, watched == m_strip->Edit15))
            return true;
    }
    if (!windows::isEnter(key))
        return false;
    // Enter walks the strip.
    const std::pair<QObject *, QWidget *> chain[] = {
        {m_strip->Edit19, m_strip->Edit5}, {m_strip->Edit6, m_strip->Edit7}, {m_strip->Edit7, m_strip->Edit8},
        {m_strip->Edit8, m_strip->Edit29}, {m_strip->Edit29, m_strip->Edit31}, {m_strip->Edit31, m_strip->ComboBox1},
    };
    for (const auto &[from, to] : chain) {
        if (watched == from) {
            to->setFocus();
            return true;
        }
    }
    if (watched == m_strip->Edit5) {
        Edit5Enter();
        return true;
    }
    if (watched == m_strip->Edit34) {
        Edit34Enter();
        return true;
    }
    if (watched == m_strip->Edit15 || watched == m_strip->Edit16) {
        if (!m_ui->DBGrid6->isHidden())
            m_ui->DBGrid6->setFocus();
        return true;
    }
    if (watched == m_strip->Edit25) {
        m_strip->Edit25->hide();
        return true;
    }
    if (watched == m_ui->DBGrid8) {
        takePlanFromList();
        return true;
    }
    if (watched == m_strip->Memo1) {
        // The Enter stays in the notes as a line break; the box folds away after it.
        QMetaObject::invokeMethod(m_strip->Memo1, &QWidget::hide, Qt::QueuedConnection);
        return false;
    }
    return false; // Edit11's Enter is the window's search
}

void ReceptionEntryPart::Edit5Enter()
{
    tellingErrors([this] {
        if (const std::optional<BookletPatient> p = recallBooklet(m_strip->Edit5->text(), m_strip->Edit28->text())) {
            m_strip->Edit6->setText(p->firstName);
            m_strip->Edit7->setText(p->lastName);
            m_strip->Edit19->setText(p->fileNumber);
        }
    });
    m_strip->Edit6->setFocus();
}

void ReceptionEntryPart::Edit8Change()
{
    if (const std::optional<QString> relation = relationOfCode(m_strip->Edit8->text()))
        m_strip->Edit8->setText(*relation);
}

void ReceptionEntryPart::Edit33Change()
{
    if (m_strip->Edit33->text() != QLatin1String("*"))
        return;
    m_strip->Edit6->setText(QLatin1Char('*') + m_strip->Edit6->text());
    m_strip->Edit33->clear();
}

void ReceptionEntryPart::Edit29Change()
{
    tellingErrors([this] { m_strip->Edit28->setText(planNameByCode(m_strip->Edit29->text())); });
}

void ReceptionEntryPart::Button21Click()
{
    if (m_window->restrictedUser())
        return;
    if (!m_ui->DBGrid8->isHidden()) {
        m_ui->DBGrid8->hide();
        return;
    }
    if (!tellingErrors([this] { m_plans = insurerPlans(); }))
        return;
    auto *model = static_cast<QStandardItemModel *>(m_ui->DBGrid8->model());
    model->removeRows(0, model->rowCount());
    for (const Plan &p : m_plans)
        model->appendRow({new QStandardItem(p.code), new QStandardItem(p.name)});
    m_ui->DBGrid8->show();
    m_ui->DBGrid8->setFocus();
    if (!m_plans.isEmpty())
        makeCurrentRow(m_ui->DBGrid8, 0);
}

void ReceptionEntryPart::takePlanFromList()
{
    const int row = m_ui->DBGrid8->currentIndex().row();
    if (row < 0 || row >= m_plans.size())
        return;
    m_strip->Edit28->setText(m_plans.at(row).name);
    m_ui->DBGrid8->hide();
    m_strip->Edit28->setFocus();
}

void ReceptionEntryPart::emptyDoctorBoxes()
{
    for (QLineEdit *box : {m_strip->Edit13, m_strip->Edit23, m_strip->Edit14, m_strip->Edit15, m_strip->Edit18,
                           m_strip->Edit32, m_strip->Edit38, m_strip->Edit43, m_strip->Edit37})
        box->clear();
}

void ReceptionEntryPart::fillDoctor(const StaffRow &doctor, const QString &code)
{
    m_strip->Edit13->setText(doctor.firstName);
    m_strip->Edit23->setText(doctor.lastName);
    m_strip->Edit14->setText(doctor.specialty);
    m_strip->Edit37->setText(doctor.tariff);
    m_strip->Edit18->setText(doctor.workGroup);
    m_strip->Edit32->setText(code);
    m_strip->Edit38->setText(doctor.specialtyCode);
    m_strip->Edit43->setText(doctor.councilNumber);
    m_strip->Edit15->setText(QStringLiteral("0"));
}

void ReceptionEntryPart::Edit34Enter()
{
    if (m_window->ui()->Button34->isEnabled()) {
        m_window->ui()->Button34->click();
        return;
    }
    m_window->feePart()->hideFeePanel();
    m_window->staffPart()->Button16Click();
    const QString code = m_strip->Edit34->text();
    std::optional<StaffRow> doctor;
    if (!tellingErrors([&] { doctor = staffByCode(code); }))
        return;
    if (!doctor) {
        emptyDoctorBoxes();
        m_window->staffPart()->showNoRow();
        return;
    }
    fillDoctor(*doctor, code);
    m_window->staffPart()->Button3Click();
}

void ReceptionEntryPart::showReceptionistCode()
{
    m_strip->Edit25->clear();
    m_strip->Edit25->show();
    m_strip->Edit25->setFocus();
}

void ReceptionEntryPart::Edit25Change()
{
    if (m_strip->Edit25->isHidden())
        return;
    tellingErrors([this] {
        const std::optional<StaffRow> staff = staffByCode(m_strip->Edit25->text());
        m_strip->Edit12->setText(staff ? staff->lastName + QLatin1Char(' ') + staff->firstName : QString());
    });
}

void ReceptionEntryPart::Button22Click()
{
    for (QLineEdit *box : {m_strip->Edit19, m_strip->Edit5, m_strip->Edit6, m_strip->Edit7, m_strip->Edit8,
                           m_strip->Edit31, m_strip->Edit13, m_strip->Edit23, m_strip->Edit14, m_strip->Edit15,
                           m_strip->Edit16, m_strip->Edit28, m_strip->Edit32, m_strip->Edit34, m_strip->Edit37,
                           m_strip->Edit38})
        box->clear();
    m_strip->ComboBox1->setCurrentIndex(-1);
    m_strip->ComboBox1->clearEditText();
    m_strip->Memo1->clear();
}

void ReceptionEntryPart::Button15Click()
{
    m_strip->Memo1->setMaximumWidth(NotesWidth);
    m_strip->Memo1->setMinimumWidth(qMin(NotesWidth, m_window->width() / 2));
    m_strip->Memo1->show();
    m_strip->Memo1->setFocus();
}

void ReceptionEntryPart::Button19Click()
{
    const Session &session = Session::instance();
    AdmissionEntry e;
    e.fileNumber = m_strip->Edit19->text();
    e.booklet = m_strip->Edit5->text();
    e.firstName = m_strip->Edit6->text();
    e.lastName = m_strip->Edit7->text();
    e.relation = m_strip->Edit8->text();
    e.date = m_ui->Edit2->text();
    e.time = m_ui->Edit3->text();
    e.receptionist = m_strip->Edit12->text();
    e.doctorFirstName = m_strip->Edit13->text();
    e.doctorLastName = m_strip->Edit23->text();
    e.specialty = m_strip->Edit14->text();
    e.amount = m_strip->Edit15->text();
    e.technicalFee = m_strip->Edit16->text();
    e.workGroup = m_strip->Edit18->text();
    e.doctorCode = m_strip->Edit32->text();
    e.tariff = m_strip->Edit37->text();
    e.notes = m_strip->Memo1->toPlainText();
    e.age = m_strip->Edit31->text();
    e.sex = m_strip->ComboBox1->currentText();
    e.planName = m_strip->Edit28->text();
    e.company = m_ui->DBEdit27->text();
    e.specialtyCode = m_strip->Edit38->text();
    e.councilNumber = m_strip->Edit43->text();
    e.operatorFirstName = session.firstName();
    e.operatorFamilyName = session.familyName();
    m_strip->Edit9->setText(e.date);
    m_strip->Edit10->setText(e.time);

    RegistrationResult result;
    const db::LostAnswerWatch lostAnswer;
    const bool ran = tellingErrors([&] {
        result = registerAdmission(e, [this] {
            m_window->Timer1Timer(); // the clock read again as the fee row is written
            return m_ui->Edit3->text();
        });
    });
    if (!ran)
        return;
    switch (result.outcome) {
    case Registration::ReceptionDesk:
        return;
    case Registration::BadNumber:
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case Registration::MissingField:
        m_strip->Edit19->setText(result.entry.fileNumber);
        m_strip->Edit5->setText(result.entry.booklet);
        m_strip->Edit6->setText(result.entry.firstName);
        afterRegistration(false);
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case Registration::NoPlan:
        afterRegistration(false);
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case Registration::Registered: {
        m_strip->Edit11->setText(QString::number(result.queueNumber));
        const QString registered = registration_texts::Registered.arg(
            (e.firstName + QLatin1Char(' ') + e.lastName).trimmed(),
            (e.doctorFirstName + QLatin1Char(' ') + e.doctorLastName).trimmed(), QString::number(result.queueNumber));
        const QString told = result.foundAfterUnknown ? db::LostAnswerWatch::savedAfterLoss(registered)
                                                      : lostAnswer.told(registered);
        afterRegistration(true);
        // Said once the strip is ready for the next patient, where the keyboard goes back to.
        Messages::tell(told, Messages::Icon::Information);
        return;
    }
    }
}

void ReceptionEntryPart::afterRegistration(bool registered)
{
    if (registered) {
        for (QLineEdit *box : {m_strip->Edit19, m_strip->Edit5, m_strip->Edit6, m_strip->Edit7, m_strip->Edit8,
                               m_strip->Edit13, m_strip->Edit23, m_strip->Edit14, m_strip->Edit15, m_strip->Edit16,
                               m_strip->Edit18, m_strip->Edit28, m_strip->Edit31, m_strip->Edit32, m_strip->Edit34,
                               m_strip->Edit37, m_strip->Edit38, m_strip->Edit43})
            box->clear();
        m_strip->ComboBox1->setCurrentIndex(-1);
        m_strip->ComboBox1->clearEditText();
        m_window->feePart()->hideFeePanel();
        m_window->familyPart()->clearFamily();
        m_ui->DBGrid6->hide();
        m_ui->Edit1->setFocus();
    }
    for (QLineEdit *box : {m_strip->Edit11, m_strip->Edit9, m_strip->Edit10})
        box->clear();
    m_strip->Memo1->clear();
    m_window->reloadDayList();
}

} // namespace tarvan::clinic
