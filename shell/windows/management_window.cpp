// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/management_window.h"
#include "platform/common_texts.h"

#include "db/database.h"
#include "platform/keyboard_layout.h"
#include "shell/access_code.h"
#include "shell/audit_reports.h"
#include "shell/job_rights.h"
#include "shell/management_options.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/report_request.h"
#include "shell/windows/opener_table.h"
#include "shell/stock_zeroing.h"
#include "shell/session.h"
#include "shell/users.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/told_over.h"
#include "shell/windows/window_registry.h"
#include "ui_management_window.h"
#include "ui_zero_stock_question.h"
#include "shell/windows/window_leaving.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;

namespace {

using tarvan::common_texts::DeleteQuestion;
const QString DeleteYes = QStringLiteral("بله");
const QString DeleteNo = QStringLiteral("خير");
const QString CodeSetText = QStringLiteral("کد دسترسي ثبت شده است.");
const QString CodeNotSetText = QStringLiteral("کد دسترسي ثبت نشده است.");
// Said once a new code is saved; the code itself is never shown.
const QString CodeSavedText = QStringLiteral("کد دسترسي تازه ثبت شد.");

// Columns of the users list, right to left; no password column.
enum UserColumn { FamilyCol, NameCol, UserNameCol, JobCodeCol, IdCol, ColumnCount };

// The audit reports: the selector each button leaves for the viewer (the reception's
// reports have no template).
struct AuditButton {
    QPushButton *Ui::TForm54::*button;
    QString caption;
    QString selector;
};

// The option boxes, in the order of the management options they show.
QCheckBox *Ui::TForm54::*const optionBoxes[] = {&Ui::TForm54::CheckBox1, &Ui::TForm54::CheckBox2,
                                                 &Ui::TForm54::CheckBox3, &Ui::TForm54::CheckBox4,
                                                 &Ui::TForm54::CheckBox5, &Ui::TForm54::CheckBox6,
                                                 &Ui::TForm54::CheckBox7};

QList<AuditButton> auditButtons()
{
    return {
        {&Ui::TForm54::Button18, QStringLiteral("گزارش نسخه هاي حذف شده درقسمت بيمارستاني"), QStringLiteral("A")},
        {&Ui::TForm54::Button19, QStringLiteral("گزارش نسخه هاي حذف شده درقسمت سرپايي"), QStringLiteral("B")},
        {&Ui::TForm54::Button22, QStringLiteral("گزارش فاکتورهاي حذف شده درقسمت انتقال کالا"), QStringLiteral("C")},
        {&Ui::TForm54::Button20, QStringLiteral("گزارش فاکتورهاي حذف شده درقسمت خريد"), QStringLiteral("D")},
        {&Ui::TForm54::Button21, QStringLiteral("گزارش فاکتورهاي حذف شده درقسمت برگشت از خريد"), QStringLiteral("E")},
        {&Ui::TForm54::Button29, QStringLiteral("گزارش تغيير قيمتها توسط اپراتور"), QStringLiteral("F")},
        {&Ui::TForm54::Button24, QStringLiteral("گزارش اسناد حدف شده درقسمت پذيرش"), QStringLiteral("CB")},
        {&Ui::TForm54::Button28, QStringLiteral("حذف گروه کاري درپذيرش"), QStringLiteral("C1")},
        {&Ui::TForm54::Button25, QStringLiteral("ويرايش گروه کاري درپذيرش"), QStringLiteral("C2")},
    };
}


} // namespace

