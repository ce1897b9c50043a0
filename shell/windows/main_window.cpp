// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/main_window.h"

#include "shell/session.h"
#include "shell/windows/window_registry.h"
#include "ui_main_window.h"

using tarvan::Session;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::TForm1>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("نرم افزار تاروان") + QLatin1Char(' ') + QStringLiteral("نسخه 519"));
    setLayoutDirection(Qt::RightToLeft);
    Session &session = Session::instance();
    connect(&session, &Session::clockTicked, m_ui->Edit4, &QLineEdit::setText);
    connect(&session, &Session::dateChanged, m_ui->Edit2, &QLineEdit::setText);
    connect(&session, &Session::userChanged, this, &TForm1::showSession);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    Session &session = Session::instance();
    session.refreshDate();
    showSession();
}

void TForm1::showSession()
{
    const Session &session = Session::instance();
    m_ui->Edit1->setText(session.pharmacyName());
    m_ui->Edit2->setText(session.persianDate());
    m_ui->Edit3->setText(session.operatorKey());
    m_ui->Edit4->setText(session.clockText());
}

TForm1 *Form1()
{
    return tarvan::windows::single<TForm1>();
}
