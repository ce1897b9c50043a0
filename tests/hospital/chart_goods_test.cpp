// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital's yearly chart rows and the dispensed-goods list without the window: the
// monthly sums with their return filter, the operator's rows replaced and removed, and the
// goods list's six prefix boxes over the open lines.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/dispensed_goods.h"
#include "hospital/sales_chart.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace chart_goods_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;

const QString Me = QStringLiteral("Karimi Sara");
const QString Other = QStringLiteral("Other Op");
const QString ReturnKind = QStringLiteral(u"مرجوعي");
const QString Normal = QStringLiteral(u"عادي");

void header(qint64 numfa, const QString &date, const QString &kind, qint64 payable)
{
    db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"TARIKS\", \"MARJOO\", \"GHABEL\") VALUES (?, ?, ?, ?)"),
             {numfa, date, kind, payable});
}

QStringList totals(const QList<ChartMonth> &months)
{
    QStringList out;
    for (const ChartMonth &m : months)
        out << m.month + QLatin1Char('=') + m.total;
    return out;
}

QStringList expected(const QMap<QString, QString> &sums)
{
    QStringList out;
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        out << mm + QLatin1Char('=') + sums.value(mm);
    }
    return out;
}

qint64 rowsOf(const QString &op)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANMAH\" WHERE \"OPRATO\" = ?"), {op}).toLongLong();
}

void goodsLine(qint64 numfa, int radef, const QVariantMap &columns)
{
    QStringList names{QStringLiteral("\"NUMFA\""), QStringLiteral("\"RADEF\"")};
    QVariantList values{numfa, radef};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << db::quoted(it.key());
        values << it.value();
    }
    db::exec(QStringLiteral("INSERT INTO \"AA22\" (%1) VALUES (%2)")
                 .arg(names.join(QStringLiteral(", ")), QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
             values);
}

QStringList names(const QList<GoodsLine> &lines)
{
    QStringList out;
    for (const GoodsLine &l : lines)
        out << l.name1;
    return out;
}

class HospitalChartGoodsTest : public QObject
{
    Q_OBJECT

private slots:
    void chart_data() { test::addEngineRows(); }
    void chart()
    {
        DbFixture fixture(test::engineFromData());
        // Sums past 32 bits, a return sheet, another year and a month with no sheet.
        header(1, QStringLiteral("1403/01/05"), Normal, 3000000000LL);
        header(2, QStringLiteral("1403/01/20"), Normal, 3000000000LL);
        header(3, QStringLiteral("1403/02/01"), ReturnKind, 700);
        header(4, QStringLiteral("1403/12/29"), Normal, 50);
        header(5, QStringLiteral("1402/01/05"), Normal, 9);
        db::exec(QStringLiteral("INSERT INTO \"ANMAH\" (\"MAH\", \"JAMTOT\", \"OPRATO\") VALUES ('01', '5', ?)"), {Other});

        QList<int> steps;
        const QList<ChartMonth> rows = drawSalesChart(Me, QStringLiteral("1403"), chartKindFilter(),
                                                      [&steps](int p) { steps << p; });
        QCOMPARE(totals(rows), expected({{"01", "6000000000"}, {"12", "50"}}));
        QCOMPARE(steps.last(), 100);
        QVERIFY(std::is_sorted(steps.begin(), steps.end()));
        // A second chart replaces the first: still twelve rows.
        drawSalesChart(Me, QStringLiteral(u"۱۴۰۳"), chartKindFilter());
        QCOMPARE(rowsOf(Me), 12);
        QCOMPARE(totals(salesChartRows(Me)), expected({{"01", "6000000000"}, {"12", "50"}}));

        // The kind box emptied counts returns too; "مرجوعي" only them.
        QCOMPARE(totals(drawSalesChart(Me, QStringLiteral("1403"), QString())),
                 expected({{"01", "6000000000"}, {"02", "700"}, {"12", "50"}}));
        QCOMPARE(totals(drawSalesChart(Me, QStringLiteral("1403"), ReturnKind)), expected({{"02", "700"}}));
        // Wildcards typed into the boxes match themselves only.
        QCOMPARE(totals(drawSalesChart(Me, QStringLiteral("14%"), QString())), expected({}));
        QCOMPARE(totals(drawSalesChart(Me, QStringLiteral("1403"), QStringLiteral("_"))), expected({}));

        // Leaving removes the operator's rows only.
        leaveSalesChart(Me);
        QCOMPARE(rowsOf(Me), 0);
        QCOMPARE(rowsOf(Other), 1);
    }