TForm54::TForm54(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm54>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { back(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);

    m_users = new QStandardItemModel(0, ColumnCount, this);
    m_users->setHorizontalHeaderLabels({QStringLiteral("نام"), QStringLiteral("نام خانوادگي"), QStringLiteral("کد کاربر"),
                                        QStringLiteral("کدشغل کاربر"), QString()});
    m_ui->DBGrid1->setModel(m_users);
    m_ui->DBGrid1->setColumnWidth(IdCol, 1);
    m_ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5})
        e->setFocusPolicy(Qt::ClickFocus);
    m_ui->Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), this));
    // The user boxes rest in light blue and take the entry highlight; the two names are typed
    // in Persian.
    for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QColor(177, 192, 218));
        e->setPalette(p);
        const bool persian = e == m_ui->Edit4 || e == m_ui->Edit5;
        tarvan::windows::installEntryFocus(e, persian ? KeyboardLayout::Persian : QString(),
                                           persian ? KeyboardLayout::English : QString());
    }
    // Enter moves Edit1 -> Edit4 -> Edit5 -> Edit3 -> Edit2 -> Edit1.
    const QList<QLineEdit *> order{m_ui->Edit1, m_ui->Edit4, m_ui->Edit5, m_ui->Edit3, m_ui->Edit2};
    for (int i = 0; i < order.size(); ++i) {
        QLineEdit *next = order.at((i + 1) % order.size());
        connect(order.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }

    // Typing into the user boxes outside both modes starts a new user, so that its F1 saves
    // what was typed instead of doing nothing.
    for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5})
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (m_ui->Button2->isVisible())
                Button2Click();
        });

    m_ui->Button13->hide();
    m_ui->Button14->hide();
    m_ui->Button12->hide();
    m_ui->Button5->hide();
    m_ui->Panel2->hide();
    m_ui->Panel3->hide();
    m_ui->Panel5->hide();

    const auto titles = jobTitles();
    m_ui->JobCodeList->setColumnCount(2);
    m_ui->JobCodeList->setRowCount(0);
    for (const auto &[code, title] : titles) {
        if (code == QLatin1String("26")) // the list shows the codes that have a title
            continue;
        const int row = m_ui->JobCodeList->rowCount();
        m_ui->JobCodeList->insertRow(row);
        m_ui->JobCodeList->setItem(row, 0, new QTableWidgetItem(code));
        m_ui->JobCodeList->setItem(row, 1, new QTableWidgetItem(title));
    }
    m_ui->JobCodeList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Q_ASSERT(qsizetype(std::size(optionBoxes)) == managementOptions().size());
    for (int i = 0; i < int(std::size(optionBoxes)); ++i)
        connect(m_ui.get()->*optionBoxes[i], &QCheckBox::toggled, this, [this, i](bool on) { optionToggled(i, on); });

    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm54::Button2Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm54::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm54::Button14Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm54::Button11Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm54::Button12Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm54::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm54::Button6Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm54::Button3Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm54::Button10Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm54::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm54::Button8Click);
    connect(m_ui->Button16, &QPushButton::clicked, this, &TForm54::Button16Click);
    for (QPushButton *b : {m_ui->Button1, m_ui->Button4, m_ui->Button9, m_ui->Button17})
        connect(b, &QPushButton::clicked, this, &TForm54::back);

    // Stock zeroing panel.
    m_zeroLog = new QStandardItemModel(0, 3, this);
    m_zeroLog->setHorizontalHeaderLabels({QStringLiteral("اپراتورصفرکننده"), QStringLiteral("تاريخ "), QStringLiteral("ساعت")});
    m_ui->DBGrid2->setModel(m_zeroLog);
    connect(m_ui->Button27, &QPushButton::clicked, this, &TForm54::Button27Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm54::Button15Click);
    connect(m_ui->Button26, &QPushButton::clicked, this, &TForm54::Button26Click);

    // Control panel: maintenance, audit reports and the work-group registration.
    // The code is checked when Enter is pressed: each check hashes the typed text, and a wrong
    // one makes the next checks wait, so a keystroke only locks the button again.
    connect(m_ui->Edit8, &QLineEdit::textChanged, this, &TForm54::Edit8Change);
    connect(m_ui->Edit8, &QLineEdit::returnPressed, this, &TForm54::Edit8Enter);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TForm54::Button23Click);
    for (const AuditButton &a : auditButtons())
        connect(m_ui.get()->*a.button, &QPushButton::clicked, this,
                [this, selector = a.selector] { auditReport(selector); });
    connect(m_ui->Button30, &QPushButton::clicked, this, &TForm54::Button30Click);

    // Work-group registration, laid out inside the window so that it can be reached.
    m_workGroups = new QStandardItemModel(0, 4, this);
    m_workGroups->setHorizontalHeaderLabels({QStringLiteral("گروه کاري"), QStringLiteral("نام"),
                                             QStringLiteral("نام خانوادگي"), QStringLiteral("کدنظام پزشکي")});
    QTableView *groupGrid = m_ui->DBGrid3;
    groupGrid->setModel(m_workGroups);
    auto showDoctor = [this](int row) {
        QList<ClinicDoctor> doctors;
        tellingErrors([&] { doctors = clinicDoctors(); });
        m_doctor = row >= 0 && row < doctors.size() ? row : (doctors.isEmpty() ? -1 : int(doctors.size()) - 1);
        const ClinicDoctor d = m_doctor >= 0 ? doctors.at(m_doctor) : ClinicDoctor{};
        m_ui->DBEdit1->setText(d.firstName);
        m_ui->DBEdit2->setText(d.familyName);
        m_ui->DBEdit3->setText(d.group);
        m_ui->DBEdit4->setText(d.councilNumber);
    };
    connect(m_ui->DoctorFirst, &QToolButton::clicked, this, [showDoctor] { showDoctor(0); });
    connect(m_ui->DoctorNext, &QToolButton::clicked, this, [this, showDoctor] { showDoctor(m_doctor + 1); });
    connect(m_ui->Button30, &QPushButton::clicked, this, [this, showDoctor] {
        if (m_ui->Panel6->isVisible())
            showDoctor(0);
    });
    connect(m_ui->GroupPrior, &QToolButton::clicked, this, [this, groupGrid] {
        const int r = groupGrid->currentIndex().row();
        if (r > 0)
            groupGrid->setCurrentIndex(m_workGroups->index(r - 1, 0));
    });
    connect(m_ui->GroupNext, &QToolButton::clicked, this, [this, groupGrid] {
        const int r = groupGrid->currentIndex().row();
        if (r + 1 < m_workGroups->rowCount())
            groupGrid->setCurrentIndex(m_workGroups->index(r + 1, 0));
    });
    connect(m_ui->GroupDelete, &QToolButton::clicked, this, [this, groupGrid] {
        const int r = groupGrid->currentIndex().row();
        if (r < 0)
            return;
        if (!windows::askOver(this, DeleteQuestion, DeleteYes, DeleteNo))
            return;
        tellingErrors([&] {
            deleteWorkGroupMember(m_workGroups->item(r, 0)->data(Qt::UserRole).toLongLong());
            reloadWorkGroups();
        });
    });
    connect(m_ui->Button32, &QPushButton::clicked, this, &TForm54::Button32Click);
    connect(m_ui->Button31, &QPushButton::clicked, this, &TForm54::Button31Click);

    auto key = [this](Qt::Key k, auto slot) {
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this, slot);
    };
    key(Qt::Key_F1, &TForm54::keyF1);
    key(Qt::Key_F2, [this] { if (m_ui->Panel3->isVisible()) Button8Click(); });
    key(Qt::Key_F3, &TForm54::Button6Click);
    key(Qt::Key_F4, &TForm54::Button10Click);
    key(Qt::Key_F5, &TForm54::Button3Click);
    key(Qt::Key_F6, &TForm54::Button11Click);
    key(Qt::Key_F7, &TForm54::Button2Click);
    key(Qt::Key_F9, &TForm54::back);
}

