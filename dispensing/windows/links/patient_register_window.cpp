// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/patient_register_window.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/window_helpers.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_patient_register_window.h"
#include "shell/windows/window_leaving.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace tarvan::dispensing {

namespace {

const QColor Red(0xFF, 0x00, 0x00);

// The grid's columns: which field each shows, under which title.
const QList<std::pair<PatientField, QString>> &gridColumns()
{
    static const QList<std::pair<PatientField, QString>> columns{
        {PatientField::FORM1, QStringLiteral(u"شماره اشتراک")},
        {PatientField::NB, QStringLiteral(u"کد ملي")},
        {PatientField::KHAREJ, QStringLiteral(u"نام خانوادگي")},
        {PatientField::SB, QStringLiteral(u"نام")},
        {PatientField::TARKEB, QStringLiteral(u"تلفن همراه")},
        {PatientField::MARJOO, QStringLiteral(u"تلفن ثابت")},
        {PatientField::NAME1, QStringLiteral(u"آدرس")},
        {PatientField::TB, QStringLiteral(u"کد پستي")},
        {PatientField::TAKNOS, QStringLiteral(u"ساير1")},
        {PatientField::P, QStringLiteral(u"ساير2")},
        {PatientField::DOZ1, QStringLiteral(u"تاريخ تولد")},
        {PatientField::STAR, QStringLiteral(u"شماره شناسنامه")},
        {PatientField::R, QStringLiteral(u"نام پدر")},
        {PatientField::FORM, QStringLiteral(u"توضيحات")},
        {PatientField::NK, QStringLiteral(u"تاريخ ثبت")},
        {PatientField::N, QStringLiteral(u"اپراتور")},
    };
    return columns;
}

void windowColour(QWidget *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QApplication::palette(box).color(QPalette::Base));
    box->setPalette(p);
}

bool hasDigit(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

TForm138::TForm138(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint)
    , m_ui(std::make_unique<Ui::TForm138>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    setObjectName(QStringLiteral("TForm138"));

    m_model = new QStandardItemModel(0, int(gridColumns().size()), this);
    QStringList titles;
    for (const auto &column : gridColumns())
        titles << column.second;
    m_model->setHorizontalHeaderLabels(titles);
    m_ui->DBGrid1->setModel(m_model);
    m_ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    m_ui->Memo1->installEventFilter(this);

    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TForm138::Edit2Change);
    connect(m_ui->Edit6, &QLineEdit::textChanged, this, &TForm138::Edit6Change);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm138::Button2Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm138::Button1Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm138::Button6Click);
    connect(m_ui->DBGrid1, &QTableView::doubleClicked, this, &TForm138::Button6Click);
    // Hiding the names grid is offered only while it is shown.
    m_ui->DBGrid1->installEventFilter(this);
    m_ui->Button6->setEnabled(!m_ui->DBGrid1->isHidden());
    connect(m_ui->NavDelete, &QToolButton::clicked, this, &TForm138::navDelete);
    connect(m_ui->NavEdit, &QToolButton::clicked, this, &TForm138::navEdit);
    connect(m_ui->NavPost, &QToolButton::clicked, this, &TForm138::navPost);
    connect(m_ui->NavCancel, &QToolButton::clicked, this, &TForm138::navCancel);
    connect(m_ui->NavRefresh, &QToolButton::clicked, this, &TForm138::navRefresh);

    const auto addKey = [this](const char *name, const QKeySequence &key, void (TForm138::*handler)()) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    addKey("Action1", QKeySequence(Qt::CTRL | Qt::Key_A), &TForm138::Button1Click);
    addKey("Action2", QKeySequence(Qt::CTRL | Qt::Key_D), &TForm138::Button2Click);
    setEditing(-1);
}

TForm138::~TForm138() = default;

TForm138 *Form138()
{
    return windows::single<TForm138>();
}

// --- showing and the prefill ------------------------------------------------------------

void TForm138::openFromPrescription(const RegistryHeader &header)
{
    m_header = header;
    m_cameFrom = QApplication::activeWindow();
    showMaximized();
    raise();
    activateWindow();
}

void TForm138::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The prefill runs once the window is on screen, once per showing.
    m_prefillPending = true;
    QTimer::singleShot(0, this, &TForm138::Timer1Timer);
}

void TForm138::Timer1Timer()
{
    if (!m_prefillPending)
        return;
    m_prefillPending = false;
    Button3Click();
}

