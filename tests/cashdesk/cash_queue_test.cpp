// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cash_queue.h"
#include "cash_box_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cash_queue_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace Qt::StringLiterals;

QString numfas(const QList<Sale> &rows)
{
    QStringList out;
    for (const Sale &s : rows)
        out << QString::number(s.numfa);
    return out.join(QLatin1Char(' '));
}

QStringList rowOf(qint64 numfa)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"DRYFT\", \"aas\", \"SEFR2\", \"SEFR3\", \"SANDOGTAREKH\", "
                                          "\"SANDOGSAAT\", \"SANDOGOPRATOR\", \"SANDOGSAATEND\" FROM \"C2\" "
                                          "WHERE \"NUMFA\" = ?"),
                           {numfa});
    q.next();
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    return out;
}

class CashQueueTest : public QObject
{
    Q_OBJECT
private slots:
    void queries_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("query");
        QTest::addColumn<QStringList>("boxes"); // date, type, operator, time, number, payable, family, first, letter
        QTest::addColumn<QString>("expected");   // NUMFA in order, or "none" when no query runs
        const bool pg = test::DbFixture::postgresAvailable();
        const QList<QString> engines = pg ? QList<QString>{u"sqlite"_s, u"pg"_s} : QList<QString>{u"sqlite"_s};
        struct Case {
            const char *name;
            QueueQuery query;
            QStringList boxes;
            const char *expected;
        };
        const QString today = test::CashBoxSales::Today;
        const QList<Case> cases = {
            {"opening: today's unpaid, no deposit sales", QueueQuery::Opening, {today}, "1 4"},
            {"month, empty letter: paid too", QueueQuery::Filter, {u"1403/09"_s}, "5 7 1 2 3 4"},
            {"month, letter '-'", QueueQuery::Filter, {u"1403/09"_s, {}, {}, {}, {}, {}, {}, {}, u"-"_s}, "5 7 1 3 4"},
            {"letter query drops deposit sales", QueueQuery::Letter, {u"1403/09"_s, {}, {}, {}, {}, {}, {}, {}, u"-"_s}, "5 7 1 4"},
            {"operator and time prefixes", QueueQuery::Filter, {today, {}, u"رض"_s, u"1"_s}, "3"},
            {"sale-number prefix", QueueQuery::Filter, {{}, {}, {}, {}, u"1000"_s}, "6 5 7 1 2 3 4"},
            {"% and _ are letters", QueueQuery::Filter, {{}, {}, {}, {}, {}, {}, u"x%"_s}, "5"},
            {"_ is a letter", QueueQuery::Filter, {{}, {}, {}, {}, {}, {}, u"x_"_s}, "7"},
            {"payable", QueueQuery::Payable, {u"1403"_s, {}, {}, {}, {}, u"20000"_s}, "2"},
            {"empty payable lists payable 0", QueueQuery::Payable, {u"1403"_s}, "6 5 7"},
            {"payable not digits", QueueQuery::Payable, {u"1403"_s, {}, {}, {}, {}, u"2000O"_s}, "none"},
            {"four-digit number runs nothing", QueueQuery::Number, {today, {}, {}, {}, u"1000"_s}, "none"},
            {"number selects whatever the letter", QueueQuery::Number, {today, {}, {}, {}, u"10002"_s}, "2"},
            {"number of the date box's day only", QueueQuery::Number, {today, {}, {}, {}, u"10001"_s}, "1"},
            {"number not digits", QueueQuery::Number, {today, {}, {}, {}, u"1000'1"_s}, "none"},
            {"after marking ignores type and letter", QueueQuery::AfterMarking,
             {today, u"xyz"_s, {}, {}, {}, {}, {}, {}, u"$"_s}, "1 3 4"},
        };
        for (const QString &engine : engines)
            for (const Case &c : cases)
                QTest::addRow("%s %s", qPrintable(engine), c.name)
                    << engine << int(c.query) << c.boxes << QString::fromLatin1(c.expected);
    }
    void queries()
    {
        QFETCH(QString, engine);
        QFETCH(int, query);
        QFETCH(QStringList, boxes);
        QFETCH(QString, expected);
        test::DbFixture fixture(engine == QLatin1String("pg") ? test::Engine::PostgreSQL : test::Engine::SQLite);
        test::CashBoxSales::insert();
        while (boxes.size() < 9)
            boxes << QString();
        const QueueBoxes b{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], boxes[7], boxes[8]};
        const auto rows = runQueue(QueueQuery(query), b);
        QCOMPARE(rows ? numfas(*rows) : QStringLiteral("none"), expected);
    }

    void markings_data() { test::addEngineRows(); }
    void markings()
    {
        test::DbFixture fixture(test::engineFromData());
        test::CashBoxSales::insert();
        const CashierStamp stamp{test::CashBoxSales::Today, u"12:30:00"_s, u"مريم"_s, u"کريمي"_s};
        const QStringList stamps{stamp.date, stamp.time, stamp.firstName, stamp.familyName};

        // Received: letter, an empty note becomes "0", the vouchers, the four stamps.
        QVERIFY(markSale(1, u"-"_s, Marking::Received, stamp));
        QCOMPARE(rowOf(1), QStringList({u"$"_s, u"0"_s, u"0"_s, u"10000"_s}) + stamps);
        // A note that has text keeps it.
        QVERIFY(markSale(4, u"-"_s, Marking::Received, stamp));
        QCOMPARE(rowOf(4).mid(0, 4), QStringList({u"$"_s, u"پس از ويرايش"_s, u"0"_s, u"5000"_s}));
        // Not received puts a paid sale back; vouchers and note stay.
        QVERIFY(markSale(1, u"$"_s, Marking::NotReceived, stamp));
        QCOMPARE(rowOf(1), QStringList({u"-"_s, u"0"_s, u"0"_s, u"10000"_s}) + stamps);
        // Non-cash touches letter and stamps only.
        QVERIFY(markSale(3, u"-"_s, Marking::NonCash, stamp));
        QCOMPARE(rowOf(3), QStringList({u"N"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s}) + stamps);

        // Two cashiers saw sale 5 unpaid: the first marking wins, the second writes nothing.
        const CashierStamp other{stamp.date, u"12:31:00"_s, u"علي"_s, u"رضايي"_s};
        QVERIFY(markSale(5, u"-"_s, Marking::Received, stamp));
        QVERIFY(!markSale(5, u"-"_s, Marking::NonCash, other));
        QCOMPARE(rowOf(5).mid(0, 1) + rowOf(5).mid(5), QStringList({u"$"_s, u"12:30:00"_s, u"مريم"_s, u"کريمي"_s}));
        // A sale that is gone marks nothing.
        QVERIFY(!markSale(999, u"-"_s, Marking::NonCash, stamp));
    }

    void totals_data() { test::addEngineRows(); }
    void totals()
    {
        test::DbFixture fixture(test::engineFromData());
        test::CashBoxSales::insert();
        auto show = [](const Totals &t) {
            auto v = [](const auto &x) { return x ? Rials(*x).toString() : QStringLiteral("-"); };
            return QStringList{v(t.receivedCount), v(t.receivedSum), v(t.unpaidCount), v(t.unpaidSum)}.join(u' ');
        };
        QueueBoxes b;
        b.date = u"1403/09"_s;
        QCOMPARE(show(computeTotals(b)), u"1 20000 5 45000"_s);
        b.letter = u"$"_s;
        QCOMPARE(show(computeTotals(b)), u"1 20000 - -"_s);
        b.letter = u"-"_s;
        QCOMPARE(show(computeTotals(b)), u"- - 5 45000"_s);
        b.letter.clear();
        b.family = u"x"_s;
        QCOMPARE(show(computeTotals(b)), u"0 0 2 0"_s);
    }

    void focusOption_data() { test::addEngineRows(); }
    void focusOption()
    {
        test::DbFixture fixture(test::engineFromData());
        QVERIFY(!focusNumberOption());
        setFocusNumberOption(true);
        QVERIFY(focusNumberOption());
        setFocusNumberOption(false);
        QVERIFY(!focusNumberOption());
    }
};

TARVAN_TEST(CashQueueTest)

} // namespace cash_queue_test
} // namespace

#include "cash_queue_test.moc"
