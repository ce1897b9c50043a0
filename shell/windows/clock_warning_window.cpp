// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/clock_warning_window.h"

#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"
#include "ui_clock_warning_window.h"
#include "shell/windows/window_leaving.h"

#include <QPushButton>

TForm17::TForm17(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm17>())
{
    m_ui->setupUi(this);
    // The one button ends the program, which Esc must not do; nor may Esc close the dialog
    // and leave the main window disabled behind it.
    ::tarvan::windows::leaveOnEscape(this, [] {});
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm17::Button1Click);
}

TForm17::~TForm17() = default;

void TForm17::Button1Click()
{
    Form1()->setEnabled(true);
    close();
    Form1()->StaticText12Click();
}

TForm17 *Form17()
{
    return tarvan::windows::single<TForm17>();
}
