// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/hand_over_rows.h"

#include "db/database.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"

#include <QHash>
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
    static const QStringList columns{QStringLiteral("ADRES1"), QStringLiteral("ADRES2"), QStringLiteral("ADRES3"),
                                     QStringLiteral("ADRES4"), QStringLiteral("ADRES5"), QStringLiteral("ADRES6"),
                                     QStringLiteral("ADRES7"), QStringLiteral("ADRES8"), QStringLiteral("ADRES9"),
                                     QStringLiteral("ADRES10")};
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const HandOverRowValues &r : rows)
        values << QVariantList{r.itemCode,    r.name,       r.genericCode,  integerColumn(r.approved),
                               integerColumn(r.price), operatorKey, r.coverage, r.instruction, r.prescribed,
                               r.subsidy};
    db::insertRowsCached(QStringLiteral("PADRES"), columns, values);
}

void markWorkingLines(const QString &operatorKey, const QString &trackingText,
                      const QList<std::pair<qint64, QString>> &firstLineTexts)
{
    const qsizetype marked =
        db::writeCached(QStringLiteral("UPDATE \"C\" SET \"DOZ1\" = ? WHERE \"OPRATO\" = ?"), {trackingText, operatorKey});
    // No working line, so no first line of any item either.
    if (marked == 0 || firstLineTexts.isEmpty())
        return;
    // Of an item handed over twice the later text stands, as it would written line by line.
    QList<qint64> items;
    QHash<qint64, QString> textOf;
    for (const auto &[item, text] : firstLineTexts) {
        if (!textOf.contains(item))
            items << item;
        textOf.insert(item, text);
    }
    QStringList cases;
    QVariantList params;
    for (const qint64 item : std::as_const(items)) {
        cases << QStringLiteral("WHEN ? THEN ?");
        params << item << textOf.value(item);
    }
    params << operatorKey << QVariantList(items.cbegin(), items.cend());
    db::writeCached(QStringLiteral("UPDATE \"C\" SET \"FORM1\" = CASE \"COD1\" %1 ELSE \"FORM1\" END WHERE \"PRIMAR\" IN "
                                   "(SELECT MIN(\"PRIMAR\") FROM \"C\" WHERE \"OPRATO\" = ? AND \"COD1\" IN (%2) "
                                   "GROUP BY \"COD1\")")
                        .arg(cases.join(QLatin1Char(' ')), QStringList(int(items.size()), QStringLiteral("?")).join(QStringLiteral(", "))),
                    params);
}

} // namespace tarvan::insurers
