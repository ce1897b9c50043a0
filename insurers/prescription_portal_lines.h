// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance lines as the social-security portal reads and marks them: the lines
// in the grid's order, the comparison's marks written into CONTOROL1, the details the
// portal typed beyond the lines added as keyless lines, and the two counts that stay
// editable afterwards. Every function throws db::DbError.
#include "insurers/prescription_portal.h"

#include <QList>
#include <QString>

namespace tarvan::insurers {

// The operator's lines, then the keyless lines among `portalKeys`, as the grid lists them.
QList<portal::PortalLine> readPortalLines(const QString &operatorKey, const QList<qint64> &portalKeys);

// Writes the marks and adds each unused detail as a line without operator key, in one
// transaction; returns the keys of the added lines.
QList<qint64> writePortalComparison(const portal::PortalComparison &comparison);

// The two columns a person may still change after the comparison.
enum class PortalCount { TimesADay, Dose }; // TEDADROZE, TEDADJAM
// Writes a typed count into one line of the operator or one of `portalKeys`; false when the
// text is not a number (nothing is written).
bool setPortalCount(const QString &operatorKey, const QList<qint64> &portalKeys, qint64 lineKey, PortalCount which,
                    const QString &typed);

} // namespace tarvan::insurers
