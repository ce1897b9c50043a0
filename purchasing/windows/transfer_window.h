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
class TransferSavedPart;
class TransferLookupPart;
class QLineEdit;

class TForm15 : public QWidget
{
    Q_OBJECT
    // The keys and the focus.
    friend class TransferKeyPart;
    // The saved sheets: their list, review, edit and deletion.
    friend class TransferSavedPart;
    // The item search.
    friend class TransferLookupPart;

public:
    explicit TForm15(QWidget *parent = nullptr);
    ~TForm15() override;
    Ui::TForm15 *ui() const { return m_ui.get(); }
    TransferSavedPart *savedPart() const { return m_saved; }
    TransferLookupPart *lookupPart() const { return m_lookup; }

    // The main window's F5: the window shown for a new sheet, the operator's working rows
    // given up.
    void openFromMain();

    tarvan::purchasing::TransferRowsModel *rowsModel() const { return m_rows; }
    bool inRowDeletionMode() const { return m_deleting; }

public slots:
    void Timer1Timer();
    void Button2Click();  // F9 cancel the sheet
    void Button3Click();  // F1 register
    void Button6Click();  // F3 row-deletion mode
    void Button7Click();  // F1 delete the current row
    void Button8Click();  // F9 leave row-deletion mode
    void Button21Click(); // the row button
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox2KeyPress(); // Enter in a location box
    void Button22Click(); // F2 print the sheet being entered

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pairLocations(QComboBox *changed, QComboBox *other);
    tarvan::purchasing::TransferRowInput rowInput() const;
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

    std::unique_ptr<Ui::TForm15> m_ui;
    TransferKeyPart *m_keys = nullptr;
    TransferSavedPart *m_saved = nullptr;
    TransferLookupPart *m_lookup = nullptr;
    tarvan::purchasing::TransferRowsModel *m_rows = nullptr;
    QTimer m_clock;
    QList<QPointer<QWidget>> m_covered; // buttons under the row-deletion panel
    bool m_deleting = false;
    bool m_moving = false;
    bool m_pairing = false;
};

TForm15 *Form15();
