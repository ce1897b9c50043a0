// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's command buttons under the rows, with the row deletion strip.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class PurchaseCommandPanel;
}
extern template class FormPanel<Ui::PurchaseCommandPanel>;
extern template class CommandPanelOf<Ui::PurchaseCommandPanel>;

class PurchaseCommandPanel final : public CommandPanelOf<Ui::PurchaseCommandPanel>
{
public:
    using CommandPanelOf::CommandPanelOf;
    QPushButton *Button18() const override;
    QPushButton *entryPrint() const override;
    QPushButton *entryLanguage() const override;
    QPushButton *reviewPrint() const override;
    QPushButton *reviewLanguage() const override;
};
