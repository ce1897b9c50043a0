// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/stock_control.h"

#include "catalogue/item_columns.h"
#include "catalogue/stock_common.h"
#include "db/dialect.h"
#include "db/item_vocabulary.h"
#include "db/sale_type_names.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/stock_locations.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace tarvan::catalogue {

using namespace stock;
using namespace Qt::StringLiterals;

namespace {

const QString kPharmacy = locations::pharmacy();

struct ItemInfo {
    QString name1, form, doz, grohka;
};

// One raw movement, quantities and unit prices already whole numbers.
struct Movement {
    qint64 code = 0;
    QString fDay;
    MovementKind typ = MovementKind::Sale;
    int seq = 0;
    qint64 forush = 0, marjuee = 0, kharid1 = 0, kharid2 = 0, bKharid = 0;
    bool returnFromStore = false;
    qint64 ffi = 0, mfi = 0, kfi = 0, bfi = 0;
};

QString typDesc(MovementKind kind)
{
    switch (kind) {
    case MovementKind::Purchase: return QStringLiteral("خريد");
    case MovementKind::Sale: return QStringLiteral("فروش");
    case MovementKind::CustomerReturn: return QStringLiteral("مرجوعي");
    case MovementKind::PurchaseReturn: return QStringLiteral("برگشت از خريد");
    case MovementKind::Summary: break;
    }
    return QStringLiteral("سرجمع");
}

bool isCustomerReturn(const QString &kind)
{
    const QString k = kind.trimmed();
    return k == saletypes::return100() || k == saletypes::return30() || k == saletypes::return20();
}

// The items that pass the code, in-use and group filters.
QHash<qint64, ItemInfo> filteredItems(const StockControlParams &p)
{
    const QString good = p.good.trimmed();
    const QString usable = p.usable.trimmed();
    const QString group = p.goodGroup.trimmed();
    QHash<qint64, ItemInfo> items;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7")
                               .arg(col({}, QStringLiteral("COD1")), col({}, QStringLiteral("NAME1")),
                                    col({}, QStringLiteral("FORM")), col({}, QStringLiteral("DOZ")),
                                    col({}, QStringLiteral("GROHKA")), col({}, QStringLiteral("USABLE")),
                                    table(QStringLiteral("D"))));
    while (q.next()) {
        const qint64 code = q.value(0).toLongLong();
        if (!good.isEmpty() && QString::number(code) != good)
            continue;
        if (!usable.isEmpty() && q.value(5).toString().trimmed() != usable)
            continue;
        if (!group.isEmpty() && q.value(4).toString().trimmed() != group)
            continue;
        items.insert(code, ItemInfo{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                    q.value(4).toString()});
    }
    return items;
}

qint64 codeOf(const QVariant &v)
{
    return wholeOf(v);
}

bool fromStore(const QString &location)
{
    const auto loc = db::locationFromLineName(location.trimmed());
    return loc && *loc != db::Location::Pharmacy;
}

