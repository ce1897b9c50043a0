// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's package entry: the count per package and the number of packages,
// and the button that turns them into the row's quantity.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class PackagePanel;
}
extern template class FormPanel<Ui::PackagePanel>;

using PackagePanel = FormPanel<Ui::PackagePanel>;
