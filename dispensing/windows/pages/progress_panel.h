// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_progress_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The progress bar of a long task.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ProgressPanel : public QFrame, public Ui::ProgressPanel
{
    Q_OBJECT

public:
    explicit ProgressPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
