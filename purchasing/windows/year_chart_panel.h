// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year chart of the listed documents, with its print and back buttons; it covers the
// document window's rows while it is shown.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class YearChartPanel;
}
extern template class FormPanel<Ui::YearChartPanel>;

using YearChartPanel = FormPanel<Ui::YearChartPanel>;
