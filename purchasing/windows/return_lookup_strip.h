// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's item lookup strip: the boxes the item is looked up by, the barcode
// box, and the button for a return with a reference.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class ReturnLookupStrip;
}
extern template class FormPanel<Ui::ReturnLookupStrip>;

using ReturnLookupStrip = FormPanel<Ui::ReturnLookupStrip>;
