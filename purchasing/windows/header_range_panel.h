// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Under the saved-document list: the date range it lists, whether edited documents are
// listed, the count and sum of the listed documents and, on the purchase window, the
// remarks filter.
#include "purchasing/document_tables.h"

#include "purchasing/windows/form_panel.h"

namespace Ui {
class HeaderRangePanel;
}
extern template class FormPanel<Ui::HeaderRangePanel>;

class HeaderRangePanel : public FormPanel<Ui::HeaderRangePanel>
{
public:
    explicit HeaderRangePanel(QWidget *parent = nullptr);

    // Gives the panel the controls of `family`'s window; once, before the window wires its
    // parts. The return window has no remarks filter: it is gone and null.
    void setFamily(tarvan::purchasing::Family family);
};
