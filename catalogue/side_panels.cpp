// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/side_panels.h"

#include "catalogue/panel_texts.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::catalogue {

namespace T = paneltexts;
using db::quoted;

namespace {

QString q(const char *name) { return quoted(QLatin1String(name)); }

const QStringList &stores() { static const QStringList l{u"STO1"_qs, u"STO2"_qs, u"STO3"_qs}; return l; }
const QStringList &subPharmacies()
{
    static const QStringList l{u"DR1"_qs, u"DR2"_qs, u"DR3"_qs, u"DR4"_qs, u"DR5"_qs, u"DR6"_qs, u"DR7"_qs};
    return l;
}

Search items(const QString &where, const QVariantList &params = {})
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(q("D"), where), params};
}

Search national(const QString &where, const QVariantList &params = {})
{
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1%2").arg(q("IRX"), where.isEmpty() ? QString() : u" WHERE "_qs + where),
            params};
}

} // namespace

QStringList stockPanelLocationColumns()
{
    return subPharmacies() + stores() + QStringList{u"SUPDRU"_qs};
}

void saveStockCounters(qint64 cod1, const QHash<QString, Quantity> &locations)
{
    const QStringList allowed = stockPanelLocationColumns();
    for (auto it = locations.cbegin(); it != locations.cend(); ++it)
        if (!allowed.contains(it.key()))
            throw db::DbError(QStringLiteral("not a location counter: %1").arg(it.key()));
    if (locations.isEmpty())
        return;
    // Every right-hand side sees the row as it was, so each total is written out from the
    // typed values and the untouched counters.
    QVariantList params;
    const auto term = [&](const QString &column) {
        if (locations.contains(column)) {
            params << locations.value(column).toSqlValue();
            return QStringLiteral("CAST(? AS NUMERIC)");
        }
        return QStringLiteral("COALESCE(%1, 0)").arg(quoted(column));
    };
    const auto sum = [&](const QStringList &columns) {
        QStringList terms;
        for (const QString &c : columns)
            terms << term(c);
        return QStringLiteral("ROUND(%1, 2)").arg(terms.join(u" + "_qs));
    };
    QStringList set;
    for (const QString &column : allowed)
        if (locations.contains(column))
            set << QStringLiteral("%1 = %2").arg(quoted(column), sum({column}));
    set << QStringLiteral("%1 = %2").arg(q("SUPSTO"), sum(stores()));
    set << QStringLiteral("%1 = %2").arg(q("STODRU"), sum(stores() + QStringList{u"SUPDRU"_qs}));
    set << QStringLiteral("%1 = %2").arg(q("DRTOTA"), sum(subPharmacies()));
    set << QStringLiteral("%1 = %2").arg(q("SUPPLY"), sum(stores() + QStringList{u"SUPDRU"_qs} + subPharmacies()));
    params << cod1;
    db::Transaction tx;
    db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(q("D"), set.join(u", "_qs), q("COD1")), params);
    tx.commit();
}

void saveOrderCount(qint64 cod1, Quantity count)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = CAST(? AS NUMERIC) WHERE %3 = ?").arg(q("D"), q("SEFARESH"), q("COD1")),
             {count.toSqlValue(), cod1});
}

void saveStockPanelPrice(qint64 cod1, qint64 sale1)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q("D"), q("SALE1"), q("COD1")), {sale1, cod1});
}

