// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' item lookup strip: the search boxes with the name box's type-ahead,
// the barcode panel, the item list under them (collapsed, or lying over the row entry) and
// the current item's card; Ctrl+Z opens the catalogue on the current item.
#include "purchasing/document_models.h"
#include "purchasing/document_tables.h"
#include "purchasing/item_lookup.h"

#include <QObject>
#include <QTimer>

class DocumentWindow;
namespace Ui {
class BarcodePanel;
}
struct DocumentPanels;
class QLineEdit;
class QWidget;

// What the lookup asks of the return's reference invoice before it prices a shown item; the
// window hands the reference part over once it is made.
class ReferencePricing
{
public:
    virtual bool withReference() const = 0;
    // An item shown because a reference row was chosen, not because it was searched for.
    virtual bool loadingReference() const = 0;

protected:
    ~ReferencePricing() = default;
};

class DocumentLookupPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the lookup strip's controls; the window's controls are installed.
    explicit DocumentLookupPart(DocumentWindow *window);

    tarvan::purchasing::ItemLookupModel *itemModel() const { return m_items; }
    // There is a current item when the trade-name display shows a name.
    bool hasCurrentItem() const;
    qint64 currentItemCode() const;
    // The current item's value of a column, trimmed; empty without a current item.
    QString itemValue(const char *column) const;
    bool gridExpanded() const { return m_expanded; }
    int collapsedGridHeight() const;
    QTimer *idleTimer() { return &m_idle; }
    QWidget *firstSearchBox() const;

    // Runs the search and shows its rows, the first row current.
    void showItems(const tarvan::purchasing::Search &search, int keepRow = 0);
    // The last search again, the current row kept: the card shows the item as stored now.
    void showItemsAgain();
    void closeItems();
    void setGridExpanded(bool expanded);
    // The current item taken: the list collapses and the quantity is next.
    void pick();
    void moveItem(int delta);
    void clearComputedPercentage();
    // Enter in the barcode box.
    void Edit55KeyPress();
    // Ctrl+Z of the purchase window; the catalogue hands back through refreshAfterCatalogue.
    void addProduct();
    void refreshAfterCatalogue();
    void setReferencePricing(const ReferencePricing *pricing) { m_pricing = pricing; }

private:
    tarvan::purchasing::LookupBoxes boxes() const;
    void boxChanged(QLineEdit *box);
    void titleGrid();
    void currentItemChanged();
    void IdleTmTimer();  // the name box's type-ahead
    void Button5Click();  // the barcode panel
    void Button17Click(); // and its closing

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::BarcodePanel *m_barcode; // the barcode box and its button
    const tarvan::purchasing::Family m_family;
    tarvan::purchasing::ItemLookupModel *m_items = nullptr;
    tarvan::purchasing::Search m_lastSearch;
    QTimer m_idle;
    bool m_expanded = false;
    const ReferencePricing *m_pricing = nullptr; // the return window's reference invoice
};
