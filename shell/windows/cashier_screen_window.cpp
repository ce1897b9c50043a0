// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/cashier_screen_window.h"

#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"
#include "ui_cashier_screen_window.h"
#include "shell/windows/window_leaving.h"

#include <QTimer>

using namespace tarvan;

TForm133::TForm133(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm133>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm133::Button1Click);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm133::tick);
}

TForm133::~TForm133() = default;

void TForm133::openFromMain()
{
    const Session &session = Session::instance();
    m_ui->MaskEdit1->setText(session.persianDate());
    m_ui->Edit1->setText(session.firstName() + QLatin1Char(' ') + session.familyName());
    showMaximized();
    raise();
}

void TForm133::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tick();
    m_timer->start();
}

void TForm133::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TForm133::tick()
{
    m_ui->Edit2->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
}

void TForm133::Button1Click()
{
    close();
    ::tarvan::windows::returnToMainWindow(this);
}

TForm133 *Form133()
{
    return tarvan::windows::single<TForm133>();
}
