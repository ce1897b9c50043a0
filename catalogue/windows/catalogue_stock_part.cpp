// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_stock_part.h"

#include "catalogue/windows/catalogue_panels.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/stock_panels.h"
#include "ui_side_buttons.h"

#include <QPushButton>
#include <algorithm>

namespace tarvan::catalogue {

CatalogueStockPart::CatalogueStockPart(TForm2 *window)
    : QObject(window)
{
    const CatalogueList list{
        [window] { return window->itemModel()->search(); },
        [window] { return window->itemModel()->rowsFound(); },
        [window] { return window->currentCode(); },
        [window] { window->showItems(inUseItems()); },
        [window] { window->showItems(allItems()); }};
    m_reports = new StockReportPanel(list, window);
    m_movement = new StockMovementPanel(list, window);
    m_planning = new StockPlanningPanel(list, window);
    for (QWidget *panel : panels()) {
        panel->hide();
        window->addPanel(panel);
    }

    // The buttons that open the panels sit on the second button row, beside the side panels' buttons.
    Ui::SideButtons *bar = window->panels()->sideButtonsUi();
    connect(bar->Button16, &QPushButton::clicked, m_reports, &QWidget::show);
    connect(bar->Button22, &QPushButton::clicked, m_movement, &StockMovementPanel::open);
    connect(bar->Button31, &QPushButton::clicked, m_planning, &StockPlanningPanel::open);
}

QList<QWidget *> CatalogueStockPart::panels() const
{
    return {m_reports, m_movement, m_planning};
}

bool CatalogueStockPart::anyShown() const
{
    const QList<QWidget *> all = panels();
    return std::any_of(all.cbegin(), all.cend(), [](QWidget *panel) { return panel && !panel->isHidden(); });
}

void CatalogueStockPart::hideAll()
{
    for (QWidget *panel : panels())
        panel->hide();
}

bool CatalogueStockPart::functionKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_reports->isVisible() && m_reports->functionKey(key))
        return true;
    return m_movement->isVisible() && m_movement->functionKey(key, modifiers);
}

} // namespace tarvan::catalogue
