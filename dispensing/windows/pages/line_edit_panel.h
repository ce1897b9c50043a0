// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_line_edit_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The working line's edit panel: moving a line and changing its quantity.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class LineEditPanel : public QFrame, public Ui::LineEditPanel
{
    Q_OBJECT

public:
    explicit LineEditPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
