// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's search panel over the saved returns.
#include "purchasing/windows/document_strips.h"

namespace Ui {
class ReturnSearchPanel;
}
extern template class FormPanel<Ui::ReturnSearchPanel>;
extern template class SearchPanelOf<Ui::ReturnSearchPanel>;

class ReturnSearchPanel final : public SearchPanelOf<Ui::ReturnSearchPanel>
{
public:
    using SearchPanelOf::SearchPanelOf;
    QPushButton *Button18() const override;
    QList<std::pair<QPushButton *, QString>> sortButtons() const override;
    QPushButton *listReport() const override;
};
