// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "ui_item_already_listed_dialog.h"

#include "shell/windows/window_registry.h"

#include <QPushButton>

TForm34::TForm34(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm34>())
{
    m_ui->setupUi(this);
    paintBackground(QColor(0xC7, 0xD3, 0xD3));
    resize(216, 108);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm34::BitBtn1Click);
}

TForm34::~TForm34() = default;

void TForm34::showFor(QWidget *caller, std::function<void()> next)
{
    m_next = std::move(next);
    openFor(caller, m_ui->BitBtn1, m_ui->BitBtn1);
}

void TForm34::BitBtn1Click()
{
    finish(std::exchange(m_next, {}));
}

TForm34 *Form34()
{
    return tarvan::windows::single<TForm34>();
}
