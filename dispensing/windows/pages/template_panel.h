// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_template_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The prescription templates and their items.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class TemplatePanel : public QFrame, public Ui::TemplatePanel
{
    Q_OBJECT

public:
    explicit TemplatePanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
