// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/hand_over_rows.h"

#include "db/database.h"

#include <QVariant>
#include <limits>

namespace tarvan::insurers {

namespace {

// An integer column takes the value whole, or the hand-over stops before writing.
QVariant integerColumn(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw db::DbError(QStringLiteral("hand-over value %1 out of range").arg(value),
                          QStringLiteral(u"عدد «%1» در رديفهاي انتقال به تاروان نمي گنجد؛ چيزي ثبت نشد.").arg(value));
    return QVariant(qint32(value));
}

} // namespace

void insertHandOverRows(const QString &operatorKey, const QList<HandOverRowValues> &rows)
{
    for (const HandOverRowValues &r : rows)
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", "
                                "\"ADRES6\", \"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\") "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {r.itemCode, r.name, r.genericCode, integerColumn(r.approved), integerColumn(r.price), operatorKey,
                  r.coverage, r.instruction, r.prescribed, r.subsidy});
}

std::optional<qint64> firstWorkingLineOf(const QString &operatorKey, qint64 itemCode)
{
    const QVariant first = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"C\" WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                                     "ORDER BY \"PRIMAR\" LIMIT 1"),
                                      {operatorKey, itemCode});
    if (!first.isValid() || first.isNull())
        return std::nullopt;
    return first.toLongLong();
}

} // namespace tarvan::insurers
