// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supplier list that floats under the supplier button of the purchase and return
// windows' header, with its navigator.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class SupplierListPanel;
}
extern template class FormPanel<Ui::SupplierListPanel>;

using SupplierListPanel = FormPanel<Ui::SupplierListPanel>;
