// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The barcode box of the document windows' item lookup, with the producer it names and
// the button that looks the code up.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class BarcodePanel;
}
extern template class FormPanel<Ui::BarcodePanel>;

using BarcodePanel = FormPanel<Ui::BarcodePanel>;
