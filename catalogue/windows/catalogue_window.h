// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "catalogue/item_entry.h"
#include "catalogue/item_search.h"
#include "catalogue/search_model.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm2;
}
class QKeyEvent;
class QLineEdit;
class CataloguePanels;
namespace tarvan::catalogue {
class CatalogueEntryRules;
class CatalogueStockPart;
}

// The catalogue: search as you type, new item entry and the item card of the item master.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    Ui::TForm2 *ui() const { return m_ui.get(); }
    tarvan::catalogue::ItemListModel *itemModel() const { return m_model; }
    // The current item's COD1, 0 when the list is empty.
    qint64 currentCode() const;

    // Opening from the main window: entry boxes emptied, the list closed, focus to the barcode box.
    void openFromMain();
    // A document window that opens the catalogue sets its caller code ("1" dispensing,
    // "2" purchases) and the function the hand-back calls to refresh its item. Until such a
    // caller exists, the hand-back just closes the catalogue.
    void setCaller(const QString &callerCode, std::function<void()> refreshCaller);

    // The side panels and other parts of the window work on the same item list.
    void showItems(const tarvan::catalogue::Search &search) { showSearch(search); }
    // Runs the list's query again, keeping the current row.
    void refreshItems();
    bool editing() const { return m_editing; }
    // Whether Esc in the prescribing-cap box has opened the list's cells to typing.
    bool gridEditable() const;
    tarvan::catalogue::SearchBoxes searchBoxes() const;
    CataloguePanels *panels() const { return m_panels; }
    // Places a panel in the scrolled area above the list, shown while the panel is.
    void addPanel(QWidget *panel);
    // Shows the panel area while a panel in it is shown, and the list unless a panel covers it.
    void panelShownOrHidden();
    // Scrolls the panel area to a panel that has just been shown.
    void bringIntoSight(QWidget *panel);
    // The stock reports, movement card and order planning panels, which take the list's place.
    tarvan::catalogue::CatalogueStockPart *stockPanels() const { return m_stockPanels; }

public slots:
    void Button1Click();  // new-item register
    void Button2Click();  // empty the entry boxes
    void Button3Click();  // delete the current item (Ctrl+A)
    void Button4Click();  // start edit mode
    void Button5Click();  // save the edit
    void Button10Click(); // cancel the edit
    void Button12Click(); // hand back to the caller
    void Button34Click(); // show the barcode boxes
    void Edit17KeyPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void combinedSearch(bool withCod5);
    // False when the search failed (the user has been told).
    bool showSearch(const tarvan::catalogue::Search &search);
    void showLastOfAll();
    // Runs the shown search again with the cursor on its first row.
    void rerunSearch();
    void setEditMode(bool on);
    void fillCard();
    void move(int delta, bool absolute = false);
    bool saveEdit();
    void clearEntryBoxes();
    void fillExpiryBoxes();
    // F1 with a code in the green search box and none in the barcode panel: the code goes to
    // the panel, which is shown, and the user is told; true when that happened.
    bool barcodeLeftInSearchBox();
    bool entryKey(QWidget *box, QKeyEvent *key);
    bool saveGridCell(int row, const QString &column, const QString &text);

    std::unique_ptr<Ui::TForm2> m_ui;
    tarvan::catalogue::ItemListModel *m_model = nullptr;
    std::function<void()> m_refreshCaller;
    CataloguePanels *m_panels = nullptr;
    tarvan::catalogue::CatalogueStockPart *m_stockPanels = nullptr;
    // Enter order, number boxes, colours and keyboard layout of the entry and card boxes.
    tarvan::catalogue::CatalogueEntryRules *m_entryRules = nullptr;
    bool m_gridEditable = false;
    bool m_editing = false;
    bool m_filling = false;
};

TForm2 *Form2();
