// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_window.h"

#include "clinic/family_lookup.h"
#include "dispensing/reception_texts.h"
#include "clinic/windows/reception_family_part.h"
#include "clinic/windows/reception_entry_part.h"
#include "clinic/windows/reception_fee_part.h"
#include "clinic/windows/reception_keys.h"
#include "clinic/windows/reception_person_part.h"
#include "clinic/windows/reception_report_part.h"
#include "clinic/windows/reception_staff_part.h"
#include "clinic/windows/clinic_links.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_fee_panel.h"
#include "ui_reception_window.h"
#include "shell/windows/entry_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::windows::cellText;

namespace {

// Rows the doctor has visited are drawn in this font colour.
constexpr int VisitedColour = 16622722;


} // namespace

TForm97::TForm97(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm97>()), m_dayModel(new QStandardItemModel(this)),
      m_clock(new QTimer(this))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm97"));

    QStringList titles;
    for (const ListColumn &c : admissionListColumns())
        titles << c.title;
    m_dayModel->setHorizontalHeaderLabels(titles);
    m_ui->DBGrid4->setModel(m_dayModel);
    for (int i = 0; i < admissionListColumns().size(); ++i)
        m_ui->DBGrid4->setColumnHidden(i, admissionListColumns().at(i).title.isEmpty());
    connect(m_ui->DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { emit currentAdmissionChanged(); });

    m_entry = new ReceptionEntryPart(this);
    m_fees = new ReceptionFeePart(this);
    m_staff = new ReceptionStaffPart(this);
    m_family = new ReceptionFamilyPart(this);
    m_report = new ReceptionReportPart(this);
    m_person = new ReceptionPersonPart(this);
    connect(m_staff, &ReceptionStaffPart::doctorPicked, m_entry, &ReceptionEntryPart::fillDoctor);

    connect(m_clock, &QTimer::timeout, this, &TForm97::Timer1Timer);
    m_clock->start(1000);
    Timer1Timer();
    // Past midnight the working date follows the program's date, even one changed by hand.
    connect(&Session::instance(), &Session::dateChanged, this, [this](const QString &date) { m_ui->Edit2->setText(date); });
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TForm97::Edit2Change);
    connect(m_ui->MaskEdit3, &QLineEdit::textChanged, this, &TForm97::MaskEdit3Change);
    connect(m_ui->Edit27, &QLineEdit::textChanged, this, &TForm97::Edit27Change);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm97::Button12Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm97::Button1Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &TForm97::Button25Click);
    connect(m_ui->Button34, &QPushButton::clicked, this, &TForm97::Button34Click);
    connect(m_ui->DBNavigator3First, &QToolButton::clicked, this, [this] { makeCurrentRow(m_ui->DBGrid4, 0); });
    connect(m_ui->DBNavigator3Prior, &QToolButton::clicked, this,
            [this] { makeCurrentRow(m_ui->DBGrid4, qMax(0, m_ui->DBGrid4->currentIndex().row() - 1)); });
    connect(m_ui->DBNavigator3Next, &QToolButton::clicked, this, [this] {
        makeCurrentRow(m_ui->DBGrid4, qMin(m_dayModel->rowCount() - 1, m_ui->DBGrid4->currentIndex().row() + 1));
    });
    connect(m_ui->DBNavigator3Last, &QToolButton::clicked, this,
            [this] { makeCurrentRow(m_ui->DBGrid4, m_dayModel->rowCount() - 1); });
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Panel4->ui()->Edit11), static_cast<QWidget *>(m_ui->DBEdit23),
                         static_cast<QWidget *>(m_ui->DBMemo1)})
        box->installEventFilter(this);
    installKeys();
    // Esc means nothing to the reception's controls: it leaves as F9 does.
    windows::leaveOnEscape(this, [this] { F9Key(); });
}

TForm97::~TForm97()
{
    // The parts watch the form's controls: they go first, so that no control, closing with
    // the focus, reaches a part through a form already gone. Found by type, not remembered,
    // since a part may have gone before.
    qDeleteAll(findChildren<ReceptionPersonPart *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ReceptionReportPart *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ReceptionFamilyPart *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ReceptionStaffPart *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ReceptionFeePart *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ReceptionEntryPart *>(QString(), Qt::FindDirectChildrenOnly));
}

