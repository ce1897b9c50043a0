// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/item_record.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db/statement_cache.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::dispensing {

using db::quoted;

namespace {

QString textOf(const QVariant &v)
{
    return Quantity::displayTextOf(v);
}

// Counters and caps are two-decimal numbers; texts show them without trailing zeros.
QString numberOf(const QVariant &v)
{
    if (v.isNull())
        return {};
    const auto q = Quantity::fromVariant(v);
    return q ? q->toDisplayString() : v.toString();
}

} // namespace

ItemRecord readItemRecord(qint64 key)
{
    ItemRecord t;
    if (key <= 0)
        return t;
    db::CachedQuery q = db::execCached(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(QStringLiteral("D")), quoted(QStringLiteral("COD1"))), {key});
    if (!q.next())
        return t;
    const QSqlRecord r = q.record();
    auto v = [&](const char *name) { return q.value(r.indexOf(QLatin1String(name))); };
    t.found = true;
    t.cod1 = textOf(v("COD1"));
    t.name1 = textOf(v("NAME1"));
    t.name3 = textOf(v("NAME3"));
    t.form = textOf(v("FORM"));
    t.doz = textOf(v("DOZ"));
    t.group = textOf(v("GROHKA"));
    t.condition = textOf(v("ARTICL"));
    t.sale1 = textOf(v("SALE1"));
    t.sale = textOf(v("SALE"));
    t.cod5 = textOf(v("COD5"));
    t.cod6 = textOf(v("COD6"));
    t.k = textOf(v("K"));
    t.k1 = textOf(v("K1"));
    t.k2 = textOf(v("K2"));
    t.k3 = textOf(v("K3"));
    t.supdru = numberOf(v("SUPDRU"));
    t.barcod9 = textOf(v("BARCOD9"));
    t.supstoValue = v("SUPSTO");
    t.supdruValue = v("SUPDRU");
    t.stodruValue = v("STODRU");
    t.drtotaValue = v("DRTOTA");
    t.supplyValue = v("SUPPLY");
    t.mindur = numberOf(v("MINDUR"));
    t.stodru = numberOf(v("STODRU"));
    t.mintot = numberOf(v("MINTOT"));
    t.masraf = numberOf(v("MASRAF"));
    t.sto3 = numberOf(v("STO3"));
    return t;
}

} // namespace tarvan::dispensing
