// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "ui_no_sale_price_dialog.h"

#include "shell/windows/window_registry.h"

#include <QPushButton>

TForm92::TForm92(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm92>())
{
    m_ui->setupUi(this);
    paintBackground(QColor(0xC7, 0xD3, 0xD3));
    resize(475, 152);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm92::BitBtn1Click);
}

TForm92::~TForm92() = default;

void TForm92::showFor(QWidget *caller, std::function<void()> back)
{
    m_back = std::move(back);
    openFor(caller, m_ui->BitBtn1, m_ui->BitBtn1);
}

void TForm92::BitBtn1Click()
{
    finish(std::exchange(m_back, {}));
}

TForm92 *Form92()
{
    return tarvan::windows::single<TForm92>();
}
