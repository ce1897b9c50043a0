// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_fetch_wait.h"

#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/wait_window.h"
#include "shell/windows/window_registry.h"
#include "ui_health_insurance_fetch_wait.h"

#include <QScopeGuard>
#include <QTimer>

TForm151::TForm151(QWidget *parent)
    : QDialog(parent, tarvan::insurers::WaitWindowFlags), Timer1(new QTimer(this)),
      m_ui(std::make_unique<Ui::TForm151>())
{
    m_ui->setupUi(this);
    tarvan::insurers::prepareWaitWindow(this, Timer1, 1000, &TForm151::Timer1Timer);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm151::Button1Click);
}

TForm151::~TForm151() = default;

void TForm151::start()
{
    show();
    raise();
    Timer1->start();
}

void TForm151::Timer1Timer()
{
    Timer1->stop();
    TForm131 *window = Form131();
    // The window closes however the road ends, and the keyboard goes back to the
    // health-insurance window.
    const auto closeAfter = qScopeGuard([this, window] {
        close();
        if (window->isVisible())
            window->activateWindow();
    });
    emit due();
}

void TForm151::Button1Click()
{
    Form131()->show();
}

TForm151 *Form151()
{
    return tarvan::windows::single<TForm151>();
}
