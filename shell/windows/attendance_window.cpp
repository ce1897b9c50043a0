// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/attendance_window.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "reporting/report_request.h"
#include "reporting/windows/form69.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tarvan;

namespace {

const QString Caption = QStringLiteral("حضور و غياب");
const QString DeleteQuestion = QStringLiteral("آيا براي حذف مطمئن هستيد؟");
// Shown when the worked time cannot be added up.
const QString OddDayWarning = QStringLiteral("ورود و خروج هاي تاريخ %1 جفت نيستند؛ کارکرد محاسبه نشد.");
const QString InvalidTimeWarning = QStringLiteral("ساعت %1 معتبر نيست؛ کارکرد محاسبه نشد.");
const QString AccessCodeLabel = QStringLiteral("کد مديريت");

enum RegisterColumn { NameCol, NationalCodeCol, ShiftCol, RegisterColumns };
enum PunchColumn { DateCol, TimeCol, PunchNameCol, PunchCodeCol, PunchShiftCol, MarkerCol, PunchColumns };

std::function<std::optional<QString>()> &accessCodePrompt()
{
    static std::function<std::optional<QString>()> prompt;
    return prompt;
}

void tellError(const db::DbError &e)
{
    Messages::tell(e.persianMessage(), Messages::Icon::Error);
}

template <typename F>
void guarded(F &&f)
{
    try {
        f();
    } catch (const db::DbError &e) {
        tellError(e);
    }
}

QLineEdit *lineEdit(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QStandardItem *cell(const QString &text, bool editable)
{
    auto *item = new QStandardItem(text);
    item->setEditable(editable);
    return item;
}

} // namespace

TForm141::TForm141(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm141"));
    setWindowTitle(Caption);
    setLayoutDirection(Qt::RightToLeft);
    resize(663, 557);

    auto *layout = new QVBoxLayout(this);

    // The clock: login code, name, punch buttons and the last punch.
    auto *clock = new QGridLayout;
    auto *edit1 = lineEdit(this, "Edit1");
    edit1->setEchoMode(QLineEdit::Password);
    connect(edit1, &QLineEdit::returnPressed, this, &TForm141::Edit1Enter);
    clock->addWidget(edit1, 0, 0);
    clock->addWidget(lineEdit(this, "DBEdit1", true), 0, 1);
    auto *entry = button(this, "Button6", QStringLiteral("ورود"));
    auto *exit = button(this, "Button7", QStringLiteral("خروج"));
    entry->hide();
    exit->hide();
    connect(entry, &QPushButton::clicked, this, &TForm141::Button6Click);
    connect(exit, &QPushButton::clicked, this, &TForm141::Button7Click);
    clock->addWidget(entry, 0, 2);
    clock->addWidget(exit, 0, 3);
    int column = 0;
    for (const char *name : {"DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6"}) {
        QLineEdit *e = lineEdit(this, name, true);
        e->hide();
        clock->addWidget(e, 1, column++);
    }
    layout->addLayout(clock);

    auto *buttons = new QHBoxLayout;
    auto *open = button(this, "Button1", QStringLiteral("ثبت نام پرسنل"));
    auto *close = button(this, "Button13", QStringLiteral("بازگشت"));
    connect(open, &QPushButton::clicked, this, &TForm141::Button1Click);
    connect(close, &QPushButton::clicked, this, &TForm141::Button13Click);
    buttons->addWidget(open);
    buttons->addWidget(close);
    buttons->addStretch();
    auto *selector = lineEdit(this, "Edit14");
    selector->setText(QStringLiteral("14"));
    selector->hide();
    buttons->addWidget(selector);
    layout->addLayout(buttons);

    // Manual-punch bar.
    m_manualBar = new QWidget(this);
    m_manualBar->setObjectName(QStringLiteral("Panel3"));
    auto *bar = new QHBoxLayout(m_manualBar);
    auto *date = lineEdit(m_manualBar, "MaskEdit1");
    date->setInputMask(QStringLiteral("9999/99/99"));
    auto *time = lineEdit(m_manualBar, "MaskEdit2");
    time->setInputMask(QStringLiteral("99:99:99"));
    connect(date, &QLineEdit::returnPressed, time, [time] { time->setFocus(); });
    bar->addWidget(date);
    bar->addWidget(time);
    auto *manualEntry = button(m_manualBar, "Button11", QStringLiteral("ورود دستي"));
    auto *manualExit = button(m_manualBar, "Button9", QStringLiteral("خروج دستي"));
    connect(manualEntry, &QPushButton::clicked, this, &TForm141::Button11Click);
    connect(manualExit, &QPushButton::clicked, this, &TForm141::Button9Click);
    bar->addWidget(manualEntry);
    bar->addWidget(manualExit);
    bar->addWidget(lineEdit(m_manualBar, "Edit5"));
    auto *search = button(m_manualBar, "Button17", QStringLiteral("جستجو "));
    auto *names = button(m_manualBar, "Button10", QStringLiteral("نمايش اسامي"));
    connect(search, &QPushButton::clicked, this, &TForm141::Button17Click);
    connect(names, &QPushButton::clicked, this, &TForm141::Button10Click);
    bar->addWidget(search);
    bar->addWidget(names);
    layout->addWidget(m_manualBar);

    auto *panels = new QHBoxLayout;
    // Register panel: the login code is typed into its own box and never shown.
    m_registerPanel = new QWidget(this);
    m_registerPanel->setObjectName(QStringLiteral("Panel1"));
    auto *reg = new QVBoxLayout(m_registerPanel);
    m_register = new QStandardItemModel(0, RegisterColumns, this);
    m_register->setHorizontalHeaderLabels(
        {QStringLiteral("نام و نام خانوادگي"), QStringLiteral("کد ملي"), QStringLiteral("شيفت")});
    m_registerGrid = new QTableView(m_registerPanel);
    m_registerGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_registerGrid->setModel(m_register);
    m_registerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_registerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_registerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_filling && m_registerEditRow < 0 && current.isValid())
                    selectStaffRow(current.row());
            });
    reg->addWidget(m_registerGrid);
    auto *shifts = new QHBoxLayout;
    shifts->addWidget(new QLabel(QStringLiteral("شيفت روزانه=0"), m_registerPanel));
    shifts->addWidget(new QLabel(QStringLiteral("شيفت شبانه=1"), m_registerPanel));
    shifts->addWidget(new QLabel(QStringLiteral("رمز ورود"), m_registerPanel));
    auto *code = lineEdit(m_registerPanel, "Edit2");
    code->setEchoMode(QLineEdit::Password);
    shifts->addWidget(code);
    reg->addLayout(shifts);
    auto *regNav = new QHBoxLayout;
    auto navButton = [this](QWidget *parent, QHBoxLayout *row, const char *name, const QString &text, auto slot) {
        auto *b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
    };
    navButton(m_registerPanel, regNav, "RegisterInsert", QStringLiteral("+"), &TForm141::registerInsert);
    navButton(m_registerPanel, regNav, "RegisterDelete", QStringLiteral("-"), &TForm141::registerDelete);
    navButton(m_registerPanel, regNav, "RegisterEdit", QStringLiteral("^"), &TForm141::registerEdit);
    navButton(m_registerPanel, regNav, "RegisterPost", QStringLiteral("\u2713"), &TForm141::registerPost);
    navButton(m_registerPanel, regNav, "RegisterCancel", QStringLiteral("x"), &TForm141::registerCancel);
    navButton(m_registerPanel, regNav, "RegisterRefresh", QStringLiteral("\u21BB"), &TForm141::Button10Click);
    auto *registerRefresh = button(m_registerPanel, "Button2", QStringLiteral("Refresh"));
    connect(registerRefresh, &QPushButton::clicked, this, &TForm141::Button10Click);
    regNav->addWidget(registerRefresh);
    reg->addLayout(regNav);
    panels->addWidget(m_registerPanel);

    // Punch panel: the grid edits punches directly.
    m_punchPanel = new QWidget(this);
    m_punchPanel->setObjectName(QStringLiteral("Panel2"));
    auto *pun = new QVBoxLayout(m_punchPanel);
    m_punches = new QStandardItemModel(0, PunchColumns, this);
    m_punches->setHorizontalHeaderLabels({QStringLiteral("تاريخ"), QStringLiteral("ساعت"),
                                          QStringLiteral("نام ونام خانوادگي"), QStringLiteral("کد ملي"),
                                          QStringLiteral("شيفت"), QStringLiteral("ورود/خروج")});
    connect(m_punches, &QStandardItemModel::itemChanged, this, &TForm141::punchEdited);
    m_punchGrid = new QTableView(m_punchPanel);
    m_punchGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_punchGrid->setModel(m_punches);
    m_punchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    pun->addWidget(m_punchGrid);
    auto *punNav = new QHBoxLayout;
    navButton(m_punchPanel, punNav, "PunchDelete", QStringLiteral("-"), &TForm141::punchDelete);
    navButton(m_punchPanel, punNav, "PunchRefresh", QStringLiteral("\u21BB"), &TForm141::reloadAllPunches);
    auto *punchRefresh = button(m_punchPanel, "Button4", QStringLiteral("Refresh"));
    connect(punchRefresh, &QPushButton::clicked, this, &TForm141::reloadAllPunches);
    punNav->addWidget(punchRefresh);
    auto *compute = button(m_punchPanel, "Button3", QStringLiteral("محاسبه کارکرد"));
    connect(compute, &QPushButton::clicked, this, &TForm141::Button3Click);
    punNav->addWidget(compute);
    punNav->addWidget(lineEdit(m_punchPanel, "Edit12", true));
    auto *print = button(m_punchPanel, "Button5", QStringLiteral("چاپ"));
    connect(print, &QPushButton::clicked, this, &TForm141::Button5Click);
    punNav->addWidget(print);
    pun->addLayout(punNav);
    panels->addWidget(m_punchPanel);
    layout->addLayout(panels);

    m_registerPanel->hide();
    m_punchPanel->hide();
    m_manualBar->hide();
    setRegisterEditing(-1);
}

