// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_eligibility_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The insured person's eligibility details.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class EligibilityPanel : public QFrame, public Ui::EligibilityPanel
{
    Q_OBJECT

public:
    explicit EligibilityPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
