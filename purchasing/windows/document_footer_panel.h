// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' footer boxes: the goods total, the discount as an amount or a
// percentage, the duties, the services, the grand total and the remarks. The purchase
// footer also has the button that edits the working rows.
#include "purchasing/document_tables.h"

#include "purchasing/windows/form_panel.h"

namespace Ui {
class DocumentFooterPanel;
}
extern template class FormPanel<Ui::DocumentFooterPanel>;

class DocumentFooterPanel : public FormPanel<Ui::DocumentFooterPanel>
{
public:
    using FormPanel::FormPanel;

    // Gives the footer the controls and names of `family`'s window; once, before the
    // window wires its parts.
    void setFamily(tarvan::purchasing::Family family);
};
