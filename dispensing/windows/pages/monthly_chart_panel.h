// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_monthly_chart_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The monthly chart page's frame and its back button.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class MonthlyChartPanel : public QFrame, public Ui::MonthlyChartPanel
{
    Q_OBJECT

public:
    explicit MonthlyChartPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
