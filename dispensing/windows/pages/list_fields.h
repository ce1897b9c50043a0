// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_list_fields.h"

#include <QFrame>

namespace tarvan::dispensing {

// A hidden list field.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class ListFields : public QFrame, public Ui::ListFields
{
    Q_OBJECT

public:
    explicit ListFields(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
