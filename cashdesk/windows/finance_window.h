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
} // namespace tarvan::cashdesk

class FinanceChequeBankPart;
class FinanceSupplierPart;
class FinancePaymentPart;

// What a function key of the finance window says when its button cannot act now.
namespace finance_keys {
inline const QString WaitsForStrip = QStringLiteral("هنگام نمايش مانده حساب اين کار ممکن نيست؛ ابتدا از آن بازگرديد.");
inline const QString WaitsForTask = QStringLiteral("تا کار جاري ثبت يا لغو نشده اين کار ممکن نيست.");
inline const QString WaitsForRows = QStringLiteral("فاکتوري در فهرست نيست.");
inline const QString WaitsForRange = QStringLiteral("بازه تاريخي براي پاک کردن وارد نشده است.");
} // namespace finance_keys

// The finance window: the supplier ledger with its live search, date range, supplier picker,
// balance strip and ledger report. The ledger panel is always in one mode; an operation
// button gives way to its F1 and F9 pair while its mode lasts.
class TForm71 : public QWidget
{
    Q_OBJECT
    // The cheque and bank panel and the payment parts share the window's entry order and
    // its quiet listing.
    friend class FinanceChequeBankPart;
    friend class FinancePaymentPart;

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
    FinanceChequeBankPart *chequeBank() const { return m_chequeBank; }
    FinanceSupplierPart *supplierPicker() const { return m_supplierPicker; }
    FinancePaymentPart *payments() const { return m_payments; }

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
    void Button8Click();  // F11: clear the date range
    void Button1Click();  // F9: back to the main window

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
    void setUpBoxes();
    void setUpPickers();

    std::unique_ptr<Ui::TForm71> m_ui;
    FinanceChequeBankPart *m_chequeBank = nullptr;
    FinanceSupplierPart *m_supplierPicker = nullptr;
    FinancePaymentPart *m_payments = nullptr;
    tarvan::cashdesk::LedgerModel *m_ledger = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_from = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_to = nullptr;
    // How the boxes behave: where Enter goes on to, each box's resting colour, and the
    // boxes that take Persian typing.
    struct BoxRules
    {
        QHash<QWidget *, QWidget *> enterNext;
        QHash<QWidget *, QColor> resting;
        QList<QWidget *> persian;
    };
    BoxRules m_boxes;
    Mode m_mode = Mode::Browsing;
    Listing m_listing = Listing::All;
    bool m_quiet = false; // boxes being emptied together run one search at the end
};

TForm71 *Form71();
