// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/users.h"

#include <QSet>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm8;
}

// The login window: checks a user name and password, signs the user in and narrows the main
// window's menu to the user's job code.
class TForm8 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    Ui::TForm8 *ui() const { return m_ui.get(); }
    int failedAttempts() const { return m_signIn.failures(); }

public slots:
    void FormShow();
    void Button1Click();   // login
    void Button2Click();   // exit: the program ends
    void Button3Click();   // start a password change
    void Button4Click();   // save the changed password
    void Button5Click();   // cancel the password change

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Edit1KeyPress();
    bool registerFirstManager();
    void showManagerNames(bool show);
    void leavePasswordChange();
    std::unique_ptr<Ui::TForm8> m_ui;
    tarvan::SignIn m_signIn;
};

TForm8 *Form8();

// Enables the main window's entries named in `enabledEntries` and disables the other entries
// the login decides (menu entries and clinic buttons).
void applyRightsToMainWindow(const QSet<QString> &enabledEntries);
