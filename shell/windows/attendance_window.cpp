// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/attendance_window.h"
#include "platform/common_texts.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "shell/attendance_list.h"
#include "shell/report_request.h"
#include "shell/windows/opener_table.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/text_width_delegate.h"
#include "ui_attendance_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/box_text.h"
#include "shell/windows/date_box.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace tarvan;

namespace {

using tarvan::common_texts::DeleteQuestion;
// Shown when the worked time cannot be added up.
const QString OddDayWarning = QStringLiteral("ورود و خروج هاي تاريخ %1 جفت نيستند؛ کارکرد محاسبه نشد.");
const QString InvalidTimeWarning = QStringLiteral("ساعت %1 معتبر نيست؛ کارکرد محاسبه نشد.");
const QString AccessCodeLabel = QStringLiteral("کد مديريت");

enum RegisterColumn { RegisterNameCol, NationalCodeCol, ShiftCol, RegisterColumns };
enum PunchColumn { DateCol, TimeCol, PunchNameCol, PunchCodeCol, PunchShiftCol, MarkerCol, PunchColumns };

std::function<std::optional<QString>()> &attendanceCodePrompt()
{
    static std::function<std::optional<QString>()> prompt;
    return prompt;
}

QStandardItem *cell(const QString &text, bool editable)
{
    auto *item = new QStandardItem(text);
    item->setEditable(editable);
    return item;
}

} // namespace

TForm141::TForm141(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm141>())
{
    m_ui->setupUi(this);
    // Esc closes the manager's panels when they are open, else the window.
    ::tarvan::windows::leaveOnEscape(this, [this] {
        if (m_registerPanel && m_registerPanel->isVisible())
            Button13Click();
        else
            close();
    });
    m_manualBar = m_ui->Panel3;
    m_registerPanel = m_ui->Panel1;
    m_punchPanel = m_ui->Panel2;
    m_registerGrid = m_ui->DBGrid1;
    m_punchGrid = m_ui->DBGrid2;

    // The clock: login code, name, punch buttons and the last punch.
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, &TForm141::Edit1Enter);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm141::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm141::Button7Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm141::Button1Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm141::Button13Click);

    // Manual-punch bar.
    QLineEdit *time = m_ui->MaskEdit2;
    tarvan::windows::fitWholeDate(m_ui->MaskEdit1);
    tarvan::windows::setLongestText(time, tarvan::windows::longestText(time)); // its mask's "00:00:00"
    connect(m_ui->MaskEdit1, &QLineEdit::returnPressed, time, [time] { time->setFocus(); });
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm141::Button11Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm141::Button9Click);
    connect(m_ui->Button17, &QPushButton::clicked, this, &TForm141::Button17Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm141::Button10Click);

    // Register panel: the login code is typed into its own box and never shown.
    m_register = new QStandardItemModel(0, RegisterColumns, this);
    m_register->setHorizontalHeaderLabels(
        {QStringLiteral("نام و نام خانوادگي"), QStringLiteral("کد ملي"), QStringLiteral("شيفت")});
    m_registerGrid->setModel(m_register);
    m_registerGrid->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("SANDOG1"), {QStringLiteral("GROH1"), QStringLiteral("GROH2"), QStringLiteral("COD")},
        m_registerGrid));
    connect(m_registerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_filling && m_registerEditRow < 0 && current.isValid())
                    selectStaffRow(current.row());
            });
    connect(m_ui->RegisterInsert, &QToolButton::clicked, this, &TForm141::registerInsert);
    connect(m_ui->RegisterDelete, &QToolButton::clicked, this, &TForm141::registerDelete);
    connect(m_ui->RegisterEdit, &QToolButton::clicked, this, &TForm141::registerEdit);
    connect(m_ui->RegisterPost, &QToolButton::clicked, this, &TForm141::registerPost);
    connect(m_ui->RegisterCancel, &QToolButton::clicked, this, &TForm141::registerCancel);
    connect(m_ui->RegisterRefresh, &QToolButton::clicked, this, &TForm141::Button10Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm141::Button10Click);

    // Punch panel: the grid edits punches directly.
    m_punches = new QStandardItemModel(0, PunchColumns, this);
    m_punches->setHorizontalHeaderLabels({QStringLiteral("تاريخ"), QStringLiteral("ساعت"),
                                          QStringLiteral("نام ونام خانوادگي"), QStringLiteral("کد ملي"),
                                          QStringLiteral("شيفت"), QStringLiteral("ورود/خروج")});
    connect(m_punches, &QStandardItemModel::itemChanged, this, &TForm141::punchEdited);
    m_punchGrid->setModel(m_punches);
    connect(m_ui->PunchDelete, &QToolButton::clicked, this, &TForm141::punchDelete);
    connect(m_ui->PunchRefresh, &QToolButton::clicked, this, &TForm141::reloadAllPunches);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm141::reloadAllPunches);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm141::Button3Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm141::Button5Click);

    setRegisterEditing(-1);
}

