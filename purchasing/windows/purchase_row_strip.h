// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's row strip: the item's code and names, the quantity and prices, the
// sale price, the expiry lists and the location.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class PurchaseRowStrip;
}
extern template class FormPanel<Ui::PurchaseRowStrip>;

using PurchaseRowStrip = FormPanel<Ui::PurchaseRowStrip>;
