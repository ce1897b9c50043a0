// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/admission_queue.h"

#include "dispensing/record_rows.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"

namespace tarvan::clinic {

namespace {

QList<QSqlRecord> admissions(QString where, QVariantList params, const std::optional<QString> &groupCode,
                             QueueOrder order = QueueOrder::ByKey)
{
    if (groupCode) {
        where += QStringLiteral(" AND \"medical_id\" = ?");
        params << *groupCode;
    }
    const QString orderBy = order == QueueOrder::ByKey ? QStringLiteral(" ORDER BY \"PRIMAR\"")
                                                       : QStringLiteral(" ORDER BY \"NUMBERPZ\", \"PRIMAR\"");
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"PPDARMANGAH\" WHERE ") + where + orderBy, params));
}

} // namespace

QList<QSqlRecord> admissionsOfDay(const QString &date, QueueOrder order, const std::optional<QString> &groupCode)
{
    return admissions(QStringLiteral("\"TRIKHP\" = ?"), {date}, groupCode, order);
}

QList<QSqlRecord> admissionsWithQueueNumber(const QString &date, const QString &number,
                                            const std::optional<QString> &groupCode)
{
    const std::optional<qint64> n = parseWholeNumber(number);
    if (!n)
        return {};
    return admissions(QStringLiteral("\"TRIKHP\" = ? AND \"NUMBERPZ\" = ?"), {date, *n}, groupCode);
}

QList<QSqlRecord> admissionsWithBooklet(const QString &date, const QString &booklet,
                                        const std::optional<QString> &groupCode)
{
    return admissions(QStringLiteral("\"TRIKHP\" = ? AND \"NUMBARDAFTAR\" = ?"), {date, foldInput(foldDigits(booklet))},
                      groupCode);
}

QList<QSqlRecord> feeRowsOf(qint64 admission)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ? ORDER BY \"PRIM\""),
                               {admission}));
}

} // namespace tarvan::clinic
