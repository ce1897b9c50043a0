// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/year_chart.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace tarvan::purchasing {

QString monthlyTable(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FNMAH") : QStringLiteral("BNMAH");
}

QList<MonthSum> computeYearChart(Family family, const QString &year, const QString &operatorKey,
                                 const std::function<void(int)> &progress)
{
    const QString table = QLatin1Char('"') + monthlyTable(family) + QLatin1Char('"');
    const QString sumSql = QStringLiteral("SELECT SUM(\"JAMTOT\") FROM \"%1\" WHERE \"TARIKH\" LIKE ? ESCAPE '\\'")
                               .arg(headerTable(family));
    QList<MonthSum> sums;
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(table), {operatorKey});
    for (int m = 1; m <= 12; ++m) {
        const QString month = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        // The year text matches itself only; wildcards typed into the box stay plain text.
        const QVariant sum = db::scalarCached(sumSql, {escapeLike(year + QLatin1Char('/') + month) + QLatin1Char('%')});
        sums << MonthSum{month, sum.isNull() ? QString() : QString::number(sum.toLongLong())};
        db::execCached(db::insertStatement(monthlyTable(family),
                                           {QStringLiteral("MAH"), QStringLiteral("JAMTOT"), QStringLiteral("OPRATO")}),
                       {month, sums.last().total.isEmpty() ? QVariant() : QVariant(sums.last().total), operatorKey});
        if (progress)
            progress(10 * std::max(1, m * 10 / 12));
    }
    tx.commit();
    return sums;
}

QList<MonthSum> yearChartRows(Family family, const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"MAH\", \"JAMTOT\" FROM \"%1\" WHERE \"OPRATO\" = ? ORDER BY \"MAH\"")
                               .arg(monthlyTable(family)),
                           {operatorKey});
    QList<MonthSum> rows;
    while (q.next())
        rows << MonthSum{q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()};
    return rows;
}

void leaveYearChart(Family family, const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"OPRATO\" = ?").arg(monthlyTable(family)), {operatorKey});
}

} // namespace tarvan::purchasing
