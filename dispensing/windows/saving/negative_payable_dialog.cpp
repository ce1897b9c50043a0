// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "ui_negative_payable_dialog.h"

#include "shell/windows/window_registry.h"

#include <QPushButton>

TForm106::TForm106(QWidget *parent)
    : SaveNoticeWindow(parent), m_ui(std::make_unique<Ui::TForm106>())
{
    m_ui->setupUi(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm106::Button1Click);
}

TForm106::~TForm106() = default;

void TForm106::showFor(QWidget *caller)
{
    openFor(caller, m_ui->Button1);
}

void TForm106::Button1Click()
{
    finish();
}

TForm106 *Form106()
{
    return tarvan::windows::single<TForm106>();
}