void TForm141::setAccessCodePrompt(std::function<std::optional<QString>()> prompt)
{
    accessCodePrompt() = std::move(prompt);
}

void TForm141::openFromMain()
{
    Form1()->setEnabled(false);
    show();
    raise();
    findChild<QLineEdit *>(QStringLiteral("Edit1"))->setFocus();
}

void TForm141::closeEvent(QCloseEvent *event)
{
    Form1()->setEnabled(true);
    QWidget::closeEvent(event);
}

QString TForm141::period() const
{
    return foldDigits(findChild<QLineEdit *>(QStringLiteral("Edit5"))->text());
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
    const QStringList names{QStringLiteral("DBEdit3"), QStringLiteral("DBEdit4"), QStringLiteral("DBEdit5"),
                            QStringLiteral("DBEdit6")};
    const QList<int> columns{PunchNameCol, TimeCol, DateCol, MarkerCol};
    for (int i = 0; i < names.size(); ++i)
        findChild<QLineEdit *>(names.at(i))->setText(last >= 0 ? m_punches->item(last, columns.at(i))->text() : QString());
}

void TForm141::selectStaffRow(int row)
{
    const qint64 key = m_register->item(row, NameCol)->data(Qt::UserRole).toLongLong();
    guarded([&] { m_staff = key ? staffByKey(key) : StaffMember{}; });
    findChild<QLineEdit *>(QStringLiteral("DBEdit1"))->setText(m_staff.name);
}

