// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a hospital sheet line lies outside the insurer's coverage ("K") or inside ("-"):
// the item's own mark, then the insurer's entry for the item, then the insurer "آزاد".
// Line entry adds the line's own "آزاد" tick on top; a stay's correction applies these three
// again for a new insurer.
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "db/database.h"

namespace tarvan::hospital {

// The mark of a line outside the insurer's coverage.
inline const QString OutsideCoverageMark = QStringLiteral("K");

// `articl` the item's ARTICL; `insurerEntry` the KHAREJ of the insurer's AKHARG row for the
// item, when it has one; `insurer` the stay's insurer name.
QString coverageMark(const QString &articl, const std::optional<QString> &insurerEntry, const QString &insurer);

// The insurer's AKHARG entry (its KHAREJ) for an item, read on `db`.
std::optional<QString> insurerEntry(qint64 itemCode, const QString &insurer,
                                    const QSqlDatabase &db = db::Database::connection());

} // namespace tarvan::hospital
