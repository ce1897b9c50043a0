// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' header: the reference invoice's number (and, on a return, its
// date), the supplier button with the supplier's code and name, the operator, the time and
// the date, each with the box of a saved document over it. The purchase header also has the
// button that minimises the program.
#include "purchasing/document_tables.h"

#include "purchasing/windows/form_panel.h"

namespace Ui {
class DocumentHeaderPanel;
}
extern template class FormPanel<Ui::DocumentHeaderPanel>;

class DocumentHeaderPanel : public FormPanel<Ui::DocumentHeaderPanel>
{
public:
    using FormPanel::FormPanel;

    // Gives the header the controls and names of `family`'s window; once, before the
    // window wires its parts. The controls the family lacks are gone and null.
    void setFamily(tarvan::purchasing::Family family);
};
