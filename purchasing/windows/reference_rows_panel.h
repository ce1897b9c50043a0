// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's reference invoice: its rows, its grand total and the button that
// returns without it.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class ReferenceRowsPanel;
}
extern template class FormPanel<Ui::ReferenceRowsPanel>;

using ReferenceRowsPanel = FormPanel<Ui::ReferenceRowsPanel>;