void TForm138::Button3Click()
{
    const QString serial = m_header.serial;
    if (serial.size() >= 10) {
        m_ui->Edit7->setText(serial);
        if (serialBeginsWithNationalCode(m_header.saleType))
            m_ui->Edit9->setText(serial.left(NationalCodeLength));
    }
    m_ui->Edit10->setText(m_header.familyName);

    if (!m_ui->Edit9->text().isEmpty()) {
        search({PatientSearch::NationalCode, m_ui->Edit9->text(), {}});
        if (!m_rows.isEmpty()) {
            m_ui->MaskEdit1->setText(m_rows.first()[PatientField::DOZ1]);
            Button4Click();
            return;
        }
    }

    m_ui->DBGrid1->hide();
    m_ui->Edit13->setText(m_header.firstName);
    m_ui->Edit12->setText(m_header.familyName);
    m_ui->Edit11->setText(m_header.prescriptionDate);
    m_ui->Edit16->setText(m_header.operatorKey);
    if (m_ui->Edit7->text().size() >= 10) {
        m_ui->Edit2->setText(m_ui->Edit7->text());
        m_ui->Edit6->setText(m_ui->Edit9->text());
    }
    FocusWinControl(m_ui->Edit2);
}

// --- age and national code ----------------------------------------------------------------

QString TForm138::birthDateText() const
{
    // The box always shows its ten places; an untouched box is a date of blanks.
    return m_ui->MaskEdit1->displayText();
}

void TForm138::Button4Click()
{
    const PatientAge age = patientAge(birthDateText(), Session::instance().persianDate());
    switch (age.outcome) {
    case PatientAge::Outcome::Empty:
        FocusWinControl(m_ui->Edit2);
        return;
    case PatientAge::Outcome::Blank:
        FocusWinControl(m_ui->MaskEdit1);
        setBoxColour(m_ui->MaskEdit1, Red);
        return;
    case PatientAge::Outcome::Computed:
        m_ui->Edit14->setText(age.text);
        return;
    }
}

void TForm138::Edit2Change()
{
    if (const auto code = nationalCodeOfSubscription(m_ui->Edit2->text()))
        m_ui->Edit6->setText(*code);
}

void TForm138::Edit6Change()
{
    const QString cut = cutNationalCode(m_ui->Edit6->text());
    if (cut != m_ui->Edit6->text())
        m_ui->Edit6->setText(cut);
}

void TForm138::Edit6Exit()
{
    if (!nationalCodeIncomplete(m_ui->Edit6->text()))
        return;
    Messages::tell(registry_texts::IncompleteNationalCode, Messages::Icon::Warning);
    FocusWinControl(m_ui->Edit6);
}

// --- register and back --------------------------------------------------------------------

PatientRow TForm138::rowFromBoxes() const
{
    PatientRow row;
    const auto put = [&row](PatientField f, const QString &text) { row[f] = foldInput(text).trimmed(); };
    const auto digits = [&row](PatientField f, const QString &text) { row[f] = foldDigits(text).trimmed(); };
    digits(PatientField::FORM1, m_ui->Edit2->text());
    put(PatientField::SB, m_ui->Edit13->text());
    put(PatientField::KHAREJ, m_ui->Edit12->text());
    digits(PatientField::TARKEB, m_ui->Edit3->text());
    digits(PatientField::NB, m_ui->Edit6->text());
    digits(PatientField::MARJOO, m_ui->Edit4->text());
    if (hasDigit(birthDateText()))
        row[PatientField::DOZ1] = birthDateText();
    digits(PatientField::TB, m_ui->Edit15->text());
    put(PatientField::NAME1, m_ui->Edit5->text());
    put(PatientField::FORM, m_ui->Memo1->toPlainText());
    put(PatientField::STAR, m_ui->Edit8->text());
    put(PatientField::R, m_ui->Edit1->text());
    put(PatientField::NK, m_ui->Edit11->text());
    put(PatientField::N, m_ui->Edit16->text());
    put(PatientField::TAKNOS, m_ui->Edit17->text());
    put(PatientField::P, m_ui->Edit18->text());
    return row;
}