QList<Movement> readMovements(const StockControlParams &p, const QHash<qint64, ItemInfo> &items)
{
    QList<Movement> moves;
    int seq = 0;
    const QVariantList range = dateParams(p.fromDate, p.toDate);

    // Sales and customer returns; lines marked as having a substitute are left out.
    QSqlQuery sales = db::exec(
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 l LEFT JOIN %10 h ON %11 = %12 "
                       "WHERE %13 ORDER BY %14")
            .arg(col(u"l"_s, u"COD1"_s), col(u"l"_s, u"TARIKH"_s), col(u"l"_s, u"NAMBER"_s),
                 col(u"l"_s, u"SALE"_s), col(u"l"_s, u"SALE1"_s), col(u"l"_s, u"AKHTEL"_s),
                 col(u"l"_s, u"MOSHAB"_s), col(u"h"_s, u"NOEFRO"_s))
            .arg(table(u"C22"_s), table(u"C2"_s), col(u"h"_s, u"NUMFA"_s), col(u"l"_s, u"NUMFA"_s),
                 dateRange(col(u"l"_s, u"TARIKH"_s)), col(u"l"_s, u"PRIMAR"_s)),
        range);
    while (sales.next()) {
        const qint64 code = codeOf(sales.value(0));
        if (!items.contains(code) || sales.value(6).toString().trimmed() != QStringLiteral("-"))
            continue;
        const Quantity number = quantityOf(sales.value(2));
        if (number.isZero())
            continue;
        Movement m;
        m.code = code;
        m.fDay = sales.value(1).toString();
        m.seq = seq++;
        const Rials sale = sales.value(3).toLongLong();
        const Rials sale1 = sales.value(4).toLongLong();
        const Rials difference = sales.value(5).toLongLong();
        // A positive price difference per unit raises the unit price above SALE1.
        const bool above = difference != 0 && ((difference > 0) == (number.hundredths() > 0));
        const Rials unit = above
            ? sale1 + mulDivRounded(difference, 100, number.hundredths(), Rounding::HalfUp).value_or(0)
            : sale;
        const qint64 whole = wholeOf(number);
        if (isCustomerReturn(sales.value(7).toString())) {
            m.typ = MovementKind::CustomerReturn;
            m.marjuee = whole;
            m.mfi = unit;
        } else {
            m.typ = MovementKind::Sale;
            m.forush = whole;
            m.ffi = unit;
        }
        moves << m;
    }

    const auto readRows = [&](const QString &tableName, MovementKind kind) {
        QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 ORDER BY %8")
                                   .arg(col({}, u"COD1"_s), col({}, u"TARIKH"_s), col({}, u"NAMBER"_s),
                                        col({}, u"BUYUNI"_s), col({}, u"ANTGAL"_s), table(tableName),
                                        dateRange(col({}, u"TARIKH"_s)), col({}, u"PRIMAR"_s)),
                               range);
        while (q.next()) {
            const qint64 code = codeOf(q.value(0));
            if (!items.contains(code))
                continue;
            Movement m;
            m.code = code;
            m.fDay = q.value(1).toString();
            m.typ = kind;
            m.seq = seq++;
            const qint64 whole = wholeOf(q.value(2));
            const Rials price = q.value(3).toLongLong();
            if (kind == MovementKind::Purchase) {
                (q.value(4).toString().trimmed() == kPharmacy ? m.kharid1 : m.kharid2) = whole;
                m.kfi = price;
            } else {
                m.bKharid = whole;
                m.returnFromStore = fromStore(q.value(4).toString());
                m.bfi = price;
            }
            moves << m;
        }
    };
    readRows(u"FA2-2"_s, MovementKind::Purchase);
    readRows(u"BA2-2"_s, MovementKind::PurchaseReturn);
    return moves;
}

// The highest purchase price on each item's latest purchase date, over all time.
QHash<qint64, Rials> lastPurchasePrices(const QHash<qint64, ItemInfo> &items)
{
    QHash<qint64, QPair<QString, Rials>> latest;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                               .arg(col({}, u"COD1"_s), col({}, u"TARIKH"_s), col({}, u"BUYUNI"_s),
                                    table(u"FA2-2"_s)));
    while (q.next()) {
        const qint64 code = codeOf(q.value(0));
        if (!items.contains(code) || q.value(1).isNull())
            continue;
        const QString day = q.value(1).toString();
        const Rials price = q.value(2).toLongLong();
        auto it = latest.find(code);
        if (it == latest.end())
            latest.insert(code, {day, price});
        else if (day > it->first)
            *it = {day, price};
        else if (day == it->first)
            it->second = std::max(it->second, price);
    }
    QHash<qint64, Rials> result;
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        result.insert(it.key(), it->second);
    return result;
}

