// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_header_fields.h"

#include <QFrame>

namespace tarvan::dispensing {

// Hidden fields of the header.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class HeaderFields : public QFrame, public Ui::HeaderFields
{
    Q_OBJECT

public:
    explicit HeaderFields(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