TForm54::~TForm54() = default;

void TForm54::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tellingErrors([&] {
        loadOptions();
        reloadUsers();
    });
}

void TForm54::loadOptions()
{
    m_loadingOptions = true;
    const auto &options = managementOptions();
    for (int i = 0; i < int(std::size(optionBoxes)); ++i)
        (m_ui.get()->*optionBoxes[i])->setChecked(Options::instance().load(options.at(i).table, options.at(i).column));
    m_loadingOptions = false;
}

// Only a real change of a box is written.
void TForm54::optionToggled(int index, bool on)
{
    if (m_loadingOptions)
        return;
    const ManagementOption &o = managementOptions().at(index);
    tellingErrors([&] { Options::instance().set(o.table, o.column, on); });
}

void TForm54::reloadUsers()
{
    m_users->removeRows(0, m_users->rowCount());
    for (const UserRow &u : listUsers()) {
        QList<QStandardItem *> row;
        for (const QString &text : {u.family, u.name, u.userName, u.jobCode, u.id})
            row << new QStandardItem(text);
        row.at(IdCol)->setEditable(false);
        m_users->appendRow(row);
    }
    if (m_users->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_users->index(m_users->rowCount() - 1, 0));
}

void TForm54::showBottomButtons(bool show)
{
    for (QPushButton *b : {m_ui->Button3, m_ui->Button2, m_ui->Button1, m_ui->Button6, m_ui->Button10,
                           m_ui->Button11, m_ui->Button16, m_ui->Button27})
        b->setVisible(show);
}

