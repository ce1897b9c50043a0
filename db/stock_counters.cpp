// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_counters.h"

namespace tarvan::db {

QString pharmacyCounter()
{
    return QStringLiteral("SUPDRU");
}

const QStringList &storeCounters()
{
    static const QStringList columns{QStringLiteral("STO1"), QStringLiteral("STO2"), QStringLiteral("STO3")};
    return columns;
}

const QStringList &subPharmacyCounters()
{
    static const QStringList columns = [] {
        QStringList out;
        for (int n = 1; n <= 7; ++n)
            out << QStringLiteral("DR%1").arg(n);
        return out;
    }();
    return columns;
}

const QStringList &locationCounters()
{
    static const QStringList columns = QStringList{pharmacyCounter()} + storeCounters() + subPharmacyCounters();
    return columns;
}

const QList<StockTotal> &stockTotals()
{
    static const QList<StockTotal> totals{
        {QStringLiteral("SUPSTO"), storeCounters()},
        {QStringLiteral("STODRU"), storeCounters() + QStringList{pharmacyCounter()}},
        {QStringLiteral("DRTOTA"), subPharmacyCounters()},
        {QStringLiteral("SUPPLY"), locationCounters()},
    };
    return totals;
}

QString stockTotalSql(const StockTotal &total, const std::function<QString(const QString &location)> &term)
{
    QStringList terms;
    for (const QString &location : total.locations) {
        const QString t = term(location);
        if (!t.isEmpty())
            terms << t;
    }
    if (terms.isEmpty())
        return QStringLiteral("0");
    return QStringLiteral("ROUND(%1, 2)").arg(terms.join(QStringLiteral(" + ")));
}

void recomputeStockTotals(QHash<QString, Quantity> &counters)
{
    for (const StockTotal &total : stockTotals()) {
        Quantity sum;
        for (const QString &location : total.locations)
            sum += counters.value(location);
        counters.insert(total.column, sum);
    }
}

} // namespace tarvan::db
