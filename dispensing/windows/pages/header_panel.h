// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_header_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The prescription's header: patient, dates and prescriber, with the doctor list.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class HeaderPanel : public QFrame, public Ui::HeaderPanel
{
    Q_OBJECT

public:
    explicit HeaderPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