void TForm54::Button2Click()
{
    showBottomButtons(false);
    m_ui->Button13->show();
    m_ui->Button14->show();
    // The new user is typed from the job code on.
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm54::Button13Click()
{
    UserRow row;
    row.jobCode = m_ui->Edit1->text();
    row.userName = m_ui->Edit3->text();
    row.family = m_ui->Edit4->text();
    row.name = m_ui->Edit5->text();
    tellingErrors([&] {
        const UserChange change = registerUser(row, m_ui->Edit2->text());
        reloadUsers();
        if (change.done) {
            for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5})
                e->clear();
            Button14Click();
            Messages::tell(userRegisteredText(row));
        } else if (!change.message.isEmpty()) {
            windows::warnOver(this, change.message);
        }
    });
}

void TForm54::Button14Click()
{
    m_ui->Button13->hide();
    m_ui->Button14->hide();
    showBottomButtons(true);
}

void TForm54::Button11Click()
{
    showBottomButtons(false);
    m_ui->Button12->show();
    m_ui->Button5->show();
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    // The rows are edited in the list; of the boxes above it only the password is saved
    // with them, so the others take no typing meanwhile.
    setUserBoxesReadOnly(true);
}

void TForm54::setUserBoxesReadOnly(bool readOnly)
{
    for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5}) {
        if (readOnly)
            e->clear();
        e->setReadOnly(readOnly);
    }
}

// Saves the current row of the list with the same checks as a new user. A text typed in the
// password box sets that user's password (the list never shows passwords).
void TForm54::Button12Click()
{
    const int r = m_ui->DBGrid1->currentIndex().row();
    if (r < 0)
        return;
    UserRow row;
    row.family = m_users->item(r, FamilyCol)->text();
    row.name = m_users->item(r, NameCol)->text();
    row.userName = m_users->item(r, UserNameCol)->text();
    row.jobCode = m_users->item(r, JobCodeCol)->text();
    row.id = m_users->item(r, IdCol)->text();
    tellingErrors([&] {
        const UserChange change = updateUser(row);
        if (!change.done) {
            if (!change.message.isEmpty()) {
                windows::warnOver(this, change.message);
            }
            return;
        }
        const bool passwordSet = !m_ui->Edit2->text().isEmpty() && setUserPassword(row.id, m_ui->Edit2->text()).done;
        m_ui->Edit2->clear();
        // The signed-in user's own row: the session (the operator of what is saved next)
        // takes the names as stored.
        UserRow stored = row;
        for (const UserRow &u : listUsers())
            if (u.id == row.id) {
                Session::instance().userEdited(u.id, u.family, u.name);
                stored = u;
            }
        Messages::tell(userEditedText(stored, passwordSet));
    });
}

void TForm54::Button5Click()
{
    m_ui->Button12->hide();
    m_ui->Button5->hide();
    showBottomButtons(true);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUserBoxesReadOnly(false);
    tellingErrors([&] {
        reloadUsers(); // unsaved edits are dropped
    });
}

