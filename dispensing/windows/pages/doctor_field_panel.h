// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_doctor_field_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The side panel that edits a prescriber's specialty.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class DoctorFieldPanel : public QFrame, public Ui::DoctorFieldPanel
{
    Q_OBJECT

public:
    explicit DoctorFieldPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
