// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvan::insurers {

// One row of the dispensing window's hand-over table, each text already cut to its column.
// Both insurers' e-prescription windows hand their lines over through it.
struct HandOverRowValues {
    QString itemCode;     // ADRES1
    QString name;         // ADRES2
    QString genericCode;  // ADRES3
    qint64 approved = 0;  // ADRES4, whole
    qint64 price = 0;     // ADRES5, whole
    QString coverage;     // ADRES7
    QString instruction;  // ADRES8
    QString prescribed;   // ADRES9
    QString subsidy;      // ADRES10
};

// Writes the operator's hand-over rows in one statement, inside the caller's transaction. A
// count or price beyond the integer columns throws db::DbError with a Persian message before
// any row is written.
void insertHandOverRows(const QString &operatorKey, const QList<HandOverRowValues> &rows);

// After a hand-over: every working line of the operator takes the tracking text (DOZ1),
// and the operator's first working line of each listed item its text (FORM1), in two
// statements at most (none for the texts when the operator has no working line). Texts are
// already cut to their columns; inside the caller's transaction.
void markWorkingLines(const QString &operatorKey, const QString &trackingText,
                      const QList<std::pair<qint64, QString>> &firstLineTexts);

} // namespace tarvan::insurers
