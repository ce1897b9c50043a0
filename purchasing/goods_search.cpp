// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/goods_search.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/typed_number.h"

namespace tarvan::purchasing {

namespace {

// The condition both statements share, with its bound values; false when nothing can match.
bool condition(const GoodsQuery &q, QString &where, QVariantList &params)
{
    if (q.byCode) {
        const std::optional<qint64> code = parseWholeNumber(q.code);
        if (!code)
            return false;
        where = QStringLiteral("\"COD1\" = ?");
        params << *code;
    } else {
        where = db::startsWithIgnoringCase(QStringLiteral("NAME1"));
        params << db::prefixPattern(q.name);
    }
    where += QStringLiteral(" AND \"TARIKH\" >= ? AND \"TARIKH\" <= ?");
    params << q.from << q.to;
    return true;
}

} // namespace

Search goodsRows(const GoodsQuery &query)
{
    QString where;
    QVariantList params;
    if (!condition(query, where, params))
        return Search::noRows();
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM \"FA2-2\" WHERE %1 ORDER BY \"TARIKH\", \"NUMFA\", \"RADEF\"").arg(where), params};
}

std::optional<Quantity> goodsQuantity(const GoodsQuery &query)
{
    QString where;
    QVariantList params;
    if (!condition(query, where, params))
        return std::nullopt;
    const QVariant sum = db::scalar(QStringLiteral("SELECT SUM(\"NAMBER\") FROM \"FA2-2\" WHERE %1").arg(where), params);
    if (sum.isNull() || !sum.isValid())
        return std::nullopt;
    return Quantity::fromVariant(sum);
}

QString invoiceRemarks(qint64 numfa)
{
    const QVariant remarks = db::scalar(QStringLiteral("SELECT \"TOZIHT\" FROM \"FA2\" WHERE \"NUMFA\" = ?"), {numfa});
    return remarks.isNull() ? QString() : remarks.toString();
}

} // namespace tarvan::purchasing
