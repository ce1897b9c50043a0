// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sales_chart.h"

#include "shell/persian_calendar.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

QString chartKindFilter()
{
    return QString::fromUtf8(markers::Normal);
}

QList<ChartMonth> drawSalesChart(const QString &operatorKey, const QString &year, const QString &kind,
                                 const std::function<void(int)> &progress)
{
    // A second chart replaces the first rather than doubling it.
    static const int afterSum[13] = {0, 10, 10, 20, 20, 30, 30, 40, 40, 50, 50, 60, 70};
    const QString sumSql = QStringLiteral("SELECT CAST(SUM(\"GHABEL\") AS BIGINT) FROM \"AA2\" WHERE \"TARIKS\" LIKE ? "
                                          "ESCAPE '\\' AND \"MARJOO\" LIKE ? ESCAPE '\\'");
    const QString typedYear = foldDigits(year);
    const QString kindPattern = escapeLike(foldInput(searchText(kind))) + QLatin1Char('%');
    db::Transaction tx;
    leaveSalesChart(operatorKey);
    QList<ChartMonth> months;
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QVariant sum = db::scalarCached(sumSql, {escapeLike(typedYear + QLatin1Char('/') + mm) + QLatin1Char('%'),
                                                       kindPattern});
        // An empty total is stored as empty text: the column holds no NULL.
        months << ChartMonth{mm, sum.isNull() ? QStringLiteral("") : QString::number(sum.toLongLong())};
        if (progress)
            progress(afterSum[m]);
    }
    for (const ChartMonth &month : std::as_const(months)) {
        db::execCached(db::insertStatement(QStringLiteral("ANMAH"),
                                           {QStringLiteral("MAH"), QStringLiteral("JAMTOT"), QStringLiteral("OPRATO")}),
                       {month.month, month.total, operatorKey});
        if (progress && (month.month == QLatin1String("04") || month.month == QLatin1String("07")))
            progress(month.month == QLatin1String("04") ? 80 : 90);
    }
    tx.commit();
    if (progress)
        progress(100);
    return salesChartRows(operatorKey);
}

QList<ChartMonth> salesChartRows(const QString &operatorKey)
{
    db::CachedQuery q = db::execCached(
        QStringLiteral("SELECT \"MAH\", \"JAMTOT\" FROM \"ANMAH\" WHERE \"OPRATO\" = ? ORDER BY \"MAH\""), {operatorKey});
    QList<ChartMonth> rows;
    while (q.next())
        rows << ChartMonth{q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()};
    return rows;
}

void leaveSalesChart(const QString &operatorKey)
{
    db::execCached(QStringLiteral("DELETE FROM \"ANMAH\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

QString salesChartTitle()
{
    return QStringLiteral(u"نمودارمبلغ ماهيانه از نسخه هاي بيمارستاني ");
}

QString salesChartTitle(const QString &year)
{
    const QString y = year.trimmed();
    return y.isEmpty() ? salesChartTitle().trimmed() : salesChartTitle() + QStringLiteral(u"سال ") + y;
}

QString chartMonthName(const QString &month)
{
    bool ok = false;
    const int n = month.toInt(&ok);
    const QString name = ok ? PersianMonthName(n) : QString();
    return name.isEmpty() ? month : name;
}

} // namespace tarvan::hospital
