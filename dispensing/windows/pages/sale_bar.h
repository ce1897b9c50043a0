// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_sale_bar.h"

#include <QFrame>

namespace tarvan::dispensing {

// The bar above the header: sale type, operator, date and time, the quick switch.
// A page of the dispensing window with its own form; the window places it and its tasks
// reach its controls as members.
class SaleBar : public QFrame, public Ui::SaleBar
{
    Q_OBJECT

public:
    explicit SaleBar(QWidget *parent = nullptr)
        : QFrame(parent)
    {
        setupUi(this);
    }
};

} // namespace tarvan::dispensing
