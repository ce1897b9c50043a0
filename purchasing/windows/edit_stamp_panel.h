// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who last saved an edit of the document selected in the saved list, and when.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class EditStampPanel;
}
extern template class FormPanel<Ui::EditStampPanel>;

using EditStampPanel = FormPanel<Ui::EditStampPanel>;
