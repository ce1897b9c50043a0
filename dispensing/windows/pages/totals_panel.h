// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_totals_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The prescription's totals, shares, discount and payable.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class TotalsPanel : public QFrame, public Ui::TotalsPanel
{
    Q_OBJECT

public:
    explicit TotalsPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