void TForm54::Button6Click()
{
    const int r = m_ui->DBGrid1->currentIndex().row();
    if (r < 0)
        return;
    if (!windows::askOver(this, DeleteQuestion, DeleteYes, DeleteNo))
        return;
    tellingErrors([&] {
        const UserChange change = deleteUser(m_users->item(r, IdCol)->text(), Session::instance().userId());
        if (!change.message.isEmpty())
            Messages::tell(change.message, Messages::Icon::Warning);
        reloadUsers();
    });
}

void TForm54::Button3Click()
{
    showBottomButtons(false);
    m_ui->Panel2->show();
}

void TForm54::Button10Click()
{
    showBottomButtons(false);
    m_ui->Panel3->show();
    Button8Click();
    m_ui->Edit6->setFocus();
}

void TForm54::Button7Click()
{
    if (m_ui->Edit6->text().isEmpty())
        return;
    tellingErrors([&] {
        setManagementAccessCode(m_ui->Edit6->text());
        m_ui->Edit6->clear();
        m_ui->Label10->setText(CodeSavedText);
    });
}

// The stored code is never shown; the panel says only whether one is set.
void TForm54::Button8Click()
{
    tellingErrors([&] {
        const bool set = accessCodeIsSet();
        m_ui->Label10->setText(set ? CodeSetText : CodeNotSetText);
    });
}

void TForm54::Button16Click()
{
    showBottomButtons(false);
    m_ui->Panel5->show();
}

void TForm54::keyF1()
{
    if (m_ui->Panel3->isVisible())
        Button7Click();
    else if (m_ui->Button13->isVisible())
        Button13Click();
    else if (m_ui->Button12->isVisible())
        Button12Click();
}

void TForm54::back()
{
    if (m_ui->Panel6->isVisible()) {
        Button31Click();
    } else if (m_ui->Panel5->isVisible()) {
        m_ui->Panel5->hide();
        m_ui->Edit6->clear();
        showBottomButtons(true);
    } else if (m_ui->Panel2->isVisible()) {
        m_ui->Panel2->hide();
        showBottomButtons(true);
    } else if (m_ui->Panel3->isVisible()) {
        m_ui->Panel3->hide();
        m_ui->Edit6->clear();
        showBottomButtons(true);
    } else if (m_ui->Button5->isVisible()) {
        Button5Click();
    } else if (m_ui->Button14->isVisible()) {
        Button14Click();
    } else {
        ::tarvan::windows::returnToMainWindow(this);
    }
}

void TForm54::openFromMain()
{
    m_ui->Button30->setVisible(Session::instance().siteMode());
    show();
    raise();
}

void TForm54::Button27Click()
{
    showBottomButtons(false);
    m_ui->Panel4->show();
    reloadZeroingLog();
}

void TForm54::Button26Click()
{
    m_ui->Panel4->hide();
    showBottomButtons(true);
    m_zeroLog->removeRows(0, m_zeroLog->rowCount());
}

void TForm54::reloadZeroingLog()
{
    m_zeroLog->removeRows(0, m_zeroLog->rowCount());
    tellingErrors([&] {
        for (const ZeroingLogRow &r : zeroingLog())
            m_zeroLog->appendRow({new QStandardItem(r.operatorLabel), new QStandardItem(r.persianDate),
                                  new QStandardItem(r.clockText)});
    });
    auto *grid = m_ui->DBGrid2;
    if (m_zeroLog->rowCount() > 0)
        grid->setCurrentIndex(m_zeroLog->index(m_zeroLog->rowCount() - 1, 0));
}

void TForm54::Button15Click()
{
    ZeroingScope scope = ZeroingScope::All;
    if (m_ui->RadioButton2->isChecked())
        scope = ZeroingScope::Drugs;
    else if (m_ui->RadioButton3->isChecked())
        scope = ZeroingScope::Cosmetics;
    else if (m_ui->RadioButton4->isChecked())
        scope = ZeroingScope::Equipment;
    setEnabled(false);
    Form28()->ask(int(scope));
}

void TForm54::Edit8Change()
{
    m_ui->Button23->setEnabled(false);
}

