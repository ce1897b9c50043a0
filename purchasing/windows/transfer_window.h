// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock transfer window: one sheet at a time, its rows in the operator's working rows,
// the item search strip, the paired location boxes, row deletion and registering.
#include "purchasing/document_models.h"
#include "purchasing/transfer_models.h"
#include "purchasing/transfer_rows.h"

#include <QColor>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm15;
}

class QComboBox;
class TransferKeyPart;
class QLineEdit;

class TForm15 : public QWidget
{
    Q_OBJECT
    // The keys and the focus.
    friend class TransferKeyPart;

public:
    explicit TForm15(QWidget *parent = nullptr);
    ~TForm15() override;
    Ui::TForm15 *ui() const { return m_ui.get(); }

    // The main window's F5: the window shown for a new sheet, the operator's working rows
    // given up.
    void openFromMain();

    tarvan::purchasing::ItemLookupModel *itemModel() const { return m_items; }
    tarvan::purchasing::TransferRowsModel *rowsModel() const { return m_rows; }
    QTimer *idleTimer() { return &m_idle; }
    bool inRowDeletionMode() const { return m_deleting; }
    // The saved headers as the list shows them (sorted by the "S" buttons).
    QAbstractItemModel *headerList() const { return m_headerOrder; }
    // The item grid's height in design pixels (82 short, 92, 595 or 615 dropped down).
    int gridHeight() const { return m_gridHeight; }
    // The box the search starts from: the barcode box when it is shown, else the name box or
    // the Persian-name box by the check boxes, else the optional code.
    QWidget *firstSearchBox() const;

public slots:
    void IdleTmTimer();
    void Timer1Timer();
    void Button2Click();  // F9 cancel the sheet
    void Button3Click();  // F1 register
    void Button6Click();  // F3 row-deletion mode
    void Button7Click();  // F1 delete the current row
    void Button8Click();  // F9 leave row-deletion mode
    void Button21Click(); // the row button
    void Button23Click(); // barcode box off
    void Button24Click(); // barcode box on
    void Button31Click(); // reset the search
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox2KeyPress(); // Enter in a location box
    // Saved sheets.
    void Button9Click();  // F5 the search panel
    void Button10Click(); // F9 leave the search
    void Button11Click(); // F3 delete the current sheet
    void Button13Click(); // F8 review the current sheet
    void Button14Click(); // F9 back from a review
    void Button44Click(); // F6 who edited the sheet and when
    void Button15Click(); // F7 load the current sheet for edit
    void Button12Click(); // F1 save the edit
    void Button22Click(); // F2 print the sheet being entered
    void Button1Click();  // F2 print the reviewed sheet
    void Button4Click();  // F2 print the list

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pairLocations(QComboBox *changed, QComboBox *other);
    tarvan::purchasing::LookupBoxes boxes() const;
    tarvan::purchasing::TransferRowInput rowInput() const;
    void searchBoxChanged(QLineEdit *box);
    void barcodeChanged();
    void showItems(const tarvan::purchasing::Search &search);
    void closeItems();
    void currentItemChanged();
    void titleGrid();
    void setGridHeight(int designHeight);
    void pick();
    void moveItem(int delta);
    void addRow();
    void duplicateContinue();
    void reloadRows(bool toLast);
    void leaveDeletionMode();
    void clearEntry();
    // Every box, list and row of the sheet empty, its panels closed: nothing being entered.
    void emptySheet();
    void openEntry();
    void setTabStop(QWidget *w, bool on);
    void focusTo(QWidget *w);
    QColor ownColour(QWidget *box) const;
    void tellError(const std::exception &e);
    void dateChanged();
    void filterHeaders();
    void showHeaders(const tarvan::purchasing::Search &search, bool toLast);
    void currentHeaderChanged();
    QVariant headerValue(const char *column) const;
    void setSearchPanelShown(bool shown);
    void setReviewHeaderShown(bool shown);
    void deleteCurrentSheet();
    void searchTitle(bool otherKaf = false);

    std::unique_ptr<Ui::TForm15> m_ui;
    TransferKeyPart *m_keys = nullptr;
    tarvan::purchasing::ItemLookupModel *m_items = nullptr;
    tarvan::purchasing::TransferRowsModel *m_rows = nullptr;
    tarvan::purchasing::ItemLookupModel *m_headers = nullptr; // the saved headers listed
    QSortFilterProxyModel *m_headerOrder = nullptr;
    QTimer m_idle;
    QTimer m_clock;
    QList<QPointer<QWidget>> m_covered; // buttons under the row-deletion panel
    qint64 m_editNumber = 0; // the sheet being edited
    qint64 m_editVersion = 0; // its header's version as loaded
    tarvan::purchasing::Search m_headerSearch; // the list's statement, for its print
    int m_gridHeight = 82;
    bool m_deleting = false;
    bool m_moving = false;
    bool m_pairing = false;
};

TForm15 *Form15();
