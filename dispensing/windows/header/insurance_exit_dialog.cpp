// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/insurance_exit_dialog.h"

#include "shell/windows/window_registry.h"
#include "ui_insurance_exit_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

namespace tarvan::dispensing {

TForm103::TForm103(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(std::make_unique<Ui::TForm103>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm103"));
    setWindowTitle(windows::noticeTitle());
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm103::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm103::Button2Click);
}

TForm103::~TForm103() = default;

void TForm103::warn(QWidget *caller, const QString &exitReason, std::function<void()> goOn)
{
    m_caller = caller;
    m_goOn = std::move(goOn);
    m_ui->Edit1->setText(exitReason);
    m_opening.open(this, caller, m_ui->Button1, true, m_ui->Button1);
}

void TForm103::release()
{
    if (std::exchange(m_caller, nullptr))
        m_opening.close();
}

void TForm103::Button1Click()
{
    m_goOn = {};
    m_ui->Edit1->clear();
    release();
    close();
}

void TForm103::Button2Click()
{
    auto goOn = std::exchange(m_goOn, {});
    release();
    if (goOn)
        goOn();
    m_ui->Edit1->clear();
    close();
}

void TForm103::closeEvent(QCloseEvent *event)
{
    // The window has no close button; should it be closed anyway, nothing is taken and the
    // dispensing window is given back.
    m_goOn = {};
    release();
    QDialog::closeEvent(event);
}

void TForm103::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the dialog behind the buttons' back.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

TForm103 *Form103()
{
    return windows::single<TForm103>();
}

} // namespace tarvan::dispensing