// Net transfers into the pharmacy in the period, per item, whole numbers.
QHash<qint64, qint64> transfersIntoPharmacy(const StockControlParams &p)
{
    QHash<qint64, Quantity> sums;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 l JOIN %5 h ON %6 = %7 WHERE %8")
                               .arg(col(u"l"_s, u"COD1"_s), col(u"l"_s, u"NAMBER"_s),
                                    col(u"l"_s, u"ANTGAL"_s), table(u"M22"_s), table(u"M2"_s),
                                    col(u"h"_s, u"NUMFA"_s), col(u"l"_s, u"NUMFA"_s),
                                    dateRange(col(u"h"_s, u"TARIKH"_s))),
                           dateParams(p.fromDate, p.toDate));
    while (q.next()) {
        const Quantity n = quantityOf(q.value(1));
        sums[codeOf(q.value(0))] += q.value(2).toString().trimmed() == kPharmacy ? -n : n;
    }
    QHash<qint64, qint64> result;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        result.insert(it.key(), wholeOf(it.value()));
    return result;
}

} // namespace

qint64 parseStockBound(const QString &text)
{
    bool ok = false;
    const qint64 v = foldDigits(text.trimmed()).toLongLong(&ok);
    return ok ? v : 0;
}

int StockControlResult::summaryCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [](const StockControlRow &r) { return r.ord == 1; }));
}

StockControlResult computeStockControl(const StockControlParams &params)
{
    const QHash<qint64, ItemInfo> items = filteredItems(params);
    QList<Movement> moves = readMovements(params, items);
    std::stable_sort(moves.begin(), moves.end(), [](const Movement &a, const Movement &b) {
        if (a.code != b.code)
            return a.code < b.code;
        if (a.fDay != b.fDay)
            return a.fDay < b.fDay;
        return int(a.typ) < int(b.typ);
    });
    const QHash<qint64, Rials> lastBuy = lastPurchasePrices(items);
    const QHash<qint64, qint64> transfers = transfersIntoPharmacy(params);

    StockControlResult result;
    for (qsizetype start = 0; start < moves.size();) {
        qsizetype end = start;
        while (end < moves.size() && moves.at(end).code == moves.at(start).code)
            ++end;
        const qint64 code = moves.at(start).code;
        const ItemInfo info = items.value(code);

        StockControlRow summary;
        summary.ord = 1;
        summary.typ = MovementKind::Summary;
        summary.typDesc = typDesc(MovementKind::Summary);
        summary.code = code;
        summary.lastKfi = lastBuy.value(code, 0);
        QList<StockControlRow> detail;
        qint64 nffi = 0, nkfi = 0;
        for (qsizetype i = start; i < end; ++i) {
            const Movement &m = moves.at(i);
            const bool first = i == start;
            // Running prices: the last sale price and the last purchase price so far.
            if (first || m.typ == MovementKind::Sale)
                nffi = m.ffi;
            if (first || m.typ == MovementKind::Purchase)
                nkfi = m.kfi;
            StockControlRow r;
            r.typ = m.typ;
            r.typDesc = typDesc(m.typ);
            r.fDay = m.fDay;
            r.code = code;
            r.forush = m.forush;
            r.marjuee = m.marjuee;
            r.kharid1 = m.kharid1;
            r.kharid2 = m.kharid2;
            r.bKharid = m.bKharid;
            r.fi = m.ffi + m.kfi + m.mfi + m.bfi;
            r.ffi = m.ffi * m.forush;
            r.mfi = m.mfi * m.marjuee;
            r.kfi = m.kfi * (m.kharid1 + m.kharid2);
            r.bfi = m.bfi * m.bKharid;
            r.nffi = nffi;
            r.nkfi = nkfi;
            r.fSud = m.typ == MovementKind::Sale ? m.forush * m.ffi - m.forush * nkfi : 0;
            // A return to the supplier leaves the location its line names.
            const qint64 pharmacyReturn = m.returnFromStore ? 0 : m.bKharid;
            const qint64 storeReturn = m.returnFromStore ? m.bKharid : 0;
            summary.forush += r.forush;
            summary.marjuee += r.marjuee;
            summary.kharid1 += r.kharid1;
            summary.kharid2 += r.kharid2;
            summary.bKharid += r.bKharid;
            summary.fSud += r.fSud;
            summary.mojudi1 += m.kharid1 - pharmacyReturn - m.forush + m.marjuee;
            summary.mojudi2 += m.kharid2 - storeReturn;
            detail << r;
        }
        summary.lastFfi = nffi;
        start = end;

        if (summary.mojudi1 < params.fromVal || summary.mojudi1 > params.toVal
            || summary.mojudi2 < params.fromVal || summary.mojudi2 > params.toVal)
            continue;
        const qint64 moved = transfers.value(code, 0);
        summary.mojudi1 += moved;
        summary.mojudi2 -= moved;
        summary.mojudi = summary.mojudi1 + summary.mojudi2;
        summary.buyWorth = summary.lastKfi * summary.mojudi;
        summary.factorWorth = summary.lastFfi * summary.mojudi;
        summary.sudPerMojudi = (summary.lastFfi - summary.lastKfi) * summary.mojudi;

        const auto named = [&info](StockControlRow &r) {
            r.name1 = info.name1;
            r.form = info.form;
            r.doz = info.doz;
            r.grohka = info.grohka;
        };
        if (params.withDetail) {
            for (StockControlRow &r : detail) {
                named(r);
                result.rows << r;
            }
        }
        named(summary);
        result.rows << summary;
        result.sumBuyWorth += summary.buyWorth;
        result.sumFactorWorth += summary.factorWorth;
        result.sumFSud += summary.fSud;
        result.sumSudPerMojudi += summary.sudPerMojudi;
    }
    return result;
}

