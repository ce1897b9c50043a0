// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's command buttons under the rows, with the row deletion strip.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class ReturnCommandPanel;
}
extern template class FormPanel<Ui::ReturnCommandPanel>;
extern template class CommandPanelOf<Ui::ReturnCommandPanel>;

class ReturnCommandPanel final : public CommandPanelOf<Ui::ReturnCommandPanel>
{
public:
    using CommandPanelOf::CommandPanelOf;
    QPushButton *Button4() const override;
    QPushButton *entryPrint() const override;
    QPushButton *entryLanguage() const override;
    QPushButton *reviewPrint() const override;
    QPushButton *reviewLanguage() const override;
};
