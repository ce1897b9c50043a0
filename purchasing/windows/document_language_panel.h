// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language choice of a document's print (English or Persian) and the button that
// hides it.
#include "purchasing/windows/form_panel.h"

namespace Ui {
class DocumentLanguagePanel;
}
extern template class FormPanel<Ui::DocumentLanguagePanel>;

using DocumentLanguagePanel = FormPanel<Ui::DocumentLanguagePanel>;
