// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/monthly_chart.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

bool isYear(const QString &year)
{
    if (year.size() != 4)
        return false;
    for (QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QList<MonthBar> drawMonthlyChart(const QString &operatorKey, const QString &year,
                                 const std::function<void(int)> &progress)
{
    const QString digits = foldDigits(year);
    const bool valid = isYear(digits);
    db::Transaction t;
    clearMonthlyChart(operatorKey);
    for (int month = 1; month <= 12; ++month) {
        const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        QString sum;
        if (valid) {
            // Dates are yyyy/mm/dd: the month's prefix picks its days. The sum is read as a
            // 64-bit number on both engines.
            const QVariant v = db::scalar(QStringLiteral("SELECT CAST(SUM(\"JAMTOT\") AS BIGINT) FROM \"C2\" WHERE ")
                                              + db::likePrefix(QStringLiteral("\"TARIKS\"")),
                                          {db::prefixPattern(digits + QLatin1Char('/') + mm)});
            if (v.isValid() && !v.isNull())
                sum = QString::number(v.toLongLong());
        }
        db::exec(db::insertStatement(QStringLiteral("CNMAH"),
                                     {QStringLiteral("MAH"), QStringLiteral("JAMTOT"), QStringLiteral("OPRATO")}),
                 {mm, sum, operatorKey});
        if (progress)
            progress(month);
    }
    t.commit();
    return monthlyChartRows(operatorKey);
}

QList<MonthBar> monthlyChartRows(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"MAH\", \"JAMTOT\" FROM \"CNMAH\" WHERE \"OPRATO\" = ? ORDER BY \"MAH\""),
                           {operatorKey});
    QList<MonthBar> rows;
    while (q.next())
        rows << MonthBar{q.value(0).toString(), q.value(1).toString()};
    return rows;
}

void clearMonthlyChart(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"CNMAH\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

QString monthlyChartTitle()
{
    return QStringLiteral(u"نمودارمبلغ ماهيانه از نسخه هاي سرپايي ");
}

} // namespace tarvan::dispensing
