// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_print_fields.h"

#include <QFrame>

namespace tarvan::dispensing {

// Hidden fields of the print.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class PrintFields : public QFrame, public Ui::PrintFields
{
    Q_OBJECT

public:
    explicit PrintFields(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
