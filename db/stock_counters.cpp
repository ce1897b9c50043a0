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

const QString &counterName(Counter counter)
{
    static const std::array<QString, CounterCount> names = [] {
        std::array<QString, CounterCount> out;
        const QStringList columns = locationCounters() + QStringList{QStringLiteral("SUPSTO"), QStringLiteral("STODRU"),
                                                                     QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};
        for (int i = 0; i < CounterCount; ++i)
            out[std::size_t(i)] = columns.at(i);
        return out;
    }();
    return names[std::size_t(counter)];
}

std::optional<Counter> counterNamed(QStringView column)
{
    for (int i = 0; i < CounterCount; ++i)
        if (counterName(Counter(i)) == column)
            return Counter(i);
    return std::nullopt;
}

void recomputeStockTotals(CounterValues &counters)
{
    struct Total {
        Counter total;
        QList<Counter> locations;
    };
    static const QList<Total> totals = [] {
        QList<Total> out;
        for (const StockTotal &t : stockTotals()) {
            Total total{*counterNamed(t.column), {}};
            for (const QString &location : t.locations)
                total.locations << *counterNamed(location);
            out << total;
        }
        return out;
    }();
    for (const Total &t : totals) {
        Quantity sum;
        for (const Counter location : t.locations)
            sum += counters[std::size_t(location)];
        counters[std::size_t(t.total)] = sum;
    }
}

} // namespace tarvan::db
