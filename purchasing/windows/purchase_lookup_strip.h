// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's item lookup strip: the boxes the item is looked up by, the barcode
// box, and the item card with its prices and the options the row takes from it.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class PurchaseLookupStrip;
}
extern template class FormPanel<Ui::PurchaseLookupStrip>;
extern template class LookupStripOf<Ui::PurchaseLookupStrip>;

class PurchaseLookupStrip final : public LookupStripOf<Ui::PurchaseLookupStrip>
{
public:
    using LookupStripOf::LookupStripOf;
    QCheckBox *nameSwitch() const override;
    QCheckBox *persianSwitch() const override;
    QLineEdit *Edit69() const override;
    QLineEdit *Edit70() const override;
    QLineEdit *Edit65() const override;
    QLineEdit *Edit67() const override;
    QLineEdit *DBEdit24() const override;
    QLineEdit *DBEdit23() const override;
    QLineEdit *DBEdit19() const override;
    QCheckBox *expiryOption() const override;
    QCheckBox *lastPriceOption() const override;
    QCheckBox *fromSaleOption() const override;
};
