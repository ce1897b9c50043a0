// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/splash_window.h"

#include "ui_splash_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

TSplashForm::TSplashForm(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TSplashForm>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::showStatus(const QString &text)
{
    m_ui->LabelStatus->setText(text);
    // Let the window system map the splash before the blocking step starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

QString TSplashForm::status() const
{
    return m_ui->LabelStatus->text();
}
