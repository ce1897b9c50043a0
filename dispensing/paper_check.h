// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a prescription typed from paper against the insurer's electronic one that
// was handed over: a line whose quantity differs from the approved count is named for the
// dispenser to enter again; a line that agrees takes the amounts the insurer's service
// computed for it.
#include "db/money.h"

#include <QString>
#include <QStringList>

namespace tarvan::dispensing {

struct PaperCheckInput {
    QString operatorKey;
    // Which insurer handed the rows over: "K" health insurance, "T" social security; any
    // other text changes no amount.
    QString source;
    // Hand-over rows whose approved count equals this are left out ("0": nothing approved).
    QString leftOutCount = QStringLiteral("0");
};

// The prescription's sums over the operator's working lines, as their boxes show them
// (empty texts when there is no line).
struct PaperCheckSums {
    QString highestLineNumber; // max RADEF
    QString goodsSum;          // SALTOT
    QString priceDifference;   // AKHTEL
    QString organisationShare; // SAHMSA
    QString insuredShare;      // SAHMBE
    QString freePart;          // SATOTM
};

struct PaperCheckResult {
    QStringList mismatched; // names of the lines to delete and enter again, in hand-over order
    int updatedLines = 0;
    PaperCheckSums sums;
};

// Runs the check; the line updates are one transaction. Throws db::DbError (nothing is
// changed then).
PaperCheckResult runPaperCheck(const PaperCheckInput &input);

// The message that names the mismatched items, one name on each line; empty when none.
QString paperCheckMessage(const QStringList &mismatched);

// The sums of the operator's working lines. Throws db::DbError.
PaperCheckSums workingLineSums(const QString &operatorKey);

} // namespace tarvan::dispensing