void TForm138::Button2Click()
{
    const PatientRow row = withRegistrationDefaults(rowFromBoxes());
    // The boxes show what is stored for the ones left empty.
    for (QLineEdit *box : {m_ui->Edit2, m_ui->Edit13, m_ui->Edit12, m_ui->Edit3, m_ui->Edit6, m_ui->Edit4,
                           m_ui->Edit15, m_ui->Edit5, m_ui->Edit8, m_ui->Edit1, m_ui->Edit11, m_ui->Edit16,
                           m_ui->Edit17, m_ui->Edit18})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    if (m_ui->Memo1->toPlainText().isEmpty())
        m_ui->Memo1->setPlainText(QStringLiteral("0"));
    if (!hasDigit(birthDateText()))
        m_ui->MaskEdit1->setText(NoBirthDate);
    if (!tellingErrors([&] { registerPatient(row); }))
        return;
    emptyBoxes();
    Button1Click();
}

void TForm138::emptyBoxes()
{
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->clear();
    m_ui->Memo1->clear();
    windowColour(m_ui->MaskEdit1);
}

void TForm138::Button1Click()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    emptyBoxes();
    m_ui->DBGrid1->hide();
    m_prefillPending = false;
    close();
    // The work goes on in the window the register was opened from.
    if (m_cameFrom && m_cameFrom->isVisible()) {
        m_cameFrom->raise();
        m_cameFrom->activateWindow();
    }
}

void TForm138::Button6Click()
{
    m_ui->DBGrid1->hide();
}

bool TForm138::registerFromBirthDate(const QString &serial, const QString &birthDate, const QString &firstName,
                                     const QString &familyName)
{
    m_ui->Edit2->setText(serial);
    m_ui->Edit6->setText(serial.left(NationalCodeLength));
    PatientRow row = rowFromBoxes();
    row[PatientField::FORM1] = serial;
    row[PatientField::NB] = serial.left(NationalCodeLength);
    row[PatientField::DOZ1] = birthDate;
    row[PatientField::SB] = foldInput(firstName).trimmed();
    row[PatientField::KHAREJ] = foldInput(familyName).trimmed();
    bool added = false;
    tellingErrors([&] { added = registerPatientIfMissing(row, serial.left(NationalCodeLength)); });
    emptyBoxes();
    return added;
}

// --- searches and the grid ------------------------------------------------------------------

void TForm138::search(const Search &s)
{
    m_lastSearch = s;
    if (!tellingErrors([&] {
        const auto typed = [](const QString &text) { return searchText(foldDigits(foldInput(text)).trimmed()); };
        m_rows = findPatients(s.by, typed(s.text), typed(s.firstName));
    }))
        m_rows.clear();
    fillGrid();
    m_ui->DBGrid1->setVisible(!m_rows.isEmpty());
}

void TForm138::fillGrid()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const PatientRow &found : std::as_const(m_rows)) {
        QList<QStandardItem *> items;
        for (const auto &column : gridColumns())
            items << new QStandardItem(found[column.first]);
        m_model->appendRow(items);
    }
    setEditing(-1);
    if (m_model->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_model->index(0, 0));
}

int TForm138::currentRow() const
{
    const QModelIndex current = m_ui->DBGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Only the row being edited through the navigator takes typing.
void TForm138::setEditing(int row)
{
    m_editRow = row;
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < m_model->columnCount(); ++c) {
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (r == row)
                flags |= Qt::ItemIsEditable;
            m_model->item(r, c)->setFlags(flags);
        }
    const bool editing = row >= 0;
    m_ui->DBGrid1->setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                 | QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    m_ui->NavPost->setEnabled(editing);
    m_ui->NavCancel->setEnabled(editing);
    // Editing and deleting need a row shown; reading again needs a search to read again.
    const bool rows = m_model->rowCount() > 0 && !m_ui->DBGrid1->isHidden();
    m_ui->NavEdit->setEnabled(!editing && rows);
    m_ui->NavDelete->setEnabled(!editing && rows);
    m_ui->NavRefresh->setEnabled(m_lastSearch.has_value());
}

void TForm138::navEdit()
{
    const int r = currentRow();
    if (r >= 0 && r < m_rows.size())
        setEditing(r);
}

void TForm138::navPost()
{
    if (m_editRow < 0)
        return;
    PatientRow row = m_rows.at(m_editRow);
    for (int c = 0; c < m_model->columnCount(); ++c)
        row[gridColumns().at(c).first] = foldInput(m_model->item(m_editRow, c)->text());
    if (!tellingErrors([&] { updatePatient(row); }))
        return;
    m_rows[m_editRow] = row;
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_model->item(m_editRow, c)->setText(row[gridColumns().at(c).first]);
    setEditing(-1);
}

