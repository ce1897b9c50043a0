// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's row strip: the item's code and names, the quantity and prices, the
// sale price, the expiry lists and the location.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class PurchaseRowStrip;
}
extern template class FormPanel<Ui::PurchaseRowStrip>;
extern template class RowStripOf<Ui::PurchaseRowStrip>;

class PurchaseRowStrip final : public RowStripOf<Ui::PurchaseRowStrip>
{
public:
    using RowStripOf::RowStripOf;
    QLineEdit *salePrice() const override;
    QLineEdit *expiryDate() const override;
    QComboBox *expiryYear() const override;
    QComboBox *expiryMonth() const override;
    QComboBox *expiryDay() const override;
    QComboBox *gregorianYear() const override;
    QComboBox *gregorianMonth() const override;
    QComboBox *gregorianDay() const override;
    QPushButton *Button35() const override;
};
