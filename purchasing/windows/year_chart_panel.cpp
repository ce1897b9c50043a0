// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/year_chart_panel.h"

#include "ui_year_chart_panel.h"

YearChartPanel::YearChartPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::YearChartPanel>())
{
    m_ui->setupUi(this);
}

YearChartPanel::~YearChartPanel() = default;
