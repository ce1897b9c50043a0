// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/year_chart.h"
#include "db_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace year_chart_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString Other = QStringLiteral(u"رضايي محمد");

void header(Family family, qint64 number, const char *date, qint64 total, const char *seller, const QString &op)
{
    if (family == Family::Purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"TARIKH\", \"JAMTOT\", \"NUMEFR\", \"NUMEOP\") "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {number, number, QString::fromLatin1(date), total, QString::fromLatin1(seller), op});
    else
        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\", \"TARIKH\", \"JAMTOT\", \"NUMEFR\", \"NUMEOP\") "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {number, QString::fromLatin1(date), total, QString::fromLatin1(seller), op});
}

// Two years of documents by two operators and two sellers.
void twoYears(Family family)
{
    header(family, 1, "1401/01/05", 900, "A", Op);
    header(family, 2, "1402/01/05", 100, "A", Op);
    header(family, 3, "1402/01/28", 250, "B", Other);
    header(family, 4, "1402/07/01", 40, "B", Op);
    header(family, 5, "1402/12/29", 5, "A", Other);
    header(family, 6, "1403/07/01", 7000, "A", Op);
}

class YearChartTest : public QObject
{
    Q_OBJECT
private slots:
    // Each month's sum over every operator and seller of the chosen year only.
    void monthlySums_data() { test::addEngineRows(); }
    void monthlySums()
    {
        DbFixture fixture(test::engineFromData());
        for (Family family : {Family::Purchase, Family::Return}) {
            twoYears(family);
            QList<int> progress;
            const QList<MonthSum> sums = computeYearChart(family, QStringLiteral("1402"), Op, [&](int p) { progress << p; });
            QCOMPARE(progress.first(), 10);
            QCOMPARE(progress.last(), 100);
            const QList<MonthSum> rows = yearChartRows(family, Op);
            QCOMPARE(rows.size(), 12);
            QStringList totals;
            for (const MonthSum &m : rows)
                totals << m.month + QLatin1Char('=') + m.total;
            QCOMPARE(totals, QStringList({"01=350", "02=", "03=", "04=", "05=", "06=", "07=40", "08=", "09=", "10=",
                                          "11=", "12=5"}));
            QCOMPARE(sums.size(), 12);
            QCOMPARE(sums.at(0).total, QStringLiteral("350"));
            // A second computation replaces the rows.
            computeYearChart(family, QStringLiteral("1401"), Op);
            QCOMPARE(yearChartRows(family, Op).at(0).total, QStringLiteral("900"));
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(monthlyTable(family))).toInt(), 12);
        }
    }

    // A year without documents, a three-digit year and wildcards give twelve empty rows;
    // leaving deletes only the operator's own rows.
    void emptyYearsAndLeaving()
    {
        DbFixture fixture;
        twoYears(Family::Purchase);
        computeYearChart(Family::Purchase, QStringLiteral("1402"), Other);
        for (const QString &year : {QStringLiteral("1399"), QStringLiteral("140"), QStringLiteral("14%"),
                                    QStringLiteral("1_02"), QString()}) {
            const QList<MonthSum> sums = computeYearChart(Family::Purchase, year, Op);
            QCOMPARE(sums.size(), 12);
            const QList<MonthSum> rows = yearChartRows(Family::Purchase, Op);
            QCOMPARE(rows.size(), 12);
            for (const MonthSum &m : rows)
                QVERIFY2(m.total.isEmpty(), qPrintable(year + QLatin1Char(' ') + m.month));
        }
        leaveYearChart(Family::Purchase, Op);
        QCOMPARE(yearChartRows(Family::Purchase, Op).size(), 0);
        QCOMPARE(yearChartRows(Family::Purchase, Other).size(), 12);
        QCOMPARE(yearChartRows(Family::Purchase, Other).at(0).total, QStringLiteral("350"));
    }
};

TARVAN_TEST(YearChartTest)

} // namespace year_chart_test
} // namespace

#include "year_chart_test.moc"
