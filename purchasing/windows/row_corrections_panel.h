// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's corrections of a working row: the rows again with the saved and the
// new quantity, and the buttons that save the quantity, move the row or close the panel.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class RowCorrectionsPanel;
}
extern template class FormPanel<Ui::RowCorrectionsPanel>;

using RowCorrectionsPanel = FormPanel<Ui::RowCorrectionsPanel>;
