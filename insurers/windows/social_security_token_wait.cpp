// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_token_wait.h"

#include "insurers/windows/social_security_side.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/wait_window.h"
#include "shell/windows/window_registry.h"
#include "ui_social_security_token_wait.h"

#include <QTimer>

TForm147::TForm147(QWidget *parent)
    : QDialog(parent, tarvan::insurers::WaitWindowFlags), Timer1(new QTimer(this)),
      m_ui(std::make_unique<Ui::TForm147>())
{
    m_ui->setupUi(this);
    tarvan::insurers::prepareWaitWindow(this, Timer1, 20, &TForm147::Timer1Timer);
}

TForm147::~TForm147() = default;

void TForm147::start()
{
    // The fetch lets timers run while it waits; a second check arriving then starts nothing.
    if (m_fetching)
        return;
    show();
    Timer1->start();
}

void TForm147::Timer1Timer()
{
    Timer1->stop();
    m_fetching = true;
    TForm148 *window = Form148();
    window->Button1Click();
    // The clock starts whatever the fetch said: a refusal was shown, and "توکن" fetches again.
    if (tarvan::insurers::SocialSecuritySide *side = window->side())
        side->startTokenClock();
    m_fetching = false;
    close();
}

TForm147 *Form147()
{
    return tarvan::windows::single<TForm147>();
}