void TForm138::navCancel()
{
    if (m_editRow < 0)
        return;
    const PatientRow &row = m_rows.at(m_editRow);
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_model->item(m_editRow, c)->setText(row[gridColumns().at(c).first]);
    setEditing(-1);
}

void TForm138::navDelete()
{
    const int r = currentRow();
    if (r < 0 || r >= m_rows.size() || m_editRow >= 0)
        return;
    if (!Messages::ask(registry_texts::DeleteQuestion))
        return;
    if (!tellingErrors([&] { deletePatient(m_rows.at(r).key); }))
        return;
    m_rows.removeAt(r);
    m_model->removeRow(r);
    setEditing(-1);
}

void TForm138::navRefresh()
{
    if (m_editRow >= 0)
        navCancel();
    if (m_lastSearch)
        search(*m_lastSearch);
}

// --- keys, focus and keyboard layout ----------------------------------------------------------

bool TForm138::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid1 && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        m_ui->Button6->setEnabled(event->type() == QEvent::ShowToParent);
        setEditing(m_editRow);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+A and Ctrl+D are the window's keys, also where a text box would take them
        // (select all).
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->modifiers() == Qt::ControlModifier && (ke->key() == Qt::Key_A || ke->key() == Qt::Key_D)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QWidget::eventFilter(watched, event);
        if (keyPress(watched, ke->key() == Qt::Key_Enter ? Qt::Key_Return : ke->key(), ke->text()))
            return true;
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back from another window (or a message) is no entry into a box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QWidget::eventFilter(watched, event);
        const bool in = event->type() == QEvent::FocusIn;
        const QList<QObject *> persianBoxes{m_ui->Edit13, m_ui->Edit12, m_ui->Edit5, m_ui->Memo1,
                                            m_ui->Edit1,  m_ui->Edit17, m_ui->Edit18, m_ui->Edit10};
        const QList<QObject *> englishOnLeaving{m_ui->Edit1, m_ui->Edit17, m_ui->Edit18, m_ui->Edit10};
        if (in && persianBoxes.contains(watched))
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        if (!in && englishOnLeaving.contains(watched))
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if ((!in && (watched == m_ui->Edit6 || watched == m_ui->Edit12)) || watched == m_ui->MaskEdit1)
            windowColour(static_cast<QWidget *>(watched));
        if (!in && watched == m_ui->Edit6 && isVisible())
            Edit6Exit();
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm138::keyPress(QObject *watched, int key, const QString &text)
{
    const bool enter = key == Qt::Key_Return;
    if (watched == m_ui->MaskEdit1) {
        if (enter) {
            FocusWinControl(m_ui->Edit15);
            Button4Click();
            return true;
        }
        // Every key recomputes the age from the date as it was before the key.
        if (!text.isEmpty())
            Button4Click();
        // Persian digits count as the digits they are.
        return header::insertFoldedDigit(m_ui->MaskEdit1, text);
    }
    if (!enter)
        return false;

    const QList<std::pair<QObject *, QWidget *>> chain{
        {m_ui->Edit2, m_ui->Edit13}, {m_ui->Edit13, m_ui->Edit12}, {m_ui->Edit12, m_ui->Edit3},
        {m_ui->Edit3, m_ui->Edit6},  {m_ui->Edit6, m_ui->Edit4},   {m_ui->Edit4, m_ui->MaskEdit1},
        {m_ui->Edit15, m_ui->Edit5}, {m_ui->Edit5, m_ui->Memo1},   {m_ui->Edit8, m_ui->Edit1},
        {m_ui->Edit14, m_ui->Edit13}, {m_ui->edt1, m_ui->Edit10}};
    for (const auto &[from, to] : chain)
        if (watched == from) {
            FocusWinControl(to);
            return true;
        }
    if (watched == m_ui->Edit7) {
        search({PatientSearch::Subscription, m_ui->Edit7->text(), {}});
        return true;
    }
    if (watched == m_ui->edt2) {
        search({PatientSearch::Mobile, m_ui->edt2->text(), {}});
        return true;
    }
    if (watched == m_ui->Edit10) {
        search({PatientSearch::Name, m_ui->Edit10->text(), m_ui->edt1->text()});
        return true;
    }
    if (watched == m_ui->Edit9) {
        search({PatientSearch::NationalCode, m_ui->Edit9->text(), {}});
        return true;
    }
    return false;
}

} // namespace tarvan::dispensing
