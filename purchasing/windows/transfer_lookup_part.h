// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's item search: the search boxes with the name box's type-ahead, the
// barcode box, and the item list under them, short or dropped down over the sheet.
#include "purchasing/document_models.h"
#include "purchasing/item_lookup.h"

#include <QObject>
#include <QTimer>

namespace Ui {
class TForm15;
}
class TForm15;
class QLineEdit;
class QWidget;

class TransferLookupPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the item search's controls.
    explicit TransferLookupPart(TForm15 *window);

    tarvan::purchasing::ItemLookupModel *itemModel() const { return m_items; }
    QTimer *idleTimer() { return &m_idle; }
    // The item grid's height in design pixels (82 short, 92, 595 or 615 dropped down).
    int gridHeight() const { return m_gridHeight; }
    // The box the search starts from: the barcode box when it is shown, else the name box or
    // the Persian-name box by the check boxes, else the optional code.
    QWidget *firstSearchBox() const;

    void closeItems();
    void setGridHeight(int designHeight);
    // The current item taken: the list goes short and the quantity is next.
    void pick();
    void moveItem(int delta);

private:
    tarvan::purchasing::LookupBoxes boxes() const;
    void searchBoxChanged(QLineEdit *box);
    void IdleTmTimer(); // the name box's type-ahead
    void barcodeChanged();
    void showItems(const tarvan::purchasing::Search &search);
    void titleGrid();
    void currentItemChanged();
    void Button24Click(); // barcode box on
    void Button23Click(); // barcode box off
    void Button31Click(); // reset the search

    TForm15 *m_window;
    Ui::TForm15 *m_ui;
    tarvan::purchasing::ItemLookupModel *m_items = nullptr;
    QTimer m_idle;
    int m_gridHeight = 82;
};
