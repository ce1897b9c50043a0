// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The filter boxes over the saved-document list, one under each column they filter.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class HeaderFiltersPanel;
}
extern template class FormPanel<Ui::HeaderFiltersPanel>;

using HeaderFiltersPanel = FormPanel<Ui::HeaderFiltersPanel>;
