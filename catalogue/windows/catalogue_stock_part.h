// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue window's three stock panels over its item list (stock reports by location,
// the movement card, order planning): placing them, the buttons that open them and the
// function keys they take while shown.
#include <QObject>
#include <QList>

class QWidget;
class TForm2;

namespace tarvan::catalogue {

class StockReportPanel;
class StockMovementPanel;
class StockPlanningPanel;

class CatalogueStockPart : public QObject
{
    Q_OBJECT
public:
    explicit CatalogueStockPart(TForm2 *window);

    StockReportPanel *reports() const { return m_reports; }
    StockMovementPanel *movement() const { return m_movement; }
    StockPlanningPanel *planning() const { return m_planning; }
    // The panels, which take the list's place while shown.
    QList<QWidget *> panels() const;
    bool anyShown() const;
    void hideAll();
    // A key goes to the stock panel on screen first; returns whether one took it.
    bool functionKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    StockReportPanel *m_reports = nullptr;
    StockMovementPanel *m_movement = nullptr;
    StockPlanningPanel *m_planning = nullptr;
};

} // namespace tarvan::catalogue
