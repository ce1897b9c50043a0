// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_sale_fields.h"

#include <QFrame>

namespace tarvan::dispensing {

// Hidden fields of the sale type chosen.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class SaleFields : public QFrame, public Ui::SaleFields
{
    Q_OBJECT

public:
    explicit SaleFields(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
