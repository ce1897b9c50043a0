// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_token_wait.h"

#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/wait_window.h"
#include "shell/windows/window_registry.h"
#include "ui_health_insurance_token_wait.h"

#include <QTimer>

TForm149::TForm149(QWidget *parent)
    : QDialog(parent, tarvan::insurers::WaitWindowFlags), Timer1(new QTimer(this)),
      m_ui(std::make_unique<Ui::TForm149>())
{
    m_ui->setupUi(this);
    tarvan::insurers::prepareWaitWindow(this, Timer1, 20, &TForm149::Timer1Timer);
}

TForm149::~TForm149() = default;

void TForm149::start()
{
    show();
    // The calls start once the window has been painted.
    Timer1->start();
}

void TForm149::Timer1Timer()
{
    Timer1->stop();
    TForm131 *window = Form131();
    // Settings nobody has entered make one message, not one refusal for each call.
    if (window->tellMissingSettings()) {
        close();
        return;
    }
    window->sessions()->Button23Click();
    window->sessions()->Button12Click();
    window->sessions()->Button17Click();
    close();
}

TForm149 *Form149()
{
    return tarvan::windows::single<TForm149>();
}
