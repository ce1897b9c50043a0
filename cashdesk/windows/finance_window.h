// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/bank_accounts.h"
#include "cashdesk/cheque_register.h"
#include "cashdesk/supplier_ledger.h"

#include <QHash>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm71;
}

namespace tarvan::cashdesk {
class DatePickerGroup;
class LedgerModel;
class PaymentPartsModel;
class ChequeModel;
class BankModel;
} // namespace tarvan::cashdesk

class QComboBox;
class QStandardItemModel;
class RecordNavigator;
class FinanceChequeBankPart;

// The finance window: the supplier ledger with its live search, date range, supplier picker,
// balance strip and ledger report. The ledger panel is always in one mode; an operation
// button gives way to its F1 and F9 pair while its mode lasts.
class TForm71 : public QWidget
{
    Q_OBJECT
    // The cheque and bank panel.
    friend class FinanceChequeBankPart;

public:
    enum class Mode { Browsing, NewInvoice, Edit, Deletion, Balance, PaymentEntry, PaymentDeletion };

    explicit TForm71(QWidget *parent = nullptr);
    ~TForm71() override;

    // The main window's F12 opener: every row in date order, the last one current, the count
    // shown and the focus in the from-date box.
    void openFromMain();

    Mode mode() const { return m_mode; }
    const QList<tarvan::cashdesk::LedgerRow> &ledgerRows() const;
    // The key of the current ledger row, 0 when the list is empty.
    qint64 currentKey() const;
    tarvan::cashdesk::DatePickerGroup *fromGroup() const { return m_from; }
    tarvan::cashdesk::DatePickerGroup *toGroup() const { return m_to; }
    tarvan::cashdesk::DatePickerGroup *dueGroup() const { return m_due; }
    // The key of the current payment part, 0 when there is none.
    qint64 currentPartKey() const;
    const QList<tarvan::cashdesk::Cheque> &listedCheques() const;
    const QList<tarvan::cashdesk::BankRow> &bankRows() const;

public slots:
    void liveSearch();
    void Button14Click(); // F8: new-invoice mode
    void Button16Click(); // F1: register it
    void Button15Click(); // F9: leave new-invoice mode
    void Button3Click();  // F7: edit mode
    void Button4Click();  // F1: save the edit
    void Button13Click(); // F9: cancel the edit
    void Button17Click(); // F6: deletion mode
    void Button18Click(); // F1: delete
    void Button19Click(); // F9: leave deletion mode
    void Button20Click(); // F5: balance strip
    void Button7Click();  // F9: close the strip
    void Button21Click(); // F2: ledger report
    void Button22Click(); // F10: supplier picker
    void Button8Click();  // F11: clear the date range
    void Button1Click();  // F9: back to the main window
    void Button2Click();  // F4: payment entry
    void Button5Click();  // F1: register the part
    void Button6Click();  // F9: leave payment entry
    void Button10Click(); // F3: payment deletion
    void Button12Click(); // F1: delete the part
    void Button11Click(); // F9: leave payment deletion
    void Button9Click();  // F12: the cheque and bank panel
    void Button23Click(); // F9: hide it
    void Button25Click(); // F2: cheque report
    void Button24Click(); // F4: cheque print panel
    void Button30Click(); // F1: print the cheque
    void Button31Click(); // F9: leave the cheque print panel
    void Button26Click(); // F1: withdraw from the bank
    void Button27Click(); // F5: deposit to the bank
    void Button28Click(); // reverse the current bank row
    void Button29Click(); // F3: bank report
    void Button32Click(); // empty the bank's ledger

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Listing { All, Search };
    void functionKey(int number);
    void setMode(Mode mode);
    void refreshControls();
    void showRows(QList<tarvan::cashdesk::LedgerRow> rows, qint64 keepKey = 0);
    void loadAll();
    void reloadListing(qint64 keepKey);
    void currentRowChanged();
    void clearBoxes(bool keepNumberAndKind);
    void loadSuppliers();
    void pickSupplier(bool hideSearch);
    bool postSupplier(int row, qint64 key);
    void removeSupplier(qint64 key);
    void setPickerShown(bool shown);
    tarvan::cashdesk::LedgerSearch searchBoxes() const;
    void setUpBoxes();
    void setUpPickers();
    void showInvoiceTwins(bool shown);
    void endPaymentEntry();
    void endPaymentDeletion();
    void dueDateToday(bool writeTarget);
    void showParts(qint64 invoiceKey, qint64 currentPart = 0);
    void currentPartChanged();
    void beginRemarksEdit();
    void endRemarksEdit();

    std::unique_ptr<Ui::TForm71> m_ui;
    FinanceChequeBankPart *m_chequeBank = nullptr;
    tarvan::cashdesk::LedgerModel *m_ledger = nullptr;
    tarvan::cashdesk::PaymentPartsModel *m_parts = nullptr;
    QStandardItemModel *m_suppliers = nullptr;
    RecordNavigator *m_supplierNavigator = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_from = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_to = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_due = nullptr;
    // The invoice a payment is entered for or taken from, fixed when the mode begins.
    qint64 m_payInvoice = 0;
    // The part whose remarks are being edited.
    qint64 m_remarksPart = 0;
    QHash<QWidget *, QWidget *> m_enterNext;
    QHash<QWidget *, QColor> m_resting;
    QList<QWidget *> m_persianBoxes;
    Mode m_mode = Mode::Browsing;
    Listing m_listing = Listing::All;
    bool m_picking = false;
    bool m_quiet = false; // boxes being emptied together run one search at the end
};

TForm71 *Form71();
