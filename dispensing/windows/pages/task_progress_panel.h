// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_task_progress_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The progress bar of a long task.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class TaskProgressPanel : public QFrame, public Ui::TaskProgressPanel
{
    Q_OBJECT

public:
    explicit TaskProgressPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
