// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_reception_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The reception page: the admitted patients and their prescriptions.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ReceptionPanel : public QFrame, public Ui::ReceptionPanel
{
    Q_OBJECT

public:
    explicit ReceptionPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
