// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line entry, totals and document buttons of the sheet entry screen: the quantity box
// with its keys and its pricing, the location and the sheet's kind, group and side list,
// the add button with its refusals, the lines grid, the totals, the removal mode, the
// posting and the abandon.
#include "hospital/hospital_settings.h"
#include "hospital/sheet_lines.h"

#include <QObject>
#include <optional>

class QStandardItemModel;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;
class PatientStripPart;
class SheetStartPart;

class SheetLinesPart : public QObject
{
    Q_OBJECT
public:
    SheetLinesPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, SheetStartPart &sheet,
                   const HospitalSettings &settings, QWidget *window);
    ~SheetLinesPart() override;

    // The boxes of this part back to a new sheet: totals, notes, kind, group, location.
    void resetForNewSheet(bool keepSideList);
    // While a posted sheet is edited its totals count the patient's sheets registered
    // before it, on its registration date and at its registration time (the registration
    // boxes); nothing ends the edit.
    void setEditedSheet(std::optional<qint64> number);
    // The lines grid read again.
    void refreshLines();
    // A line changed in place: the grid and the totals read again.
    void linesChanged();
    // The posted sheet being edited, if any, and whether stock is kept.
    std::optional<qint64> editedSheet() const { return m_edited; }
    bool stockKeeping() const;
    // Registers the current item with this quantity and price as the add button does: the
    // checks and their refusal windows, then the screen after an add. `replacing` is the
    // operator's earlier line of the item that the new line takes the place of. False when
    // nothing was added.
    bool registerLine(Quantity quantity, const LinePrice &price, std::optional<qint64> replacing);

signals:
    // A new sheet was posted under `number` (the automatic print follows it).
    void sheetPosted(qint64 number);
    // "F9 انصراف" dropped the sheet's lines (or there were none): the window may close.
    void sheetCancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MaskEdit3Enter();
    void MaskEdit3KeyEnter();
    void MaskEdit3Exit();
    void Button4Click();
    void endOfAttempt();
    void refused();
    void recalcTotals();
    void clearTotals();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void leaveRemovalMode();
    void Button3Click();
    void Button2Click();
    void setCovered(bool covered);

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    PatientStripPart &m_strip;
    SheetStartPart &m_sheet;
    const HospitalSettings &m_settings;
    QWidget *m_window;
    QStandardItemModel *m_lines;
    LinePrice m_price;
    QString m_pricedText; // the quantity text the price belongs to
    bool m_removing = false;
    std::optional<qint64> m_edited;
    QList<std::pair<QWidget *, bool>> m_coveredButtons; // shown flags before the cover
};

} // namespace tarvan::hospital
