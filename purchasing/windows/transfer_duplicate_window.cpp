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
    m_opening.open(this, owner, m_ui->BitBtn1, false, m_ui->BitBtn1);
}

void TForm22::BitBtn1Click()
{
    m_opening.close();
    if (auto next = std::exchange(m_continue, {}))
        next();
}

void TForm22::keyPressEvent(QKeyEvent *event)
{
    // Esc is "ادامه" (the notice's own filter takes it); the dialog's own Esc, which would
    // close it behind the button's back, never runs.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

TForm22 *Form22()
{
    return tarvan::windows::single<TForm22>();
}
