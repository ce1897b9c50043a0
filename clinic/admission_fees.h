// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fee rows of an admission: amounts added per work group, the received marks, removing
// a row added afterwards, and deleting an admission. Each change runs in one transaction
// with the log row that records it, and the admission's total moves in SQL.
#include <QString>
#include <optional>

namespace tarvan::clinic {

// Who changes what, when: the working date, the clock and the receptionist of the window.
struct ChangeStamp {
    QString date;
    QString time;
    QString receptionist;
};

enum class FeeChange {
    Done,
    NoAmount,     // nothing typed: nothing changes
    BadAmount,    // not a whole number: a message, nothing changes
    Refused,      // a rule refuses (silently)
    Gone,         // the admission or the fee row is no longer there
};

namespace fee_texts {
inline const QString AmountNotWhole = QStringLiteral(u"مبلغ بايد عدد صحيح باشد؛ چيزي تغيير نکرد.");
} // namespace fee_texts

// Adds `amount` for the work group: raises the group's fee row (logging it as it was
// first) or writes a new row with `technicalFee` ("0" when empty), and raises the
// admission's MABLAGHKOL by the amount. Throws db::DbError.
FeeChange addAmount(qint64 admission, const QString &group, const QString &amount, const QString &technicalFee,
                    const ChangeStamp &stamp);

// Marks the fee row received or not received, unless the pharmacy has delivered its drugs
// (its TAVIL, as stored, is not "-"). True when the row changed. Throws db::DbError.
bool markReceived(qint64 feeRow, bool received);

// Removes a fee row added after its admission (SAATS "00.00.00"); an emergency row only for
// job code "1". Logs it and lowers the admission's total by its amount. Throws db::DbError.
FeeChange removeFeeRow(qint64 feeRow, const QString &jobCode, const ChangeStamp &stamp);

// The sum of the admission's fee amounts; nothing when it has no fee row.
std::optional<qint64> feeSum(qint64 admission);

enum class Deletion {
    Deleted,
    Refused,       // an ORGANS admission for anyone but management, a visited one without the code
    SeveralFees,   // more than one fee row: those added must be removed first
    Gone,
};

// Deletes the admission with its one fee row, logging both. `codeConfirmed` is whether the
// management access code was confirmed (needed for a visited admission). Throws db::DbError.
Deletion deleteAdmission(qint64 admission, const QString &jobCode, bool codeConfirmed, const ChangeStamp &stamp);

} // namespace tarvan::clinic
