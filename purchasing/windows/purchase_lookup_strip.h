// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's item lookup strip: the boxes the item is looked up by, the barcode
// box, and the item card with its prices and the options the row takes from it.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class PurchaseLookupStrip;
}
extern template class FormPanel<Ui::PurchaseLookupStrip>;

using PurchaseLookupStrip = FormPanel<Ui::PurchaseLookupStrip>;