void TForm97::installKeys()
{
    for (const ReceptionKey &route : receptionKeys()) {
        auto *shortcut = new QShortcut(QKeySequence(route.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, route] { runReceptionKey(*this, route); });
    }
}

void TForm97::openFromMain()
{
    // Shown again while already open: the day list is still read afresh, as on showing.
    if (isVisible())
        reloadDayList();
    show();
    windows::bringToFront(this);
}

void TForm97::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm97::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Coming back to the window puts the signed-in user back as the receptionist.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        putReceptionistBack();
}

void TForm97::FormShow()
{
    m_ui->Edit2->setText(Session::instance().persianDate());
    putReceptionistBack();
    applyUserRights();
    m_ui->Edit1->setFocus();
    // Only the user the setting names edits the clinic's booklet notes; a later user of the
    // same run does not inherit the button.
    m_ui->Button28->setVisible(Session::instance().userName() == notesEditorUserName());
    // Only a triage workstation takes influenza calls.
    m_ui->Button34->setVisible(Session::instance().influenzaTriage());
    m_ui->Button34->setEnabled(Session::instance().influenzaTriage());
    // The day's admissions as the database holds them now, other workstations' included, so
    // that a patient admitted elsewhere is not admitted twice.
    reloadDayList();
}

void TForm97::takePersonnelNumber(const QString &personnelNumber)
{
    m_ui->Edit1->setText(personnelNumber);
    m_ui->Edit1->setFocus();
}

void TForm97::putReceptionistBack()
{
    tellingErrors([this] { m_ui->Panel4->ui()->Edit12->setText(receptionistName(Session::instance().userId())); });
}

bool TForm97::restrictedUser() const
{
    return Session::instance().jobCode() == QLatin1String("24");
}

void TForm97::applyUserRights()
{
    // The clinic cash desk neither deletes nor chooses groups and plans by hand.
    const bool allowed = !restrictedUser();
    for (QWidget *control : {static_cast<QWidget *>(m_ui->Panel8->ui()->Button20), static_cast<QWidget *>(m_ui->Button13),
                             static_cast<QWidget *>(m_ui->Button9), static_cast<QWidget *>(m_ui->Edit17),
                             static_cast<QWidget *>(m_ui->Edit27), static_cast<QWidget *>(m_ui->Panel4->ui()->Edit29),
                             static_cast<QWidget *>(m_ui->Panel4->ui()->Button21), static_cast<QWidget *>(m_ui->Button35)})
        control->setEnabled(allowed);
    if (allowed)
        Edit27Change(); // the delete button follows the unlock box
}

void TForm97::Timer1Timer()
{
    m_ui->Edit3->setText(Session::instance().now().toString(QStringLiteral("HH:mm:ss")));
}

void TForm97::Edit2Change()
{
    if (m_syncingDate)
        return;
    m_syncingDate = true;
    m_ui->MaskEdit3->setText(m_ui->Edit2->text());
    m_syncingDate = false;
    Edit27Change();
}

void TForm97::MaskEdit3Change()
{
    if (m_syncingDate)
        return;
    m_syncingDate = true;
    m_ui->Edit2->setText(m_ui->MaskEdit3->text());
    m_syncingDate = false;
    Edit27Change();
}

void TForm97::showAdmissions(const QList<QSqlRecord> &rows, bool counted)
{
    m_dayRows = rows;
    m_dayModel->removeRows(0, m_dayModel->rowCount());
    const QColor visited = fromBgr(VisitedColour);
    for (const QSqlRecord &row : rows) {
        QList<QStandardItem *> items;
        const bool wasVisited = cellText(row, QStringLiteral("VISITSHOD1")) == reception_texts::Visited;
        for (const ListColumn &c : admissionListColumns()) {
            // The personal code stays out of sight.
            auto *item = new QStandardItem(c.column == QLatin1String("pasword") ? QString() : cellText(row, c.column));
            if (wasVisited)
                item->setForeground(visited);
            items << item;
        }
        m_dayModel->appendRow(items);
    }
    if (counted)
        m_ui->Edit26->setText(QString::number(rows.size()));
    if (!rows.isEmpty())
        makeCurrentRow(m_ui->DBGrid4, counted ? rows.size() - 1 : 0);
    emit currentAdmissionChanged();
}

void TForm97::reloadDayList(ListOrder order)
{
    tellingErrors([&] { showAdmissions(admissionsOn(m_ui->Edit2->text(), order)); });
}

