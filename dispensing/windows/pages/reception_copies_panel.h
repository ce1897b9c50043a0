// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_reception_copies_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The reception's copy choice (first, second, third prescription) and count.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ReceptionCopiesPanel : public QFrame, public Ui::ReceptionCopiesPanel
{
    Q_OBJECT

public:
    explicit ReceptionCopiesPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
