// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic's admissions of a day, as the pharmacy's reception queue and the service
// counter list them, optionally narrowed to one work group, and their fee rows.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace tarvan::clinic {

enum class QueueOrder { ByKey, ByQueueNumber };

// The admissions of the date (a Persian date text), of the work group with this code
// (`medical_id`) when one is given; every column of the admission. Throws DbError.
QList<QSqlRecord> admissionsOfDay(const QString &date, QueueOrder order,
                                  const std::optional<QString> &groupCode = std::nullopt);
// The same with this queue number; a text that is no whole number finds none.
QList<QSqlRecord> admissionsWithQueueNumber(const QString &date, const QString &number,
                                            const std::optional<QString> &groupCode = std::nullopt);
// The same with this booklet number.
QList<QSqlRecord> admissionsWithBooklet(const QString &date, const QString &booklet,
                                        const std::optional<QString> &groupCode = std::nullopt);
// The fee rows of an admission, the newest last; every column. Throws DbError.
QList<QSqlRecord> feeRowsOf(qint64 admission);

} // namespace tarvan::clinic
