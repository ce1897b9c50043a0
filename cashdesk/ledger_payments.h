// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Payments against ledger invoices: each payment part (a cash and a cheque amount, a due
// date and remarks) moves the payment side of its invoice and settles it; deleting a part
// moves the side back.
#include "cashdesk/supplier_ledger.h"

#include <QString>

namespace tarvan::cashdesk {

namespace ledger {
inline const QString Passed = QStringLiteral("پاس شد");
inline const QString BadPayment = QStringLiteral("مبلغ نقدي و غير نقدي بايد عددي صحيح و بدون فاصله باشد.");
inline const QString EmptyPayment = QStringLiteral("مبلغ نقدي يا غير نقدي را وارد کنيد.");
inline const QString BadDueDate = QStringLiteral("موعد چک بايد به صورت 1399/01/05 وارد شود.");
inline const QString PassedCheque =
    QStringLiteral("اين چک از حساب بانک پاس شده است و حذف نمي شود. ابتدا عمليات بانک را معکوس کنيد.");
inline const QString PartGone = QStringLiteral("اين مبلغ در اين فاصله حذف شده است.");
} // namespace ledger

// A payment as typed: the amounts in whole rials (empty counts as 0), the due date
// (empty: none, stored as "0") and the remarks.
struct NewPayment {
    qint64 invoiceKey = 0;
    QString cash, cheque, dueDate, remarks;
};

// Registers the part against the invoice in one transaction: the part with the copies of
// the invoice's columns, the invoice's payment side raised in SQL (the other side set to 0
// when empty) and the invoice marked settled. Refused with a message, writing nothing, for
// an amount that is not a whole number, a part of 0 and 0, a malformed due date or an
// invoice deleted meanwhile. Throws db::DbError.
LedgerOutcome registerPayment(const NewPayment &payment);

// Deletes a part in one transaction: the invoice's payment side lowered by the part (the
// invoice unsettled again when it reaches 0) and its edit counter raised. A cheque drawn
// through a bank account is refused with a message. Throws db::DbError.
LedgerOutcome deletePayment(qint64 partKey);

// The invoice a part belongs to, 0 when the part is gone.
qint64 invoiceOfPart(qint64 partKey);

// Replaces the remarks of a part. Throws db::DbError.
void saveRemarks(qint64 partKey, const QString &remarks);

} // namespace tarvan::cashdesk