void TForm141::Edit1Enter()
{
    auto *code = findChild<QLineEdit *>(QStringLiteral("Edit1"));
    guarded([&] {
        const QString typed = foldDigits(code->text());
        const QList<StaffMember> rows = typed.isEmpty() ? QList<StaffMember>() : listStaff(typed);
        showStaffRows(rows);
        if (rows.isEmpty()) {
            m_staff = {};
            findChild<QLineEdit *>(QStringLiteral("DBEdit1"))->clear();
            return;
        }
        m_staff = rows.first();
        findChild<QLineEdit *>(QStringLiteral("DBEdit1"))->setText(m_staff.name);
        const QList<Punch> today = punchesOn(m_staff.nationalCode, Session::instance().persianDate());
        showPunches(today, true);
        const PunchButtons shown = punchButtonsFor(m_staff.shift, int(today.size()));
        findChild<QPushButton *>(QStringLiteral("Button6"))->setVisible(shown.entry);
        findChild<QPushButton *>(QStringLiteral("Button7"))->setVisible(shown.exit);
    });
}

void TForm141::punch(const QString &date, const QString &time, bool entry)
{
    if (!m_staff.isValid() || m_staff.name.isEmpty())
        return;
    guarded([&] {
        if (!recordPunch(m_staff, date, time, entry))
            return;
        showPunches(punchesOn(m_staff.nationalCode, date), true);
        findChild<QPushButton *>(QStringLiteral("Button6"))->hide();
        findChild<QPushButton *>(QStringLiteral("Button7"))->hide();
        findChild<QLineEdit *>(QStringLiteral("Edit1"))->clear();
        for (const char *name : {"DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6"})
            findChild<QLineEdit *>(QLatin1String(name))->show();
        findChild<QLineEdit *>(QStringLiteral("DBEdit3"))->setVisible(entry);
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
    const QString date = foldDigits(findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->text());
    const QString time = foldDigits(findChild<QLineEdit *>(QStringLiteral("MaskEdit2"))->text());
    if (manualPunchComplete(date, time))
        punch(date, time, true);
}

void TForm141::Button9Click()
{
    const QString date = foldDigits(findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->text());
    const QString time = foldDigits(findChild<QLineEdit *>(QStringLiteral("MaskEdit2"))->text());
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
        if (accessCodePrompt()) {
            answer = accessCodePrompt()();
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, Caption, AccessCodeLabel, QLineEdit::Password, QString(), &ok);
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
    findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->setFocus();
}

void TForm141::Button13Click()
{
    m_registerPanel->hide();
    m_punchPanel->hide();
    m_manualBar->hide();
    for (const char *name : {"DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6"})
        findChild<QLineEdit *>(QLatin1String(name))->hide();
    findChild<QLineEdit *>(QStringLiteral("Edit2"))->clear();
}

void TForm141::Button10Click()
{
    guarded([&] { showStaffRows(listStaff()); });
    setRegisterEditing(-1);
}

void TForm141::Button17Click()
{
    if (period().isEmpty() || !m_staff.isValid())
        return;
    guarded([&] { showPunches(punchesInPeriod(m_staff.nationalCode, period()), true); });
}

bool TForm141::worked(const WorkedTime &w)
{
    auto *result = findChild<QLineEdit *>(QStringLiteral("Edit12"));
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
    guarded([&] { worked(computeWorkedTime(m_staff.nationalCode, period())); });
}

// The sheet always carries the total of the person and period it lists, computed here.
void TForm141::Button5Click()
{
    if (!m_staff.isValid())
        return;
    findChild<QLineEdit *>(QStringLiteral("Edit14"))->setText(QStringLiteral("14"));
    guarded([&] {
        if (!worked(preparePrint(m_staff.nationalCode, period())))
            return;
        reporting::ReportData data;
        data.rows = reporting::rowsOf(
            QStringLiteral("SELECT * FROM \"SANDOG\" WHERE \"GHRO3\" = ? AND \"TAREKH\" LIKE ? ESCAPE '\\' "
                           "ORDER BY \"TAREKH\", \"GHRO1\", \"PRIMAR\""),
            {m_staff.nationalCode, escapeLike(period()) + QLatin1Char('%')});
        data.headers.insert(QStringLiteral("s"), reporting::rowsOf(QStringLiteral("SELECT * FROM \"s\"")));
        Form69()->showRequest({reporting::Viewer::Prescription, QStringLiteral("TForm141"), QStringLiteral("Edit14"),
                               QStringLiteral("14"), {}},
                              data);
    });
}

void TForm141::reloadAllPunches()
{
    guarded([&] { showPunches(allPunches(), false); });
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
    guarded([&] { updatePunch(p); });
}

void TForm141::punchDelete()
{
    const QModelIndex current = m_punchGrid->currentIndex();
    if (!current.isValid())
        return;
    if (!Messages::ask(DeleteQuestion, QStringLiteral("بله"), QStringLiteral("خير")))
        return;
    guarded([&] {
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
    for (const char *name : {"RegisterPost", "RegisterCancel"})
        findChild<QToolButton *>(QLatin1String(name))->setEnabled(editing);
    for (const char *name : {"RegisterInsert", "RegisterEdit", "RegisterDelete"})
        findChild<QToolButton *>(QLatin1String(name))->setEnabled(!editing);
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
    auto *code = findChild<QLineEdit *>(QStringLiteral("Edit2"));
    const QString name = m_register->item(r, NameCol)->text();
    const QString nationalCode = foldDigits(m_register->item(r, NationalCodeCol)->text());
    const QString shift = foldDigits(m_register->item(r, ShiftCol)->text());
    guarded([&] {
        qint64 key = m_register->item(r, NameCol)->data(Qt::UserRole).toLongLong();
        if (key == 0) {
            key = addStaff(name, nationalCode, foldDigits(code->text()), shift);
            m_register->item(r, NameCol)->setData(key, Qt::UserRole);
        } else {
            updateStaff(key, name, nationalCode, shift);
            if (!code->text().isEmpty())
                setStaffLoginCode(key, foldDigits(code->text()));
        }
        code->clear();
        setRegisterEditing(-1);
    });
}

void TForm141::registerCancel()
{
    findChild<QLineEdit *>(QStringLiteral("Edit2"))->clear();
    Button10Click();
}

void TForm141::registerDelete()
{
    const QModelIndex current = m_registerGrid->currentIndex();
    if (!current.isValid() || m_registerEditRow >= 0)
        return;
    if (!Messages::ask(DeleteQuestion, QStringLiteral("بله"), QStringLiteral("خير")))
        return;
    guarded([&] {
        const qint64 key = m_register->item(current.row(), NameCol)->data(Qt::UserRole).toLongLong();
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