void TForm54::Edit8Enter()
{
    bool right = false;
    tellingErrors([&] { right = maintenanceCodeMatches(m_ui->Edit8->text()); });
    m_ui->Button23->setEnabled(right);
}

void TForm54::Button23Click()
{
    tellingErrors([&] { deactivateItemsWithoutStock(); });
}

// The viewer either shows the selector's template or says that there is none; it never falls
// back to another window's report.
void TForm54::auditReport(const QString &selector)
{
    auto *edit7 = m_ui->Edit7;
    edit7->setText(selector);
    reporting::ReportData data;
    tellingErrors([&] {
        data.rows = auditRows(selector);
        windows::showReport({reporting::Viewer::Prescription, QStringLiteral("TForm54"), QStringLiteral("Edit7"), selector, {}},
                              data);
    });
    edit7->clear();
}

void TForm54::Button30Click()
{
    if (!Session::instance().siteMode())
        return;
    m_ui->Panel5->hide();
    m_ui->Panel6->show();
    tellingErrors([&] {
        reloadUsers();
        reloadWorkGroups();
    });
}

void TForm54::Button32Click()
{
    const ClinicDoctor doctor{m_ui->DBEdit1->text(), m_ui->DBEdit2->text(), m_ui->DBEdit3->text(), m_ui->DBEdit4->text()};
    const int r = m_ui->DBGrid1->currentIndex().row();
    const QString jobCode = r >= 0 ? m_users->item(r, JobCodeCol)->text() : QString();
    tellingErrors([&] {
        const WorkGroupRegistration outcome = registerWorkGroupMember(doctor, jobCode);
        if (outcome.done)
            reloadWorkGroups();
        if (outcome.done)
            Messages::tell(outcome.message);
        else
            windows::warnOver(this, outcome.message);
    });
}

void TForm54::Button31Click()
{
    m_ui->Panel6->hide();
    m_ui->Panel5->show();
}

void TForm54::reloadWorkGroups()
{
    m_workGroups->removeRows(0, m_workGroups->rowCount());
    for (const WorkGroupMember &m : workGroupMembers()) {
        QList<QStandardItem *> row{new QStandardItem(m.group), new QStandardItem(m.name), new QStandardItem(m.familyName),
                                   new QStandardItem(m.councilNumber)};
        row.first()->setData(m.key, Qt::UserRole);
        m_workGroups->appendRow(row);
    }
}

TForm28::TForm28(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm28>())
{
    m_ui->setupUi(this);
    // Esc answers "no".
    ::tarvan::windows::leaveOnEscape(this, [this] { BitBtn2Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    m_progress = m_ui->ProgressBar1;
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm28::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm28::BitBtn2Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm28::Button2Click);
}

TForm28::~TForm28() = default;

void TForm28::ask(int scope)
{
    m_scope = scope;
    show();
    raise();
}

void TForm28::BitBtn1Click()
{
    zero(int(ZeroingKind::Full));
}

void TForm28::Button2Click()
{
    zero(int(ZeroingKind::StoresOnly));
}

void TForm28::BitBtn2Click()
{
    Form54()->setEnabled(true);
    close();
}

// One transaction: a failure leaves every counter and the log as they were, and the question
// stays open (with the management window disabled) until "no".
void TForm28::zero(int kind)
{
    const Session &session = Session::instance();
    m_progress->setValue(1);
    m_progress->show();
    try {
        zeroStock(ZeroingScope(m_scope), ZeroingKind(kind), zeroingOperatorLabel(session.firstName(), session.familyName()),
                  session.persianDate(), session.clockText());
    } catch (const db::DbError &e) {
        m_progress->hide();
        tellDbError(e);
        return;
    }
    m_progress->setValue(m_progress->maximum());
    m_progress->hide();
    Form54()->setEnabled(true);
    Form54()->reloadZeroingLog();
    close();
}

TForm28 *Form28()
{
    return tarvan::windows::single<TForm28>();
}

TForm54 *Form54()
{
    return tarvan::windows::single<TForm54>();
}
