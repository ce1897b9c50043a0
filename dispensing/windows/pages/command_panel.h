// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_command_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The window's command buttons, each with its function key.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class CommandPanel : public QFrame, public Ui::CommandPanel
{
    Q_OBJECT

public:
    explicit CommandPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