QStringList correctedCounters()
{
    return {QStringLiteral("SUPDRU"), QStringLiteral("STO1"), QStringLiteral("SUPSTO"),
            QStringLiteral("STODRU"), QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};
}

QString correctionQuestion(int itemCount)
{
    // The counters are named by the titles the catalogue grid shows them under.
    QStringList totals;
    for (const char *column : {"SUPSTO", "STODRU", "DRTOTA", "SUPPLY"})
        totals << itemColumnTitle(QLatin1String(column));
    return QStringLiteral("موجودي %1 کالا اصلاح مي شود: %2، %3 و جمع ها (%4). ادامه مي دهيد؟")
        .arg(itemCount)
        .arg(itemColumnTitle(u"SUPDRU"_s), itemColumnTitle(u"STO1"_s), totals.join(QStringLiteral("، ")));
}

int applyStockCorrection(const StockControlParams &params, const CorrectionProgress &progress)
{
    db::Transaction tx;
    // Postings on other workstations wait until the corrected counters are written.
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table(u"D"_s)));
    const StockControlResult result = computeStockControl(params);
    const int total = result.summaryCount();
    if (progress)
        progress(0, total);
    int written = 0;
    for (const StockControlRow &r : result.rows) {
        if (r.ord != 1)
            continue;
        db::changeCounters(r.code, {{u"SUPDRU"_s, {db::CounterChange::Kind::Set, Quantity::fromUnits(r.mojudi1)}},
                                    {u"STO1"_s, {db::CounterChange::Kind::Set, Quantity::fromUnits(r.mojudi2)}}});
        ++written;
        if (progress)
            progress(written, total);
    }
    tx.commit();
    return written;
}

QString totalLabel(const QString &prefix, Rials sum)
{
    return prefix + QString::number(sum);
}

