// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_duplicate_window.h"

#include "ui_transfer_duplicate_window.h"

#include "shell/windows/window_registry.h"

#include <QKeyEvent>

TForm22::TForm22(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm22>())
{
    m_ui->setupUi(this);
    // A message without caption or border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm22::BitBtn1Click);
}

TForm22::~TForm22() = default;

void TForm22::showOver(QWidget *owner, std::function<void()> onContinue)
{
    m_continue = std::move(onContinue);
    if (parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::WindowModal);
    show();
    if (owner)
        move(owner->geometry().center() - rect().center());
    activateWindow();
    m_ui->BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TForm22::BitBtn1Click()
{
    hide();
    if (auto next = std::exchange(m_continue, {}))
        next();
}

void TForm22::keyPressEvent(QKeyEvent *event)
{
    // "ادامه" is the only way back; Esc does not close the message.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

TForm22 *Form22()
{
    return tarvan::windows::single<TForm22>();
}
