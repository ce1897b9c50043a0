// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/management_window.h"

#include "db/database.h"
#include "shell/access_code.h"
#include "shell/job_rights.h"
#include "shell/management_options.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/users.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"
#include "ui_management_window.h"

#include <QCheckBox>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;

namespace {

const QString DeleteQuestion = QStringLiteral("آيا براي حذف مطمئن هستيد؟");
const QString DeleteYes = QStringLiteral("بله");
const QString DeleteNo = QStringLiteral("خير");
const QString CodeSetText = QStringLiteral("کد دسترسي ثبت شده است.");
const QString CodeNotSetText = QStringLiteral("کد دسترسي ثبت نشده است.");

// Columns of the users list, right to left; no password column.
enum UserColumn { FamilyCol, NameCol, UserNameCol, JobCodeCol, IdCol, ColumnCount };

void tellError(const db::DbError &e)
{
    Messages::tell(e.persianMessage(), Messages::Icon::Error);
}

} // namespace

TForm54::TForm54(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm54>())
{
    m_ui->setupUi(this);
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
    // Enter moves Edit1 -> Edit4 -> Edit5 -> Edit3 -> Edit2 -> Edit1.
    const QList<QLineEdit *> order{m_ui->Edit1, m_ui->Edit4, m_ui->Edit5, m_ui->Edit3, m_ui->Edit2};
    for (int i = 0; i < order.size(); ++i) {
        QLineEdit *next = order.at((i + 1) % order.size());
        connect(order.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }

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

    const auto &options = managementOptions();
    for (int i = 0; i < options.size(); ++i) {
        QCheckBox *box = findChild<QCheckBox *>(options.at(i).box);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { optionToggled(i, on); });
    }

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
    try {
        loadOptions();
        reloadUsers();
    } catch (const db::DbError &e) {
        tellError(e);
    }
}

void TForm54::loadOptions()
{
    m_loadingOptions = true;
    for (const ManagementOption &o : managementOptions())
        findChild<QCheckBox *>(o.box)->setChecked(Options::instance().load(o.table, o.column));
    m_loadingOptions = false;
}

// Only a real change of a box is written.
void TForm54::optionToggled(int index, bool on)
{
    if (m_loadingOptions)
        return;
    const ManagementOption &o = managementOptions().at(index);
    try {
        Options::instance().set(o.table, o.column, on);
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
                           m_ui->Button11, m_ui->Button16})
        b->setVisible(show);
}

void TForm54::Button2Click()
{
    showBottomButtons(false);
    m_ui->Button13->show();
    m_ui->Button14->show();
}

void TForm54::Button13Click()
{
    UserRow row;
    row.jobCode = m_ui->Edit1->text();
    row.userName = m_ui->Edit3->text();
    row.family = m_ui->Edit4->text();
    row.name = m_ui->Edit5->text();
    try {
        const UserChange change = registerUser(row, m_ui->Edit2->text());
        if (change.done) {
            for (QLineEdit *e : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5})
                e->clear();
            Button14Click();
        } else if (!change.message.isEmpty()) {
            setEnabled(false);
            Messages::tell(change.message, Messages::Icon::Warning);
            setEnabled(true);
        }
        reloadUsers();
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
    try {
        const UserChange change = updateUser(row);
        if (!change.done) {
            if (!change.message.isEmpty()) {
                setEnabled(false);
                Messages::tell(change.message, Messages::Icon::Warning);
                setEnabled(true);
            }
            return;
        }
        if (!m_ui->Edit2->text().isEmpty()) {
            setUserPassword(row.id, m_ui->Edit2->text());
            m_ui->Edit2->clear();
        }
    } catch (const db::DbError &e) {
        tellError(e);
    }
}

void TForm54::Button5Click()
{
    m_ui->Button12->hide();
    m_ui->Button5->hide();
    showBottomButtons(true);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    try {
        reloadUsers(); // unsaved edits are dropped
    } catch (const db::DbError &e) {
        tellError(e);
    }
}

void TForm54::Button6Click()
{
    const int r = m_ui->DBGrid1->currentIndex().row();
    if (r < 0)
        return;
    setEnabled(false);
    const bool yes = Messages::ask(DeleteQuestion, DeleteYes, DeleteNo);
    setEnabled(true);
    if (!yes)
        return;
    try {
        const UserChange change = deleteUser(m_users->item(r, IdCol)->text(), Session::instance().userId());
        if (!change.message.isEmpty())
            Messages::tell(change.message, Messages::Icon::Warning);
        reloadUsers();
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
    try {
        setManagementAccessCode(m_ui->Edit6->text());
        m_ui->Edit6->clear();
        Button8Click();
    } catch (const db::DbError &e) {
        tellError(e);
    }
}

// The stored code is never shown; the panel says only whether one is set.
void TForm54::Button8Click()
{
    try {
        const bool set = accessCodeIsSet();
        m_ui->Label10->setText(set ? CodeSetText : CodeNotSetText);
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
    if (m_ui->Panel5->isVisible()) {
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
        Form1()->show();
        hide();
    }
}

TForm54 *Form54()
{
    return tarvan::windows::single<TForm54>();
}