    void goods_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        const QList<std::tuple<const char *, QString, QString, QStringList>> cases{
            {"empty boxes", "name1", "", {"Amox", "Apo", "Bis", "ret"}},
            {"trade name, no case", "name1", "a", {"Amox", "Apo"}},
            {"form", "form", "CA", {"Apo"}},
            {"dose", "doz", "5", {"Amox", "Bis", "ret"}},
            {"dose to its unit", "doz", "5M", {"Bis", "ret"}},
            {"Persian name with Persian yeh", "name3", QStringLiteral(u"آموکسی"), {"Amox"}},
            {"a year", "date", "1403", {"Amox", "Apo", "Bis", "ret"}},
            {"a month", "date", "140302", {"Apo", "Bis"}},
            {"a day in Persian digits", "date", QStringLiteral(u"۱۴۰۳۰۲۱۰"), {"Bis"}},
            {"ward", "ward", QStringLiteral(u"بخش ق"), {"ret"}},
            {"percent is itself", "name1", "%", {}},
            {"quote is itself", "name1", "'", {}},
        };
        for (const auto &[name, box, text, listed] : cases) {
            QTest::newRow(qPrintable(QStringLiteral("sqlite: ") + QLatin1String(name)))
                << int(test::Engine::SQLite) << box << text << listed;
            if (DbFixture::postgresAvailable())
                QTest::newRow(qPrintable(QStringLiteral("postgres: ") + QLatin1String(name)))
                    << int(test::Engine::PostgreSQL) << box << text << listed;
        }
    }
    void goods()
    {
        QFETCH(int, engine);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        DbFixture fixture(static_cast<test::Engine>(engine));
        const QString surgery = QStringLiteral(u"بخش جراحي");
        goodsLine(1, 1, {{"NAME1", "Amox"}, {"FORM", "TAB"}, {"DOZ", "500MG"}, {"NAME3", QStringLiteral(u"آموکسي")},
                         {"TARIK1", "14030115"}, {"NBKHSH", surgery}, {"STAR", "*"}, {"TB", "1403/01/10"}});
        goodsLine(2, 1, {{"NAME1", "Apo"}, {"FORM", "CAP"}, {"DOZ", "10MG"}, {"TARIK1", "14030201"},
                         {"NBKHSH", surgery}, {"STAR", "*"}, {"TB", "1403/01/01"}});
        goodsLine(3, 1, {{"NAME1", "Bis"}, {"FORM", "TAB"}, {"DOZ", "5MG"}, {"TARIK1", "14030210"},
                         {"NBKHSH", surgery}, {"STAR", "*"}, {"TB", "1403/02/01"}});
        goodsLine(4, 1, {{"NAME1", "ret"}, {"FORM", "TAB"}, {"DOZ", "5MG"}, {"TARIK1", "14030301"},
                         {"NBKHSH", QStringLiteral(u"بخش قلب")}, {"STAR", "*"}, {"MARJOO", ReturnKind},
                         {"TB", "1403/03/01"}});
        // A discharged stay's line is never listed.
        goodsLine(5, 1, {{"NAME1", "Gone"}, {"FORM", "TAB"}, {"DOZ", "5MG"}, {"TARIK1", "14030301"},
                         {"NBKHSH", surgery}, {"STAR", "-"}, {"TB", "1403/01/01"}});

        GoodsFilter f;
        QString *boxes[] = {&f.name1, &f.form, &f.doz, &f.name3, &f.date, &f.ward};
        const char *keys[] = {"name1", "form", "doz", "name3", "date", "ward"};
        for (int i = 0; i < 6; ++i)
            if (box == QLatin1String(keys[i]))
                *boxes[i] = text;
        QStringList got = names(dispensedGoods(f));
        got.sort(Qt::CaseInsensitive);
        QCOMPARE(got, listed);
    }

    void firstListing()
    {
        DbFixture fixture;
        goodsLine(1, 1, {{"NAME1", "late"}, {"STAR", "*"}, {"TB", "1403/05/01"}, {"NAMBER", "2.5"}});
        goodsLine(2, 1, {{"NAME1", "early"}, {"STAR", "*"}, {"TB", "1403/01/01"}, {"MARJOO", ReturnKind}});
        goodsLine(3, 1, {{"NAME1", "closed"}, {"STAR", "-"}, {"TB", "1402/01/01"}});
        const QList<GoodsLine> lines = dispensedGoods();
        QCOMPARE(names(lines), (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
        QVERIFY(lines.at(0).isReturn());
        QVERIFY(!lines.at(1).isReturn());
        QCOMPARE(lines.at(1).quantity.toDisplayString(), QStringLiteral("2.50"));
    }
};

TARVAN_TEST(HospitalChartGoodsTest)

} // namespace chart_goods_test
} // namespace

#include "chart_goods_test.moc"