std::optional<int> parseSellerCount(const QString &text)
{
    bool ok = false;
    const int n = foldDigits(text.trimmed()).toInt(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

QList<SellerRow> topSellers(int count, const QString &fromDate, const QString &toDate, const QString &group,
                            bool best)
{
    const QString sql =
        QStringLiteral("SELECT %1, %2, %3, %4, SUM(%5) AS total FROM %6 l WHERE %7 AND %8 "
                       "GROUP BY %1, %2, %3, %4 ORDER BY total %9, %1 LIMIT ?")
            .arg(col(u"l"_s, u"COD1"_s), col(u"l"_s, u"NAME1"_s), col(u"l"_s, u"FORM"_s),
                 col(u"l"_s, u"DOZ"_s), col(u"l"_s, u"NAMBER"_s), table(u"C22"_s),
                 dateRange(col(u"l"_s, u"TARIKH"_s)), db::likePrefix(col(u"l"_s, u"GROHKA"_s)),
                 best ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    QSqlQuery q = db::exec(sql, {dateText(fromDate), dateText(toDate), db::prefixPattern(group), count});
    QList<SellerRow> rows;
    while (q.next())
        rows << SellerRow{codeOf(q.value(0)), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          quantityOf(q.value(4)).toDisplayString()};
    return rows;
}

Rials technicalFeeSum(const QString &fromDate, const QString &toDate)
{
    return db::scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE %3")
                          .arg(col({}, u"HAGHFA"_s), table(u"C2"_s), dateRange(col({}, u"TARIKS"_s))),
                      dateParams(fromDate, toDate))
        .toLongLong();
}

int repriceCosmeticsFromLastPurchase(const QString &fromDate)
{
    db::Transaction tx;
    QList<qint64> codes;
    QSqlQuery items = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 > 0 ORDER BY %1")
                                   .arg(col({}, u"COD1"_s), table(u"D"_s), col({}, u"GROHKA"_s),
                                        col({}, u"USABLE"_s), col({}, u"SUPPLY"_s)),
                               {items::groupCosmetic(), items::inUse()});
    while (items.next())
        codes << items.value(0).toLongLong();
    const QString dayCol = db::Database::dialect() == db::Dialect::PostgreSQL
        ? col({}, u"TARIKH"_s) + QStringLiteral(" COLLATE \"C\"")
        : col({}, u"TARIKH"_s);
    const QString newest = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 >= ? ORDER BY %5 DESC, %6 DESC LIMIT 1")
                               .arg(col({}, u"SALEUNI"_s), col({}, u"BUYUNI"_s), table(u"FA2-2"_s),
                                    col({}, u"COD1"_s), dayCol, col({}, u"PRIMAR"_s));
    int repriced = 0;
    for (qint64 code : codes) {
        QSqlQuery row = db::exec(newest, {code, dateText(fromDate)});
        if (!row.next() || row.value(0).toLongLong() < 1)
            continue;
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                     .arg(table(u"D"_s), db::quoted(u"SALE1"_s), db::quoted(u"SALE"_s), db::quoted(u"BUY"_s),
                          db::quoted(u"COD1"_s)),
                 {row.value(0).toLongLong(), QStringLiteral("0"), row.value(1).toLongLong(), code});
        ++repriced;
    }
    tx.commit();
    return repriced;
}

namespace {

// Per item: the lines' amounts with their price difference, less purchase price times
// quantity, in hundredths of a rial until the end.
QMap<qint64, ProfitRow> profitLines(const QString &fromDate, const QString &toDate, const QString &group,
                                    const QString &codePrefix)
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 l JOIN %10 d ON %11 = %1 "
                       "WHERE %12 AND %13")
            .arg(col(u"d"_s, u"COD1"_s), col(u"d"_s, u"NAME1"_s), col(u"d"_s, u"FORM"_s), col(u"d"_s, u"DOZ"_s),
                 col(u"l"_s, u"SALTOT"_s), col(u"l"_s, u"AKHTEL"_s), col(u"d"_s, u"BUY"_s),
                 col(u"l"_s, u"NAMBER"_s), table(u"C22"_s))
            .arg(table(u"D"_s), col(u"l"_s, u"COD1"_s), dateRange(col(u"l"_s, u"TARIKH"_s)),
                 db::likePrefix(col(u"l"_s, u"GROHKA"_s))),
        {dateText(fromDate), dateText(toDate), db::prefixPattern(group)});
    QMap<qint64, ProfitRow> rows;
    QHash<qint64, qint64> hundredths;
    const QString prefix = foldDigits(codePrefix.trimmed());
    while (q.next()) {
        const qint64 code = q.value(0).toLongLong();
        if (!QString::number(code).startsWith(prefix))
            continue;
        if (!rows.contains(code))
            rows.insert(code, ProfitRow{code, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), 0});
        const qint64 amount = q.value(4).toLongLong() + q.value(5).toLongLong();
        hundredths[code] += amount * 100 - q.value(6).toLongLong() * quantityOf(q.value(7)).hundredths();
    }
    for (auto it = rows.begin(); it != rows.end(); ++it)
        it->profit = divideRounded(hundredths.value(it.key()), 100, Rounding::HalfUp).value_or(0);
    return rows;
}

