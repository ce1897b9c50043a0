// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/return_window.h"

#include "ui_return_window.h"
#include "ui_return_command_panel.h"
#include "ui_return_lookup_strip.h"
#include "ui_return_row_strip.h"
#include "ui_return_search_panel.h"

#include "purchasing/windows/print_chart_part.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>

using tarvan::purchasing::Family;

TForm19::TForm19(QWidget *parent)
    : DocumentWindow(Family::Return, parent), m_ui(std::make_unique<Ui::TForm19>())
{
    m_ui->setupUi(this);
    takePanels(m_ui.get());
    layOutAmountBoxes(7, 8);
    install();
    m_prints = new PrintChartPart(this);
}

TForm19::~TForm19() = default;

TForm19 *Form19()
{
    return tarvan::windows::single<TForm19>();
}
