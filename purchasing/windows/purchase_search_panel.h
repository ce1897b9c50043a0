// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase window's search panel over the saved invoices, with the goods search over
// their rows and the import's result grid.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class PurchaseSearchPanel;
}
extern template class FormPanel<Ui::PurchaseSearchPanel>;
extern template class SearchPanelOf<Ui::PurchaseSearchPanel>;

class PurchaseSearchPanel final : public SearchPanelOf<Ui::PurchaseSearchPanel>
{
public:
    using SearchPanelOf::SearchPanelOf;
    QPushButton *Button4() const override;
    QList<std::pair<QPushButton *, QString>> sortButtons() const override;
    QPushButton *listReport() const override;
    QPushButton *Button39() const override;
    QPushButton *Button45() const override;
    QTableView *DBGrid6() const override;
};
