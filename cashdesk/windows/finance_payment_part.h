// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finance window's payment parts: the parts of the current invoice, their remarks, the
// payment entry with its due date and the deletion of a part.
#include <QObject>

namespace Ui {
class TForm71;
}
namespace tarvan::cashdesk {
class DatePickerGroup;
class PaymentPartsModel;
} // namespace tarvan::cashdesk
class TForm71;

class FinancePaymentPart : public QObject
{
    Q_OBJECT
public:
    FinancePaymentPart(TForm71 *window, Ui::TForm71 *ui);

    // The key of the current payment part, 0 when there is none.
    qint64 currentPartKey() const;
    void showParts(qint64 invoiceKey, qint64 currentPart = 0);
    // The remarks box of a part becomes writable while it has the focus.
    void beginRemarksEdit();
    void endRemarksEdit();
    // Sets the due-date pickers (and, with `writeTarget`, the due-date box) to today.
    void dueDateToday(bool writeTarget);

    void Button2Click();  // F4: payment entry
    void Button5Click();  // F1: register the part
    void Button6Click();  // F9: leave payment entry
    void Button10Click(); // F3: payment deletion
    void Button12Click(); // F1: delete the part
    void Button11Click(); // F9: leave payment deletion

private:
    void currentPartChanged();
    void showInvoiceTwins(bool shown);
    void endPaymentEntry();
    void endPaymentDeletion();

    TForm71 *m_window;
    Ui::TForm71 *m_ui;
    tarvan::cashdesk::PaymentPartsModel *m_parts = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_due = nullptr;
    // The invoice a payment is entered for or taken from, fixed when the mode begins.
    qint64 m_payInvoice = 0;
    // The part whose remarks are being edited.
    qint64 m_remarksPart = 0;
};
