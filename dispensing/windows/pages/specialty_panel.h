// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_specialty_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The side panel that edits a prescriber's specialty.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class SpecialtyPanel : public QFrame, public Ui::SpecialtyPanel
{
    Q_OBJECT

public:
    explicit SpecialtyPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