TForm141::~TForm141() = default;

void TForm141::setAccessCodePrompt(std::function<std::optional<QString>()> prompt)
{
    attendanceCodePrompt() = std::move(prompt);
}

void TForm141::openFromMain()
{
    Form1()->setEnabled(false);
    show();
    raise();
    m_ui->Edit1->setFocus();
}

void TForm141::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    ::tarvan::windows::returnToMainWindow(this);
}

QString TForm141::period() const
{
    return foldDigits(m_ui->Edit5->text());
}

void TForm141::showStaffRows(const QList<StaffMember> &rows)
{
    m_filling = true;
    m_register->removeRows(0, m_register->rowCount());
    for (const StaffMember &s : rows) {
        QList<QStandardItem *> row{cell(s.name, false), cell(s.nationalCode, false), cell(s.shift, false)};
        row.first()->setData(s.key, Qt::UserRole);
        m_register->appendRow(row);
    }
    m_registerEditRow = -1;
    m_filling = false;
}

void TForm141::showPunches(const QList<Punch> &rows, bool positionLast)
{
    m_filling = true;
    m_punches->removeRows(0, m_punches->rowCount());
    for (const Punch &p : rows) {
        QList<QStandardItem *> row{cell(p.date, true),         cell(p.time, true),  cell(p.name, true),
                                   cell(p.nationalCode, true), cell(p.shift, true), cell(p.marker, true)};
        row.first()->setData(p.key, Qt::UserRole);
        m_punches->appendRow(row);
    }
    if (positionLast && m_punches->rowCount() > 0)
        m_punchGrid->setCurrentIndex(m_punches->index(m_punches->rowCount() - 1, 0));
    m_filling = false;
    // The last-punch fields show the current punch row.
    const int last = m_punches->rowCount() - 1;
    const QList<QLineEdit *> boxes{m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit5, m_ui->DBEdit6};
    const QList<int> columns{PunchNameCol, TimeCol, DateCol, MarkerCol};
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(last >= 0 ? m_punches->item(last, columns.at(i))->text() : QString());
}

void TForm141::selectStaffRow(int row)
{
    const qint64 key = m_register->item(row, RegisterNameCol)->data(Qt::UserRole).toLongLong();
    tellingErrors([&] { m_staff = key ? staffByKey(key) : StaffMember{}; });
    m_ui->DBEdit1->setText(m_staff.name);
}

void TForm141::Edit1Enter()
{
    auto *code = m_ui->Edit1;
    tellingErrors([&] {
        const QString typed = foldDigits(code->text());
        const QList<StaffMember> rows = typed.isEmpty() ? QList<StaffMember>() : listStaff(typed);
        showStaffRows(rows);
        if (rows.isEmpty()) {
            m_staff = {};
            m_ui->DBEdit1->clear();
            return;
        }
        m_staff = rows.first();
        m_ui->DBEdit1->setText(m_staff.name);
        const QList<Punch> today = punchesOn(m_staff.nationalCode, Session::instance().persianDate());
        showPunches(today, true);
        const PunchButtons shown = punchButtonsFor(m_staff.shift, int(today.size()));
        m_ui->Button6->setVisible(shown.entry);
        m_ui->Button7->setVisible(shown.exit);
    });
}

