// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress bar the document windows show while a long step (an edit save, an import) runs.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class ProgressPanel;
}
extern template class FormPanel<Ui::ProgressPanel>;

using ProgressPanel = FormPanel<Ui::ProgressPanel>;
