// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/dispensed_goods.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

namespace {

const QString Columns = QStringLiteral("\"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", \"ANTGAL\", \"N\", \"NK\", \"P\", "
                                       "\"NBKHSH\", \"R\", \"MARJOO\"");

QList<GoodsLine> linesOf(const QString &sql, const QVariantList &params)
{
    db::CachedQuery q = db::execCached(sql, params);
    QList<GoodsLine> out;
    while (q.next()) {
        GoodsLine l;
        l.name1 = q.value(0).toString();
        l.form = q.value(1).toString();
        l.doz = q.value(2).toString();
        l.quantity = Quantity::fromVariant(q.value(3)).value_or(Quantity());
        l.antgal = q.value(4).toString();
        l.n = q.value(5).toString();
        l.nk = q.value(6).toString();
        l.p = q.value(7).toString();
        l.nbkhsh = q.value(8).toString();
        l.r = q.value(9).toString();
        l.marjoo = q.value(10).toString();
        out << l;
    }
    return out;
}

} // namespace

bool GoodsLine::isReturn() const
{
    return marjoo == QString::fromUtf8(markers::Return);
}

QList<GoodsLine> dispensedGoods()
{
    return linesOf(QStringLiteral("SELECT %1 FROM \"AA22\" WHERE \"STAR\" LIKE '*%' ORDER BY \"TB\", \"PRIMAR\"").arg(Columns),
                   {});
}

QList<GoodsLine> dispensedGoods(const GoodsFilter &f)
{
    const std::pair<const char *, QString> prefixes[] = {
        {"FORM", foldInput(searchText(f.form))},   {"NAME1", foldInput(searchText(f.name1))},
        {"DOZ", foldInput(searchText(f.doz))},     {"NAME3", foldInput(searchText(f.name3))},
        {"TARIK1", foldDigits(searchText(f.date))}, {"NBKHSH", foldInput(searchText(f.ward))},
    };
    QStringList conditions{QStringLiteral("\"STAR\" LIKE '*%'")};
    QVariantList params;
    for (const auto &[column, text] : prefixes) {
        conditions << db::startsWithIgnoringCase(QString::fromLatin1(column));
        params << db::prefixPattern(text);
    }
    return linesOf(QStringLiteral("SELECT %1 FROM \"AA22\" WHERE %2").arg(Columns, conditions.join(QStringLiteral(" AND "))),
                   params);
}

} // namespace tarvan::hospital
