// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_reports_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The browser's reports page: sales, stock requests and shortages over a date range.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ReportsPanel : public QFrame, public Ui::ReportsPanel
{
    Q_OBJECT

public:
    explicit ReportsPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
