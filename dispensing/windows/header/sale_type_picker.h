// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sale type of the dispensing window: the picker over the plans, the reset that starts
// a new prescription, the header steps each kind of sale type takes, the rename to a
// confirmation plan and the option boxes that steer the focus after the sale type.
#include "dispensing/sale_type.h"

#include <QObject>

class QStandardItemModel;
class QTableView;
class QWidget;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class SaleTypePickerPart : public QObject
{
    Q_OBJECT

public:
    explicit SaleTypePickerPart(TForm29 *window);

    QTableView *picker() const { return m_grid; }
    // A saved prescription is being edited (its save button is on screen).
    bool editMode() const;
    // The correction box is ticked: a change of sale type keeps the working prescription.
    bool correctionMode() const;

    // "نوع فروش": a new prescription (unless editing or correcting), then the picker.
    void Button22Click();
    // The reset of a new prescription: strips closed and emptied, this operator's working
    // lines deleted, only the sale-type row open. The quick switch runs it too.
    void startNewPrescription();
    void openPicker();
    // Enter or a double click in the picker takes its current row.
    void takeCurrentRow(bool byDoubleClick);
    // The picker loses the focus: it closes and the current plan stays as it was.
    void leavePicker();
    // Esc in the picker: it closes without a choice and the focus goes back to "نوع فروش".
    void closePicker();

    // The three header steps for the name in the sale-type box, then the focus; with Exit
    // also the tail of leaving the box. The quick switch applies the sale type with EnterKey.
    void applySaleType(ApplyTrigger trigger);
    void Edit47Exit();
    void Edit47KeyPress(int key);
    // The rename to the confirmation plan: the whole plan row, or a refusal.
    void Edit47DblClick();
    // "#": the sale-type editor.
    void Button26Click();

signals:
    // The working lines were deleted; lists over them reload.
    void newPrescriptionStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPlan(const SalePlan &plan);
    void focus(QWidget *w);
    void focusOn(HeaderFocus where);
    FocusOptions focusOptions() const;
    void exitTail();
    void finalKeyStep();
    void hookCheckBoxes();

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QTableView *m_grid;
    QStandardItemModel *m_model;
    SaleTypePicker m_picker;
    bool m_placing = false;
};

// Installs the sale type picker on the window, after the item search strip it drops down from.
void installSaleTypePicker(TForm29 *window);

} // namespace tarvan::dispensing
