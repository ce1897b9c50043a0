// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_search_strip_panel.h"

#include <QFrame>

namespace tarvan::dispensing {

// The item search strip: code, brand, form, dose and name boxes, with the barcode row.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class SearchStripPanel : public QFrame, public Ui::SearchStripPanel
{
    Q_OBJECT

public:
    explicit SearchStripPanel(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