QList<PriceCheckRow> priceCheckRows(const QString &condition, const QVariant &bound)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 WHERE %10 = ? AND %11 "
                                          "ORDER BY %1")
                               .arg(col({}, u"COD1"_s), col({}, u"NAME1"_s), col({}, u"FORM"_s), col({}, u"DOZ"_s),
                                    col({}, u"BUY"_s), col({}, u"SALE1"_s), col({}, u"SALE"_s),
                                    col({}, u"SUPPLY"_s), table(u"D"_s))
                               .arg(col({}, u"USABLE"_s), condition),
                           {items::inUse(), bound});
    QList<PriceCheckRow> rows;
    while (q.next())
        rows << PriceCheckRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toLongLong(), q.value(5).toLongLong(),
                              q.value(6).toLongLong(), quantityOf(q.value(7)).toDisplayString()};
    return rows;
}

} // namespace

QList<ProfitRow> profitByItem(const QString &fromDate, const QString &toDate, const QString &group,
                              const QString &codePrefix)
{
    QList<ProfitRow> rows = profitLines(fromDate, toDate, group, codePrefix).values();
    std::stable_sort(rows.begin(), rows.end(), [](const ProfitRow &a, const ProfitRow &b) { return a.name1 < b.name1; });
    return rows;
}

Rials profitTotal(const QString &fromDate, const QString &toDate, const QString &group)
{
    Rials sum = 0;
    for (const ProfitRow &r : profitLines(fromDate, toDate, group, {}))
        sum += r.profit;
    return sum;
}

QList<PriceCheckRow> inUseItemsWithBuyAtMost(Rials bound)
{
    return priceCheckRows(QStringLiteral("COALESCE(%1, 0) <= ?").arg(col({}, u"BUY"_s)), bound);
}

QList<PriceCheckRow> inUseItemsWithStockAtMost(const Quantity &bound)
{
    return priceCheckRows(QStringLiteral("COALESCE(%1, 0) <= CAST(? AS NUMERIC)").arg(col({}, u"SUPPLY"_s)),
                          bound.toSqlValue());
}

QList<PriceCheckRow> inUseItemWithCode(const QString &code)
{
    bool ok = false;
    const qint64 key = foldDigits(code.trimmed()).toLongLong(&ok);
    if (!ok)
        return {};
    return priceCheckRows(QStringLiteral("%1 = ?").arg(col({}, u"COD1"_s)), key);
}

void saveItemPrices(qint64 code, Rials buy, Rials sale)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                 .arg(table(u"D"_s), db::quoted(u"BUY"_s), db::quoted(u"SALE"_s), db::quoted(u"COD1"_s)),
             {buy, sale, code});
}

void saveItemPricesTogether(const QList<std::tuple<qint64, Rials, Rials>> &prices)
{
    db::Transaction tx;
    for (const auto &[code, buy, sale] : prices)
        saveItemPrices(code, buy, sale);
    tx.commit();
}

} // namespace tarvan::catalogue
