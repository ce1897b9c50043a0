// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_print_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The print panel: layouts, copies and the print buttons.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class PrintPanel : public QFrame, public Ui::PrintPanel
{
    Q_OBJECT

public:
    explicit PrintPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
