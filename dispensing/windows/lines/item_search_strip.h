// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item search strip of the dispensing window: the search boxes and the item list, the
// barcode box, the exact-price boxes and the exchange quantity.
#include "db/database.h"
#include "dispensing/item_strip_list.h"
#include "dispensing/item_strip_search.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

class QLineEdit;
class QTableView;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class ItemSearchStrip : public QObject
{
    Q_OBJECT

public:
    // The brand-name box waits this long after the last change before it searches.
    static constexpr int kBrandNameDelayMs = 65;
    // Heights of the item list: the expanded list and the strip of two rows.
    static constexpr int kExpandedHeight = 515;
    static constexpr int kStripHeight = 68;

    explicit ItemSearchStrip(TForm29 *window);

    ItemStripList *list() const { return m_list; }
    // An item is current when the list's current row has a trade name.
    bool itemCurrent() const;
    // A column of the current row of the list; invalid when no item is current.
    QVariant currentValue(const QString &column) const;
    int gridHeight() const { return m_gridHeight; }
    // The list as a strip (kStripHeight) or expanded (kExpandedHeight), sized by the font.
    void setGridHeight(int height);
    bool brandNameSearchPending() const { return m_idle.isActive(); }
    bool unitSaleMode() const { return m_unitSale; }

    // Shows a search in the list (Keep leaves it, NoRows empties it).
    void showSearch(const catalogue::Search &search);
    // The list becomes empty and no item is current.
    void closeList();
    // The delayed brand-name search (also run at once by Enter with a long text).
    void runBrandNameSearch();

    // Barcode panel.
    void openBarcodePanel();
    void closeBarcodePanel();
    // F12 while the search strip is closed: says why the barcode box does not open.
    void explainClosedStrip();
    void selectSaleMode(bool unitSale);
    void switchSaleMode() { selectSaleMode(!m_unitSale); }
    // Enter in the scan box.
    void scan();

    // Exchange quantity: the amount of the working line at the cursor as a quantity of the
    // current item.
    void exchangeQuantity();

signals:
    // A scan made its item current and put "1" into the quantity box; line entry goes on
    // from here (price check, insured-or-free question, registration).
    void barcodeScanned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One of the seven search boxes (codes, names, form, dose).
    bool isSearchBox(const QObject *watched) const;
    // The texts of the search boxes and the two filters as they stand.
    StripBoxes boxes() const;
    void buildControls();
    void connectBoxes();
    void setGroupFilter();
    void refreshFromCurrent();
    // After the list's query ran: the columns laid out and the first row made current; or,
    // when it failed (the caller told the user), the list emptied.
    void listShown();
    void listFailed();
    void layoutColumns();
    void moveRow(int delta);
    void focusQuantity();
    bool handleKey(QObject *watched, int key, bool release);
    qint64 workingLineAtCursor() const;

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QTableView *m_grid;
    ItemStripList *m_list;
    QTimer m_idle;
    bool m_longTextEnter = false;
    bool m_unitSale = true;
    bool m_loading = false;
    int m_gridHeight = kStripHeight;
};

// Installs the part on the window at its creation: the item search strip, barcode box and sale type picker.
void installItemSearchStrip(TForm29 *window);

} // namespace tarvan::dispensing