std::optional<QSqlRecord> TForm97::currentAdmission() const
{
    const int row = m_ui->DBGrid4->currentIndex().row();
    if (row < 0 || row >= m_dayRows.size())
        return std::nullopt;
    return m_dayRows.at(row);
}

std::optional<qint64> TForm97::currentAdmissionKey() const
{
    const std::optional<QSqlRecord> row = currentAdmission();
    if (!row || row->value(QStringLiteral("PRIMAR")).isNull())
        return std::nullopt;
    return row->value(QStringLiteral("PRIMAR")).toLongLong();
}

ChangeStamp TForm97::stamp() const
{
    return {m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->Panel4->ui()->Edit12->text()};
}

void TForm97::Edit11Enter()
{
    QLineEdit *box = m_ui->Panel4->ui()->Edit11;
    tellingErrors([&] {
        const std::optional<QList<QSqlRecord>> rows = admissionsWithNumber(m_ui->Edit2->text(), box->text());
        if (!rows) {
            Messages::tell(lookup_texts::QueueNumberNotWhole, Messages::Icon::Warning);
            return;
        }
        showAdmissions(*rows);
        box->clear();
    });
}

void TForm97::Edit27Change()
{
    const bool unlocked = !restrictedUser() && !m_ui->Edit2->text().isEmpty()
                          && m_ui->Edit27->text() == m_ui->Edit2->text();
    m_ui->Button9->setEnabled(unlocked);
    m_ui->DBNavigator3->setEnabled(unlocked);
    m_ui->Button12->setEnabled(unlocked);
}

void TForm97::Button12Click()
{
    const std::optional<QSqlRecord> row = currentAdmission();
    if (!row || !m_ui->Button12->isEnabled())
        return;
    m_ui->DBEdit23->setText(cellText(*row, QStringLiteral("NUMBARDAFTAR")));
    m_ui->DBMemo1->setPlainText(cellText(*row, QStringLiteral("TOZIHAT")));
    m_ui->DBEdit23->show();
    m_ui->DBMemo1->show();
    m_ui->DBEdit23->setFocus();
}

void TForm97::DBEdit23Enter()
{
    const std::optional<qint64> key = currentAdmissionKey();
    m_ui->DBEdit23->hide();
    m_ui->DBMemo1->hide();
    if (!key)
        return;
    const int row = m_ui->DBGrid4->currentIndex().row();
    if (tellingErrors([&] { saveBookletAndNotes(*key, m_ui->DBEdit23->text(), m_ui->DBMemo1->toPlainText()); })) {
        QList<QSqlRecord> rows = m_dayRows;
        rows[row].setValue(QStringLiteral("NUMBARDAFTAR"), m_ui->DBEdit23->text());
        rows[row].setValue(QStringLiteral("TOZIHAT"), m_ui->DBMemo1->toPlainText());
        showAdmissions(rows);
        makeCurrentRow(m_ui->DBGrid4, row);
    }
}

void TForm97::Button25Click()
{
    links().openReferrals(this);
}

void TForm97::Button34Click()
{
    if (!Session::instance().influenzaTriage())
        return;
    const Ui::ReceptionEntryStrip *strip = m_ui->Panel4->ui();
    links().openTriage({m_ui->Edit2->text(), strip->Edit5->text(), strip->Edit6->text(), strip->Edit7->text(),
                        strip->Edit8->text(), strip->Edit31->text(), strip->Edit12->text()},
                       Session::instance().jobCode() == QLatin1String("1"));
}

void TForm97::Button1Click()
{
    close();
    windows::returnToMainWindow(this);
}

void TForm97::F9Key()
{
    if (m_report->panelShown())
        m_report->Button8Click();
    else if (m_ui->Panel5->isVisible())
        m_staff->Button3Click();
    else
        Button1Click();
}

bool TForm97::eventFilter(QObject *watched, QEvent *event)
{
    if (windows::isEnterPress(event)) {
        if (watched == m_ui->Panel4->ui()->Edit11) {
            Edit11Enter();
            return true;
        }
        if (watched == m_ui->DBEdit23) {
            DBEdit23Enter();
            return true;
        }
        if (watched == m_ui->DBMemo1) {
            m_ui->DBEdit23->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TForm97 *Form97()
{
    return windows::single<TForm97>();
}
