// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_line_fields.h"

#include <QFrame>

namespace tarvan::dispensing {

// Hidden fields of the current item and line, read by entry and saving.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class LineFields : public QFrame, public Ui::LineFields
{
    Q_OBJECT

public:
    explicit LineFields(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