void TForm141::punch(const QString &date, const QString &time, bool entry)
{
    if (!m_staff.isValid() || m_staff.name.isEmpty())
        return;
    tellingErrors([&] {
        if (!recordPunch(m_staff, date, time, entry))
            return;
        showPunches(punchesOn(m_staff.nationalCode, date), true);
        m_ui->Button6->hide();
        m_ui->Button7->hide();
        m_ui->Edit1->clear();
        for (QLineEdit *box : {m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit5, m_ui->DBEdit6})
            box->show();
        m_ui->DBEdit3->setVisible(entry);
    });
}

void TForm141::Button6Click()
{
    punch(Session::instance().persianDate(), Session::instance().clockText(), true);
}

void TForm141::Button7Click()
{
    punch(Session::instance().persianDate(), Session::instance().clockText(), false);
}

void TForm141::Button11Click()
{
    const QString date = foldDigits(m_ui->MaskEdit1->text());
    const QString time = foldDigits(m_ui->MaskEdit2->text());
    if (manualPunchComplete(date, time))
        punch(date, time, true);
}

void TForm141::Button9Click()
{
    const QString date = foldDigits(m_ui->MaskEdit1->text());
    const QString time = foldDigits(m_ui->MaskEdit2->text());
    if (manualPunchComplete(date, time))
        punch(date, time, false);
}

// The manager's panels edit the register and every punch, so they open only for job code "1"
// or after the management access code.
void TForm141::Button1Click()
{
    const QString jobCode = Session::instance().jobCode();
    QString typed;
    if (jobCode != QLatin1String("1")) {
        std::optional<QString> answer;
        if (attendanceCodePrompt()) {
            answer = attendanceCodePrompt()();
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, windowTitle(), AccessCodeLabel, QLineEdit::Password, QString(), &ok);
            if (ok)
                answer = text;
        }
        if (!answer)
            return;
        typed = *answer;
    }
    if (!attendanceManagerAllowed(jobCode, typed))
        return;
    m_registerPanel->show();
    m_punchPanel->show();
    m_manualBar->show();
    Button10Click();
    m_ui->MaskEdit1->setFocus();
}

void TForm141::Button13Click()
{
    m_registerPanel->hide();
    m_punchPanel->hide();
    m_manualBar->hide();
    for (QLineEdit *box : {m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit5, m_ui->DBEdit6})
        box->hide();
    m_ui->Edit2->clear();
}

void TForm141::Button10Click()
{
    tellingErrors([&] { showStaffRows(listStaff()); });
    setRegisterEditing(-1);
}

void TForm141::Button17Click()
{
    if (period().isEmpty() || !m_staff.isValid())
        return;
    tellingErrors([&] { showPunches(punchesInPeriod(m_staff.nationalCode, period()), true); });
}

bool TForm141::worked(const WorkedTime &w)
{
    auto *result = m_ui->Edit12;
    if (!w.invalidTime.isEmpty()) {
        result->setText(QStringLiteral("0"));
        Messages::tell(InvalidTimeWarning.arg(w.invalidTime), Messages::Icon::Warning);
        return false;
    }
    if (!w.oddDate.isEmpty()) {
        showPunches(punchesOn(m_staff.nationalCode, w.oddDate), true);
        Messages::tell(OddDayWarning.arg(w.oddDate), Messages::Icon::Warning);
        return false;
    }
    result->setText(formatWorkedTime(w.seconds));
    showPunches(punchesInPeriod(m_staff.nationalCode, period()), true);
    return true;
}

void TForm141::Button3Click()
{
    if (!m_staff.isValid())
        return;
    tellingErrors([&] { worked(computeWorkedTime(m_staff.nationalCode, period())); });
}

// The sheet always carries the total of the person and period it lists, computed here.
void TForm141::Button5Click()
{
    if (!m_staff.isValid())
        return;
    m_ui->Edit14->setText(QStringLiteral("14"));
    tellingErrors([&] {
        if (!worked(preparePrint(m_staff.nationalCode, period())))
            return;
        reporting::ReportData data;
        data.rows = attendanceSheetRows(m_staff.nationalCode, period());
        data.headers.insert(QStringLiteral("s"), attendanceSheetTotals());
        windows::showReport({reporting::Viewer::Prescription, QStringLiteral("TForm141"), QStringLiteral("Edit14"),
                               QStringLiteral("14"), {}},
                              data);
    });
}

