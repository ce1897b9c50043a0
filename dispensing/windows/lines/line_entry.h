// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line strip of the dispensing window: the coverage decision on entering the quantity
// box, its keys, the prescribing cap, the line amounts on leaving it, the register button
// with its follow-up and excess lines, the registration shortcuts (insured, free, similar
// drug, insured-quantity split, strip reset), the insurer coverage strip of the current
// item and the registering steps of a barcode scan.
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"

#include <QObject>
#include <optional>

class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}
class QKeyEvent;
class QLineEdit;

namespace tarvan::dispensing {

class LineEntry : public QObject
{
    Q_OBJECT
public:
    explicit LineEntry(TForm29 *window);

    // Entering the quantity box: decides how the line of the current item is charged.
    void MaskEdit3Enter();
    // Leaving the quantity box: the line amounts.
    void MaskEdit3Exit();
    // Enter in a quantity box that is not empty.
    void quantityEnterKey();
    // Every change of the quantity text: the form check and the prescribing cap.
    void MaskEdit3Change();

    void Button4Click();  // register the line
    void Button31Click(); // insured line
    void Button73Click(); // free line
    void Button97Click(); // similar-drug line
    void Button35Click(); // empty the item strip
    void Button145Click(); // register the line at the cursor of the lines grid again as free
    void Edit218Enter();  // insured-quantity split


    // The quick-registration check shared with the templates; `similar` marks the line as
    // dispensed with a similar drug.
    void quickRegister(bool similar);

    // With the quantity box and the insured-quantity limit Edit218 filled: registers the
    // units up to the limit as an insured line and the rest as a non-insured line.
    void registerInsuredPart();

    // The next registration of the current item replaces the working line `line` (a
    // template item merged with it), in the same step. Forgotten as soon as the strip's
    // item changes or the strip is emptied, so no other item ever replaces it.
    void replaceOnRegister(qint64 line);

    // Reselects the operator's working lines in the lines grid and goes to the last one.
    void refreshLines();
    // The search start field: the barcode box while its panel is shown, else the box the
    // two check boxes choose.
    void focusSearchStart();

public slots:
    // The registering steps of a scan, once the scanned item is current and the quantity
    // box holds "1": the no-price window, the insured-or-free question, then the register
    // button (unit sale) or the quantity box (quantity sale). Runs on the barcode box's
    // barcodeScanned() signal.
    void continueAfterScan();

signals:
    // The focus entered or left the register button.
    void registerButtonEntered();
    void registerButtonLeft();
    // A line was written to the working prescription.
    void lineStored();
    // A line was registered; the doctor's rial cap is checked about it.
    void lineRegistered(qint64 line);
    // The register button's work is over, whatever it wrote.
    void lineWorkDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Charges the line at hand with the letter and coverage and registers it when it can be.
    void chargeAndRegister(const QString &letter, const QString &coverage);

    void buildControls();
    void itemChanged(qint64 key);
    void focusQuantity();
    void focusRegister();
    void askInsuredOrFree(const QString &condition);
    void markFreeLine();
    void showCapWindow(const QString &requested, const QString &cap);
    void afterDuplicate();
    void emptyLineStrip();
    void showTotals(const PrescriptionTotals &totals);
    std::optional<LineRequest> prepareAddedLine(const AddedLine &line);
    std::optional<HandOffRow> handOffRow(const QString &genericCode) const;
    bool quantitySaleMode() const;
    bool quantityKey(QKeyEvent *event, QLineEdit *target, bool quantityBox);

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    LineAmounts m_amounts;
    bool m_amountsFresh = false;
    bool m_enterRan = false;
    bool m_registering = false;
    qint64 m_decidedFor = -1;                // the item the last coverage decision was for
    std::optional<qint64> m_replacesLine;    // the working line a free re-registration replaces
    struct MergedLine {
        qint64 line = 0;
        qint64 item = 0;
    };
    std::optional<MergedLine> m_merged;      // the working line a merged template item replaces
};

// Installs the part on the window at its creation: quantity entry, coverage and registering a line.
void installLineEntry(TForm29 *window);

} // namespace tarvan::dispensing
