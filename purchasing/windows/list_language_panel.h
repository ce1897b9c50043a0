// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language choice of the saved-document list's report (English or Persian) and the
// button that hides it.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class ListLanguagePanel;
}
extern template class FormPanel<Ui::ListLanguagePanel>;

using ListLanguagePanel = FormPanel<Ui::ListLanguagePanel>;
