// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_hand_over_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The side list of a prescription handed over by an insurer.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class HandOverPanel : public QFrame, public Ui::HandOverPanel
{
    Q_OBJECT

public:
    explicit HandOverPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
