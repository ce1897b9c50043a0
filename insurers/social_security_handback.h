// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security window's hand-back to the dispensing window: the operator's lines
// (taminc2) become the hand-over rows (PADRES), and the operator's working lines (C)
// receive the request identifier and the service's drug instructions. Rows of other
// operators are never read or changed. No widgets.
#include "insurers/hand_over_rows.h"

#include <QString>
#include <QVariant>

namespace tarvan::insurers {

// The doctor code handed to the dispensing window, from the ten-character dEocId: leading
// zeros of a ten-character code dropped (ten zeros stay); a "*" at the 2nd to 10th
// character makes the midwife prefix and what stands before it; at most ten characters.
QString socialHandBackDoctorCode(const QString &doctorId);

// Which button hands back: "انتقال به تاروان" of the lines panel or of the result panel
// (after a registration, with its organisation shares and subsidies).
enum class HandBackFrom { LinesPanel, ResultPanel };

// One line of the operator as the hand-back reads it.
struct SocialHandBackLine {
    QString itemCode;     // COD1
    QString name;         // NAME1
    QString genericCode;  // COD5
    QVariant requested;   // RequestedCount
    QVariant maxPrice;    // MaxDrugPrice
    QVariant insuranceStatus;
    QVariant total;       // TotalNumber
    QVariant organisation; // DRTOTA
    QVariant subsidy;     // TTY
    QString instruction;  // DrugInstruction
};

// The hand-over row a line gives, each text already cut to its column: `approved` is the
// count, none from the result panel when the organisation pays nothing; `coverage` is "1"
// nothing requested or not covered, "0" covered; `subsidy` comes from the result panel only.
using SocialHandBackRow = HandOverRowValues;
SocialHandBackRow socialHandBackRow(const SocialHandBackLine &line, HandBackFrom from);

// The hand-back, in one transaction: the operator's hand-over rows replaced by one row per
// line (all of them, also those with count 0); the request identifier into every working
// line of the operator; each line's instruction into the operator's first working line of
// its item. Returns the number of rows written. Throws db::DbError (nothing changed then).
int handBackSocialLines(const QString &operatorKey, const QString &requestId, HandBackFrom from);

} // namespace tarvan::insurers
