// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_coverage_strip_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The coverage strip of the current item: each insurer's share and the list's price.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class CoverageStripPanel : public QFrame, public Ui::CoverageStripPanel
{
    Q_OBJECT

public:
    explicit CoverageStripPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