void TForm141::reloadAllPunches()
{
    tellingErrors([&] { showPunches(allPunches(), false); });
}

void TForm141::punchEdited(QStandardItem *item)
{
    if (m_filling)
        return;
    const int r = item->row();
    Punch p;
    p.key = m_punches->item(r, DateCol)->data(Qt::UserRole).toLongLong();
    p.date = m_punches->item(r, DateCol)->text();
    p.time = m_punches->item(r, TimeCol)->text();
    p.name = m_punches->item(r, PunchNameCol)->text();
    p.nationalCode = m_punches->item(r, PunchCodeCol)->text();
    p.shift = m_punches->item(r, PunchShiftCol)->text();
    p.marker = m_punches->item(r, MarkerCol)->text();
    tellingErrors([&] { updatePunch(p); });
}

void TForm141::punchDelete()
{
    const QModelIndex current = m_punchGrid->currentIndex();
    if (!current.isValid())
        return;
    if (!Messages::ask(DeleteQuestion, QStringLiteral("بله"), QStringLiteral("خير")))
        return;
    tellingErrors([&] {
        deletePunch(m_punches->item(current.row(), DateCol)->data(Qt::UserRole).toLongLong());
        m_punches->removeRow(current.row());
    });
}

void TForm141::setRegisterEditing(int row)
{
    m_registerEditRow = row;
    for (int r = 0; r < m_register->rowCount(); ++r)
        for (int c = 0; c < RegisterColumns; ++c)
            m_register->item(r, c)->setEditable(r == row);
    const bool editing = row >= 0;
    for (QToolButton *b : {m_ui->RegisterPost, m_ui->RegisterCancel})
        b->setEnabled(editing);
    for (QToolButton *b : {m_ui->RegisterInsert, m_ui->RegisterEdit, m_ui->RegisterDelete})
        b->setEnabled(!editing);
}

void TForm141::registerInsert()
{
    QList<QStandardItem *> row{cell({}, true), cell({}, true), cell(QStringLiteral("0"), true)};
    row.first()->setData(qint64(0), Qt::UserRole);
    m_filling = true;
    m_register->appendRow(row);
    m_filling = false;
    setRegisterEditing(m_register->rowCount() - 1);
    m_registerGrid->setCurrentIndex(m_register->index(m_register->rowCount() - 1, 0));
}

void TForm141::registerEdit()
{
    const QModelIndex current = m_registerGrid->currentIndex();
    if (current.isValid())
        setRegisterEditing(current.row());
}

void TForm141::registerPost()
{
    const int r = m_registerEditRow;
    if (r < 0)
        return;
    auto *code = m_ui->Edit2;
    const QString name = m_register->item(r, RegisterNameCol)->text();
    const QString nationalCode = foldDigits(m_register->item(r, NationalCodeCol)->text());
    const QString shift = foldDigits(m_register->item(r, ShiftCol)->text());
    tellingErrors([&] {
        qint64 key = m_register->item(r, RegisterNameCol)->data(Qt::UserRole).toLongLong();
        if (key == 0) {
            key = addStaff(name, nationalCode, foldDigits(code->text()), shift);
            m_register->item(r, RegisterNameCol)->setData(key, Qt::UserRole);
        } else {
            // The code first: a code another person holds is refused before anything changes.
            if (!code->text().isEmpty())
                setStaffLoginCode(key, foldDigits(code->text()));
            updateStaff(key, name, nationalCode, shift);
        }
        code->clear();
        setRegisterEditing(-1);
    });
}

void TForm141::registerCancel()
{
    m_ui->Edit2->clear();
    Button10Click();
}

void TForm141::registerDelete()
{
    const QModelIndex current = m_registerGrid->currentIndex();
    if (!current.isValid() || m_registerEditRow >= 0)
        return;
    if (!Messages::ask(DeleteQuestion, QStringLiteral("بله"), QStringLiteral("خير")))
        return;
    tellingErrors([&] {
        const qint64 key = m_register->item(current.row(), RegisterNameCol)->data(Qt::UserRole).toLongLong();
        deleteStaff(key);
        if (m_staff.key == key)
            m_staff = {};
        m_register->removeRow(current.row());
    });
}

TForm141 *Form141()
{
    return tarvan::windows::single<TForm141>();
}
