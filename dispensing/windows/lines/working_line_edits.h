// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's edits of the working lines: the lines grid, row deletion, the
// quantity-edit panel with the move of the last line, the row-amounts panel of an
// electronic prescription, the discount by percentage and leaving the window.
#include "db/money.h"
#include "dispensing/prescription_totals.h"

#include <QAbstractTableModel>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}
class QLineEdit;
class QWidget;

namespace tarvan::dispensing {

// Writes the prescription's worked-out sums into their boxes of the dispensing window; the
// highest line number only with `highestLineNumber`.
void showTotalsBoxes(tarvan::dispensing::DispensingPages *ui, const PrescriptionTotals::Texts &x, bool highestLineNumber);

// The operator's working lines as DBGrid2 shows them, in line-number order.
class WorkingLinesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Radef, Name1, Form, Doz, Namber, Sale, Saltot, Akhtel, Sahmsa, Sahmbe, Articl, Tarkeb, Cod1, Oprato, Moshab, Primar, ColumnCount };

    WorkingLinesModel(std::function<QString()> saleType, QObject *parent);

    void reload(const QString &operatorKey);
    QVariant value(int row, Column column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Whether the line went non-insured because the health-services list does not price it.
    bool offServicesList(int row) const;

    std::function<QString()> m_saleType;
    QList<QVariantList> m_rows;
    QSet<qint64> m_offServicesList;
};

class WorkingLineEdits : public QObject
{
    Q_OBJECT
public:
    explicit WorkingLineEdits(TForm29 *window);

    WorkingLinesModel *lines() const { return m_lines; }
    // Reads the operator's lines again; the grid stands on its last line afterwards.
    void reloadLines();
    // The key (PRIMAR) of the grid's current line, if any.
    std::optional<qint64> currentLine() const;
    // The line the quantity-edit panel was opened on, while the panel is shown.
    std::optional<qint64> openedLine() const;

    // Registers the item and quantity now in the line strip (or the given ones) into the
    // opened line; what the register button does while the quantity-edit panel is shown.
    void registerIntoOpenedLine();

    // Runs the totals for the caller and shows them in the totals strip.
    void recomputeTotals(TotalsCaller caller);

    // The handlers of the keys and buttons named beside them.
    void enterDeletionMode();       // Button6Click
    void confirmDeletion();         // Button7Click
    void leaveDeletionMode();       // Button8Click
    void leaveWindow();             // Button2Click
    void openQuantityEdit();        // Button106Click
    void saveQuantityEdit();        // Button105Click
    void registerMove();            // Button114Click
    void closeQuantityEdit();       // Button107Click
    void moveLast();                // Button128Click
    void confirmTrackingCode(bool closePanel); // Edit385 Enter / Button159
    void cancelTrackingCode();      // Button160Click
    void saveRowAmounts();          // Button163Click
    void savePrescriptionAmounts(); // Button164Click
    void discountByPercentKey(bool esc); // Edit383 Enter / Esc
    void openProductWindow();       // Ctrl+Z
    void showCurrentLineFacts();    // DataSource25DataChange

signals:
    // A line was rewritten by a row edit; the doctor's rial cap is checked about it.
    void lineRewritten(qint64 line);
    // Saving a quantity edit under the hand-off panel first empties the item strip.
    void itemStripToEmpty();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isShown(const QWidget *control) const;
    void createMissingControls();
    void connectControls();
    void colourRowNumberBoxes(bool deleting);
    void focusSearchStart();
    void emptyLineStrip();
    TotalsRequest totalsRequest() const;
    void showTotals(const PrescriptionTotals &totals, TotalsCaller caller);
    void finishLine(qint64 itemKey, const QString &quantityText, std::optional<Rials> insurerPrice);
    bool tellDbError(const std::exception &error) const;

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    WorkingLinesModel *m_lines;
    std::optional<qint64> m_opened;
};

// Installs the part on the window at its creation: deleting, editing and moving working lines, leaving.
void installWorkingLineEdits(TForm29 *window);

} // namespace tarvan::dispensing
