// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_row_details_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The working line's details: tracking code, amounts and dosage.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class RowDetailsPanel : public QFrame, public Ui::RowDetailsPanel
{
    Q_OBJECT

public:
    explicit RowDetailsPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
