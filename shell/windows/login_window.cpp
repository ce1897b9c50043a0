// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/login_window.h"

#include "db/database.h"
#include "shell/job_rights.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "platform/keyboard_layout.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/told_over.h"
#include "shell/windows/window_registry.h"
#include "ui_login_window.h"

#include <QCoreApplication>
#include <QThread>

using namespace tarvan;

namespace {

const QString FirstManagerQuestion =
    QStringLiteral("هنوز کاربري ثبت نشده است. اين کد کاربر و کدعبور به عنوان مديريت ثبت شود؟");
const QString ManagerNamesMissing =
    QStringLiteral(u"نام و نام خانوادگي مدير را هم وارد کنيد؛ رسيدها و نسخه‌ها متصدي را با اين نام نشان مي دهند.");

template <typename Window>
void showMainWindow(Window *window)
{
    if constexpr (requires { window->loginFinished(); })
        window->loginFinished();
    else
        window->showMaximized();
}

} // namespace

void applyRightsToMainWindow(const QSet<QString> &enabledEntries)
{
    Form1()->applyJobCodeRights(enabledEntries);
}

TForm8::TForm8(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm8>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);
    m_ui->Panel1->setEnabled(false);
    m_ui->Button3->setEnabled(false); // no operation of the program enables it
    m_ui->Button4->hide();            // lies under Button3 until a change starts
    m_ui->Button5->hide();
    m_ui->DBEdit2->hide();

    // User names and passwords are typed in Latin letters: each box asks for the English
    // layout when entered and shows the entry highlight while it has the focus.
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Edit1), static_cast<QWidget *>(m_ui->Edit2),
                         static_cast<QWidget *>(m_ui->DBEdit2)})
        tarvan::windows::installEntryFocus(box, KeyboardLayout::English);
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Edit3), static_cast<QWidget *>(m_ui->Edit4)})
        tarvan::windows::installEntryFocus(box, KeyboardLayout::Persian);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm8::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm8::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm8::Button5Click);
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, &TForm8::Edit1KeyPress);
    connect(m_ui->Edit2, &QLineEdit::returnPressed, this, [this] {
        if (m_ui->Edit2->text().isEmpty())
            return;
        // Another workstation may have registered the manager since the window was shown.
        bool firstStart = false;
        if (m_ui->rowNames->isVisible())
            tellingErrors([&] { firstStart = firstStartPending(); });
        showManagerNames(firstStart);
        if (firstStart && m_ui->Edit3->text().trimmed().isEmpty())
            m_ui->Edit3->setFocus();
        else
            Button1Click();
    });
    // On a fresh database the Enter chain goes on through the manager's two names.
    connect(m_ui->Edit3, &QLineEdit::returnPressed, this, [this] {
        if (!m_ui->Edit3->text().trimmed().isEmpty())
            m_ui->Edit4->setFocus();
    });
    connect(m_ui->Edit4, &QLineEdit::returnPressed, this, [this] {
        if (!m_ui->Edit4->text().trimmed().isEmpty())
            Button1Click();
    });
}

TForm8::~TForm8() = default;

void TForm8::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm8::FormShow()
{
    Form1()->hide();
    m_ui->Panel1->setEnabled(true);
    bool firstStart = false;
    tellingErrors([&] { firstStart = firstStartPending(); });
    showManagerNames(firstStart);
    m_ui->Edit1->setFocus();
}

void TForm8::showManagerNames(bool show)
{
    m_ui->LabelFirstStart->setVisible(show);
    m_ui->rowNames->setVisible(show);
}

void TForm8::Edit1KeyPress()
{
    if (!m_ui->Edit1->text().isEmpty())
        m_ui->Edit2->setFocus();
}

// A fresh database has nobody to sign in with: the first name and password typed become the
// manager's account.
bool TForm8::registerFirstManager()
{
    // The manager's names are the operator of the first session's fee rows and receipts.
    showManagerNames(true);
    for (QLineEdit *box : {m_ui->Edit3, m_ui->Edit4})
        if (box->text().trimmed().isEmpty()) {
            windows::warnOver(this, ManagerNamesMissing);
            box->setFocus();
            return false;
        }
    if (!Messages::ask(FirstManagerQuestion))
        return false;
    const UserChange change = tarvan::registerFirstManager(m_ui->Edit1->text(), m_ui->Edit2->text(),
                                                           m_ui->Edit3->text(), m_ui->Edit4->text());
    if (!change.done && !change.message.isEmpty())
        Messages::tell(change.message, Messages::Icon::Warning);
    return change.done;
}

void TForm8::Button1Click()
{
    if (m_ui->Edit1->text().isEmpty()) {
        m_ui->Edit1->setFocus();
        return;
    }
    if (m_ui->Edit2->text().isEmpty()) {
        m_ui->Edit2->setFocus();
        return;
    }
    SignInResult result;
    bool managerRefused = false;
    if (!tellingErrors([&] {
            managerRefused = firstStartPending() && !registerFirstManager();
            if (!managerRefused)
                result = m_signIn.attempt(m_ui->Edit1->text(), m_ui->Edit2->text());
        })
        || managerRefused)
        return;

    switch (result.status) {
    case SignInStatus::EmptyUserName:
    case SignInStatus::EmptyPassword:
        return;
    case SignInStatus::Wrong:
    case SignInStatus::AlreadySignedIn:
    case SignInStatus::Delayed:
        windows::warnOver(this, result.message);
        return;
    case SignInStatus::WrongThirdTime:
        windows::warnOver(this, result.message);
        Button2Click();
        return;
    case SignInStatus::SignedIn:
        break;
    }

    const UserRow &user = result.user;
    Session::instance().signIn(user.id, user.family, user.name, user.userName, user.jobCode);
    if (!result.rights.known)
        Messages::tell(result.rights.message, Messages::Icon::Warning);
    applyRightsToMainWindow(result.rights.enabledEntries);
    close();
    showMainWindow(Form1());
}

void TForm8::Button2Click()
{
    close();
    Form1()->close();
    // Ends the run when the program's event loop runs (not while a test drives the window).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}

// The change needs the current password in Edit2, so nobody changes another user's password.
void TForm8::Button3Click()
{
    if (m_ui->Edit1->text().isEmpty()) {
        m_ui->Edit1->setFocus();
        return;
    }
    m_ui->DBEdit2->clear();
    m_ui->DBEdit2->show();
    m_ui->DBEdit2->setFocus();
    m_ui->Button3->hide();
    m_ui->Button1->hide();
    m_ui->Button2->hide();
    m_ui->Button4->show();
    m_ui->Button5->show();
    m_ui->Edit1->setReadOnly(true);
}

void TForm8::Button4Click()
{
    UserChange change;
    if (!tellingErrors([&] {
            change = changePassword(m_ui->Edit1->text(), m_ui->Edit2->text(), m_ui->DBEdit2->text());
        }))
        return;
    if (!change.done) {
        if (!change.message.isEmpty()) {
            windows::warnOver(this, change.message);
        }
        return;
    }
    m_ui->Edit1->clear();
    m_ui->Edit2->clear();
    leavePasswordChange();
}

void TForm8::Button5Click()
{
    leavePasswordChange();
}

void TForm8::leavePasswordChange()
{
    m_ui->DBEdit2->clear();
    m_ui->DBEdit2->hide();
    m_ui->Button4->hide();
    m_ui->Button5->hide();
    m_ui->Button3->show();
    m_ui->Button1->show();
    m_ui->Button2->show();
    m_ui->Edit1->setReadOnly(false);
}

TForm8 *Form8()
{
    return tarvan::windows::single<TForm8>();
}