int transferNationalCodes()
{
    db::Transaction tx;
    QList<std::pair<qint64, QString>> coded;
    {
        QSqlQuery it = db::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 <> '0' ORDER BY %1")
                                    .arg(q("COD1"), q("COD5"), q("D")));
        while (it.next())
            coded.append({it.value(0).toLongLong(), it.value(1).toString()});
    }
    const QString rowKey = q("ROWKEY");
    int given = 0;
    for (const auto &[cod1, generic] : coded) {
        QSqlQuery row = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = '0' ORDER BY %1 LIMIT 1")
                                     .arg(rowKey, q("RxCode"), q("IRC"), q("IRX"), q("GenericCode"), q("a1")),
                                 {generic});
        if (!row.next())
            continue;
        const QVariant key = row.value(0);
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?").arg(q("D"), q("BARCOD10"), q("BARCOD9"), q("COD1")),
                 {row.value(1), row.value(2), cod1});
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q("IRX"), q("a1"), rowKey), {QStringLiteral("1"), key});
        ++given;
    }
    tx.commit();
    return given;
}

int resetNationalCodes(const QString &text)
{
    db::Transaction tx;
    const int n = db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?").arg(q("D"), q("BARCOD10"), q("BARCOD9"), q("BARCOD8")),
                           {text, text, text})
                      .numRowsAffected();
    tx.commit();
    return n;
}

Search itemsWithNationalCode() { return items(QStringLiteral("%1 <> '0' AND %2 <> '-'").arg(q("COD5"), q("BARCOD10"))); }
Search itemsWithoutNationalCode() { return items(QStringLiteral("%1 <> '0' AND %2 = '-'").arg(q("COD5"), q("BARCOD10"))); }
Search itemsByGenericCode(const QString &genericCode) { return items(q("COD5") + u" = ?"_qs, {searchText(genericCode)}); }
Search itemsByRxCode(const QString &rxCode) { return items(q("BARCOD10") + u" = ?"_qs, {searchText(rxCode)}); }
Search itemsByNamePrefix(const QString &prefix)
{
    return items(db::startsWithIgnoringCase(u"NAME1"_qs), {db::prefixPattern(foldInput(searchText(prefix)))});
}

Search nationalList() { return national({}); }
Search nationalListByRxCode(const QString &rxCode) { return national(q("RxCode") + u" = ?"_qs, {searchText(rxCode)}); }
Search nationalListByGenericCode(const QString &genericCode) { return national(q("GenericCode") + u" = ?"_qs, {searchText(genericCode)}); }
Search nationalListByBrandPrefix(const QString &prefix)
{
    return national(db::startsWithIgnoringCase(u"FullEnBrandName"_qs), {db::prefixPattern(foldInput(searchText(prefix)))});
}
Search nationalListByMark(const QString &mark) { return national(q("a1") + u" = ?"_qs, {foldDigits(searchText(mark))}); }

Search insuredItems()
{
    return items(QStringLiteral("%1 <> ?").arg(q("ARTICL")), {T::nonInsured1()});
}
Search nonInsuredNonCosmeticItems()
{
    return items(QStringLiteral("%1 = ? AND %2 <> ? AND %3 = ?").arg(q("ARTICL"), q("GROHKA"), q("USABLE")),
                 {T::nonInsured1(), T::cosmetics(), T::inUse()});
}
Search nonInsuredEquipmentItems()
{
    return items(QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?").arg(q("ARTICL"), q("GROHKA"), q("USABLE")),
                 {T::nonInsured1(), T::equipment(), T::inUse()});
}
Search itemsInSubPharmacy7() { return items(QStringLiteral("%1 <> 0").arg(q("DR7"))); }

Search allProducers()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM %1").arg(q("CPRODUD")) + db::orderIgnoringCase(u"NUME"_qs), {}};
}

Search producersByPrefix(const QString &prefix)
{
    const QString text = foldInput(searchText(prefix));
    if (text.isEmpty())
        return Search::keep();
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1 WHERE %2").arg(q("CPRODUD"), db::startsWithIgnoringCase(u"NUME"_qs))
                + db::orderIgnoringCase(u"NUME"_qs),
            {db::prefixPattern(text)}};
}

qint64 countRows(const Search &search)
{
    if (search.kind != Search::Kind::Query)
        return 0;
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) counted").arg(search.sql), search.params).toLongLong();
}

} // namespace tarvan::catalogue
