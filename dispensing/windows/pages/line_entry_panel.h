// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_line_entry_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The line entry row: the current item, its quantity, price and coverage.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class LineEntryPanel : public QFrame, public Ui::LineEntryPanel
{
    Q_OBJECT

public:
    explicit LineEntryPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
