// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's row strip: the item's code and names, quantity, prices and the location.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class ReturnRowStrip;
}
extern template class FormPanel<Ui::ReturnRowStrip>;

using ReturnRowStrip = FormPanel<Ui::ReturnRowStrip>;
