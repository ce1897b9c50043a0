// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/side_panels.h"

#include "catalogue/panel_texts.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::catalogue {

using db::quoted;

namespace {

QString q(const char *name) { return quoted(QLatin1String(name)); }

Search itemSearch(const QString &where, const QVariantList &params = {})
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

void saveStockCounters(qint64 cod1, const QHash<QString, Quantity> &locations)
{
    QHash<QString, db::CounterChange> changes;
    for (auto it = locations.cbegin(); it != locations.cend(); ++it)
        changes.insert(it.key(), {db::CounterChange::Kind::Set, it.value()});
    db::Transaction tx;
    db::changeCounters(cod1, changes);
    tx.commit();
}

void saveOrderCount(qint64 cod1, Quantity count)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = CAST(? AS NUMERIC) WHERE %3 = ?").arg(q("D"), q("SEFARESH"), q("COD1")),
             {count.toSqlValue(), cod1});
}

void saveStockPanelPrice(qint64 cod1, Rials sale1)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(q("D"), q("SALE1"), q("COD1")),
             {sale1.toSqlValue(), cod1});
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

Search itemsWithNationalCode()
{
    return itemSearch(QStringLiteral("%1 <> '0' AND %2 <> '-'").arg(q("COD5"), q("BARCOD10")));
}
Search itemsWithoutNationalCode()
{
    return itemSearch(QStringLiteral("%1 <> '0' AND %2 = '-'").arg(q("COD5"), q("BARCOD10")));
}
Search itemsByRxCode(const QString &rxCode) { return itemSearch(q("BARCOD10") + u" = ?"_qs, {searchText(rxCode)}); }
Search itemsByNamePrefix(const QString &prefix)
{
    return itemSearch(db::startsWithIgnoringCase(u"NAME1"_qs), {db::prefixPattern(foldInput(searchText(prefix)))});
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
    return itemSearch(QStringLiteral("%1 <> ?").arg(q("ARTICL")), {paneltexts::nonInsured1()});
}
Search nonInsuredNonCosmeticItems()
{
    return itemSearch(QStringLiteral("%1 = ? AND %2 <> ? AND %3 = ?").arg(q("ARTICL"), q("GROHKA"), q("USABLE")),
                      {paneltexts::nonInsured1(), paneltexts::cosmetics(), paneltexts::inUse()});
}
Search nonInsuredEquipmentItems()
{
    return itemSearch(QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?").arg(q("ARTICL"), q("GROHKA"), q("USABLE")),
                      {paneltexts::nonInsured1(), paneltexts::equipment(), paneltexts::inUse()});
}
Search itemsInSubPharmacy7() { return itemSearch(QStringLiteral("%1 <> 0").arg(q("DR7"))); }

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
